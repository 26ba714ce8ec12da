// The building of a frame's scene, and the small duties around it.
#include "cl/game/ClEntManager.h"
#include "cl/game/map/MapView.h"
#include "cl/hud/HUD.h"
#include "cl/sys/Client.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/StandardForms.h"
#include "shared/engine/Commands.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Input.h"
#include "shared/engine/Main.h"
#include "shared/engine/Render.h"
#include "shared/game/GameRules.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

#include <algorithm>

namespace
{
/// Half the edge of the box around the eye from which other rooms are looked for.
constexpr float EyeReach = 300;

// Leaving a cut scene is only a request made through cvars. The wish to break it is always set; a
// level change is added only when cl_nextlevel names a map. That name is copied to g_loadmap
// before it is emptied, and emptying it keeps a second press of the key from asking for the same
// change again.
void SkipCutScene()
{
    IArdexCvars& cvars = *gm->pCvars;
    cvars.SetInt("sv_wish_to_break_cutscene", 1);
    if (!*cl_nextlevel->GetString())
        return;

    cvars.SetString("g_loadmap", cl_nextlevel->GetString());
    cvars.SetInt("sv_levelresult", ToUnderlying(ELevelResult::Continue));
    cvars.SetString("cl_nextlevel", "");
}

void FindVisibleRooms(TRooms& rooms, const XVec3& eye)
{
    // The renderer is given the array without its size, so this ties the capacity on this side to
    // the renderer's own limit.
    static_assert(MaxRooms >= MaxVisibleRooms);
    const int count =
        gm->pRender->GetVisibleRooms(rooms.m_nCurrentRoom, XBBox::Around(eye, EyeReach), rooms.m_anVisible.data());
    // A negative count becomes 0 and one above MaxRooms is cut to it, so m_nVisible can serve as a
    // loop bound over m_anVisible.
    rooms.m_nVisible = std::clamp(count, 0, MaxRooms);
}

// The name becomes part of a console command, so it must pass the check first. It is a reference
// into m_Level and not a copy, which is why the warning is printed before the request is
// withdrawn.
void SavePendingGame(CClEntManager& manager)
{
    const TShortText& name = manager.m_Level.m_PendingSave;
    if (IsSafeCommandArgument(name))
        return gm->pCommands->Execute(Va("save %s", name), EExecute::Deferred);

    Logf(ELogLevel::Warning, "Invalid save name '%s'", name);
    manager.TakeSaveScreenshot(false, "");
}
} // namespace

void CClEntManager::PrepareFrame()
{
    m_pSurfaces = gm->GAME_GetState()->pGetFrameValue();
}

// Returns false, with nothing built, until the level has started. The order matters: the eye is
// needed for the room search, and the entities must be in the scene before FinishEntities and
// before the cameras that hang on models.
bool CClEntManager::BuildRenderFrame()
{
    if (!IsLevelStarted())
        return false;

    const bool cutScene = m_PlayerState.IsCutScene();
    if (cutScene && gm->pInput->WasKeyPressed(EKey::Space))
        SkipCutScene();

    // The map takes the place of the first-person scene, so the viewer, the weapon and the help
    // frames are left out here and the map is drawn after the entity pass.
    if (!IsMapShown())
    {
        if (!cutScene)
            AddViewerAndListener();
        AddWeapon();
        AddHelpFrames();
    }

    // Cleared first, so that a cut scene or an unknown current room (0 or less) leaves an empty
    // list and not the one of the frame before.
    m_Rooms.m_nVisible = 0;
    if (m_Rooms.m_nCurrentRoom > 0 && !cutScene)
        FindVisibleRooms(m_Rooms, m_View.m_vEye);

    AddLocalEntities();
    AddEntities();
    UpdateMarkedEntities();
    gm->pRender->FinishEntities();

    // These cameras hang on models, so they wait for the entity pass.
    if (IsMultiplayer())
        SetDeadCameraMP();
    if (IsMapShown())
        CMapView::ms_pMap->Draw();
    else if (cutScene)
        AddViewerAndListener();

    StoreBBoxes();
    WS_Update();
    HUD_Update();

    if (IsSaveScreenshotTaken())
        SavePendingGame(*this);
    return true;
}

// Only engine-placed entities need a stored box; CClEnt::WorldBBox works out the others from their
// state. An entity without an instance gets the null box, so the box of an earlier model does not
// linger.
void CClEntManager::StoreBBoxes()
{
    if (!m_Entities)
        return;

    for (CClEnt& ent : *m_Entities)
    {
        if (!ent.m_Current.IsEnginePlaced())
            continue;

        IXModelInstance* const instance = ent.Instance();
        ent.m_WorldBox = instance ? instance->GetBounds() : g_bbNull;
    }
}

void CClEntManager::FlushEntities()
{
    if (m_Entities)
        m_Entities->Clear();
    FreeLocalEntities();
}

void CClEntManager::ValidateAll()
{
    if (!m_Entities)
        return ConPrintf("CClEntManager::ValidateAll() m_Entities = %p not valid!!!", nullptr);

    for (int index = First(); index != -1; index = GetNext(index))
        ValidateEntity(index);

    GM_PrecacheFXSounds();
    // The HUD is reloaded before its ids are looked up, because the ids must belong to the slots
    // of the new HUD.
    ReloadHUD();
    GetIDsForHUDElements();
    // The server reports only changes, and a loaded game may hold the very items that the last one did.
    CHUD::ms_pHUD->GameItemsStateChanged();
}

void CClEntManager::LoadStartScene()
{
    if (!g_pFM->IsFormCurrent(MainMenuForm) || !*g_startscene->GetString())
        return;
    if (!IsSafeCommandArgument(g_startscene->GetString()))
        return Logf(ELogLevel::Warning, "Invalid start scene '%s'", g_startscene->GetString());

    m_Level.m_bLoadingStartScene = true;
    // The mode change runs at once and the map command is queued, so the mode is already set when
    // the map begins to load.
    gm->pCommands->Execute("changemode single", EExecute::Now);
    gm->pCommands->Execute(Va("map %s", g_startscene->GetString()), EExecute::Deferred);
}
