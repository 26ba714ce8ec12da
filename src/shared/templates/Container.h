#pragma once

#include "shared/system/Memory.h"
#include "shared/system/VKLBitArr.h"
#include "shared/templates/IndexIterator.h"

#include <algorithm>
#include <memory>
#include <utility>

/// Records addressed by index, each with an in-use bit. A record is alive whether in use or not; growing moves them.
template <class T, EMemoryTag Tag>
class CContainer
{
public:
    constexpr CContainer() = default;
    explicit CContainer(int count) { Init(count); }

    /// Starts afresh with `count` records, none in use.
    void Init(int count)
    {
        count = std::max(count, 0);
        m_pRecords = MakeUniqueArray<T>(Tag, static_cast<size_t>(count));
        m_Used.Init(count);
    }

    void Destroy()
    {
        m_pRecords.reset();
        m_Used.Destroy();
    }

    /// Keeps the records that still fit.
    void Resize(int count)
    {
        if (count > Count())
        {
            std::unique_ptr<T[]> records = MakeUniqueArray<T>(Tag, static_cast<size_t>(count));
            std::move(m_pRecords.get(), m_pRecords.get() + Count(), records.get());
            m_pRecords = std::move(records);
        }
        m_Used.Resize(count);
    }

    /// Stores a value in the first free record, growing if there is none, and returns its index.
    int Add(T value)
    {
        if (UsedCount() == Count())
            Resize(std::max(2 * Count(), 8));
        const int index = FirstFree();
        m_pRecords[index] = std::move(value);
        SetUsed(index, true);
        return index;
    }

    /// Changes only the bit. An index outside the container is ignored.
    void SetUsed(int index, bool used)
    {
        if (IsValidIndex(index))
            m_Used.Set(index, used);
    }

    /// The number of records, in use or not.
    int Count() const { return m_Used.Size(); }
    int UsedCount() const { return m_Used.CountSet(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }
    bool IsUsed(int index) const { return m_Used.Test(index); }

    // Each gives -1 when there is none.
    int First() const { return m_Used.FindSet(0); }
    int GetNext(int index) const { return m_Used.FindSet(index + 1); }
    int FirstFree() const { return m_Used.FindClear(); }

    /// The record if it is in use, else null.
    T* Find(int index) { return IsUsed(index) ? &m_pRecords[index] : nullptr; }
    const T* Find(int index) const { return IsUsed(index) ? &m_pRecords[index] : nullptr; }
    T& operator[](int index) { return m_pRecords[index]; }
    const T& operator[](int index) const { return m_pRecords[index]; }

    // The records in use.
    TIndexIterator<CContainer> begin() { return {*this, First()}; }
    TIndexIterator<CContainer> end() { return {*this, -1}; }
    TIndexIterator<const CContainer> begin() const { return {*this, First()}; }
    TIndexIterator<const CContainer> end() const { return {*this, -1}; }

private:
    std::unique_ptr<T[]> m_pRecords;
    CVKLBitArray m_Used{Tag};
};
