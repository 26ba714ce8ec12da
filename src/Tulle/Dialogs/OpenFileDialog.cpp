/*
 * Builds the file chooser out of a bottom strip and two browsing panes, and keeps one path in step
 * with them. `InitInstance` makes the strip first and the panes second, because the panes' area is
 * client-aligned. A new folder goes from the folder pane to the file pane, and both folder and
 * file changes end in `UpdateFileName`, which rebuilds `file_name`. The buttons and a
 * double-clicked file only send a dialog result; whoever listens reads the path. The parts are
 * held by weak references, so the methods that use them test them first.
 */
#include "Tulle/Dialogs/OpenFileDialog.h"

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/FileMaskComboBox.h"
#include "Tulle/Controls/SelectDir.h"
#include "Tulle/Controls/SelectDirPath.h"
#include "Tulle/Controls/Splitter.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Text.h"

#include <algorithm>

namespace
{

/// A button of the bottom strip at `x`, whose click goes to the dialog's `Handler`.
template <auto Handler>
CButton* AddButton(CBaseControl& strip, COpenFileDialog& dialog, const char* caption, int x)
{
    auto* button = CreateChild<CButton>(&strip);
    if (!button)
        return nullptr;
    button->caption.text = caption;
    // Only x is given; y stays as the button was created.
    button->MoveByHand({x, button->pos.y});
    button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, Handler>(&dialog);
    return button;
}

/// A strip of the dialog without a caption band.
CBaseControl* AddStrip(CBaseControl& parent, TAlign align)
{
    CBaseControl* strip = CreateChild<CBaseControl>(&parent);
    if (!strip)
        return nullptr;
    strip->AlignByHand(align);
    strip->draw_flags.Clear(EControlDraw::Header);
    return strip;
}

CSelectDir* AddPane(CBaseControl& parent, TAlign align)
{
    auto* pane = CreateChild<CSelectDir>(&parent);
    if (pane)
        pane->AlignByHand(align);
    return pane;
}

// Points into the box's own text, so it holds only while the box lives and its text is unchanged.
// Without a box it gives an empty string, never null.
const char* TextOf(const CComboBox* box)
{
    return box ? box->text.text.c_str() : "";
}

} // namespace

void COpenFileDialog::Register()
{
    // `full_name` is not registered: it is only the buffer behind `GetFileName`.
    RegisterClass<COpenFileDialog>(Palette::Dialogs, ClassFlag::Control)
        .Property<&Self::ctrl_bottom>("ctrl_bottom")
        .Property<&Self::ctrl_top_client>("ctrl_top_client")
        .Property<&Self::bt_ok>("bt_ok")
        .Property<&Self::bt_cancel>("bt_cancel")
        .Property<&Self::bt_help>("bt_help")
        .Property<&Self::sdd_right>("sdd_right")
        .Property<&Self::mid_splitter>("mid_splitter")
        .Property<&Self::sdd_left_client>("sdd_left_client")
        .Property<&Self::file_name>("file_name");
}

COpenFileDialog::COpenFileDialog()
{
    caption.text = "Open File Dialog";
}

int COpenFileDialog::InitInstance()
{
    if (const int result = CBaseDialog::InitInstance())
        return result;
    // A failed strip skips the panes. Parts made before a failure are not removed here.
    if (CreateBottomStrip() != 0 || CreatePanes() != 0)
        return -1;
    abilities.Set({EControlAbility::HorzSize, EControlAbility::VertSize});
    return 0;
}

/// Ok, Cancel and Help side by side from the left, at their own size.
int COpenFileDialog::CreateBottomStrip()
{
    CBaseControl* strip = AddStrip(*this, TAlign::Bottom);
    ctrl_bottom = strip;
    if (!strip)
        return -1;
    CButton* ok = AddButton<&COpenFileDialog::HandleOkClick>(*strip, *this, "Ok", 2);
    bt_ok = ok;
    if (!ok)
        return -1;
    // Each button starts where the one before it ends: with Ok and Cancel both 80 wide, the three
    // stand at 2, 82 and 162.
    CButton* cancel = AddButton<&COpenFileDialog::HandleCancelClick>(*strip, *this, "Cancel", 2 + ok->size.x);
    bt_cancel = cancel;
    if (!cancel)
        return -1;
    bt_help = AddButton<&COpenFileDialog::HandleHelpClick>(*strip, *this, "Help", 2 + ok->size.x + cancel->size.x);
    if (!bt_help)
        return -1;
    // The button's height plus a border above and below: 26 with a border of 2 gives 30. The width
    // is kept.
    strip->SizeByHand({strip->size.x, ok->size.y + 2 * strip->border_size});
    return 0;
}

