#pragma once

#include "Tulle/Controls/CheckBox.h"
#include "Tulle/GUIShared/Str.h"

/// A check box that shows an engine variable: each frame while it is shown the variable's value sets its state, 0
/// unchecked, 1 checked and any other grayed, and a change of state by the user writes 0 or 1 back.
class CCvarCheckBox : public CCheckBox
{
    REFLECTED_CLASS(CCvarCheckBox, CCheckBox);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CCvarCheckBox;

    /// Follows the variable in place of the base's frame step, without telling of the change.
    void Think() override;
    void ThisControlCheckStateChanged() override;

    XStr cvar; ///< The variable's name; empty: none.
};
