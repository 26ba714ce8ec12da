#pragma once

#include "Tulle/Controls/ListBox.h"
#include "Tulle/GUIShared/Str.h"
#include "Tulle/RendererWrapper/Image.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CComboBox;
class CComboBoxPopUpWindowItem;
class CFileMaskComboBox;
class CHeaderItem;
class CSelectDirFileItem;

enum class ESelectDirFlag : uint32_t
{
    ShowFiles = 0x1,      ///< Files by the mask, with their extension and size columns, the name and the mask boxes.
    ShowFlorders = 0x2,   ///< Folders.
    DenyUpFromRoot = 0x4, ///< Confined to the working folder, which an empty `current_dir` stands for.
};
using TSelectDirFlags = TFlags<ESelectDirFlag>;
TYPE_NAME(TSelectDirFlags, "TSelectDirFlags");

/// A list of what one folder of the local disk holds, folders or files by a mask or both, in the order in which the
/// folder listing gives them (by name), under the columns Name, Ext and Size, with a drive box, a file-name box and a
/// mask box below. It reads the folder again whenever `current_dir` or `selct_dir_flags` change, and tells its owner of
/// a change of folder (`EV_SELECT_DIR_DIRECTORY_CHANGED`), a chosen entry (`EV_SELECT_DIR_FILE_SELECTED`) and a file
/// opened by a double click (`EV_SELECT_DIR_FILE_DBL_CLICK`, bound by code only), each with the browser. Between
/// readings it touches no disk.
///
/// Its sources, by duty: SelectDir.cpp the control, its parts, its frame and its input; SelectDirListing.cpp the
/// reading of a folder and of the drives; SelectDirPath.cpp the arithmetic on `current_dir`.
class CSelectDir : public CListBox
{
    REFLECTED_CLASS(CSelectDir, CListBox);

    /// Lists folders only; a header band 4 pixels lower than the base's shows the folder.
    CSelectDir();

    /// Then the folder images, the boxes below the list, the columns and the drives. -1 when a part cannot be made.
    int InitInstance() override;
    /// The base's handling first; a double click on an entry with the left button alone then opens it.
    THandlerResult ThisControlMouseDblClick(CMouseEvent* event) override;
    /// Reads the folder when it or the flags changed since the last reading, telling of the change first; then lays
    /// out the boxes below and the spacer above the bar.
    void Think() override;
    /// The base's notification, then a chosen entry goes into the file-name box.
    void ThisControlItemSelected(CListItem* item) override;

    /// Tells of the new drive, then reads it.
    virtual void DriveChanged();
    /// These call the handler bound for their code with the browser.
    virtual void DirectoryChanged();
    virtual void FileSelected();
    /// Bound on the drive box: its caption becomes the folder, and the drive is read.
    virtual void DrivesComboBoxSelectItem(CBaseControl* item);
    /// Tells that a file was opened; the entry itself is not passed on.
    virtual void NotifyFileDblClick(CSelectDirFileItem* item);
    /// Bound on the mask box: reads the folder again, without telling of a change of folder.
    virtual void NotifyMaskChange(CBaseControl* item);
    /// Reads the new folder at once, then tells of it. Null keeps the folder.
    virtual void SetDirectory(const char* path);
    /// Valid until `current_dir` changes.
    [[nodiscard]] virtual const char* GetDirectory() const;

    /// Makes the entries anew from the disk. A folder that cannot be read shows the message box "Invalid path '%s'"
    /// and leaves the browser empty at the drive root, or at its own root when it is confined.
    void ReReadDir();
    /// Moves `current_dir` into a folder entry, or up for "." and ".."; the next frame reads it. -1 for no entry and
    /// for going up from the root, else 0.
    int SelectDir(CSelectDirFileItem* item);
    /// Puts the entry's name in the file-name box and tells of it. -1 for no entry.
    int SelectFile(CSelectDirFileItem* item);
    /// Bound on the file-name box: what it holds as it takes the keys, or after Enter, is what Escape gives back.
    void FileNameGotFocus(CBaseControl* box);
    THandlerResult FileNameKeyPress(CKeyboardEvent* event);
    /// Opens a file or a folder. -1 for no entry or one without a name; for a folder, `SelectDir`'s result.
    int FileItemDblClick(CSelectDirFileItem* item);
    /// Makes the drive box's list anew, one item a drive that the system has.
    void UpdateDrivesList();
    /// An item of the drive box's list becomes the folder, read by the next frame.
    void HandleCBSelection(CComboBoxPopUpWindowItem* item);

    /// Made by the host when the browser is initialised; nothing draws them.
    std::unique_ptr<CImage> im_florder_closed;
    std::unique_ptr<CImage> im_florder_opend;
    std::unique_ptr<CImage> im_florder_default;
    TWeakRef<CBaseControl> bottom_control;
    /// A path with a drive, or one relative to the working folder; either slash separates.
    XStr current_dir;
    TSelectDirFlags selct_dir_flags = ESelectDirFlag::ShowFlorders;
    TWeakRef<CComboBox> cb_selected_file;
    TWeakRef<CFileMaskComboBox> cb_files_mask;
    TWeakRef<CComboBox> cb_drives;
    TWeakRef<CHeaderItem> hi_file_name;
    TWeakRef<CHeaderItem> hi_file_ext;
    TWeakRef<CHeaderItem> hi_file_size;
    TWeakRef<CHeaderItem> hi_dummy;

private:
    int CreateBottomBoxes();
    int CreateColumns();
    /// Sets or clears the hidden bit alone, which neither tells the subtree nor brings the control to the front.
    static void SetShown(CBaseControl* control, bool shown);
    void LayOutBottom();
    void ShowDummyOverBar();
    /// Lists `current_dir`; false when it cannot be read.
    bool ListFolder();
    /// Whether the listed name passes the flags and the mask.
    [[nodiscard]] bool Lists(std::string_view name, bool folder) const;
    void AddEntry(std::string_view name, uint32_t attributes, uint32_t size);
    /// What a reading leaves: the caption, the drive box, and the marks that keep `Think` from reading again.
    void FinishReading();

    /// What Escape in the file-name box puts back.
    XStr m_KeptFileName;
    /// What the last reading read. A text that no folder is, so that the first frame reads.
    XStr m_LastReadDir = "\x01";
    TSelectDirFlags m_LastReadFlags;
};
