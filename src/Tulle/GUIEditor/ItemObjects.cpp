/*
 * Pairs of item and object lie in one flat list that is searched from the front in either
 * direction. Both halves are weak, so the list keeps nothing alive, and only Set and Clear ever
 * remove entries.
 */
#include "Tulle/GUIEditor/ItemObjects.h"

#include "Tulle/Controls/BaseControl.h"
#include "shared/system/Format.h"

#include <algorithm>

void CItemObjects::Set(const CBaseControl& item, CObjWithProps* object)
{
    Prune();
    const auto same = std::ranges::find_if(m_Entries, [&](const TEntry& entry) { return entry.m_pItem == &item; });
    if (same != m_Entries.end())
    {
        // Setting an item again replaces its object, so an item has at most one entry, while one
        // object may have several.
        same->m_pObject = object;
        return;
    }
    // The item is only looked at: the weak reference needs a pointer that it may hand back.
    m_Entries.push_back({const_cast<CBaseControl*>(&item), object});
}

CObjWithProps* CItemObjects::ObjectOf(const CBaseControl* item) const
{
    if (!item)
        return nullptr;
    const auto found = std::ranges::find_if(m_Entries, [&](const TEntry& entry) { return entry.m_pItem == item; });
    return found != m_Entries.end() ? found->m_pObject.Get() : nullptr;
}

CBaseControl* CItemObjects::ItemOf(const CObjWithProps* object) const
{
    if (!object)
        return nullptr;
    for (const TEntry& entry : m_Entries)
    {
        CBaseControl* item = entry.m_pItem;
        // Entries of destroyed items stay until the next Set, so dead ones are stepped over here.
        if (item && entry.m_pObject == object)
            return item;
    }
    return nullptr;
}

void CItemObjects::Prune()
{
    std::erase_if(m_Entries, [](const TEntry& entry) { return !entry.m_pItem; });
}

XStr ObjectDescription(const CObjWithProps& object)
{
    XStr className;
    object.GetClassNameA(className);
    return Va("Object \"%s\" of class \"%s\"", object.GetObjectIDs(), className);
}
