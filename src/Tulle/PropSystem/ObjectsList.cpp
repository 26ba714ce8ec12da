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
    const auto [entry, isNew] = m_ByAddress.try_emplace(object);
    if (isNew)
    {
        const bool hasProps = object && classInfo && classInfo->IsClass(CObjWithProps::ClassName);
        const uint32_t uid = hasProps ? static_cast<CObjWithProps*>(object)->GetUID() : 0;
        entry->second = m_Records.insert(m_Records.end(), {object, classInfo, 0, key, uid});
    }
    ++entry->second->m_nRefCount;
}

void CObjectsList::UnRegisterObject(const void* object)
{
    if (const auto entry = m_ByAddress.extract(object))
        m_Records.erase(entry.mapped());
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
    const auto entry = m_ByAddress.find(object);
    return Answer(entry == m_ByAddress.end() ? m_Records.end() : entry->second, index);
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
