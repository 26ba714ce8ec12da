#pragma once

#include "Tulle/Dialogs/OpenFileDialog.h"

class CCheckBox;
class CImageButton;

/// The open image dialog's answer to Clear: empty the value.
inline constexpr EDialogResult DialogResultClear{4};

/// The file dialog with a preview column on its right: each file chosen in the file pane is loaded into the preview,
/// with its size below it, and two boxes say whether a small picture is enlarged (Scale) and a large one shrunk
/// (DeScale). Clear, beside Ok, tells 4. It lists the picture kinds that the host loads.
class COpenImageDialog : public COpenFileDialog
{
    REFLECTED_CLASS(COpenImageDialog, COpenFileDialog);

    /// Then 212 pixels wider, with the preview column, Clear and the two boxes, both checked. -1 when a part cannot be
    /// made.
    int InitInstance() override;
    /// The file dialog's handling, then the preview.
    void FileSelected(CBaseControl* pane) override;

    /// Bound on Clear: tells 4, even with no file chosen.
    virtual THandlerResult HandleClearClick(CMouseEvent* event);

    /// Loads `file_name` into the preview, or says "Invalid Image" when the host cannot load it.
    void UpdateImage();
    /// Bound on both boxes: the preview's scaling follows them. The picture is not loaded again.
    void CheckStateChanged(CBaseControl* box);

    TWeakRef<CBaseControl> right_ctrl;
    /// Its default image holds the picture; it takes no clicks.
    TWeakRef<CImageButton> preview;
    TWeakRef<CButton> bt_clear;
    /// Below the preview: the size text and the boxes.
    TWeakRef<CBaseControl> info_ctrl;
    TWeakRef<CCheckBox> cb_scale;
    TWeakRef<CCheckBox> cb_descale;
};