/// Aligned children take their places in the order they are made: the folder pane the right edge, the splitter left
/// of it, the file pane the rest.
int COpenFileDialog::CreatePanes()
{
    CBaseControl* area = AddStrip(*this, TAlign::Client);
    ctrl_top_client = area;
    if (!area)
        return -1;
    CSelectDir* folders = AddPane(*area, TAlign::Right);
    sdd_right = folders;
    if (!folders)
        return -1;
    // Bound before the file pane exists; a change told that early alters nothing, as
    // `DirectoryChanged` and `UpdateFileName` both test for that pane.
    folders->Bind<EV_SELECT_DIR_DIRECTORY_CHANGED, &COpenFileDialog::DirectoryChanged>(this);

    auto* splitter = CreateChild<CSplitter>(area);
    mid_splitter = splitter;
    if (!splitter)
        return -1;
    splitter->AlignByHand(TAlign::Right);

    CSelectDir* files = AddPane(*area, TAlign::Client);
    sdd_left_client = files;
    if (!files)
        return -1;
    files->selct_dir_flags.Set(ESelectDirFlag::ShowFiles);
    files->selct_dir_flags.Clear(ESelectDirFlag::ShowFlorders);
    // The handler is virtual, so an override is reached through this same binding;
    // `COpenImageDialog` refreshes its preview that way and binds nothing itself.
    files->Bind<EV_SELECT_DIR_FILE_SELECTED, &COpenFileDialog::FileSelected>(this);
    files->Bind<EV_SELECT_DIR_FILE_DBL_CLICK, &COpenFileDialog::HandleFileDblClick>(this);
    return 0;
}

// Results.

THandlerResult COpenFileDialog::HandleOkClick(CMouseEvent*)
{
    // Told whatever `file_name` holds, even when no file was chosen.
    ExecuteDialogNotification(EDialogResult::Ok);
    return THandlerResult::Handled;
}

THandlerResult COpenFileDialog::HandleCancelClick(CMouseEvent*)
{
    ExecuteDialogNotification(EDialogResult::Cancel);
    return THandlerResult::Handled;
}

THandlerResult COpenFileDialog::HandleHelpClick(CMouseEvent*)
{
    ExecuteDialogNotification(EDialogResult::Help);
    return THandlerResult::Handled;
}

void COpenFileDialog::HandleFileDblClick(CBaseControl*)
{
    ExecuteDialogNotification(EDialogResult::Ok);
}

// The panes.

void COpenFileDialog::DirectoryChanged(CBaseControl*)
{
    // The file pane moves first, since `UpdateFileName` takes the name from that pane's box.
    CSelectDir* folders = sdd_right;
    if (CSelectDir* files = sdd_left_client; folders && files)
        files->SetDirectory(folders->current_dir.c_str());
    UpdateFileName();
}

void COpenFileDialog::FileSelected(CBaseControl*)
{
    UpdateFileName();
}

/// With a separator after any folder, even one that ends in one; a folder pane that has not read its folder yet tells
/// its first change with none, and a relative name then stays relative.
void COpenFileDialog::UpdateFileName()
{
    const CSelectDir* folders = sdd_right;
    const CSelectDir* files = sdd_left_client;
    const CComboBox* name = files ? files->cb_selected_file.Get() : nullptr;
    // With a part missing, `file_name` keeps its last value.
    if (!folders || !name)
        return;
    XStr path = folders->current_dir;
    if (!path.IsEmpty())
        path.Add('\\');
    path.Add(name->text.text.View());
    std::ranges::replace(path, '\\', '/');
    file_name = path;
}

// The name is taken as given, with no folder added and no separators changed. The next pane change
// rebuilds `file_name` from the folder and the box's text.
void COpenFileDialog::SetFileName(const XStr& name)
{
    file_name = name;
    const CSelectDir* files = sdd_left_client;
    if (CComboBox* box = files ? files->cb_selected_file.Get() : nullptr)
        box->text.text = name;
}

void COpenFileDialog::SetDirectory(const char* directory)
{
    // The file pane is not touched here; it follows through `DirectoryChanged` when the folder
    // pane tells its change.
    if (CSelectDir* folders = sdd_right)
        folders->SetDirectory(directory);
}

const char* COpenFileDialog::GetDirectory() const
{
    const CSelectDir* folders = sdd_right;
    return folders ? folders->GetDirectory() : "";
}

const char* COpenFileDialog::GetFileName()
{
    const CSelectDir* files = sdd_left_client;
    // Unlike `file_name`, this path starts from the file pane's folder, keeps its separators as
    // they are and never doubles the last one: "C:\" and "a.tga" give "C:\a.tga".
    full_name = files ? files->current_dir.View() : std::string_view();
    if (!full_name.IsEmpty() && !EndsWithSlash(full_name))
        full_name.Add('\\');
    full_name.Add(GetFileNameWithOutDir());
    return full_name.c_str();
}

const char* COpenFileDialog::GetFileNameWithOutDir() const
{
    const CSelectDir* files = sdd_left_client;
    return TextOf(files ? files->cb_selected_file.Get() : nullptr);
}

/// Appended part by part, so that no length of the texts is too much.
void COpenFileDialog::AddToMask(const char* pattern, const char* description, bool select)
{
    const CSelectDir* files = sdd_left_client;
    CFileMaskComboBox* masks = files ? files->cb_files_mask.Get() : nullptr;
    if (!masks)
        return;
    // The box's caption holds the list of types as description and pattern pairs, each part led by
    // a bar: "Images" with "*.bmp" appends "|Images|*.bmp". Earlier types stay.
    XStr& text = masks->caption.text;
    text.Add('|');
    text.Add(ViewOf(description));
    text.Add('|');
    text.Add(ViewOf(pattern));
    if (select)
    {
        // The shown description and the mask in force are separate fields, so both must be set
        // together.
        masks->text.text = ViewOf(description);
        masks->current_mask = ViewOf(pattern);
    }
}
