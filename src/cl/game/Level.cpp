// A level's life, from the loading of its map to the freeing of its resources.

#include "cl/game/ClEntManager.h"
#include "cl/game/map/LevelMap.h"
#include "cl/game/map/MapView.h"
#include "cl/game/messages/HUDBinding.h"
#include "cl/game/messages/MessageState.h"
#include "cl/game/rooms/RoomsFile.h"
#include "cl/hud/HUD.h"
#include "cl/hud/slots/HUDCrosshair.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/DevTools.h"
#include "cl/sys/GameMode.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/StandardForms.h"
#include "cl/ui/base/Form.h"
#include "cl/vid/console/Console.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/screen/Screen.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/GameClientInfo.h"
#include "shared/engine/GameRules.h"
#include "shared/engine/Main.h"
#include "shared/engine/MapEntry.h"
#include "shared/engine/MemoryManager.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"
#include "shared/templates/Container.h"
#include "shared/templates/JoinedText.h"

#include <iterator>
#include <string_view>
#include <utility>

namespace
{

using BookType = IBookManager::BookType;

constexpr const char* DeathStream = "waves/players/sfx/death";
constexpr const char* AutoDeactivate = "auto_deactivate";

constexpr int InitialClients = 8;
constexpr uint32_t FadeInTime = 5000;

/// More than the stack of forms can hold: a form that reopens itself must not hang the game.
constexpr int MaxFormsToClose = 64;

bool IsStartScene(std::string_view prefix, std::string_view name)
{
    // Compares only what follows the prefix: with "maps/" and "maps/intro" it is "intro" that must
    // equal the variable. The size is tested first because substr throws when it starts beyond the
    // end.
    return name.size() >= prefix.size() && name.substr(prefix.size()) == g_startscene->GetString();
}

bool IsLoadedFromSave()
{
    return gm->pCvars->GetInt("g_loadedfromsavegame") != 0;
}

bool BriefingClosesItself()
{
    const CForm* const briefing = g_pFM->FindForm(BriefingForm);
    return briefing && briefing->GetBool(AutoDeactivate);
}

CMapEntry QueryMap(const TPathText& prefix)
{
    CMapEntry entry;
    gm->pQueryFile(prefix.c_str(), &entry);
    return entry;
}

// Takes the path by value, since the file name is appended to it and the caller's prefix must stay
// as it is.
void LoadBooks(TPathText path)
{
    AppendIfFits(path, "messages.book");
    gm->LOC_GetBook()->LoadBook(path.c_str(), BookType::Level);

    // Outside multiplayer the pointer is null and the level's own book is the only one loaded.
    if (const CGameRules* const rules = IsMultiplayer() ? gm->GAME_GetMapInfo() : nullptr)
        gm->LOC_GetBook()->LoadBook(rules->m_sBook.c_str(), BookType::Multiplayer);
}

void LoadLevelMap(CLevelMap& map, const TPathText& prefix)
{
    char file[1024];
    Format(file, "%smap", prefix);
    map.LoadMap(file);
    im->Checkpoint(Va("after m_LevelMap.LoadMap ('%s')", file));
}

/// Slows the sound down with the game.
void SendTimeScale(float& lastSent)
{
    const float scale = g_Timer->GetTotalScale();
    // The exchange stores the new scale while it compares with the old one, so the filter is set
    // only in frames where the scale has changed.
    if (std::exchange(lastSent, scale) != scale)
        gm->pSound->SetMasterFilter(scale);
}

} // namespace

