/*
 * Keeps the saves found on disk in m_Saves and shows them row for row, so that a selected row is
 * also an index into the array. Activation shows the list as it stands and notes the time; Think
 * scans the folder once ScanDelay has passed and rebuilds the list. Choosing a row copies its name
 * into the edit box, if there is one, from which loading, saving and deleting take it. A name has
 * to pass AcceptSaveName before it becomes part of a command or a path to delete.
 */
#include "cl/ui/derived_forms/LoadGame.h"

#include "cl/ui/FormManager.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/ui/derived_forms/FormFactories.h"
#include "cl/ui/derived_forms/FormLists.h"
#include "cl/ui/derived_forms/OutsideNames.h"
#include "shared/platform/Files.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"
#include "shared/templates/JoinedText.h"

#include <algorithm>
#include <functional>

namespace
{

constexpr TPropertyRow Properties[] = {
    TextProperty("map_list", u"maplist"),         TextProperty("map_slider", u"mapslider"),
    TextProperty("map_editbox", u"map_savename"), TextProperty("map_shot", u"mapshot"),
    TextProperty("map_description", u"mades"),    IntProperty("map_position"),
};

constexpr const char* SavesFolder = "saves/";
// The files that belong to one save and are deleted together. For "quick" the first is
// "saves/quick.ssv", the one ScanForMaps searches for; the .tga is the preview.
constexpr const char* SaveFileFormats[] = {"%s%s.ssv", "%s%s.scl", "%s%s.tga", "%s%s.sls"};

/// Milliseconds between the activation and the scan, which would make the form's opening stutter.
constexpr uint32_t ScanDelay = 600;

/// Nothing for a file that the engine cannot load.
std::optional<CSavedGame> DescribeSave(const platform::TFoundFile& file)
{
    CSavedGame save;
    save.name = Str_StripOffExtension(file.name.data());
    TShortText mapName;
    if (!gm->pCheckSaveGame(save.name.c_str(), &mapName))
        return std::nullopt;

    save.commandName = save.name;
    save.lastWriteTime = file.lastWriteTime;

    const auto picture = Joined<TPathText>({Str_GetFullSetupPath(SavesFolder), save.name, ".tga"});
    save.shot = gm->pFileSystem->IsOnDisk(picture.c_str()) ? picture.c_str() : DefaultMapShot;

    // A save whose map cannot be queried is still listed, only without a description.
    if (CMapEntry map; gm->pQueryFile(GetMapFolder(mapName.c_str()).c_str(), &map))
        save.descriptionKey = map.descriptionKey;
    return save;
}

/// Tells the player when it refuses the name.
std::optional<TShortText> AcceptSaveName(const TShortText& name)
{
    if (IsValidSaveName(name))
        return name;
    // A device's name has none of the characters that the other message lists.
    const char* const why = IsDeviceName(name) ? "SYS_device_save_name" : "SYS_bad_save_name";
    g_pFM->MessageBoxA(GetMenuMessage(why), GetMenuMessage("SYS_warning"));
    return std::nullopt;
}

} // namespace

CLoadGame::CLoadGame(const char* name) : TGameForm(name, Properties) {}

void CLoadGame::OnActivate()
{
    CForm::OnActivate();
    RebuildMapList();
    m_ScanTime = g_Timer->m_dwTime;
    gm->pCommands->Execute("changemode single", EExecute::Deferred);
}

void CLoadGame::OnDeactivate()
{
    if (CControl* picture = FindControlNamedBy("map_shot"))
        picture->SetText("image", u"");
    CForm::OnDeactivate();
    m_Saves.Clear();
}

bool CLoadGame::Think()
{
    // The difference is unsigned and stays right when the clock wraps: from 0xFFFFFF00 to
    // 0x00000200 it is 768, which is past the delay.
    if (m_ScanTime && g_Timer->m_dwTime - *m_ScanTime > ScanDelay)
    {
        ScanForMaps();
        RebuildMapList();
        // Ends the wait, so that there is one delayed scan for each activation.
        m_ScanTime.reset();
    }
    return CForm::Think();
}

void CLoadGame::DetectMouseEvents()
{
    CForm::DetectMouseEvents();
    // A click that gives the focus is not recorded, yet it must end the list's hold on the edit box.
    if (GetFocus())
        ForgetLastClicked();
    // This holds on every call while the list was clicked last, not just at the click, and each
    // time the selected name is written into the edit box. Without the lines above, it would
    // overwrite what the player types.
    if (IsLastClicked(*this, GetAnsi("map_list")))
        SetCorrectMapShot();
}

