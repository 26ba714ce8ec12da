/*
 * A directory list box with file columns in its header and a bottom strip that holds either a name
 * and a mask box or a drive box. `Think` compares the directory and the flags with those last
 * read, and on a difference raises the directory event and reads again, so setting `current_dir`
 * is enough to move. Choices in the list and the boxes arrive through handlers that update
 * `current_dir` or the name box and raise the matching event. A handler of those events may
 * destroy the control, so work that follows one is guarded by a `TControlWatch`.
 */
#include "Tulle/Controls/SelectDir.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/FileMaskComboBox.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/SelectDirFileItem.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/EventSystem/Events.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Color.h"

namespace
{

/// The heights of the strip below the list: with the name and the mask boxes, and with the drive box alone.
constexpr int FilesBottomHeight = 46;
constexpr int FoldersBottomHeight = 24;
/// Between the boxes and the strip's edges, and between the name box and the mask box below it.
constexpr int BoxGap = 2;

/// A column of the header, laid out from its right edge.
CHeaderItem* AddColumn(CHeader& header, const char* caption, int width)
{
    auto* column = CreateChild<CHeaderItem>(&header);
    if (!column)
        return nullptr;
    column->caption.text = caption;
    column->AlignByHand(TAlign::Right);
    column->SizeByHand({width, column->size.y});
    return column;
}

// Creates by class name, so that a subclass such as the mask box can share this path; the caller
// casts it back. Null when creation fails.
CComboBox* AddBox(CBaseControl& strip, const char* className, TPoint2D pos)
{
    auto* box = CreateChild<CComboBox>(&strip, className);
    if (box)
        box->MoveByHand(pos);
    return box;
}

} // namespace

void CSelectDir::Register()
{
    RegisterSet<ESelectDirFlag>({{"show_files", ESelectDirFlag::ShowFiles},
                                 {"show_florders", ESelectDirFlag::ShowFlorders},
                                 {"deny_up_from_root", ESelectDirFlag::DenyUpFromRoot}});
    RegisterClass<CSelectDir>(Palette::Additional, ClassFlag::Control)
        .Property<&Self::im_florder_closed>("im_florder_closed")
        .Property<&Self::im_florder_opend>("im_florder_opend")
        .Property<&Self::im_florder_default>("im_florder_default")
        .Property<&Self::bottom_control>("bottom_control")
        .Property<&Self::current_dir>("current_dir")
        .Property<&Self::selct_dir_flags>("selct_dir_flags")
        .Property<&Self::cb_selected_file>("cb_selected_file")
        .Property<&Self::cb_files_mask>("cb_files_mask")
        .Property<&Self::cb_drives>("cb_drives")
        .Property<&Self::hi_file_name>("hi_file_name")
        .Property<&Self::hi_file_ext>("hi_file_ext")
        .Property<&Self::hi_file_size>("hi_file_size")
        .Property<&Self::hi_dummy>("hi_dummy")
        .Event<EV_SELECT_DIR_DIRECTORY_CHANGED>("OnDirectoryChanged")
        .Event<EV_SELECT_DIR_FILE_SELECTED>("OnFileSelected");
}

CSelectDir::CSelectDir()
{
    draw_flags.Set(EControlDraw::Header);
    // Relative to the height that the base constructors leave, not a height of its own.
    header_height -= 4;
}

int CSelectDir::InitInstance()
{
    if (const int result = CListBox::InitInstance())
        return result;
    ReCreateImages(im_florder_closed, im_florder_opend, im_florder_default);
    if (!im_florder_closed || !im_florder_opend || !im_florder_default)
        return -1;
    if (CreateBottomBoxes() != 0 || CreateColumns() != 0)
        return -1;
    UpdateDrivesList();
    // Another drive would also lead out of the root, so the same flag disables the drive box. The
    // box exists by now, or `CreateBottomBoxes` would have failed.
    if (selct_dir_flags.Has(ESelectDirFlag::DenyUpFromRoot))
        cb_drives->Disable(true);
    return 0;
}

