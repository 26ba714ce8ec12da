#pragma once

#include "Tulle/VisualDataEditors/ComboBoxVarEditorControl.h"

/// Edits a set: its drop-down holds one check box a member, checked where every edited value has the member, clear
/// where none has, grayed where they differ; a click writes that one member into every value at once. The combo box
/// shows the set's text and cannot be typed into.
class CSetVarEditorControl : public CComboBoxVarEditorControl
{
    REFLECTED_CLASS(CSetVarEditorControl, CComboBoxVarEditorControl);

    /// Then the combo box is read-only; -1 without its drop-down.
    int InitInstance() override;
    /// The base's commit, which writes the text only once it has changed: the boxes were written as they were clicked.
    /// -1 for a type that is no set, or without the drop-down.
    int EditorToValue() override;
    /// Sets each box by the values, then shows the set's text; -1 for a type that is no set.
    int ValueToEditor() override;
    /// Makes one box a member anew; a type that is no set is reported, and given boxes only when it is an enumeration.
    void SetBaseTypeInfo(const CBaseVariableType* type) override;

    /// Bound on every box: writes its member into every value, set when checked, removed otherwise.
    virtual void CheckBoxCheckStateChengeNotification(CBaseControl* checkBox);
};
