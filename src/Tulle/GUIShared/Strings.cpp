/*
 * Appends texts to the owning list, padding it with empty strings where an index lies past its
 * end.
 */
#include "Tulle/GUIShared/Strings.h"

int CStrings::Add(const char* text)
{
    XStr* item = AllocateItem();
    if (!item)
        return -1;
    *item = text;
    const int index = AddItem(item);
    if (index < 0)
    {
        void* untyped = item;
        FreeItem(untyped);
    }
    return index;
}

void CStrings::SetItem(int index, const char* text)
{
    if (index < 0)
        return;
    // With 2 items, index 4 adds three.
    while (Count() <= index)
    {
        if (Add(nullptr) < 0)
            return;
    }
    if (text)
        *GetItem(index) = text;
}
