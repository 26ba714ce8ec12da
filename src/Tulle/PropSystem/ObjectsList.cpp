/*
 * Keeps the list of live objects together with three indexes into it: by address, by key and by a
 * hash of the name. A record enters the list first and is then indexed through its iterator, and
 * on removal the indexes are cleared before the record is erased. Ranks rise with each record, so
 * that a look-up by key or name can give the earliest match. A renamed object has to be reported
 * through ObjectRenamed, or it would still be filed under its old hash.
 */
#include "Tulle/PropSystem/ObjectsList.h"

#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "shared/system/Format.h"
#include "shared/system/Text.h"

#include <functional>
#include <iterator>

namespace
{

constexpr int LastNameNumber = 1000;

// IndexName and the look-up by name must hash alike, so both go through here.
size_t HashOf(std::string_view name)
{
    return std::hash<std::string_view>{}(name);
}

} // namespace

void CObjectsList::RegisterObject(void* object, CClassInfo* classInfo, EObjectKey key)
{
    if (!object)
        return;
    // An object that is already listed keeps its first class info and key. Only the count goes up.
    if (const auto* known = m_ByAddress.Find(object))
    {
        ++(*known)->m_nRefCount;
        return;
    }

    const bool hasProps = classInfo && classInfo->IsClass(CObjWithProps::ClassName);
    // The cast is right only if `object` is the address of the CObjWithProps base. A uid of 0
    // marks all other objects, and GetObjWithProps relies on it; the numbering of real ones starts
    // at 1.
    const uint32_t uid = hasProps ? static_cast<CObjWithProps*>(object)->GetUID() : 0;
    const auto record = m_Records.insert(m_Records.end(), {object, classInfo, 1, key, uid, m_nNextRank++});
    m_ByAddress.Add(object, record);
    m_ByKey.Add(key, record->m_nRank, record);
    IndexName(record);
}

void CObjectsList::UnRegisterObject(const void* object)
{
    if (const auto* known = m_ByAddress.Find(object))
        Remove(*known);
}

void CObjectsList::UnRegisterObject(const Record* record, int index)
{
    if (!record || index < 0 || index >= Count())
        return;
    if (const auto* known = m_ByAddress.Find(record->m_pObject); known && &**known == record)
        --(*known)->m_nRefCount;
    Remove(std::next(m_Records.begin(), index));
}

// The indexes are cleared by the key, hash and rank stored in the record, so the record has to be
// erased last.
void CObjectsList::Remove(Records::iterator record)
{
    m_ByAddress.Remove(record->m_pObject);
    m_ByKey.Remove(record->m_dwKey, record->m_nRank);
    m_ByName.Remove(record->m_nNameHash, record->m_nRank);
    m_Records.erase(record);
}

void CObjectsList::UnRegisterObject(EObjectKey key)
{
    if (const Record* record = FindInfoRecForObject(key))
        UnRegisterObject(record->m_pObject);
}

// An object that is not listed is passed over. A name given before registration is not lost, as
// RegisterObject reads the current one.
void CObjectsList::ObjectRenamed(const CObjWithProps& object)
{
    if (const auto* known = m_ByAddress.Find(&object))
        IndexName(*known);
}

void CObjectsList::IndexName(Records::iterator record)
{
    const CObjWithProps* object = record->GetObjWithProps();
    if (!object)
        return;
    // The stored hash is still that of the old name, which is what finds the old entry. On
    // registration it is 0 and nothing is filed under this rank yet.
    m_ByName.Remove(record->m_nNameHash, record->m_nRank);
    record->m_nNameHash = HashOf(object->GetObjectIDs());
    m_ByName.Add(record->m_nNameHash, record->m_nRank, record);
}

const CObjectsList::Record* CObjectsList::Answer(const Records::iterator* found, int* index) const
{
    if (index)
        *index = found ? static_cast<int>(std::distance<Records::const_iterator>(m_Records.begin(), *found)) : -1;
    return found ? &**found : nullptr;
}

const CObjectsList::Record* CObjectsList::FindInfoRecForObject(const void* object, int* index) const
{
    return Answer(m_ByAddress.Find(object), index);
}

const CObjectsList::Record* CObjectsList::FindInfoRecForObject(EObjectKey key, int* index) const
{
    return Answer(m_ByKey.FindFirst(key), index);
}

const CObjectsList::Record* CObjectsList::FindInfoRecForObject(const char* name, int* index) const
{
    // Different names can share a hash, so the name itself is compared too. IndexName files only
    // records with a CObjWithProps, so the pointer is not null here.
    const auto hasName = [&](Records::iterator record) { return record->GetObjWithProps()->GetObjectIDs() == name; };
    return Answer(m_ByName.FindFirst(HashOf(ViewOf(name)), hasName), index);
}

XStr CObjectsList::GetFreeObjectName(std::string_view prefix) const
{
    for (int number = 1;; ++number)
    {
        const XStr name = Va("%s%d", prefix, number);
        // With "Panel1" and "Panel2" taken, the prefix "Panel" gives "Panel3". Number 1000 is
        // returned without a look-up, which ends the loop.
        if (number == LastNameNumber || !FindInfoRecForObject(name.c_str()))
            return name;
    }
}