// Makes the boxes for both modes whatever the flags say, because `LayOutBottom` switches modes
// only by hiding and showing them. Returns -1 at the first one that cannot be made.
int CSelectDir::CreateBottomBoxes()
{
    CBaseControl* strip = CreateChild<CBaseControl>(this);
    if (!strip)
        return -1;
    bottom_control = strip;
    strip->AlignByHand(TAlign::Bottom);
    strip->draw_flags.Clear(EControlDraw::Header);
    // A starting height only: `LayOutBottom` sets 46 or 24 once the control is shown.
    strip->SizeByHand({0, 48});
    strip->window_color |= ColorAlphaMask;
    strip->border_color |= ColorAlphaMask;

    CComboBox* name = AddBox(*strip, CComboBox::ClassName, {BoxGap, 0});
    cb_selected_file = name;
    if (!name)
        return -1;
    // These two work together: the focus handler keeps the text that Escape later puts back.
    name->Bind<EV_THIS_CONTROL_GOT_FOCUS, &CSelectDir::FileNameGotFocus>(this);
    name->Bind<EV_THIS_CONTROL_KEY_PRESS, &CSelectDir::FileNameKeyPress>(this);
    // Placed from the name box's actual height: one 20 high at y 0 puts the mask box at 0 + 20 + 2
    // = 22.
    auto* mask = Cast<CFileMaskComboBox>(
        AddBox(*strip, CFileMaskComboBox::ClassName, {BoxGap, name->pos.y + name->size.y + BoxGap}));
    cb_files_mask = mask;
    if (!mask)
        return -1;
    mask->Bind<EV_THIS_CONTROL_ITEM_SELECTED, &CSelectDir::NotifyMaskChange>(this);

    // Takes the same place as the name box, which works because the two are never shown together.
    CComboBox* drives = AddBox(*strip, CComboBox::ClassName, {BoxGap, 0});
    cb_drives = drives;
    if (!drives)
        return -1;
    drives->ChangeState({EControlState::Hidden, EControlState::ReadOnly});
    drives->Bind<EV_THIS_CONTROL_ITEM_SELECTED, &CSelectDir::DrivesComboBoxSelectItem>(this);
    return 0;
}

/// Right-aligned columns are laid out from the last, so that they read Name, Ext, Size and the spacer above the bar.
int CSelectDir::CreateColumns()
{
    CHeader* bar = header;
    if (!bar)
        return -1;
    // Needs no width of its own, since it is client-aligned below and takes what the others leave.
    hi_file_name = AddColumn(*bar, "Name", 0);
    if (!hi_file_name)
        return -1;
    hi_file_ext = AddColumn(*bar, "Ext", 40);
    if (!hi_file_ext)
        return -1;
    hi_file_size = AddColumn(*bar, "Size", 40);
    if (!hi_file_size)
        return -1;
    CHeaderItem* dummy = AddColumn(*bar, "", 16);
    hi_dummy = dummy;
    if (!dummy)
        return -1;
    // The spacer stands for no column, so it must not react like one.
    dummy->abilities.Clear(EControlAbility::CanClick);

    hi_file_name->AlignByHand(TAlign::Client);
    bar->abilities.Set({EControlAbility::BackFindDirection, EControlAbility::BackAlignDirection});
    return 0;
}

// The frame.

void CSelectDir::SetShown(CBaseControl* control, bool shown)
{
    // Callers pass their weak links straight in, so a part that is gone is skipped here.
    if (control)
        control->ChangeState(EControlState::Hidden, !shown);
}

void CSelectDir::Think()
{
    const TControlWatch self(this);
    CListBox::Think();
    if (self.Lost())
        return;
    if (m_LastReadDir != current_dir || m_LastReadFlags != selct_dir_flags)
    {
        // Raised before the read, so a handler that changes `current_dir` again decides what is
        // read.
        DirectoryChanged();
        if (self.Lost())
            return;
        ReReadDir();
    }
    LayOutBottom();
    ShowDummyOverBar();
}

// Runs every frame, so a change of `ShowFiles` takes effect without a call from whoever made it.
void CSelectDir::LayOutBottom()
{
    CBaseControl* strip = bottom_control;
    if (!strip || state_flags.Has(NotShown))
        return;
    const bool files = selct_dir_flags.Has(ESelectDirFlag::ShowFiles);
    strip->PlaceByHand(strip->pos, {strip->size.x, files ? FilesBottomHeight : FoldersBottomHeight});
    SetShown(cb_selected_file, files);
    SetShown(cb_files_mask, files);
    SetShown(cb_drives, !files);

    // Measured after the strip is resized and the boxes are switched, so a box that has just
    // appeared gets its width in the same frame.
    TRect2D client;
    strip->GetWindowClientRect(client, ClientRect::Client);
    for (CComboBox* box : {cb_selected_file.Get(), static_cast<CComboBox*>(cb_files_mask.Get()), cb_drives.Get()})
    {
        // Leaves the same gap on the right as on the left: in a client area 200 wide, a box at x 2
        // becomes 200 - 2 - 2 = 196.
        if (box && !box->state_flags.Has(NotShown))
            box->PlaceByHand(box->pos, {client.Width() - box->pos.x - BoxGap, box->size.y});
    }
}

// Keeps the spacer as wide as the list's vertical bar, so that the other columns end where the
// entries do.
void CSelectDir::ShowDummyOverBar()
{
    CHeaderItem* dummy = hi_dummy;
    const CScrolledControl* client = ctrl_client;
    if (!dummy || !client)
        return;
    const CScrollBar* bar = client->vert_sb;
    const bool shown = bar && !bar->state_flags.Has(NotShown);
    SetShown(dummy, shown);
    if (shown)
        dummy->PlaceByHand(dummy->pos, {bar->size.x, dummy->size.y});
}

// Input and notifications.

