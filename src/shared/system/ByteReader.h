#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>

/// What a file can hold directly. Not bool: a stored byte may be neither 0 nor 1.
template <class T>
concept StoredScalar = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

template <StoredScalar T>
T LoadLittleEndian(const std::byte* source)
{
    std::array<std::byte, sizeof(T)> bytes;
    std::memcpy(bytes.data(), source, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

template <StoredScalar T>
void StoreLittleEndian(std::byte* target, T value)
{
    auto bytes = std::bit_cast<std::array<std::byte, sizeof(T)>>(value);
    if constexpr (std::endian::native == std::endian::big)
        std::ranges::reverse(bytes);
    std::memcpy(target, bytes.data(), sizeof(T));
}

/// Reads little-endian data. A read past the end fails the reader for good and gives zeros from then on, so a whole
/// record can be read before one test of Failed().
class CByteReader
{
public:
    constexpr CByteReader() = default;
    explicit constexpr CByteReader(std::span<const std::byte> bytes) : m_Bytes(bytes) {}
    CByteReader(const void* data, size_t size) : m_Bytes(static_cast<const std::byte*>(data), size) {}

    template <StoredScalar T>
    T Read()
    {
        const std::span<const std::byte> bytes = ReadBytes(sizeof(T));
        return bytes.empty() ? T{} : LoadLittleEndian<T>(bytes.data());
    }

    template <StoredScalar T>
    bool Read(T& value)
    {
        value = Read<T>();
        return !m_bFailed;
    }

    /// The next `count` bytes, or none.
    std::span<const std::byte> ReadBytes(size_t count)
    {
        if (count > Remaining())
        {
            m_bFailed = true;
            m_nPosition = m_Bytes.size();
            return {};
        }
        m_nPosition += count;
        return m_Bytes.subspan(m_nPosition - count, count);
    }

    void Skip(size_t count) { ReadBytes(count); }

    size_t Position() const { return m_nPosition; }
    size_t Remaining() const { return m_Bytes.size() - m_nPosition; }
    bool AtEnd() const { return Remaining() == 0; }
    bool Failed() const { return m_bFailed; }

private:
    std::span<const std::byte> m_Bytes;
    size_t m_nPosition = 0;
    bool m_bFailed = false;
};
