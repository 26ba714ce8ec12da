#pragma once

#include "Tulle/Controls/CheckBox.h"

/// A check box that belongs to a group of its siblings: checking it unchecks the others of the group. A click checks
/// an unchecked one and changes nothing else.
class CRadioButton : public CCheckBox
{
    REFLECTED_CLASS(CRadioButton, CCheckBox);

    static constexpr int NoGroup = -1;

    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// Reports the change, then clears the group when this button is the one checked.
    void ThisControlCheckStateChanged() override;

    /// Checking clears the group first; each change is reported.
    void SetChecked(bool checked);
    /// Unchecks the checked siblings of its group, hidden ones too, and reports each; grayed ones stay.
    void UnCheckAllOther();

    int group_index = NoGroup;
};
