#pragma once

#include <bit>
#include <cstdint>
#include <utility>

/// A first-in, first-out queue of at most N elements held in place.
template <class T, int N>
class CStaticQueue
{
    static_assert(std::has_single_bit(static_cast<uint32_t>(N)), "the running indexes wrap at a power of two");

public:
    static constexpr int MaxObjects() { return N; }
    constexpr int Count() const { return static_cast<int>(m_nWrite - m_nRead); }
    constexpr bool IsEmpty() const { return m_nWrite == m_nRead; }
    constexpr bool IsFull() const { return Count() == N; }

    /// A full queue drops the new element and returns false.
    constexpr bool Push(T value)
    {
        if (IsFull())
            return false;
        m_Items[m_nWrite++ % N] = std::move(value);
        return true;
    }

    /// Takes the oldest element; an empty queue gives T{}.
    constexpr T Pop() { return IsEmpty() ? T{} : std::move(m_Items[m_nRead++ % N]); }

    constexpr void Clear()
    {
        while (!IsEmpty())
            Pop();
        m_nRead = m_nWrite = 0;
    }

    /// The queued elements, 0 being the oldest.
    constexpr T& operator[](int index) { return m_Items[(m_nRead + static_cast<uint32_t>(index)) % N]; }
    constexpr const T& operator[](int index) const { return m_Items[(m_nRead + static_cast<uint32_t>(index)) % N]; }
    constexpr T& Front() { return (*this)[0]; }
    constexpr const T& Front() const { return (*this)[0]; }
    constexpr T& Back() { return (*this)[Count() - 1]; }
    constexpr const T& Back() const { return (*this)[Count() - 1]; }

private:
    T m_Items[N]{};
    uint32_t m_nRead = 0;
    uint32_t m_nWrite = 0;
};
