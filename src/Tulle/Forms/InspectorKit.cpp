/*
 * Resolves untyped selection entries through the global objects list and words an object's name
 * for display.
 */
#include "Tulle/Forms/InspectorKit.h"

#include "Tulle/PropSystem/ObjectsList.h"
#include "shared/system/Format.h"

CObjWithProps* LiveObjectAt(const CAdvList& selection, int index)
{
    // Without a global list no entry can be found, so the result is null.
    const CObjectsList::Record* record =
        g_pObjectsList ? g_pObjectsList->FindInfoRecForObject(selection.GetItem(index)) : nullptr;
    return record ? record->GetObjWithProps() : nullptr;
}

XStr ObjectDescription(const CObjWithProps& object)
{
    XStr className;
    object.GetClassNameA(className);
    return Va("Object \"%s\" of class \"%s\"", object.GetObjectIDs(), className);
}
