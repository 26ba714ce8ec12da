/*
 * Init allocates the whole storage, and AddObject then fills it from the front without ever
 * growing it. The subscript operators reach storage unchecked, even past the count, while
 * iteration covers the added elements only.
 */
#pragma once

#include "shared/system/Memory.h"

#include <algorithm>
#include <memory>

/// An array whose capacity is chosen once, at run time.
template <class T>
class XArray
{
public:
    constexpr XArray() = default;
    XArray(int capacity, EMemoryTag tag) { Init(capacity, tag); }

    /// Starts afresh, empty.
    void Init(int capacity, EMemoryTag tag)
    {
        // A negative capacity becomes 0; cast to size_t it would be huge.
        m_nCapacity = std::max(capacity, 0);
        m_pItems = MakeUniqueArray<T>(tag, static_cast<size_t>(m_nCapacity));
        m_nCount = 0;
    }

    /// Appends a copy and returns its index; -1 when full.
    int AddObject(const T& value)
    {
        // Before Init both are 0, so an add is refused rather than written through null.
        if (m_nCount == m_nCapacity)
            return -1;
        m_pItems[m_nCount] = value;
        return m_nCount++;
    }

    int Count() const { return m_nCount; }
    int Capacity() const { return m_nCapacity; }

    T& operator[](int index) { return m_pItems[index]; }
    const T& operator[](int index) const { return m_pItems[index]; }
    T* begin() { return m_pItems.get(); }
    T* end() { return begin() + m_nCount; }
    const T* begin() const { return m_pItems.get(); }
    const T* end() const { return begin() + m_nCount; }

private:
    std::unique_ptr<T[]> m_pItems;
    int m_nCapacity = 0;
    int m_nCount = 0;
};
