/*
 * Pairs items with objects in a vector of weak references, with a map from an item's address to
 * its index there. Entries outlive their items until a pruning, so `Find` checks the weak
 * reference after the address has matched.
 */
#include "Tulle/Controls/ItemObjects.h"

#include "Tulle/Controls/BaseControl.h"

#include <algorithm>

void CItemObjects::Set(const CBaseControl& item, CObjWithProps* object)
{
    if (const TEntry* same = Find(&item))
    {
        m_Entries[static_cast<size_t>(same - m_Entries.data())].m_pObject = object;
        return;
    }
    // Has to come before the index is taken, since pruning shifts the entries.
    Prune();
    m_ByItem.insert_or_assign(&item, m_Entries.size());
    // The item is only looked at: the weak reference needs a pointer that it may hand back.
    m_Entries.push_back({const_cast<CBaseControl*>(&item), object});
}

CObjWithProps* CItemObjects::ObjectOf(const CBaseControl* item) const
{
    const TEntry* entry = Find(item);
    return entry ? entry->m_pObject.Get() : nullptr;
}

// There is no map by object, so this walks the entries.
CBaseControl* CItemObjects::ItemOf(const CObjWithProps* object) const
{
    if (!object)
        return nullptr;
    for (const TEntry& entry : m_Entries)
    {
        CBaseControl* item = entry.m_pItem;
        if (item && entry.m_pObject == object)
            return item;
    }
    return nullptr;
}

void CItemObjects::Clear()
{
    m_Entries.clear();
    m_ByItem.clear();
    m_nPrunedCount = 0;
}

const CItemObjects::TEntry* CItemObjects::Find(const CBaseControl* item) const
{
    if (!item)
        return nullptr;
    const auto found = m_ByItem.find(item);
    if (found == m_ByItem.end())
        return nullptr;
    // A new item at the address of one that has gone is not that one.
    const TEntry& entry = m_Entries[found->second];
    return entry.m_pItem == item ? &entry : nullptr;
}

void CItemObjects::Prune()
{
    // After a pruning that left 100 entries the next one waits for 216, which spreads its cost
    // over many additions.
    if (m_Entries.size() < 2 * m_nPrunedCount + 16)
        return;
    std::erase_if(m_Entries, [](const TEntry& entry) { return !entry.m_pItem; });
    m_ByItem.clear();
    // The survivors have moved up, so every stored index is made anew.
    for (size_t index = 0; index < m_Entries.size(); ++index)
        m_ByItem.insert_or_assign(m_Entries[index].m_pItem.Get(), index);
    m_nPrunedCount = m_Entries.size();
}
