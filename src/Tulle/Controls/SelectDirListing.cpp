#include "Tulle/Controls/SelectDir.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/FileMaskComboBox.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/SelectDirFileItem.h"
#include "Tulle/Controls/SelectDirPath.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/GUIShared/FileNameMask.h"
#include "shared/platform/Folders.h"
#include "shared/system/Format.h"

#include <array>

namespace
{

/// The most of the working folder that is taken, terminator included.
constexpr size_t WorkingFolderSize = 240;

/// Where a browser that is not confined goes when its folder cannot be read; a confined one goes to its own root.
constexpr const char* FallbackFolder = "C:/";

} // namespace

void CSelectDir::ReReadDir()
{
    CScrolledControl* client = ctrl_client;
    if (!client)
        return;
    const bool files = selct_dir_flags.Has(ESelectDirFlag::ShowFiles);
    // By the hidden bit alone: showing a control would also bring it to the front, and the columns keep their order.
    SetShown(hi_file_ext, files);
    SetShown(hi_file_size, files);
    client->RemoveChilds(CSelectDirFileItem::ClassName);

    const bool confined = selct_dir_flags.Has(ESelectDirFlag::DenyUpFromRoot);
    if (current_dir.IsEmpty() && !confined)
    {
        std::array<char, WorkingFolderSize> folder{};
        if (platform::GetCurrentFolder(folder))
            current_dir = folder.data();
    }

    if (!ListFolder())
    {
        xMessageBox(nullptr, Va("Invalid path '%s'", current_dir.c_str()), "Error", 0);
        // Not read there: the list stays empty until the user or the owner moves on.
        current_dir = confined ? "" : FallbackFolder;
    }
    FinishReading();
}

bool CSelectDir::ListFolder()
{
    platform::CFolderListing listing(SearchPattern(current_dir).c_str());
    if (!listing.IsOpen())
        return false;
    while (const std::optional<platform::TFolderEntry> found = listing.Next())
    {
        const std::string_view name = found->name.data();
        const bool folder = (found->attributes & platform::FolderAttribute) != 0;
        if (Lists(name, folder))
            AddEntry(name, found->attributes, found->sizeLow);
    }
    return true;
}

bool CSelectDir::Lists(std::string_view name, bool folder) const
{
    if (folder)
    {
        if (!selct_dir_flags.Has(ESelectDirFlag::ShowFlorders))
            return false;
        const bool inConfinedRoot = selct_dir_flags.Has(ESelectDirFlag::DenyUpFromRoot) && current_dir.IsEmpty();
        return !inConfinedRoot || !IsDotName(name);
    }
    if (!selct_dir_flags.Has(ESelectDirFlag::ShowFiles))
        return false;
    const CFileMaskComboBox* masks = cb_files_mask;
    return !masks || MatchesMaskList(masks->current_mask, name);
}

/// Sizes show unsigned, so that a file of 2 GiB or more shows the low 32 bits of its size as they are.
void CSelectDir::AddEntry(std::string_view name, uint32_t attributes, uint32_t size)
{
    auto* entry = CreateChild<CSelectDirFileItem>(ctrl_client);
    if (!entry)
        return;
    entry->m_Name = name;
    entry->m_dwAttributes = attributes;
    const TEntryName shown = SplitEntryName(name, entry->IsFolder());
    entry->caption.text = shown.caption;
    entry->m_ColumnTexts.Add(XStr(shown.extension).c_str());
    if (!entry->IsFolder())
        entry->m_ColumnTexts.Add(Va("%u", size));
}

void CSelectDir::FinishReading()
{
    caption.text = current_dir;
    m_LastReadDir = current_dir;
    m_LastReadFlags = selct_dir_flags;
    if (CComboBox* drives = cb_drives; drives && current_dir.Pos(":\\", -1, true) == 1)
        drives->text.text = current_dir.Copy(0, 3);
}

void CSelectDir::UpdateDrivesList()
{
    CComboBox* drives = cb_drives;
    CComboBoxPopUpWindow* list = drives ? drives->popup.Get() : nullptr;
    if (!list)
        return;
    list->RemoveChilds(CComboBoxPopUpWindowItem::ClassName);
    const uint32_t present = platform::GetLogicalDrives();
    for (int drive = 0; drive < 32; ++drive)
    {
        if (!(present & (1u << drive)))
            continue;
        auto* item = CreateChild<CComboBoxPopUpWindowItem>(list);
        if (!item)
            return;
        const char root[] = {static_cast<char>('A' + drive), ':', '\\', 0};
        item->caption.text = root;
    }
}
