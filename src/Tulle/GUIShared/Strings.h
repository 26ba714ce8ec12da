#pragma once

#include "Tulle/GUIShared/Str.h"
#include "shared/templates/AdvList.h"

/// A list of texts that it owns, the same text as often as it is added: the column texts of rows and tree nodes.
class CStrings : public TAdvList<XStr>
{
public:
    CStrings() { m_Flags.Set(EListFlag::AllowsDuplicates); }

    /// Appends a copy of the text, or an empty string for null. The new index, or -1 without memory.
    int Add(const char* text);
    /// Appends empty strings until there is one at the index, then copies the text into it unless it is null. A
    /// negative index changes nothing, nor does a text when the list cannot grow to it.
    void SetItem(int index, const char* text);
};
