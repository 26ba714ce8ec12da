#pragma once

#include "shared/templates/Container.h"

struct TObjContainerRec
{
    void* m_pObject = nullptr;
    int m_nID = -1;
};

/// Objects and their ids in numbered slots. Look-ups find the lowest slot that matches; `slot` receives it or -1.
class CObjectsContainer : public CContainer<TObjContainerRec, EMemoryTag::Toolkit>
{
public:
    /// Takes the lowest free slot and returns it.
    int AddObj(void* object, int id)
    {
        if (UsedCount() == Count())
            Resize(Count() + 2 + UsedCount() / 3);
        return Add({object, id});
    }

    /// Returns the slot that was freed, or -1.
    int RemoveItem(int id)
    {
        int slot = -1;
        FindObjectRecByID(id, &slot);
        SetUsed(slot, false);
        return slot;
    }

    TObjContainerRec* FindObjRecForObject(const void* object, int* slot = nullptr)
    {
        return FindBy(&TObjContainerRec::m_pObject, object, slot);
    }

    TObjContainerRec* FindObjectRecByID(int id, int* slot = nullptr)
    {
        return FindBy(&TObjContainerRec::m_nID, id, slot);
    }

    void* FindObjectByID(int id)
    {
        const TObjContainerRec* record = FindObjectRecByID(id);
        return record ? record->m_pObject : nullptr;
    }

    int FindIdForObject(const void* object)
    {
        const TObjContainerRec* record = FindObjRecForObject(object);
        return record ? record->m_nID : -1;
    }

private:
    template <class Field, class Key>
    TObjContainerRec* FindBy(Field field, Key key, int* slot)
    {
        int index = First();
        while (index >= 0 && (*this)[index].*field != key)
            index = GetNext(index);
        if (slot)
            *slot = index;
        return index >= 0 ? Find(index) : nullptr;
    }
};