THandlerResult CSelectDir::ThisControlMouseDblClick(CMouseEvent* event)
{
    // The base may destroy the control while it handles the click, so nothing else is touched
    // until the watch is checked.
    const TControlWatch self(this);
    const THandlerResult result = CListBox::ThisControlMouseDblClick(event);
    if (self.Lost() || !event || !IsOnlyButton(event->butons, EMouseButton::Left))
        return result;
    // A double-click whose sender is not an entry gives null here and opens nothing.
    if (auto* entry = Cast<CSelectDirFileItem>(SenderControl(event)))
        FileItemDblClick(entry);
    return result;
}

void CSelectDir::ThisControlItemSelected(CListItem* item)
{
    const TControlWatch self(this);
    // The base's handling can end the item while the list lives on, so each has its own watch.
    const TControlWatch chosen(item);
    CListBox::ThisControlItemSelected(item);
    if (self.Lost() || chosen.Lost())
        return;
    if (auto* entry = Cast<CSelectDirFileItem>(item))
        SelectFile(entry);
}

void CSelectDir::DriveChanged()
{
    const TControlWatch self(this);
    DirectoryChanged();
    if (!self.Lost())
        ReReadDir();
}

void CSelectDir::DirectoryChanged()
{
    Raise(*this, EV_SELECT_DIR_DIRECTORY_CHANGED, static_cast<CBaseControl*>(this));
}

void CSelectDir::FileSelected()
{
    Raise(*this, EV_SELECT_DIR_FILE_SELECTED, static_cast<CBaseControl*>(this));
}

// The entry is not passed on, and may be null. Handlers can take the name from `cb_selected_file`,
// which `FileItemDblClick` fills first.
void CSelectDir::NotifyFileDblClick(CSelectDirFileItem*)
{
    Raise(*this, EV_SELECT_DIR_FILE_DBL_CLICK, static_cast<CBaseControl*>(this));
}

// Without an item the directory stays, but the event and the read still follow.
void CSelectDir::DrivesComboBoxSelectItem(CBaseControl* item)
{
    if (item)
        current_dir = item->caption.text;
    DriveChanged();
}

void CSelectDir::NotifyMaskChange(CBaseControl*)
{
    // The directory is still the same, so only the entries are read again and no event is raised.
    ReReadDir();
}

void CSelectDir::HandleCBSelection(CComboBoxPopUpWindowItem* item)
{
    // Only an item whose grandparent is the drive box counts; those of the other boxes change
    // nothing. The next `Think` picks up the new directory.
    const CBaseControl* drives = cb_drives;
    if (item && drives && item->parent && item->parent->parent == drives)
        current_dir = item->caption.text;
}

// A null path reads the current directory again. Unlike `DriveChanged`, this reads first, so
// handlers of the event find the new entries in place.
void CSelectDir::SetDirectory(const char* path)
{
    if (path)
        current_dir = path;
    const TControlWatch self(this);
    ReReadDir();
    if (!self.Lost())
        DirectoryChanged();
}

const char* CSelectDir::GetDirectory() const
{
    // Points into `current_dir`, so a caller must copy the text to keep it past the next change.
    return current_dir.c_str();
}

// Entries.

int CSelectDir::SelectFile(CSelectDirFileItem* item)
{
    if (!item)
        return -1;
    // A missing name box is no failure: the event is still raised. Folders are not told apart, so
    // selecting one puts its name here too.
    if (CComboBox* name = cb_selected_file)
    {
        name->text.text = item->m_Name;
        name->DeSelect();
    }
    // Last, so that handlers see the new name and no member is used after them.
    FileSelected();
    return 0;
}

void CSelectDir::FileNameGotFocus(CBaseControl*)
{
    if (const CComboBox* name = cb_selected_file)
        m_KeptFileName = name->text.text;
}

/// Runs before the box's own handling of the key.
THandlerResult CSelectDir::FileNameKeyPress(CKeyboardEvent* event)
{
    CComboBox* name = cb_selected_file;
    if (!event || !name)
        return THandlerResult::NotHandled;
    // Enter makes the typed text the one to return to: after "a.txt" and Enter, typing "b.txt" and
    // pressing Escape brings back "a.txt".
    if (event->key == Key::Enter)
        m_KeptFileName = name->text.text;
    else if (event->key == Key::Escape && name->text.text != m_KeptFileName)
    {
        name->text.text = m_KeptFileName;
        name->DeSelect();
        // The old caret could lie past the end of a shorter text, so it goes to the end of the
        // restored one.
        name->caret = m_KeptFileName.Length();
    }
    // Not handled in every case, so that the box still acts on the key itself.
    return THandlerResult::NotHandled;
}

// A folder is entered without a file event. A file is first selected, then reported as
// double-clicked. Null or a nameless entry gives -1.
int CSelectDir::FileItemDblClick(CSelectDirFileItem* item)
{
    if (!item || item->m_Name.IsEmpty())
        return -1;
    if (item->IsFolder())
        return SelectDir(item);

    const TControlWatch self(this);
    // A handler of the selection may remove the entry alone; the double-click is then still
    // reported, with null in its place.
    const TControlWatch entry(item);
    SelectFile(item);
    if (!self.Lost())
        NotifyFileDblClick(entry.Lost() ? nullptr : item);
    return 0;
}
