#pragma once

#include "cl/Tulle/ui_support/PropertyInfoTreeNode.h"
#include "shared/templates/AdvList.h"
#include "shared/templates/SmartStr.h"

class CControl;

/// A property that all the selected controls have, by the name in its caption: column 1 shows their common value,
/// or why there is none.
class CMSPropertyInfoTreeNode : public CPropertyInfoTreeNode
{
    REFLECTED_CLASS(CMSPropertyInfoTreeNode, CPropertyInfoTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CMSPropertyInfoTreeNode;

    /// Then, unless hidden or selected (its editor owns the text then), the common value under a selection root.
    void Think() override;
};

/// What marks a result of `GetMSPropertyValue` as a status text, not a value.
inline constexpr char MSStatusMark = '\x01';

/// The value text of the named property that the listed controls share, or the status mark and why there is none.
/// No list leaves the result as it was.
void GetMSPropertyValue(const char* name, const TPointerList<CControl>* controls, TSmartStr<255>& result);
