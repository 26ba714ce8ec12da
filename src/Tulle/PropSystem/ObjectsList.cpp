#include "Tulle/PropSystem/ObjectsList.h"

#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "shared/system/Format.h"

#include <algorithm>

namespace
{

constexpr int LastNameNumber = 1000;

} // namespace

void CObjectsList::RegisterObject(void* object, CClassInfo* classInfo, EObjectKey key)
{
    if (const auto* known = m_ByAddress.Find(object))
        ++(*known)->m_nRefCount;
    else if (object)
    {
        const bool hasProps = classInfo && classInfo->IsClass(CObjWithProps::ClassName);
        const uint32_t uid = hasProps ? static_cast<CObjWithProps*>(object)->GetUID() : 0;
        m_ByAddress.Add(object, m_Records.insert(m_Records.end(), {object, classInfo, 1, key, uid}));
    }
}

void CObjectsList::UnRegisterObject(const void* object)
{
    if (const auto* known = m_ByAddress.Find(object))
        m_Records.erase(*known);
    m_ByAddress.Remove(object);
}

void CObjectsList::UnRegisterObject(EObjectKey key)
{
    if (const Record* record = FindInfoRecForObject(key))
        UnRegisterObject(record->m_pObject);
}

const CObjectsList::Record* CObjectsList::Answer(Records::const_iterator found, int* index) const
{
    const bool exists = found != m_Records.end();
    if (index)
        *index = exists ? static_cast<int>(std::distance(m_Records.begin(), found)) : -1;
    return exists ? &*found : nullptr;
}

const CObjectsList::Record* CObjectsList::FindInfoRecForObject(const void* object, int* index) const
{
    const auto* known = m_ByAddress.Find(object);
    return Answer(known ? *known : m_Records.end(), index);
}

const CObjectsList::Record* CObjectsList::FindInfoRecForObject(EObjectKey key, int* index) const
{
    return Answer(std::ranges::find(m_Records, key, &Record::m_dwKey), index);
}

const CObjectsList::Record* CObjectsList::FindInfoRecForObject(const char* name, int* index) const
{
    const auto hasName = [&](const Record& record) {
        const CObjWithProps* object = record.GetObjWithProps();
        return object && object->GetObjectIDs() == name;
    };
    return Answer(std::ranges::find_if(m_Records, hasName), index);
}

XStr CObjectsList::GetFreeObjectName(std::string_view prefix) const
{
    for (int number = 1;; ++number)
    {
        const XStr name = Va("%s%d", prefix, number);
        if (number == LastNameNumber || !FindInfoRecForObject(name.c_str()))
            return name;
    }
}
