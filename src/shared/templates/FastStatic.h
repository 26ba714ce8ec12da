#pragma once

#include "shared/system/Memory.h"

#include <algorithm>
#include <memory>

/// The links that an element of an XFastStatic needs; derive from this.
template <class T>
struct TPoolLinks
{
    T* m_pNext = nullptr; ///< The next older active element, or the next free one.
    T* m_pPrev = nullptr; ///< The next newer active element.
};

/// A pool of fixed capacity whose active elements form a list from the newest (head) to the oldest (tail).
/// Elements live as long as the pool: one that is taken still holds what its last user left.
template <class T, EMemoryTag Tag = EMemoryTag::Client>
class XFastStatic
{
public:
    /// Reads the link ahead, so the loop's body may release the current element (but no other).
    template <class Element>
    class TIterator
    {
    public:
        explicit TIterator(Element* element) : m_pCurrent(element), m_pNext(element ? element->m_pNext : nullptr) {}

        Element& operator*() const { return *m_pCurrent; }
        TIterator& operator++() { return *this = TIterator(m_pNext); }
        bool operator==(const TIterator& other) const { return m_pCurrent == other.m_pCurrent; }

    private:
        Element* m_pCurrent;
        Element* m_pNext;
    };

    explicit XFastStatic(int capacity)
        : m_nCapacity(std::max(capacity, 0)), m_pElements(MakeUniqueArray<T>(Tag, static_cast<size_t>(m_nCapacity)))
    {
        Initialize();
    }

    /// Makes every element free, to be taken in array order.
    void Initialize()
    {
        m_nCount = 0;
        m_pHead = m_pTail = nullptr;
        m_pFree = m_nCapacity > 0 ? &m_pElements[0] : nullptr;
        for (int i = 0; i < m_nCapacity; ++i)
        {
            m_pElements[i].m_pNext = i + 1 < m_nCapacity ? &m_pElements[i + 1] : nullptr;
            m_pElements[i].m_pPrev = i > 0 ? &m_pElements[i - 1] : nullptr;
        }
    }

    /// Makes a free element the head; null when there is none.
    T* Allocate()
    {
        T* const element = m_pFree;
        if (!element)
            return nullptr;
        m_pFree = element->m_pNext;
        element->m_pNext = m_pHead;
        element->m_pPrev = nullptr;
        (m_pHead ? m_pHead->m_pPrev : m_pTail) = element;
        m_pHead = element;
        ++m_nCount;
        return element;
    }

    /// As Allocate, with the element reset to T{}.
    T* AllocateFresh()
    {
        if (T* const element = m_pFree)
        {
            T* const nextFree = element->m_pNext;
            *element = T{};
            element->m_pNext = nextFree;
        }
        return Allocate();
    }

    /// As AllocateFresh, but a full pool gives up its oldest element.
    T* AllocateOverOldest()
    {
        if (IsFull() && m_pTail)
            Release(m_pTail);
        return AllocateFresh();
    }

    /// Gives an active element back; it is the next to be taken.
    void Release(T* element)
    {
        (element->m_pPrev ? element->m_pPrev->m_pNext : m_pHead) = element->m_pNext;
        (element->m_pNext ? element->m_pNext->m_pPrev : m_pTail) = element->m_pPrev;
        element->m_pNext = m_pFree;
        m_pFree = element;
        --m_nCount;
    }

    int Count() const { return m_nCount; }
    int Capacity() const { return m_nCapacity; }
    bool IsEmpty() const { return m_nCount == 0; }
    bool IsFull() const { return !m_pFree; }
    T* Head() const { return m_pHead; }
    T* Tail() const { return m_pTail; }

    /// An element's place in the array, which stands for it where a pointer cannot be stored.
    int IndexOf(const T* element) const { return static_cast<int>(element - m_pElements.get()); }
    /// The element at a place, active or free; null outside the array.
    T* At(int index) const { return index >= 0 && index < m_nCapacity ? &m_pElements[index] : nullptr; }

    TIterator<T> begin() { return TIterator<T>(m_pHead); }
    TIterator<T> end() { return TIterator<T>(nullptr); }
    TIterator<const T> begin() const { return TIterator<const T>(m_pHead); }
    TIterator<const T> end() const { return TIterator<const T>(nullptr); }

private:
    int m_nCount = 0;
    int m_nCapacity;
    std::unique_ptr<T[]> m_pElements;
    T* m_pHead = nullptr;
    T* m_pTail = nullptr;
    T* m_pFree = nullptr;
};
