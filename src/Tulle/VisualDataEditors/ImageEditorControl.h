#pragma once

#include "Tulle/VisualDataEditors/EditEditorControl.h"

class CBaseDialog;
class CImageButton;
class CImagePopUp;
class COpenImageDialog;

/// Edits an image's file name ("CImageFileName"): a read-only field, a browse button that opens the open image dialog,
/// and a show button that pops up the picture. A file chosen in the dialog, or its Clear, is written into the edited
/// objects at once; typed text never becomes the value.
class CImageEditorControl : public CEditEditorControl
{
    REFLECTED_CLASS(CImageEditorControl, CEditEditorControl);

    /// Then, right of the field, the browse and the show button, and the preview pop-up; -1 when one cannot be made.
    int InitInstance() override;
    /// Ignores the text: only the dialog sets the value.
    void UpdateFromText() override {}

    /// Bound on the buttons; `Handled`.
    virtual THandlerResult HandleBrowseClick(CMouseEvent* event);
    virtual THandlerResult HandleShowClick(CMouseEvent* event);
    /// Bound on the dialog: Clear empties the value and Ok takes the dialog's path, both written at once; any other
    /// result leaves the value. The dialog is closed in every case.
    virtual void DialogCallBack(CBaseDialog* dialog, int result);

    /// Makes the dialog on first use, gives it the value, and shows it modally in the middle of the desk top.
    void OpenBrowseDialog(CMouseEvent* event);
    /// Loads the value into the pop-up's picture, or says "Invalid Image" in the editor's caption and keeps the old
    /// picture, and opens the pop-up at the show button's top-right corner.
    void HandlePopUp(CMouseEvent* event);

    TWeakRef<CImageButton> show_button;
    TWeakRef<CImageButton> browse_button;
    TWeakRef<CImagePopUp> preview;
    /// From the first browse while it lives.
    TWeakRef<COpenImageDialog> dialog;
};
