#pragma once

#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"

class CEdit;

/// Edits a value as a line of text, in an edit that fills it: Enter commits, Escape shows the values again.
class CEditEditorControl : public CUncknownVarEditorControl
{
    REFLECTED_CLASS(CEditEditorControl, CUncknownVarEditorControl);

    /// Makes the edit; -1 when it cannot be made.
    int InitInstance() override;
    /// The edit's text, or the editor's own without one.
    XStr& GetStringValue() override;
    /// To the edit, or to the editor without one.
    void SetFocus(bool focus) override;

    /// Bound on the edit's keys.
    THandlerResult OnComboBoxKeyPress(CKeyboardEvent* event);

    TWeakRef<CEdit> m_pEdit;
};
