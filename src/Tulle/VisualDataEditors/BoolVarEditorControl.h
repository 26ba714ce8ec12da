#pragma once

#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"

class CCheckBox;

/// Edits a `bool` with a check box, captioned "true" or "false", and grayed as "unknown" while the values differ or are
/// no number. Each click commits 1 or 0; the text that it writes is the editor's caption.
class CBoolVarEditorControl : public CUncknownVarEditorControl
{
    REFLECTED_CLASS(CBoolVarEditorControl, CUncknownVarEditorControl);

    /// Makes the check box; -1 when it cannot be made.
    int InitInstance() override;
    /// "1" when checked, "0" when not; nothing for a grayed box.
    int EditorToValue() override;
    /// Then shows the text's number, or "unknown".
    int ValueToEditor() override;
    /// The editor's caption.
    XStr& GetStringValue() override;

    /// Bound on the check box's change; what the editor itself shows is no change.
    void OnCheckBoxStateChange(CBaseControl* box);
    /// "true" for any number but 0, else "false".
    void IntChbUpdateCaption(int value);

    TWeakRef<CCheckBox> m_pCheckBox;

private:
    bool m_bShowingValues = false;
};
