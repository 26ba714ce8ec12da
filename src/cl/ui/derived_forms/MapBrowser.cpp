/*
 * Turns the folders under "areas" into a list of maps in two stages. ScanForMaps collects the
 * usable maps in m_ScannedMaps, and ApplyFilter copies those that suit the current rules to
 * m_ShownMaps, so a change of rules needs no new scan. The list shows m_ShownMaps row for row,
 * which makes the selected row the index for both the preview and the start of a map.
 */
#include "cl/ui/derived_forms/MapBrowser.h"

#include "cl/sys/Cvars.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/ui/derived_forms/FormFactories.h"
#include "cl/ui/derived_forms/FormLists.h"
#include "cl/ui/derived_forms/OutsideNames.h"
#include "shared/engine/CVar.h"
#include "shared/engine/GameRules.h"
#include "shared/game/GameRules.h"
#include "shared/system/Print.h"
#include "shared/templates/JoinedText.h"

namespace
{

constexpr TPropertyRow Properties[] = {
    TextProperty("map_list", u"maplist"), TextProperty("map_shot", u"mapshot"),      IntProperty("map_position"),
    IntProperty("map_filter", 1),         TextProperty("map_description", u"mades"),
};

bool IsFolder(const char* path)
{
    const int32_t attributes = gm->pFileSystem->GetAttributes(path);
    // Missing is a value of its own and not a flag, so it is ruled out before the folder bit is
    // tested.
    return attributes != FileAttribute::Missing && (attributes & FileAttribute::Folder) != 0;
}

} // namespace

CMapBrowser::CMapBrowser(const char* name) : TGameForm(name, Properties) {}

void CMapBrowser::OnActivate()
{
    ActivateKeepingControls();
    if (CControl* gameType = FindControl(true, "game_type"))
        if (const CGameRules* rules = gm->GAME_GetMapInfo())
            gameType->SetText("text", Str_UTF8ToWideChar(rules->m_sTitle.View()));
    ScanForMaps();
}

void CMapBrowser::DetectMouseEvents()
{
    CForm::DetectMouseEvents();
    // Repeated on each call while the list was clicked last, so the preview follows the selection.
    if (IsLastClicked(*this, GetAnsi("map_list")))
        SetCorrectMapShot();
}

void CMapBrowser::ScanForMaps()
{
    m_ScannedMaps.Clear();
    // When the search returns false, the maps shown before stay in the list.
    if (ForEachFoundFile("areas/*", [this](const char* name) { ScanFolder(name); }))
        ApplyFilter();
}

void CMapBrowser::ScanFolder(const char* name)
{
    const TShortText folder = GetMapFolder(name);
    // The search pattern also matches loose files and the folder itself.
    if (ViewOf(name) == "." || !IsFolder(folder.c_str()))
        return;

    // A map's folder holds a file of the same name: "arena" needs "arena.pws" in it. Folders
    // without one are not listed.
    const auto file = Joined<TShortText>({folder, "/", name, ".pws"});
    // These values stand wherever pQueryFile sets nothing else.
    CMapEntry map{.name = name, .commandName = name, .shot = DefaultMapShot};
    if (!gm->pFileSystem->IsOnDisk(file.c_str()) || !gm->pQueryFile(folder.c_str(), &map))
        return;

    if (g_developer->IsSet())
        Printf("Scanned map '%s'", file.c_str());
    m_ScannedMaps.Add(map);
}

void CMapBrowser::ApplyFilter()
{
    m_ShownMaps.Clear();
    for (const CMapEntry& map : m_ScannedMaps)
        if (GM_TestMPGameRules(map, g_game_cur_rules->GetString()))
            m_ShownMaps.Add(map);

    if (CControl* list = FindControlNamedBy("map_list"))
        list->SetInt("row_selected", NoRow);
    SetInt("map_position", 0);
    RebuildMapList();
}

void CMapBrowser::RebuildMapList()
{
    CControl* const list = FindControlNamedBy("map_list");
    if (!list)
        return;

    // The player sees the text behind the description key, while StartSelectedMap uses
    // commandName.
    SetRows(*list, m_ShownMaps, [](const CMapEntry& map) { return GetMenuMessage(map.descriptionKey.c_str()); });
    SetCorrectMapShot();
    ShowRows(*list);
}

void CMapBrowser::SetCorrectMapShot()
{
    CControl* const picture = FindControlNamedBy("map_shot");
    // With no maps the preview is hidden; with maps but no valid selection, the last preview
    // stays.
    if (m_ShownMaps.IsEmpty())
        HidePreview(picture);
    else if (const CMapEntry* map = GetSelectedItem(FindControlNamedBy("map_list"), m_ShownMaps))
    {
        ShowMapPreview(picture, map->shot.c_str());
        SetControlText(FindControlNamedBy("map_description", true), GetMenuMessage(map->briefingKey.c_str()));
    }
}

bool CMapBrowser::RunOwnCommand(EEventCommand command)
{
    switch (command)
    {
    case EEventCommand::LoadAndRun:
        StartSelectedMap();
        return true;
    case EEventCommand::RefreshList:
        RebuildMapList();
        return true;
    case EEventCommand::ApplyFilter:
        ApplyFilter();
        return true;
    default:
        return false;
    }
}

void CMapBrowser::StartSelectedMap() const
{
    // A missing list is logged, and without a valid selection no command is sent.
    if (const CMapEntry* map = GetSelectedItem(RequireControlNamedBy(*this, "map_list"), m_ShownMaps))
        ExecuteWithWord("map", map->commandName, EExecute::Deferred);
}

std::unique_ptr<CForm> CreateCMapBrowser(const char* name)
{
    return MakeUnique<CMapBrowser>(EMemoryTag::General, name);
}
