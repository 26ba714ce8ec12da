/*
 * Extends the open-file dialog with a font preview and a font mask. Initialization lets the base
 * build its panes first, then enlarges the window and fits the additions in. A selection runs
 * through the base, and file_name then goes to the preview.
 */
#include "cl/Tulle/ui_support/OpenUIFontDialog.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/FileMaskComboBox.h"
#include "Tulle/Controls/SelectDir.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/UIFontPreviewPanel.h"
#include "shared/system/Text.h"

namespace
{

constexpr TPoint2D Growth{112, 100};
constexpr int PreviewHeight = 150;
constexpr int FolderPaneGrowth = 50;
/// Counted from the end of the mask list: the font files, which go in front of "any file".
constexpr int FontMaskIndex = 1;

} // namespace

void COpenUIFontDialog::Register()
{
    RegisterClass<COpenUIFontDialog>().Property<&Self::preview>("preview").Property<&Self::bt_clear>("bt_clear");
}

int COpenUIFontDialog::InitInstance()
{
    if (const int result = COpenFileDialog::InitInstance())
        return result;
    SetWindowSize({size.x + Growth.x, size.y + Growth.y});

    auto* panel = CreateChild<CUIFontPreviewPanel>(this);
    preview = panel;
    if (!panel)
        return -1;
    panel->SizeByHand({panel->size.x, PreviewHeight});
    panel->SetWindowAlign(TAlign::Bottom);

    if (const CSelectDir* files = sdd_left_client; files && files->cb_files_mask)
    {
        CFileMaskComboBox& masks = *files->cb_files_mask.Get();
        // A mask is a description and a pattern, both closed by a bar, so this text can simply be
        // put in front of the existing masks.
        masks.caption.text.Insert(0, Str_WideCharToMBCS(u"Шрифты Скарна (*.sfn)|*.sfn|"));
        // With one "any file" mask behind it, index 0 is that mask and index 1 the fonts.
        masks.SelectMaskByIndex(FontMaskIndex);
    }
    if (CSelectDir* folders = sdd_right)
        folders->SetWindowSize({folders->size.x + FolderPaneGrowth, folders->size.y});
    return 0;
}

void COpenUIFontDialog::FileSelected(CBaseControl* pane)
{
    const TControlWatch self(this);
    COpenFileDialog::FileSelected(pane);
    // The base's handling may destroy the dialog, so its members are read only if it is still
    // there.
    if (!self.Lost())
        UpdateImage();
}

void COpenUIFontDialog::UpdateImage()
{
    if (CUIFontPreviewPanel* panel = preview)
        panel->SetFontName(file_name.c_str());
}
