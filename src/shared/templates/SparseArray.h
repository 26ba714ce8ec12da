#pragma once

#include "shared/system/Memory.h"
#include "shared/templates/IndexIterator.h"
#include "shared/templates/Uninitialized.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <utility>

template <class T, class I>
struct TSparseSlot
{
    TUninitialized<T> m_Element;
    I m_nNextFree = 0; ///< -1 while in use.
    I m_nNext = 0;
    I m_nPrev = 0;
};

/// A pool whose used slots are listed in ascending order without any search. Slots come back in the reverse of the
/// order in which they left, so each finds the neighbours that it still remembers side by side again.
template <class T, class I, class Storage>
class TSparsePool
{
public:
    /// Constructs an element and returns its slot; -1 when all are in use.
    template <class... Args>
    I Add(Args&&... args)
    {
        if (IsFull())
            return None;
        const I index = m_nFirstFree;
        TSparseSlot<T, I>& slot = m_Slots[index];
        m_nFirstFree = std::exchange(slot.m_nNextFree, None);
        LinkAfter(slot.m_nPrev) = index;
        LinkBefore(slot.m_nNext) = index;
        ++m_nCount;
        ::new (static_cast<void*>(&slot.m_Element.m_Value)) T(std::forward<Args>(args)...);
        return index;
    }

    /// Destroys an element and frees its slot. A slot that is not in use is ignored.
    void Delete(I index)
    {
        if (!IsExist(index))
            return;
        std::destroy_at(&(*this)[index]);
        DeleteCore(index);
    }

    /// Frees the slot of an element that the caller destroys.
    void DeleteCore(I index)
    {
        if (!IsExist(index))
            return;
        TSparseSlot<T, I>& slot = m_Slots[index];
        slot.m_nNextFree = std::exchange(m_nFirstFree, index);
        LinkAfter(slot.m_nPrev) = slot.m_nNext;
        LinkBefore(slot.m_nNext) = slot.m_nPrev;
        --m_nCount;
    }

    /// Destroys every element; slots are then taken from 0 again.
    void Clear()
    {
        while (m_nFirst != None)
            Delete(m_nFirst);
        Reset(m_nCapacity);
    }

    bool IsExist(I index) const { return index >= 0 && index < m_nCapacity && m_Slots[index].m_nNextFree == None; }
    I Count() const { return m_nCount; }
    I Capacity() const { return m_nCapacity; }
    bool IsFull() const { return m_nFirstFree == m_nCapacity; }

    // Each gives -1 when there is none. A slot that has just been freed still knows its successor.
    I First() const { return m_nFirst; }
    I Last() const { return m_nLast; }
    I GetNext(I index) const { return m_Slots[index].m_nNext; }

    /// The slot that an element lies in; -1 if it lies in none of this pool's.
    I IndexOf(const void* element) const
    {
        if (m_nCapacity == 0)
            return None;
        const uintptr_t offset = reinterpret_cast<uintptr_t>(element) - reinterpret_cast<uintptr_t>(&m_Slots[0]);
        const uintptr_t index = offset / sizeof(TSparseSlot<T, I>);
        return index < static_cast<uintptr_t>(m_nCapacity) ? static_cast<I>(index) : None;
    }

    T& operator[](I index) { return m_Slots[index].m_Element.m_Value; }
    const T& operator[](I index) const { return m_Slots[index].m_Element.m_Value; }

    TIndexIterator<TSparsePool> begin() { return {*this, First()}; }
    TIndexIterator<TSparsePool> end() { return {*this, None}; }
    TIndexIterator<const TSparsePool> begin() const { return {*this, First()}; }
    TIndexIterator<const TSparsePool> end() const { return {*this, None}; }

protected:
    constexpr void Reset(I capacity)
    {
        m_nFirst = m_nLast = None;
        m_nFirstFree = m_nCount = 0;
        m_nCapacity = capacity;
        for (I i = 0; i < capacity; ++i)
        {
            m_Slots[i].m_nNextFree = i + 1;
            m_Slots[i].m_nNext = None;
            m_Slots[i].m_nPrev = i - 1;
        }
    }

    Storage m_Slots{};

private:
    static constexpr I None = -1;

    I& LinkAfter(I index) { return index == None ? m_nFirst : m_Slots[index].m_nNext; }
    I& LinkBefore(I index) { return index == None ? m_nLast : m_Slots[index].m_nPrev; }

    I m_nFirst = None;
    I m_nLast = None;
    I m_nFirstFree = 0; ///< The capacity when there is none.
    I m_nCount = 0;
    I m_nCapacity = 0;
};

/// A sparse pool of N slots held in place. It is meant for static storage, which outlives the engine, so it does not
/// destroy the elements that are left in it.
template <class T, class I, int N>
class alignas(32) CSparseArrayStatic : public TSparsePool<T, I, std::array<TSparseSlot<T, I>, N>>
{
public:
    constexpr CSparseArrayStatic() { this->Reset(N); }
};

/// A sparse pool whose capacity is given at construction.
template <class T, class I = int, EMemoryTag Tag = EMemoryTag::General>
class CSparseArray : public TSparsePool<T, I, std::unique_ptr<TSparseSlot<T, I>[]>> {
public:
    explicit CSparseArray(I capacity)
    {
        capacity = std::max<I>(capacity, 0);
        this->m_Slots = MakeUniqueArray<TSparseSlot<T, I>>(Tag, static_cast<size_t>(capacity));
        this->Reset(capacity);
    }
    ~CSparseArray()
    {
        this->Clear();
    }
};
