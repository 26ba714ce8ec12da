#pragma once

#include "Tulle/VisualDataEditors/ComboBoxVarEditorControl.h"

/// Edits an enumeration by its member names, one item each in a drop-down list that cannot be typed into; choosing one
/// writes it into every edited object.
class CEnumVarEditorControl : public CComboBoxVarEditorControl
{
    REFLECTED_CLASS(CEnumVarEditorControl, CComboBoxVarEditorControl);

    /// Then the combo box is read-only and drops down its list.
    int InitInstance() override;
    /// Lists the type's members anew; a type that is no enumeration is reported, and listed only when it is a set.
    void SetBaseTypeInfo(const CBaseVariableType* type) override;
};
