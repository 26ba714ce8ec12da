#pragma once

#include "Tulle/Forms/MainForm.h"

/// A form of the toolkit's own tools that fills its parent.
class CEditorForm : public CMainForm
{
    REFLECTED_CLASS(CEditorForm, CMainForm);

    /// A system control from the start: a form script, which cannot name that ability, then keeps it.
    CEditorForm();
    /// Then aligned to the client area, a system control, hidden on close, without caption, border or fill.
    int InitInstance() override;
};
