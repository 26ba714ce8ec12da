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

void TEventInfoStruct2::SetObject(CObjWithProps* object)
{
    m_pObject = object;
    m_pAddress = object;
}

bool TEventInfoStruct2::IsStale() const
{
    if (!m_pAddress)
        return false;
    const CObjWithProps* object = GetObject();
    return !object || (g_pObjectsList && !g_pObjectsList->FindInfoRecForObject(object));
}

TEventInfoStruct2* CEventsInfo::FindByObject(const CObjWithProps* object) const
{
    if (!object)
        return nullptr;
    for (TEventInfoStruct2* record : *this)
    {
        if (record && record->GetObject() == object)
            return record;
    }
    return nullptr;
}

TEventInfoStruct1* CEventsInfo::FindInfo(CObjWithProps* object, std::string_view event, bool create)
{
    TEventInfoStruct2* record = FindByObject(object);
    if (!record)
    {
        if (!create || !object)
            return nullptr;
        record = AppendNew();
        if (!record)
            return nullptr;
        record->SetObject(object);
    }
    if (TEventInfoStruct1* binding = record->m_Handlers.FindByEventName(event))
        return binding;
    if (!create)
        return nullptr;
    TEventInfoStruct1* binding = record->m_Handlers.AppendNew();
    if (binding)
        binding->m_sEventName = event;
    return binding;
}

int CEventsInfo::RemoveBinding(const CObjWithProps* object, std::string_view event)
{
    TEventInfoStruct2* record = FindByObject(object);
    TEventInfoStruct1* binding = record ? record->m_Handlers.FindByEventName(event) : nullptr;
    if (!binding)
        return -1;
    record->m_Handlers.RemoveItem(binding);
    if (record->m_Handlers.IsEmpty())
        RemoveItem(record);
    return 0;
}

int CEventsInfo::RemoveObject(const CObjWithProps* object)
{
    int result = -1;
    for (int index = Count() - 1; object && index >= 0; --index)
    {
        if (const TEventInfoStruct2* record = GetItem(index); record && record->GetAddress() == object)
        {
            DeleteItem(index);
            result = 0;
        }
    }
    return result;
}

void CEventsInfo::RemoveStale()
{
    for (int index = Count() - 1; index >= 0; --index)
    {
        if (const TEventInfoStruct2* record = GetItem(index); record && record->IsStale())
            DeleteItem(index);
    }
}