void CLoadGame::ScanForMaps()
{
    m_Saves.Clear();
    platform::CFileSearch search(Joined<TPathText>({Str_GetFullSetupPath(SavesFolder), "*.ssv"}).c_str());
    while (const std::optional<platform::TFoundFile> file = search.Next())
    {
        const std::optional<CSavedGame> save = file->isFolder ? std::nullopt : DescribeSave(*file);
        // Once MaxSaves entries are held, further files are passed over, whatever their age.
        if (!save || m_Saves.IsFull())
            continue;

        // Behind the saves of the same age, which thus keep the order of the search.
        const auto place =
            std::ranges::upper_bound(m_Saves, save->lastWriteTime, std::ranges::greater(), &CSavedGame::lastWriteTime);
        // The place was sought while the array was still sorted; the new save is added at the end
        // and then rotated into it. With times 30, 20, 20, 10 and a new 20, the place is index 3:
        // the save lands there and the 10 moves to index 4.
        m_Saves.Add(*save);
        std::rotate(place, m_Saves.end() - 1, m_Saves.end());
    }
}

void CLoadGame::RebuildMapList()
{
    CControl* const list = FindControlNamedBy("map_list");
    if (!list)
        return;

    // Has to precede SetCorrectMapShot, which reads the selection. After each rebuild the newest
    // save is therefore the chosen one, and its name replaces the text of the edit box.
    list->SetInt("permanent_row_selected", 0);
    SetRows(*list, m_Saves, [](const CSavedGame& save) { return Str_MBCSToWideChar(save.name.View()); });
    SetCorrectMapShot();
    ShowRows(*list);
}

void CLoadGame::SetCorrectMapShot()
{
    CControl* const picture = FindControlNamedBy("map_shot");
    // Returning here leaves the edit box and the description as they are too, so a form without a
    // picture control gets no name filled in.
    if (!picture || m_Saves.IsEmpty())
        return;
    const CSavedGame* const save = GetSelectedItem(FindControlNamedBy("map_list"), m_Saves);
    if (!save)
        return;

    if (CControl* editBox = FindControlNamedBy("map_editbox", true))
    {
        LoseFocus();
        editBox->SetAnsi("text", save->commandName.c_str());
    }
    ShowPreview(picture, TShortText(save->shot.View()).c_str());
    SetControlText(FindControlNamedBy("map_description", true), Str_MBCSToWideChar(save->descriptionKey.View()));
}

bool CLoadGame::RunOwnCommand(EEventCommand command)
{
    switch (command)
    {
    case EEventCommand::LoadAndRun:
        Load();
        return true;
    case EEventCommand::DeleteSave:
        Delete();
        return true;
    case EEventCommand::RefreshList:
        RebuildMapList();
        return true;
    case EEventCommand::Save:
        Save();
        return true;
    case EEventCommand::ChoiceActions:
        Leave();
        return true;
    default:
        return false;
    }
}

std::optional<TShortText> CLoadGame::GetChosenName() const
{
    // The text in the box counts even if no listed save has that name.
    if (const CControl* editBox = FindControlNamedBy("map_editbox", true))
        return AcceptSaveName(editBox->GetAnsi("text"));

    // A missing list is logged and then treated like a missing selection: the result is empty.
    const CSavedGame* const save = GetSelectedItem(RequireControlNamedBy(*this, "map_list"), m_Saves);
    return save ? AcceptSaveName(save->commandName.c_str()) : std::nullopt;
}

void CLoadGame::Load() const
{
    if (const std::optional<TShortText> name = GetChosenName())
    {
        gm->pCommands->Execute(Va("load (%s)", name->c_str()), EExecute::Deferred);
        ConPrintf("%s", name->c_str());
    }
}

void CLoadGame::Save()
{
    // Without an edit box there is no name to save under. As with a refused name, nothing is saved
    // and the form stays open.
    const CControl* const editBox = RequireControlNamedBy(*this, "map_editbox");
    if (const std::optional<TShortText> name = editBox ? AcceptSaveName(editBox->GetAnsi("text")) : std::nullopt)
    {
        gm->pCommands->Execute(Va("save (%s)", name->c_str()), EExecute::Deferred);
        ExecuteCommand(CEvCommand(EEventCommand::CloseForm));
    }
}

void CLoadGame::Delete()
{
    const std::optional<TShortText> name = GetChosenName();
    if (!name)
        return;

    // The outcome of each removal is not looked at, since a save may lack some of these files, as
    // DescribeSave allows for the picture.
    for (const char* format : SaveFileFormats)
        platform::RemoveFile(Str_GetFullSetupPath(Va(format, SavesFolder, name->c_str())));
    // Scans at once: the delay only serves the opening of the form. The rebuild must follow,
    // because the rows are indices into the array that has just changed.
    ScanForMaps();
    RebuildMapList();
}

void CLoadGame::Leave()
{
    ExecuteCommand(IsGameLost() ? CEvCommand(EEventCommand::RunTransition, "mmenu_on")
                                : CEvCommand(EEventCommand::CloseForm));
}

std::unique_ptr<CForm> CreateCLoadGame(const char* name)
{
    return MakeUnique<CLoadGame>(EMemoryTag::General, name);
}
