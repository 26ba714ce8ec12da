#pragma once

/// Walks the elements in use of a collection that offers First() and GetNext(index), both ending in -1.
/// The loop's body may delete the current element.
template <class Collection>
class TIndexIterator
{
public:
    constexpr TIndexIterator(Collection& collection, int index) : m_pCollection(&collection), m_nIndex(index) {}

    constexpr auto& operator*() const { return (*m_pCollection)[m_nIndex]; }
    constexpr TIndexIterator& operator++()
    {
        m_nIndex = m_pCollection->GetNext(m_nIndex);
        return *this;
    }
    constexpr bool operator==(const TIndexIterator&) const = default;

private:
    Collection* m_pCollection;
    int m_nIndex;
};
