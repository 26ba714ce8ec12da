#pragma once

// What one pass over a form script remembers about its objects.

#include "Tulle/GUIShared/AddressMap.h"
#include "Tulle/GUIShared/OrderedIndex.h"
#include "Tulle/GUIShared/TaggedContainers.h"

#include <algorithm>
#include <cstdint>

class CBaseInterpriter;
class CObjWithProps;

struct TObjectReadHelper
{
    CObjWithProps* m_pObject = nullptr;
    int m_nObjectIndex = 0;
    int m_nParentIndex = 0;
    uint32_t m_dwPointer = 0;  ///< The last address that the script gave; it means nothing any more.
    int m_nParentIndexAt = -1; ///< Where the read of the block's `parent_index` began in the text; -1 without one.
    uint64_t m_nRank = 0;      ///< Its place among the records of the pass.
};

/// The objects read so far. Records stay in place, and look-ups find the first. Both keys are indexed, so a pass costs
/// each object the same however many it holds: the object is given with the record, and the object index is set
/// through `SetObjectIndex`.
class CReadHelper
{
public:
    CReadHelper() = default;
    /// The indexes point into the records.
    CReadHelper(const CReadHelper&) = delete;
    CReadHelper& operator=(const CReadHelper&) = delete;

    TObjectReadHelper* AddHelper(CObjWithProps* object);
    TObjectReadHelper* FindHelper(const CObjWithProps* object) const;
    TObjectReadHelper* FindHelper(int objectIndex) const;

    void SetObjectIndex(TObjectReadHelper& record, int objectIndex);
    /// The record no longer stands for its object, which the look-ups then pass over.
    void ForgetObject(TObjectReadHelper& record);

    bool IsEmpty() const { return m_Records.empty(); }
    auto begin() { return m_Records.begin(); }
    auto end() { return m_Records.end(); }

private:
    ToolkitList<TObjectReadHelper> m_Records;
    TOrderedIndex<const CObjWithProps*, TObjectReadHelper*> m_ByObject;
    TOrderedIndex<int, TObjectReadHelper*> m_ByObjectIndex;
};

struct TReadInfoStruct : CReadHelper
{
};

/// The objects written so far in one script, in writing order.
struct TWriteInfoStruct
{
    /// The object's index in the script; -1 while it has not been written.
    int IndexOf(const CObjWithProps* object) const
    {
        const int* index = object ? m_Indexes.Find(object) : nullptr;
        return index ? *index : -1;
    }

    /// Appends an object that has not been written yet.
    void Add(const CObjWithProps* object)
    {
        m_Indexes.Add(object, static_cast<int>(m_Objects.size()));
        m_Objects.push_back(object);
    }

    const TaggedVector<const CObjWithProps*, EMemoryTag::Toolkit>& Objects() const { return m_Objects; }

private:
    TaggedVector<const CObjWithProps*, EMemoryTag::Toolkit> m_Objects;
    TAddressMap<int> m_Indexes;
};

/// Reads through the brace that closes the block in which the cursor stands; braces in strings do not count. 0, or the
/// reader's failure when the text ends first.
int SkipRestOfBlock(CBaseInterpriter& in);
