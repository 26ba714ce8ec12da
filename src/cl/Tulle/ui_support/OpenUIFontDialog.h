#pragma once

#include "Tulle/Dialogs/OpenFileDialog.h"

class CUIFontPreviewPanel;

/// The file chooser for the game's bitmap fonts: font files first, and under the panes a preview of the chosen file.
class COpenUIFontDialog : public COpenFileDialog
{
    REFLECTED_CLASS(COpenUIFontDialog, COpenFileDialog);

    /// Then wider and taller, the preview along the bottom, the font files' mask first and chosen, and a wider folder
    /// pane; -1 when the preview cannot be made.
    int InitInstance() override;
    /// Then the preview loads the chosen file.
    void FileSelected(CBaseControl* pane) override;

    /// The preview loads `file_name`.
    void UpdateImage();

    TWeakRef<CUIFontPreviewPanel> preview;
    /// Kept for the scripts that name it; never made.
    TWeakRef<CButton> bt_clear;
};
