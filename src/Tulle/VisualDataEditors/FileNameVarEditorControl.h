#pragma once

#include "Tulle/VisualDataEditors/StringEditorControl.h"

class CBaseDialog;
class CImageButton;
class COpenFileDialog;

/// Edits a file name as text, with a browse button at its right that opens a file dialog on it: Ok stores the chosen
/// path in every edited object, Cancel keeps the value. The dialog is made at the first browse and kept, hidden,
/// for the next.
class CFileNameVarEditorControl : public CStringEditorControl
{
    REFLECTED_CLASS(CFileNameVarEditorControl, CStringEditorControl);

    /// Then the browse button, 16 wide at the right; -1 when it cannot be made.
    int InitInstance() override;

    /// Bound on the browse button: shows the dialog modally on the editor's text. Handled.
    THandlerResult OnBrowseClick(CMouseEvent* event);
    /// Bound on the dialog: Ok takes its path and commits, Cancel closes it; Help does nothing.
    void OnDialogCommand(CBaseDialog* dialog, int result);

    TWeakRef<CImageButton> m_pBrowseButton;
    TWeakRef<COpenFileDialog> m_pDialog;
    /// The class of the dialog to make: `COpenFileDialog` or one derived from it; another is reported and replaced.
    XStr m_DialogClassName = "COpenFileDialog";

protected:
    /// A 16-pixel image button at the editor's right, its picture filling it, as the browse button is made; the
    /// caller binds its click. Null when it cannot be made.
    CImageButton* AddSideButton(const char* image);
};
