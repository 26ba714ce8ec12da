#pragma once

#include "shared/system/Memory.h"
#include "shared/templates/Uninitialized.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

/// A pool of fixed capacity with a free list. An element is alive only while it is in use, and never moves.
template <class T, class I = int, EMemoryTag Tag = EMemoryTag::General>
class CCasheArray
{
public:
    constexpr CCasheArray() = default;
    explicit CCasheArray(I capacity) { Init(capacity); }
    ~CCasheArray() { Destroy(); }

    /// Starts afresh with `capacity` free slots.
    void Init(I capacity)
    {
        Destroy();
        m_nCapacity = std::max<I>(capacity, 0);
        m_pSlots = MakeUniqueArray<Slot>(Tag, static_cast<size_t>(m_nCapacity));
        for (I i = 0; i < m_nCapacity; ++i)
            m_pSlots[i].m_nLink = i + 1;
    }

    /// Destroys the elements in use and releases the storage.
    void Destroy()
    {
        for (I i = 0; i < m_nCapacity; ++i)
            Delete(i);
        m_pSlots.reset();
        m_nFirstFree = m_nCapacity = 0;
    }

    /// Constructs an element in the most recently freed slot and returns its index; -1 when all are in use.
    template <class... Args>
    I Add(Args&&... args)
    {
        if (IsFull())
            return -1;
        const I index = m_nFirstFree;
        m_nFirstFree = std::exchange(m_pSlots[index].m_nLink, InUse);
        ++m_nCount;
        ::new (static_cast<void*>(&m_pSlots[index].m_Element.m_Value)) T(std::forward<Args>(args)...);
        return index;
    }

    /// Destroys an element and frees its slot. A slot that is not in use is ignored.
    void Delete(I index)
    {
        if (!IsExist(index))
            return;
        std::destroy_at(&(*this)[index]);
        m_pSlots[index].m_nLink = std::exchange(m_nFirstFree, index);
        --m_nCount;
    }

    /// `Add` and `Delete` for owners that keep a pointer instead of an index; null when all slots are in use.
    template <class... Args>
    T* New(Args&&... args)
    {
        const I index = Add(std::forward<Args>(args)...);
        return index < 0 ? nullptr : &(*this)[index];
    }
    void Release(const T* element) { Delete(static_cast<I>(reinterpret_cast<const Slot*>(element) - m_pSlots.get())); }

    bool IsExist(I index) const { return index >= 0 && index < m_nCapacity && m_pSlots[index].m_nLink == InUse; }
    I Count() const { return m_nCount; }
    I Capacity() const { return m_nCapacity; }
    bool IsFull() const { return m_nFirstFree == m_nCapacity; }

    T& operator[](I index) { return m_pSlots[index].m_Element.m_Value; }
    const T& operator[](I index) const { return m_pSlots[index].m_Element.m_Value; }

private:
    static constexpr I InUse = -1;

    struct Slot
    {
        TUninitialized<T> m_Element; ///< First, so that an element's address is its slot's.
        I m_nLink = 0;               ///< The next free slot, or InUse.
    };

    std::unique_ptr<Slot[]> m_pSlots;
    I m_nFirstFree = 0; ///< The capacity when there is none.
    I m_nCapacity = 0;
    I m_nCount = 0;
};
