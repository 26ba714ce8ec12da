// The file dialogs' texts: the file types of the mask box, the masks that filter a folder's files, and the names
// that a person types or picks, with the paths that the directory browser makes of them.
//
// An input is lines: the mask box's text ("Description|pattern|..."), then the folder that the panes start from, then
// one name a line. The folder and the names only ever feed the path arithmetic; the disk is read in a folder of the
// target's own, with the input's masks.

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/FileMaskComboBox.h"
#include "Tulle/Controls/SelectDir.h"
#include "Tulle/Controls/SelectDirFileItem.h"
#include "Tulle/Controls/SelectDirPath.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/GUIManager.h"
#include "Tulle/GUIShared/FileNameMask.h"
#include "shared/platform/Folders.h"
#include "shared/system/FileNames.h"
#include "shared/system/Text.h"
#include "tests/fuzz/Game.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fuzz
{
namespace
{

/// Masks are chosen by index up to this many.
constexpr int MasksTried = 16;

/// A folder of the target's, with names of each kind that a mask tells apart.
std::string MakeListedFolder(CGame& game)
{
    const std::filesystem::path folder = game.engine.files.GetUserFolder() / "fuzz_listed";
    if (std::filesystem::exists(folder))
        return folder.string();
    std::filesystem::create_directories(folder / "sub.d");
    for (const char* file : {"a.bmp", "B.TGA", ".hidden", "x.tar.gz", "noext", "trail.", "a.bmp.old"})
        std::ofstream(folder / file) << "x";
    return folder.string();
}

/// Each line up to its first NUL: typed text and the names of a listing never hold one.
std::vector<std::string> LinesOf(std::string_view input)
{
    std::vector<std::string> lines;
    std::istringstream text{std::string(input)};
    for (std::string line; std::getline(text, line);)
        lines.push_back(line.substr(0, line.find('\0')));
    return lines;
}

void TryMasks(CFileMaskComboBox& masks, std::string_view text, const std::vector<std::string>& names)
{
    masks.caption.text = text;
    masks.HandlePopUp();
    const int count = masks.GetMasksCount();
    for (int index = -1; index <= std::min(count, MasksTried); ++index)
    {
        const XStr pattern = masks.GetMaskByIndex(index);
        masks.SelectMaskByIndex(index);
        for (const std::string& name : names)
        {
            (void)MatchesMaskList(masks.current_mask.View(), name);
            XStr mask = pattern;
            XStr copy;
            copy = std::string_view(name);
            (void)CFileName::MaskCompare(mask, copy);
        }
    }
}

/// The typed name in the folder that the file pane shows; a plain name must stay in that folder.
void TypeName(COpenFileDialog& dialog, CSelectDir& files, const std::string& name)
{
    if (CComboBox* typed = files.cb_selected_file)
        typed->text.text = name;
    const std::string folder(platform::NativeFolderPath(files.current_dir.c_str()).data());
    const std::string path(platform::NativeFolderPath(dialog.GetFileName()).data());
    (void)dialog.GetFileNameWithOutDir();
    if (!IsPlainFileName(name) || folder.empty() || path.empty())
        return;
    Require(path.starts_with(folder) && path.ends_with(name) &&
                path.substr(folder.size(), path.size() - folder.size() - name.size()).find_first_not_of("\\/") ==
                    std::string::npos,
            "a plain name stays in the dialog's folder");
}

/// Each name as an entry that the browser goes into, picks and opens.
void WalkNames(COpenFileDialog& dialog, CSelectDir& files, std::string_view start,
               const std::vector<std::string>& names)
{
    files.current_dir = start;
    CScrolledControl* client = files.ctrl_client;
    for (const std::string& name : names)
    {
        (void)SplitEntryName(name, false);
        (void)SplitEntryName(name, true);
        (void)SearchPattern(files.current_dir.View());
        TypeName(dialog, files, name);
        auto* entry = client ? CreateChild<CSelectDirFileItem>(client) : nullptr;
        if (!entry)
            continue;
        const TControlWatch watch(entry);
        entry->m_Name = name;
        entry->m_dwAttributes = IsDotName(name) || name.ends_with('/') ? platform::FolderAttribute : 0;
        (void)files.SelectFile(entry);
        (void)files.FileItemDblClick(entry);
        entry->m_dwAttributes = platform::FolderAttribute;
        (void)files.SelectDir(entry);
        if (CBaseControl* left = watch.Get())
            g_pGUIManager->DestroyControl(left);
    }
}

void RunFileNames(CGame& game, std::string_view input)
{
    const std::string listed = MakeListedFolder(game);
    std::vector<std::string> lines = LinesOf(input);
    const std::string maskText = lines.empty() ? "" : lines[0];
    const std::string start = lines.size() < 2 ? "" : lines[1];
    const std::vector<std::string> names(lines.begin() + std::min<size_t>(lines.size(), 2), lines.end());

    auto* dialog = Cast<COpenFileDialog>(g_pGUIManager->CreateControl("COpenFileDialog", g_pDeskTop));
    Require(dialog != nullptr, "the file dialog is made");
    const TControlWatch watch(dialog);
    CSelectDir* files = dialog->sdd_left_client;
    CFileMaskComboBox* masks = files ? files->cb_files_mask.Get() : nullptr;
    Require(masks != nullptr, "the file pane has its mask box");

    for (const std::string& name : names)
        dialog->AddToMask(name.c_str(), name.c_str(), false);
    TryMasks(*masks, maskText, names);
    WalkNames(*dialog, *files, start, names);

    // The folder is read with the mask that the box ended with, and with each of its patterns.
    if (!watch.Lost())
    {
        dialog->SetDirectory(listed.c_str());
        files->SetDirectory(listed.c_str());
        for (const std::string& name : names)
        {
            masks->current_mask = name;
            files->ReReadDir();
        }
    }
    if (CBaseControl* left = watch.Get())
        g_pGUIManager->DestroyControl(left);
    game.Frame();
}

TSeeds MakeFileNameSeeds(CGame&)
{
    return {
        "Any File ( *.* )|*.*|Form File (*.cff)|*.cff\nC:\\data\\forms\n*.cff\na.txt\n..\nsub\n.\n",
        "Images|*.bmp;*.tga;*.dds;*.jpg;*.shd|Lua Script File (*.lua)|*.lua|\nC:/data/\n*.bmp\n*?.t?a\n"
        "../x.form\n..\\..\\x.form\n.hidden\nx.tar.gz\n",
        "A|*.a|B\n\n**\n*?*\n?\nname.\n",
    };
}

} // namespace

constexpr TTarget FileNamesTarget{"filenames", RunFileNames, MakeFileNameSeeds, 2000};

} // namespace fuzz
