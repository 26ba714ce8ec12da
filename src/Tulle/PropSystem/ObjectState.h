#pragma once

// What one pass over a form script remembers about its objects.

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
    uint32_t m_dwPointer = 0; ///< The last address that the script gave; it means nothing any more.
};

/// The objects read so far. Records stay in place, and look-ups find the first.
class CReadHelper
{
public:
    TObjectReadHelper* AddHelper(CObjWithProps* object) { return &m_Records.emplace_back(TObjectReadHelper{object}); }
    TObjectReadHelper* FindHelper(const CObjWithProps* object) { return Find(object, &TObjectReadHelper::m_pObject); }
    TObjectReadHelper* FindHelper(int objectIndex) { return Find(objectIndex, &TObjectReadHelper::m_nObjectIndex); }

    bool IsEmpty() const { return m_Records.empty(); }
    auto begin() { return m_Records.begin(); }
    auto end() { return m_Records.end(); }

private:
    template <class Key, class Field>
    TObjectReadHelper* Find(Key key, Field field)
    {
        const auto found = std::ranges::find(m_Records, key, field);
        return found == m_Records.end() ? nullptr : &*found;
    }

    ToolkitList<TObjectReadHelper> m_Records;
};

struct TReadInfoStruct : CReadHelper
{
};

struct TWriteInfoStruct
{
    /// The object's index in the script; -1 while it has not been written.
    int IndexOf(const CObjWithProps* object) const
    {
        const auto found = std::ranges::find(m_Objects, object);
        return found == m_Objects.end() ? -1 : static_cast<int>(found - m_Objects.begin());
    }

    TaggedVector<const CObjWithProps*, EMemoryTag::Toolkit> m_Objects;
};

/// Reads through the brace that closes the block in which the cursor stands; braces in strings do not count. 0, or the
/// reader's failure when the text ends first.
int SkipRestOfBlock(CBaseInterpriter& in);
