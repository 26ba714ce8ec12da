#pragma once

#include "Tulle/GUIShared/Str.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/WeakRef.h"
#include "shared/system/Memory.h"

class CBaseControl;

/// The objects that the items of a list or a tree stand for, kept beside the items: an item's 32-bit `tag` cannot
/// hold a pointer. An item or an object that is destroyed is forgotten.
class CItemObjects
{
public:
    /// The item stands for the object from now on.
    void Set(const CBaseControl& item, CObjWithProps* object);
    /// What the item stands for; null when it stands for nothing, or that has been destroyed.
    [[nodiscard]] CObjWithProps* ObjectOf(const CBaseControl* item) const;
    /// The first live item that stands for the object; null when none does.
    [[nodiscard]] CBaseControl* ItemOf(const CObjWithProps* object) const;
    void Clear() { m_Entries.clear(); }

private:
    struct TEntry
    {
        TWeakRef<CBaseControl> m_pItem;
        TWeakRef<CObjWithProps> m_pObject;
    };

    /// Drops the entries whose item has gone.
    void Prune();

    TaggedVector<TEntry, EMemoryTag::Toolkit> m_Entries;
};

/// How the inspectors name an object: "Object \"Button1\" of class \"CButton\"".
XStr ObjectDescription(const CObjWithProps& object);
