/*
 * Keeps the form's event bindings as a list of records, each with one object and its handlers,
 * beside two tables: an index from an object's address to its records, and the rank that each
 * record has in that index. Adding a record for an object enters it into both tables, and removal
 * takes it out of them before the list frees it. Copying a list makes the tables anew, and moving
 * records enters them here and reindexes the source. A look-up goes from the object's address to
 * its record, then through that record's handlers by event name.
 */
#include "Tulle/GUIEditor/EventsInfo.h"

#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/ObjectsList.h"

bool IsStorableHandlerName(std::string_view name)
{
    return name.find_first_of("\"\r\n") == std::string_view::npos;
}

TEventInfoStruct1* CHandlersInfo::FindByEventName(std::string_view event) const
{
    for (TEventInfoStruct1* binding : *this)
    {
        if (binding && binding->m_sEventName == event)
            return binding;
    }
    return nullptr;
}

// The address is kept beside the weak reference because the index files the record under it, and
// it must still be known when the reference has turned null. Set it before `Index`; a change
// afterwards would leave the record filed under the old address.
void TEventInfoStruct2::SetObject(CObjWithProps* object)
{
    m_pObject = object;
    m_pAddress = object;
}

bool TEventInfoStruct2::IsStale() const
{
    // A record that never got an object has nothing to lose, so it does not count as stale.
    if (!m_pAddress)
        return false;
    const CObjWithProps* object = GetObject();
    return !object || (g_pObjectsList && !g_pObjectsList->FindInfoRecForObject(object));
}

CEventsInfo::CEventsInfo()
{
    // A record comes in newly made or moved out of another list, never one that this list holds, so the list's walk
    // to refuse a second copy is spared.
    m_Flags.Set(EListFlag::AllowsDuplicates);
}

CEventsInfo::CEventsInfo(const CEventsInfo& other) : CEventsInfo()
{
    *this = other;
}

CEventsInfo& CEventsInfo::operator=(const CEventsInfo& other)
{
    if (this != &other)
    {
        // The ranks are keyed by this list's own record pointers, so the tables are made again
        // instead of being copied.
        TAdvList::operator=(other);
        Reindex();
    }
    return *this;
}

CEventsInfo::~CEventsInfo()
{
    // Called here because the base destructor can no longer reach this class's override.
    Clear();
}

TEventInfoStruct2* CEventsInfo::FindByObject(const CObjWithProps* object) const
{
    if (!object)
        return nullptr;
    // A new object may get the address of a destroyed one. The old record is still filed there,
    // but its weak reference is null, so the comparison passes over it.
    TEventInfoStruct2* const* found =
        m_ByAddress.FindFirst(object, [&](const TEventInfoStruct2* record) { return record->GetObject() == object; });
    return found ? *found : nullptr;
}

TEventInfoStruct1* CEventsInfo::FindInfo(CObjWithProps* object, std::string_view event, bool create)
{
    TEventInfoStruct2* record = FindByObject(object);
    // Remembers whether this call appended the record, so that a failure below removes only that
    // one and not a record with earlier bindings.
    const bool made = !record;
    if (made)
    {
        if (!create || !object)
            return nullptr;
        record = AddRecord(object);
        if (!record)
            return nullptr;
    }
    if (TEventInfoStruct1* binding = record->m_Handlers.FindByEventName(event))
        return binding;
    if (!create)
        return nullptr;
    TEventInfoStruct1* binding = record->m_Handlers.AppendNew();
    if (binding)
        binding->m_sEventName = event;
    else if (made)
        Delete(*record); // Nothing is left of a look-up that failed.
    return binding;
}

TEventInfoStruct2* CEventsInfo::AddRecord(CObjWithProps* object)
{
    TEventInfoStruct2* record = AppendNew();
    if (!record)
        return nullptr;
    record->SetObject(object);
    Index(*record);
    return record;
}

int CEventsInfo::RemoveBinding(const CObjWithProps* object, std::string_view event)
{
    TEventInfoStruct2* record = FindByObject(object);
    TEventInfoStruct1* binding = record ? record->m_Handlers.FindByEventName(event) : nullptr;
    if (!binding)
        return -1;
    record->m_Handlers.RemoveItem(binding);
    if (record->m_Handlers.IsEmpty())
        Delete(*record);
    return 0;
}

int CEventsInfo::RemoveObject(const CObjWithProps* object)
{
    int result = -1;
    // Goes by address alone, as the weak reference may already be null. Each pass takes one record
    // out of the index, which ends the loop.
    while (TEventInfoStruct2* const* record = object ? m_ByAddress.FindFirst(object) : nullptr)
    {
        Delete(**record);
        result = 0;
    }
    return result;
}

void CEventsInfo::RemoveStale()
{
    // Backwards, so that a deletion shifts only records already visited.
    for (int index = Count() - 1; index >= 0; --index)
    {
        if (TEventInfoStruct2* record = GetItem(index); record && record->IsStale())
        {
            Unindex(*record);
            DeleteItem(index);
        }
    }
}

void CEventsInfo::TakeItemsFrom(CEventsInfo& source)
{
    // With itself as the source, each append would raise the count that the loop below runs to.
    if (&source == this)
        return;
    // Appended one by one rather than each put before those already moved, which would shift them all every time.
    int moved = 0;
    for (; moved < source.Count(); ++moved)
    {
        TEventInfoStruct2* record = source.GetItem(moved);
        if (AddItem(record) < 0)
            break;
        if (record)
            Index(*record);
    }
    // What could not be moved stays with the source, at its front.
    for (int index = moved; index < source.Count(); ++index)
        source.SetItem(index - moved, source.GetItem(index));
    // With five records of which three were moved, items 3 and 4 now stand at 0 and 1, and the
    // count becomes 2.
    source.SetCount(source.Count() - moved);
    source.Reindex();
}

void CEventsInfo::Clear()
{
    // Before the records go, so that nothing finds one that is being freed.
    m_ByAddress = {};
    m_Ranks.clear();
    TAdvList::Clear();
}

void CEventsInfo::Index(TEventInfoStruct2& record)
{
    // Ranks only grow, also across `Clear` and `Reindex`, so records of one address keep the order
    // in which they were entered.
    const uint64_t rank = m_nNextRank++;
    m_Ranks.emplace(&record, rank);
    m_ByAddress.Add(record.GetAddress(), rank, &record);
}

void CEventsInfo::Unindex(const TEventInfoStruct2& record)
{
    if (const auto rank = m_Ranks.find(&record); rank != m_Ranks.end())
    {
        m_ByAddress.Remove(record.GetAddress(), rank->second);
        m_Ranks.erase(rank);
    }
}

void CEventsInfo::Delete(TEventInfoStruct2& record)
{
    // Must come first: it reads the record's address, which `RemoveItem` frees with the record.
    Unindex(record);
    RemoveItem(&record);
}

void CEventsInfo::Reindex()
{
    m_ByAddress = {};
    m_Ranks.clear();
    for (TEventInfoStruct2* record : *this)
    {
        if (record)
            Index(*record);
    }
}
