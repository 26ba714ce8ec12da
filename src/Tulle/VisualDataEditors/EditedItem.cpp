/*
 * Looks the item up among the live objects to find the class and the pointer by which to edit it.
 */
#include "Tulle/VisualDataEditors/EditedItem.h"

#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/ObjectsList.h"

TEditedItem ResolveEditedItem(void* item, CClassInfo* fallback)
{
    const CObjectsListObjectInfoRec* record = g_pObjectsList ? g_pObjectsList->FindInfoRecForObject(item) : nullptr;
    // A record without a class still counts as live, but uses the caller's class and pointer.
    if (!record || !record->m_pClassInfo)
        return {.m_pClass = fallback, .m_pInstance = item, .m_bLive = record != nullptr};
    CObjWithProps* object = record->GetObjWithProps();
    return {.m_pClass = record->m_pClassInfo,
            .m_pInstance = object ? object->GetInstance() : record->m_pObject,
            .m_bLive = true};
}
