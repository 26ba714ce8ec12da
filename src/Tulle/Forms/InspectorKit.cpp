#include "Tulle/Forms/InspectorKit.h"

#include "Tulle/PropSystem/ObjectsList.h"

CObjWithProps* LiveObjectAt(const CAdvList& selection, int index)
{
    const CObjectsList::Record* record =
        g_pObjectsList ? g_pObjectsList->FindInfoRecForObject(selection.GetItem(index)) : nullptr;
    return record ? record->GetObjWithProps() : nullptr;
}
