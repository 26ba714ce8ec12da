#include "shared/templates/AdvList.h"

#include "shared/system/RunError.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr int FirstCapacity = 32;

/// The name under which the list's reports are known, whatever the build calls the file.
constexpr const char* ReportSource = "GUI Shared/AdvList";

} // namespace

CAdvList::~CAdvList()
{
    CAdvList::Clear();
}

int CAdvList::IndexOf(const void* item) const
{
    int index = m_nCount - 1;
    while (index >= 0 && m_ppItems[index] != item)
        --index;
    return index;
}

int CAdvList::InsertItem(int index, void* item)
{
    if (const int held = m_Flags.Has(EListFlag::AllowsDuplicates) ? -1 : IndexOf(item); held >= 0)
    {
        ReportRunError("Item Inserted Twice", ReportSource, 120);
        return held;
    }
    if (m_nCount == m_nCapacity && !Grow())
        return -1;

    index = std::clamp(index, 0, m_nCount);
    std::copy_backward(m_ppItems + index, m_ppItems + m_nCount, m_ppItems + m_nCount + 1);
    m_ppItems[index] = item;
    ++m_nCount;
    return index;
}

void CAdvList::SetItem(int index, void* item)
{
    if (IsValidIndex(index))
        m_ppItems[index] = item;
}

void CAdvList::DeleteItem(int index, bool free)
{
    if (!IsValidIndex(index))
        return;
    void* item = m_ppItems[index];
    std::copy(m_ppItems + index + 1, m_ppItems + m_nCount, m_ppItems + index);
    --m_nCount;
    if (free && m_Flags.Has(EListFlag::OwnsItems))
        FreeItem(item);

    const int allowedSlack = m_nGrowStep == 0 ? m_nCount : m_nGrowStep;
    if (m_nCount + allowedSlack < m_nCapacity)
        Compact();
}

int CAdvList::RemoveItem(const void* item, bool free)
{
    const int index = IndexOf(item);
    DeleteItem(index, free);
    return index;
}

void CAdvList::MoveItem(int from, int to)
{
    if (!IsValidIndex(from) || !IsValidIndex(to))
        ReportRunError("CAdvList::MoveItem, Illegal Index passed to function.", ReportSource);
    else if (from < to)
        std::rotate(m_ppItems + from, m_ppItems + from + 1, m_ppItems + to + 1);
    else
        std::rotate(m_ppItems + to, m_ppItems + from, m_ppItems + from + 1);
}

void CAdvList::TakeItemsFrom(CAdvList& source)
{
    if (source.GetFieldSize() != GetFieldSize())
    {
        ReportRunError("An illegal attempt to move data from one list to another, because different field size.",
                       ReportSource);
        return;
    }
    if (&source == this)
        return;

    const int position = m_nCount;
    for (int i = source.Count() - 1; i >= 0 && InsertItem(position, source.GetItem(i)) >= 0; --i)
        source.DeleteItem(i, false);
}

void CAdvList::SetCount(int count)
{
    count = std::max(count, 0);
    if (count > m_nCapacity && !Reallocate(count))
        return;
    if (count > m_nCount)
        std::fill(m_ppItems + m_nCount, m_ppItems + count, nullptr);
    m_nCount = count;
    if (count == 0)
        Compact();
}

void CAdvList::Clear()
{
    // An item's destructor may look at the list or change it.
    for (int i = 0; m_Flags.Has(EListFlag::OwnsItems) && i < m_nCount; ++i)
    {
        void* item = std::exchange(m_ppItems[i], nullptr);
        FreeItem(item);
    }
    SetCount(0);
}

void CAdvList::Assign(const CAdvList& source)
{
    if (&source == this)
        return;
    Clear();
    m_nGrowStep = source.m_nGrowStep;
    for (int i = 0; i < source.Count(); ++i)
    {
        void* copy = nullptr;
        CopyItem(copy, source.GetItem(i));
        if (AddItem(copy) < 0 && m_Flags.Has(EListFlag::CopiesItems))
            FreeItem(copy);
    }
}

void* CAdvList::AllocateItem()
{
    void* const item = LowAllocateItem();
    if (!item)
        ReportRunError("CAdvList::AllocateItem, no memory allocated", ReportSource, 405);
    return item;
}

void CAdvList::FreeItem(void*& item)
{
    if (item)
        LowFreeItem(item);
    item = nullptr;
}

void CAdvList::CopyItem(void*& target, void* source)
{
    if (!m_Flags.Has(EListFlag::CopiesItems))
    {
        target = source;
        return;
    }

    // The copy is made first, since the source may be the very item that it replaces.
    void* const copy = source ? AllocateItem() : nullptr;
    if (copy)
        LowCopyItem(copy, source);

    void* replaced = std::exchange(target, copy);
    if (replaced && RemoveItem(replaced, true) < 0 && source)
    {
        ReportRunError("CAdvList::CopyItem, destination item not in list...will be destroyed.", ReportSource, 434);
        FreeItem(replaced);
    }
}

bool CAdvList::Grow(int step)
{
    if (step < 0)
        step = m_nGrowStep;
    if (step > 0)
        return Reallocate(m_nCapacity + step);
    return Reallocate(m_nCapacity == 0 ? FirstCapacity : 2 * m_nCapacity);
}

void CAdvList::Compact()
{
    if (m_nCount != m_nCapacity)
        Reallocate(m_nCount);
}

bool CAdvList::Reallocate(int capacity)
{
    void** const items = IntAllocate(capacity);
    if (!items && capacity > 0)
        return false;
    std::copy_n(m_ppItems, m_nCount, items);
    IntFree(std::exchange(m_ppItems, items));
    m_nCapacity = capacity;
    return true;
}

void** CAdvList::IntAllocate(int count)
{
    if (count == 0)
        return nullptr;
    void* const items = AllocateTagged(static_cast<size_t>(count) * sizeof(void*), EMemoryTag::General);
    if (!items)
        ReportRunError("CAdvList::IntAllocate-> no memory allocated", ReportSource, 86);
    return static_cast<void**>(items);
}

void CAdvList::IntFree(void** items)
{
    if (items)
        FreeTagged(items);
}

void CAdvList::LowCopyItem(void*, void*)
{
    ReportRunError("CAdvList::LowCopyItem, illegal call. method not overriden.", ReportSource, 460);
}