void CClEntManager::LoadingMap(const char* prefix, const char* name)
{
    m_Level.m_bLoadingStartScene = IsStartScene(ViewOf(prefix), ViewOf(name));
    im->Checkpoint("begin CClEntManager::LoadingMap");
    if (g_pDevTools)
        g_pDevTools->OnLoadingMap();

    // LoadScreenshot, LoadBooks and LoadLevelMap all work from the stored prefix, so it is set
    // before them. While m_bMapLoading holds, CloseOrReplayForms leaves the waiting form requests
    // alone; Start lowers it again.
    m_Level.m_bMapLoading = true;
    m_Level.m_LevelPrefix = prefix;
    m_Level.m_LevelName = name;
    LoadScreenshot();
    im->Checkpoint("after LoadScreenshot");

    LoadBooks(m_Level.m_LevelPrefix);
    m_Level.m_hDeathStream = gm->pSound->LoadStream(DeathStream);
    im->Checkpoint("after gm->LOC_GetBook ()->LoadBook");

    LoadLevelMap(*m_LevelMap, m_Level.m_LevelPrefix);

    // Back to the defaults before the new level's room information is read, so that nothing of the
    // last level's rooms remains.
    m_Rooms = {};
    LoadRoomsInformation();
    im->Checkpoint("after CRoomsInspectorForm::LoadRoomsInformation()");

    CMapView::ms_pMap->LoadingFinished();
    im->Checkpoint("end CClEntManager::LoadingMap");
}

// Loads no texture, despite its name. It notes which picture the new level has and frees the old
// one; the texture is made when TLevelState::LoadPicture is called.
void CClEntManager::LoadScreenshot()
{
    m_Level.m_LevelPicture = QueryMap(m_Level.m_LevelPrefix).shot;
    ForgetLevelPicture();
}

// Does nothing when a texture is already held or the level has no picture, so it can be called
// repeatedly. ForgetLevelPicture has to come before a new picture's name can take effect.
void TLevelState::LoadPicture()
{
    if (m_hPicture == NoHandle && !m_LevelPicture.IsEmpty())
        m_hPicture = gm->pDraw2D->LoadTexture(m_LevelPicture.c_str());
}

void CClEntManager::ForgetLevelPicture()
{
    // The exchange clears the handle as it is handed over, so a second call finds NoHandle and
    // frees nothing twice.
    if (m_Level.m_hPicture != NoHandle)
        gm->pDraw2D->FreeTexture(std::exchange(m_Level.m_hPicture, NoHandle));
}

void CClEntManager::AllocResources()
{
    // A second allocation would replace the entity table of the level that is still running, so
    // FreeResources has to come first.
    if (m_Level.m_bResourcesAllocated)
        return Errorf(EErrorLevel::Warning, "CClEntManager::AllocResources: ERROR: Resources are already allocated");

    g_pFM->RemoveTemporaryForms();

    m_fLerpFrac = 1;
    m_Input.Restart();
    m_View.m_vUp = AxisY;
    m_Selector.m_bShown = m_Selector.m_bSelecting = false;
    // Puts each field of the objective back to its default except the key, which is carried over.
    // OnFirstValidServerFrame is what clears the key.
    m_HUD.m_Objective = {.m_ObjectiveKey = m_HUD.m_Objective.m_ObjectiveKey};
    m_HUD.m_dwDefaultRenderMode = HUDRenderMode::Normal;

    m_ClientInfos.reset();
    m_Entities = MakeUnique<CEntityTable>(EMemoryTag::General);
    InitLocalEntities();
    m_Level.m_bResourcesAllocated = true;
}

void CClEntManager::Start()
{
    m_ClientInfos = MakeUnique<ClientTable>(EMemoryTag::Client, InitialClients);
    m_Level.m_dwMapFlags = QueryMap(m_Level.m_LevelPrefix).flags;
    // Only noted here; CloseOrReplayForms acts on it with the next server frame. In a single
    // player game that was not loaded from a save, a briefing that does not close itself stays
    // open for the player to read.
    m_Level.m_bCloseFormsOnFrame = IsMultiplayer() || BriefingClosesItself() || IsLoadedFromSave();
    m_Level.m_bLevelStarted = true;
    m_Level.m_bMapLoading = false;

    m_Rooms.m_nCurrentRoom = NoRoom;
    m_Input.m_nIdleFactor = 2;
    m_HelpFrames.m_dwLastScan = 0;
    // Numbers kept from the last level would name unrelated entities in this one.
    for (CHelpFrame& frame : m_HelpFrames.m_aFrames)
        frame.m_nEntity = NoEntity;

    // A new level started at time 20000 fades until 25000. For a saved game the duration is 0, so
    // the fade ends the moment it begins.
    m_Fade.m_dwLevelFadeDuration = IsLoadedFromSave() ? 0 : FadeInTime;
    m_Fade.m_dwLevelFadeEnd = g_Timer->m_dwTime + m_Fade.m_dwLevelFadeDuration;

    CHUD::ms_pHUD->GameItemsStateChanged();
}

