#pragma once

#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"

class CComboBox;

/// The base of the editors that offer a list of values: a combo box that fills it. Picking an item commits at once,
/// Enter commits what is typed, and Escape shows the values again.
class CComboBoxVarEditorControl : public CUncknownVarEditorControl
{
    REFLECTED_CLASS(CComboBoxVarEditorControl, CUncknownVarEditorControl);

    /// Makes the combo box; -1 when it, or its list, cannot be made.
    int InitInstance() override;
    /// To the combo box, or to the editor without one.
    void SetFocus(bool focus) override;
    /// The combo box's text, or the editor's own without one.
    XStr& GetStringValue() override;

    /// Bound on the combo box's choice; the item chosen is not read.
    virtual void ComboBoxItemSelected(CBaseControl* item);
    /// Bound on the combo box's keys.
    THandlerResult OnComboBoxKeyPress(CKeyboardEvent* event);

    TWeakRef<CComboBox> m_pComboBox;
};
