#pragma once

#include "Tulle/GUIShared/AddressMap.h"
#include "Tulle/GUIShared/OrderedIndex.h"
#include "Tulle/GUIShared/Str.h"
#include "Tulle/GUIShared/TaggedContainers.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CClassInfo;
class CObjWithProps;

enum class EObjectKey : uint32_t
{
    None = 0xFFFFFFFF,
};

struct CObjectsListObjectInfoRec
{
    /// Null for an object of any other class.
    CObjWithProps* GetObjWithProps() const { return m_dwUID ? static_cast<CObjWithProps*>(m_pObject) : nullptr; }

    void* m_pObject = nullptr;
    CClassInfo* m_pClassInfo = nullptr;
    int m_nRefCount = 0; ///< How often it was registered; one removal undoes them all.
    EObjectKey m_dwKey = EObjectKey::None;
    uint32_t m_dwUID = 0;
    uint64_t m_nRank = 0;   ///< Rises with every new record.
    size_t m_nNameHash = 0; ///< Of the name under which a `CObjWithProps` is indexed.
};

/// The live objects, in the order of registration. A `CObjWithProps` is known by the address of that base.
/// Look-ups go by hash and find the first record that matches. `index` receives its position or -1, which costs a walk.
class CObjectsList
{
public:
    using Record = CObjectsListObjectInfoRec;

    void RegisterObject(void* object, CClassInfo* classInfo, EObjectKey key = EObjectKey::None);
    void UnRegisterObject(const void* object);
    void UnRegisterObject(EObjectKey key);
    /// Removes the record at `index`, whatever its count; a null record or an index outside the list does nothing.
    void UnRegisterObject(const Record* record, int index);
    /// Indexes a live object under its new name.
    void ObjectRenamed(const CObjWithProps& object);

    /// The address is never followed, so it may be that of an object that is gone.
    const Record* FindInfoRecForObject(const void* object, int* index = nullptr) const;
    const Record* FindInfoRecForObject(const CObjWithProps* object, int* index = nullptr) const
    {
        return FindInfoRecForObject(static_cast<const void*>(object), index);
    }
    const Record* FindInfoRecForObject(EObjectKey key, int* index = nullptr) const;
    const Record* FindInfoRecForObject(const char* name, int* index = nullptr) const;

    /// The prefix and the first number from 1 that no object's name has; 1000 at most, even if that is taken.
    XStr GetFreeObjectName(std::string_view prefix) const;

    int Count() const { return static_cast<int>(m_Records.size()); }
    auto begin() const { return m_Records.begin(); }
    auto end() const { return m_Records.end(); }

private:
    using Records = ToolkitList<Record>;

    void IndexName(Records::iterator record);
    void Remove(Records::iterator record);
    const Record* Answer(const Records::iterator* found, int* index) const;

    Records m_Records;
    TAddressMap<Records::iterator> m_ByAddress;
    TOrderedIndex<EObjectKey, Records::iterator> m_ByKey;
    TOrderedIndex<size_t, Records::iterator> m_ByName;
    uint64_t m_nNextRank = 0;
};

inline constinit std::unique_ptr<CObjectsList> g_pObjectsList;
