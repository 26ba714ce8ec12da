#pragma once

#include "Tulle/GUIShared/TaggedContainers.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/WeakRef.h"
#include "shared/system/Memory.h"

class CBaseControl;

/// The objects that the items of a list or a tree stand for, kept beside the items: an item's 32-bit `tag` cannot
/// hold a pointer. An item or an object that is destroyed is forgotten. Items are found by their address, so that a
/// list of many items costs each the same.
class CItemObjects
{
public:
    /// The item stands for the object from now on.
    void Set(const CBaseControl& item, CObjWithProps* object);
    /// What the item stands for; null when it stands for nothing, or that has been destroyed.
    [[nodiscard]] CObjWithProps* ObjectOf(const CBaseControl* item) const;
    /// The first live item that stands for the object; null when none does.
    [[nodiscard]] CBaseControl* ItemOf(const CObjWithProps* object) const;
    void Clear();

private:
    struct TEntry
    {
        TWeakRef<CBaseControl> m_pItem;
        TWeakRef<CObjWithProps> m_pObject;
    };

    /// The live entry of the item, or null. An entry whose item has gone may still hold the address.
    [[nodiscard]] const TEntry* Find(const CBaseControl* item) const;
    /// Drops the entries whose item has gone, once they may have grown to half of all.
    void Prune();

    TaggedVector<TEntry, EMemoryTag::Toolkit> m_Entries;  ///< In the order they were set.
    ToolkitHashMap<const CBaseControl*, size_t> m_ByItem; ///< The latest entry made at each address.
    size_t m_nPrunedCount = 0;                            ///< Of entries, after the latest pruning.
};
