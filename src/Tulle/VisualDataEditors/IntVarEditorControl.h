#pragma once

#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"

class CSpinEdit64;

/// Edits an integer in a 64-bit spin edit whose steps keep to the range of the data type. Every change that the spin
/// edit tells of is written at once; Enter commits a typed number, Escape shows the values again. An unsigned type's
/// value is shown without a sign.
class CIntVarEditorControl : public CUncknownVarEditorControl
{
    REFLECTED_CLASS(CIntVarEditorControl, CUncknownVarEditorControl);

    /// Makes the spin edit; -1 when it cannot be made.
    int InitInstance() override;
    /// Also the spin edit's: Enter commits, Escape shows the values again. Never handled.
    THandlerResult ThisControlKeyPress(CKeyboardEvent* event) override;
    /// To the spin edit, or to the editor without one.
    void SetFocus(bool focus) override;
    /// Also puts the text's number into the spin edit's value.
    int EditorToValue() override;
    int ValueToEditor() override;
    /// The spin edit's text, or the editor's own without one.
    XStr& GetStringValue() override;
    [[nodiscard]] const XStr& GetStringValue() const;
    /// An integer type also sets the spin edit's limits.
    void SetBaseTypeInfo(const CBaseVariableType* type) override;
    /// The spin edit reads its text into its value.
    void UpdateFromText() override;

    /// Bound on the spin edit's change.
    virtual void OnSpinEditValueChanged(CBaseControl* spin);

    TWeakRef<CSpinEdit64> m_pSpinEdit;

private:
    void TakeNumberOfText();
};
