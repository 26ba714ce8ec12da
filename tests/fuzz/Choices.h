#pragma once

#include "shared/system/ByteReader.h"
#include "shared/xmath/Vec3.h"

#include <limits>
#include <string>
#include <string_view>

namespace fuzz
{

/// Reads an input as a row of values. Most take one byte and are small or lie at an edge, which is where the module's
/// branches are; a byte of 255 lets any four follow. Beyond the end all is zero.
/// The kept inputs depend on this encoding.
class CChoices
{
public:
    static constexpr uint8_t Verbatim = 255;

    explicit CChoices(std::string_view input) : m_Reader(input.data(), input.size()) {}

    bool AtEnd() const { return m_Reader.AtEnd(); }
    uint8_t Byte() { return m_Reader.Read<uint8_t>(); }
    uint16_t Word() { return m_Reader.Read<uint16_t>(); }
    bool Flag() { return Byte() % 2 != 0; }

    template <class T, size_t N>
    const T& OneOf(const T (&values)[N])
    {
        return values[Byte() % N];
    }

    int32_t Int()
    {
        constexpr int32_t Edges[] = {-1,   -2,   -1000,  255,    256,     1000,      4094,
                                     4095, 4096, 0x7FFF, 0xFFFF, 0x10000, INT32_MAX, INT32_MIN};
        const uint8_t code = Byte();
        return code == Verbatim ? m_Reader.Read<int32_t>() : code < FirstEdge ? code : Edges[code % std::size(Edges)];
    }

    float Float()
    {
        using Limits = std::numeric_limits<float>;
        constexpr float Edges[] = {0.5f,
                                   0.01f,
                                   1e-30f,
                                   1e5f,
                                   1e7f,
                                   -1e7f,
                                   3e9f,
                                   -3e9f,
                                   Limits::infinity(),
                                   -Limits::infinity(),
                                   1e30f,
                                   -1e30f,
                                   Limits::max(),
                                   Limits::quiet_NaN()};
        const uint8_t code = Byte();
        if (code >= FirstEdge)
            return code == Verbatim ? m_Reader.Read<float>() : Edges[code % std::size(Edges)];

        // 0, -1, 1, -4, 4 and so on, to the size of a room.
        const int root = (code + 1) / 2;
        return static_cast<float>(code % 2 ? -root * root : root * root);
    }

    XVec3 Vector() { return {Float(), Float(), Float()}; }

    /// A length and as many bytes.
    std::string Bytes()
    {
        const size_t length = Byte();
        const std::span<const std::byte> bytes = m_Reader.ReadBytes(std::min(length, m_Reader.Remaining()));
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

    /// Overwrites the four bytes with an integer or a float.
    void Scalar(void* target)
    {
        const int32_t bits = Flag() ? std::bit_cast<int32_t>(Float()) : Int();
        std::memcpy(target, &bits, sizeof bits);
    }

private:
    static constexpr uint8_t FirstEdge = 224;

    CByteReader m_Reader;
};

/// For seeds: values that take a byte each.
template <class... Values>
std::string Encode(Values... values)
{
    return {static_cast<char>(values)...};
}

inline std::string EncodeInt(uint32_t value)
{
    return Encode(CChoices::Verbatim, value, value >> 8, value >> 16, value >> 24);
}

inline std::string EncodeBytes(std::string_view bytes)
{
    return Encode(bytes.size()).append(bytes);
}

} // namespace fuzz
