#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

/// N elements held in place and alive as long as the array, of which the first Count() are in use.
template <class T, int N>
class CStaticArray
{
public:
    static constexpr int MaxObjects() { return N; }
    constexpr int Count() const { return m_nCount; }
    constexpr bool IsEmpty() const { return m_nCount == 0; }
    constexpr bool IsFull() const { return m_nCount == N; }
    constexpr bool IsValidIndex(int index) const { return index >= 0 && index < m_nCount; }

    /// Appends a value and returns its index; -1 when full.
    constexpr int Add(T value)
    {
        if (IsFull())
            return -1;
        m_Items[m_nCount] = std::move(value);
        return m_nCount++;
    }

    /// Takes the next element into use with whatever it holds; null when full.
    constexpr T* Append() { return IsFull() ? nullptr : &m_Items[m_nCount++]; }

    // These change only the count.
    constexpr void SetCount(int count) { m_nCount = std::clamp(count, 0, N); }
    constexpr void Clear() { m_nCount = 0; }

    /// Any of the N elements, in use or not.
    constexpr T& operator[](int index) { return m_Items[index]; }
    constexpr const T& operator[](int index) const { return m_Items[index]; }

    constexpr T* begin() { return m_Items; }
    constexpr T* end() { return m_Items + m_nCount; }
    constexpr const T* begin() const { return m_Items; }
    constexpr const T* end() const { return m_Items + m_nCount; }

private:
    T m_Items[N]{};
    int32_t m_nCount = 0;
};