void CClEntManager::NewServerFrame()
{
    // Starts the frame's statistics afresh but keeps the number of sounds, which is read from the
    // old value before the assignment replaces it.
    m_Stats = {.m_nEntities = NumEnts(), .m_nSounds = m_Stats.m_nSounds};
    BuildSolidList();
    BuildUpdateList();
    CloseOrReplayForms();
    SendTimeScale(m_Sound.m_fTimeScale);
}

// Does one of two things in a frame. When forms are to be closed it closes them and returns, so
// the waiting requests are replayed in a later frame at the earliest; otherwise it replays them,
// but only while no form is open.
void CClEntManager::CloseOrReplayForms()
{
    if (m_Level.m_bCloseFormsOnFrame)
    {
        for (int closed = 0; closed < MaxFormsToClose && g_pFM->HasCurrentForm(); ++closed)
            g_pFM->Activate(nullptr);
        m_Level.m_bCloseFormsOnFrame = false;
        return;
    }
    if (g_pFM->HasCurrentForm())
        return;

    // While a map loads FormControl would only queue them again.
    auto& waiting = m_pMessages->m_FormActions;
    // The count is taken once, so a request that FormControl queues again waits for the next frame
    // and cannot keep the loop alive. With three waiting and one put back, three are handled and
    // one remains. The other two conditions are tested at each turn because a request can itself
    // change the queue or start a map.
    for (int left = waiting.Count(); left > 0 && !waiting.IsEmpty() && !m_Level.m_bMapLoading; --left)
    {
        const FormControlActions request = waiting.Pop();
        FormControl(request.m_eAction, request.m_Form.c_str(), request.m_Argument.c_str());
    }
}

void CClEntManager::OnFirstValidServerFrame()
{
    m_HUD.m_Objective.m_ObjectiveKey.Clear();
    m_HUD.m_fSpecialModeTime = 0;
    m_Sound.m_dwNextContactSound = 0;
    g_pCLFX->ForgetCreditsEnd();
    m_Weapon.m_vOffset = {};

    StoreBBoxes();
    ResetHUD();
    HUD_SetAimScaleEntity(NoEntity);
    gm->pRender->SetPostEffect(EPostEffect::Off);
    m_HUD.m_Abilities.m_dwBerserkTotal = m_HUD.m_Abilities.m_dwSniperTotal = 0;

    CHUD::ms_pHUD->PrecacheSounds();
    im->Checkpoint("after HUD ()->PrecacheSounds ()");
    g_pCLFX->PrecacheSounds();
    im->Checkpoint("after g_pCLFX->PrecacheSounds () ()");
}

/// Clears away what the last level left on the HUD.
void CClEntManager::ResetHUD()
{
    using enum EHUDBinding;
    CHUD& hud = *CHUD::ms_pHUD;
    const THUDBinding& slots = *m_pHUDSlots;

    hud.ClearCompasMarks();
    hud.Crosshair().BlockWeapon(false);
    hud.ShowScheme(false);
    hud.HideSchemeLayers();

    // These slots stay visible and are emptied, while the two power-ups below are hidden as a
    // whole.
    for (const EHUDBinding hint : {TechnicsUse, TechnicsUseBack, TutorialDesc})
    {
        hud.SetVisible(slots[hint], true);
        hud.SetText(slots[hint], u"");
    }
    hud.SetVisible(slots[Berserk], false);
    hud.SetVisible(slots[Sniper], false);
    hud.SetText(slots[PlaceAndTime], u"");
    // Relies on the queues' slots being the first NumHUDQueues entries of msHUDMap; the hints and
    // power-ups come after them.
    for (int queue = 0; queue < NumHUDQueues; ++queue)
        hud.SetText(hud.GetSlotID(msHUDMap[queue]), u"");
}

void CClEntManager::FreeResources()
{
    // Stands before the check below, so the tools are told even when no resources were allocated.
    if (g_pDevTools)
        g_pDevTools->OnLevelEnded();
    // Makes a repeated call, or one that AllocResources never preceded, leave the rest untouched.
    if (!m_Level.m_bResourcesAllocated)
        return;

    gm->pSound->StopAll();
    gm->pSound->SetMasterFilter(-1);
    m_Level.m_bResourcesAllocated = false;

    // The records outlast the effects, which may look at their owners as they end.
    FlushEntities();
    g_pCLFX->KillThemAll();
    g_pCLFX->UnloadSounds();
    m_Sound.m_Weapons.m_pLowest = nullptr;
    m_Entities.reset();
    m_ClientInfos.reset();
    CMapView::ms_pMap->ClearMap();

    m_Level.m_bLevelStarted = m_Level.m_bMapLoading = m_Level.m_bLoadingStartScene = false;
    m_bWeaponChangeBlocked = true;
    m_Input.m_bRunToggled = false;
    m_nLastVariant = 0;
    ResetDeadMode();
    // Brings the volumes back to the player's settings, whatever the level had set them to.
    gm->pSound->SetVolumes(cl_vol_snd->GetFloat(), cl_vol_stream->GetFloat());

    g_pCLFX->StopCredits();
    ClearHUDQueue();
    // The stream is freed by the name LoadingMap loaded it under, and the handle is cleared so
    // that it does not outlast the stream.
    gm->pSound->FreeStream(DeathStream);
    m_Level.m_hDeathStream = NoHandle;

    im->FreeTag(EMemoryTag::Client);
    m_HUD.m_dwDefaultRenderMode = HUDRenderMode::Normal;
    // Requests still waiting belong to the level that has ended; left here, CloseOrReplayForms
    // would carry them out in the next one.
    m_pMessages->m_FormActions.Clear();
}

void CClEntManager::ClearHUDQueue()
{
    m_pMessages->m_DelayedSounds.Initialize();
    m_pMessages->m_afHUDQueueTime = {};
    for (TMessageState::Queue& queue : m_pMessages->m_HUDQueues)
        queue.Clear();
}

void CClEntManager::PrecacheAllEffect()
{
    g_pCLFX->PrecacheAllEffect();
}

// The value lands in the field that BriefingClosesItself reads. Start asks for it once, so a later
// change does not alter whether the forms close on the first frame.
void CClEntManager::SetBriefingDeactivate(int value)
{
    if (CForm* const briefing = g_pFM->FindForm(BriefingForm))
        briefing->SetInt(AutoDeactivate, value);
    if (console)
        console->SetShowState(false);
}

// With take set, this requests the picture, sends a notice for the help queue and remembers the
// save's name; IsSaveScreenshotTaken then tells when the picture is there. Without it, the request
// is withdrawn and that answer reset. Requesting does not reset the answer, so a call with false
// has to come between two saves, or the second would take the first one's picture for its own.
void CClEntManager::TakeSaveScreenshot(bool take, const char* saveName)
{
    xscreen->m_bTakeScreenshot = take;
    if (!take)
    {
        xscreen->m_bScreenshotTaken = false;
        return;
    }

    gm->pSaveScreenshot({.entity = NoEntity,
                         .type = EClientFX::HUDMessage,
                         .flags = CClientFX::HasParam | CClientFX::HasText,
                         .param = HelpQueue,
                         .extra = NoEntity,
                         .text = "SYS_game_saving"});
    m_Level.m_PendingSave = saveName;
}

bool CClEntManager::IsSaveScreenshotTaken()
{
    return xscreen->m_bScreenshotTaken;
}
