// Where the server's messages and events go.
#include "cl/game/ClEntManager.h"
#include "cl/game/messages/Handlers.h"
#include "cl/hud/HUD.h"
#include "cl/hud/slots/HUDCrosshair.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/Commands.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/engine/Render.h"
#include "shared/engine/Sound.h"
#include "shared/game/Items.h"
#include "shared/game/WeaponId.h"
#include "shared/system/Event.h"
#include "shared/system/Print.h"
#include "shared/system/Random.h"
#include "shared/system/SysTimer.h"

#include <algorithm>
#include <memory>

namespace
{
using Manager = CClEntManager;

// The field is signed, but some handlers need its bits as an unsigned number: -1 becomes
// 4294967295.
uint32_t UnsignedEntity(const CClientFX& fx)
{
    return static_cast<uint32_t>(fx.entity);
}

// Gives a member function the plain signature that TRoute stores. The member is a template
// argument, so nothing has to be captured and the result fits a constant table.
template <void (Manager::*Handler)(const CClientFX&)>
void Call(Manager& manager, const CClientFX& fx)
{
    (manager.*Handler)(fx);
}

// Serves three types of brass and passes the type on. Cannon brass gets a factor of 1000 on x and
// z and no speed along y; the others get 400 and 500 there and a random share of 100 along y.
void ThrowBrass(Manager& manager, const CClientFX& fx)
{
    const XVec3 velocity = fx.type == EClientFX::CannonBrass
                               ? XVec3{1000 * SignedRand(), 0, 1000 * SignedRand()}
                               : XVec3{400 * SignedRand(), 100 * FloatRand(), 500 * SignedRand()};
    manager.EjectBrass(UnsignedEntity(fx), velocity, fx.type);
}

// Seven types share this handler. The whole record is handed on, type included, so the HUD can
// tell them apart.
void UpdateDamageDetector(Manager&, const CClientFX& fx)
{
    CHUD::ms_pHUD->UpdateDamageDetector(fx);
}

void BlockWeapon(Manager&, const CClientFX& fx)
{
    CHUD::ms_pHUD->Crosshair().BlockWeapon(fx.entity != 0);
}

void SetCrosshairSize(Manager&, const CClientFX& fx)
{
    CHUD::ms_pHUD->Crosshair().SetLineLength(static_cast<float>(UnsignedEntity(fx)));
}

// The name travels in the text, which leaves the entity free for the on or off state.
void SwitchLevelPartByName(Manager&, const CClientFX& fx)
{
    gm->pRender->SwitchLevelPart(fx.text.c_str(), fx.entity != 0);
}

// Here the entity holds the id, so the state moves to param.
void SwitchLevelPartById(Manager&, const CClientFX& fx)
{
    gm->pRender->SwitchLevelPart(fx.entity, fx.param != 0);
}

// Clears what play has left behind: effects, local entities, settled pools and the marks on
// entities. The entities that the manager walks through stay, unlike the local ones.
void CleanUpLevel(Manager& manager, const CClientFX&)
{
    g_pCLFX->KillThemAll();
    manager.FreeLocalEntities();
    gm->pRender->ClearSettledPools();
    for (int index = manager.First(); index != -1; index = manager.GetNext(index))
        manager.Ent(index)->RemoveMarks();
}

void RegisterWeapon(Manager&, const CClientFX& fx)
{
    const EWeaponId weapon{fx.entity};
    // The remote load is left out when the weapons interface is missing or sv_localhost is set.
    // The registration below runs in either case, and after the load when there is one.
    if (IArdexWeapons* const weapons = gm->GAME_GetState()->pWeapons; weapons && !sv_localhost->IsSet())
        weapons->LoadRemoteWeapon(weapon);
    GM_LoadAndRegisterWeaponInItemsTable(weapon);
}

void SetMasterFilter(Manager&, const CClientFX& fx)
{
    // Maps a byte to a fraction: 255 gives 1 and 51 gives 0.2. The conversion to float comes
    // first, since an integer division would leave 0 for anything below 255.
    gm->pSound->SetMasterFilter(static_cast<float>(UnsignedEntity(fx)) / 255);
}

void SetEnvironment(Manager&, const CClientFX& fx)
{
    // An unknown name leaves the present environment in force.
    if (const int environment = gm->pSound->FindEnvironment(fx.text.c_str()); environment != NoHandle)
        gm->pSound->SetEnvironment(environment);
}

// The load form is requested through a deferred command, and the time of death is taken from the
// game timer, so this handler needs no data from the effect.
void EndGame(Manager& manager, const CClientFX&)
{
    manager.m_Level.LoadPicture();
    gm->pCommands->Execute("activate loadgame", EExecute::Deferred);
    manager.m_Death.m_dwDeathTime = g_Timer->m_dwTime;
    gm->pSound->StopAll();
}

// One row of the table that AddClientFX searches. The handler is a plain function pointer, so free
// functions, instances of Call and lambdas without captures all fit. A new type that the effect
// manager declines needs a row of its own.
struct TRoute
{
    EClientFX m_eType;
    void (*m_pfnHandle)(Manager&, const CClientFX&);
};

/// Every type that the effect manager does not take.
constexpr TRoute Routes[] = {
    {EClientFX::BulletHit, Call<&Manager::AddBulletHit>},
    {EClientFX::BulletRicochet, Call<&Manager::AddBulletRicochet>},
    {EClientFX::HeavyBulletHit, Call<&Manager::AddBulletHit>},
    {EClientFX::HeavyBulletRicochet, Call<&Manager::AddBulletRicochet>},
    {EClientFX::MeleeHit, Call<&Manager::AddMeleeHit>},
    {EClientFX::KnifeHit, Call<&Manager::AddKnifeHit>},
    {EClientFX::GlassHit, Call<&Manager::AddGlassHit>},
    {EClientFX::PistolBrass, ThrowBrass},
    {EClientFX::RifleBrass, ThrowBrass},
    {EClientFX::CannonBrass, ThrowBrass},
    {EClientFX::DeathMessage, Call<&Manager::PrintDeathMessage>},
    {EClientFX::BlockWeapon, BlockWeapon},
    {EClientFX::EntityInfo, Call<&Manager::SetEntityInfo>},
    {EClientFX::ObtainHealth, Call<&Manager::ObtainHealth>},
    {EClientFX::ObtainWeapon, Call<&Manager::ObtainWeapon>},
    {EClientFX::ObtainAmmo, Call<&Manager::ObtainAmmo>},
    {EClientFX::ObtainPowerup, Call<&Manager::ObtainPowerup>},
    {EClientFX::ObtainArmor, Call<&Manager::ObtainArmor>},
    {EClientFX::ObtainDiaryNote, Call<&Manager::ObtainDiaryNote>},
    {EClientFX::Ability, RunAbilityCommand},
    {EClientFX::RemoveRoomMarks, Call<&Manager::RemoveRoomMarks>},
    {EClientFX::CrosshairSize, SetCrosshairSize},
    {EClientFX::UseHint, ShowUseHint},
    {EClientFX::PlaceAndTime, ShowPlaceAndTime},
    {EClientFX::DamageHit, UpdateDamageDetector},
    {EClientFX::AddProximityAlarm, UpdateDamageDetector},
    {EClientFX::AddDistanceAlarm, UpdateDamageDetector},
    {EClientFX::AddMarkerAlarm, UpdateDamageDetector},
    {EClientFX::ActivateAlarm, UpdateDamageDetector},
    {EClientFX::DeleteAlarm, UpdateDamageDetector},
    {EClientFX::RegisterAlarmTexture, UpdateDamageDetector},
    {EClientFX::HelpMessage, [](Manager& m, const CClientFX& fx) { m.PrintOutHelpMessage(fx.text); }},
    {EClientFX::BaseMessage, [](Manager& m, const CClientFX& fx) { m.PrintOutBaseMessage(fx.text); }},
    {EClientFX::Ignored, [](Manager&, const CClientFX&) {}},
    {EClientFX::RadioSound, [](Manager& m, const CClientFX& fx) { m.RadioSound(fx.entity, fx.param); }},
    {EClientFX::StreamControl, Call<&Manager::StreamControl>},
    {EClientFX::AudioControl, Call<&Manager::AudioControl>},
    {EClientFX::PopupObjectives,
     [](Manager& m, const CClientFX& fx) { m.PopupObjectives(2000, 1000, UnsignedEntity(fx)); }},
    {EClientFX::PointSound, Call<&Manager::AddPointSound>},
    {EClientFX::PhysicContact, Call<&Manager::PhysicContactHandler>},
    {EClientFX::CompasMark, Call<&Manager::UpdateCompasData>},
    {EClientFX::Fade, Call<&Manager::FadeControlFX>},
    {EClientFX::MissionTimer, Call<&Manager::MissionTimerControl>},
    {EClientFX::HUDMessage, Call<&Manager::HUDMessageControl>},
    {EClientFX::HUDClearQueue, Call<&Manager::HUDClearQueue>},
    {EClientFX::AimScaleEntity, [](Manager& m, const CClientFX& fx) { m.HUD_SetAimScaleEntity(UnsignedEntity(fx)); }},
    {EClientFX::TorpedoReload, ReloadTorpedo},
    {EClientFX::TorpedoSprite, SetTorpedoSprite},
    {EClientFX::TripleHit, ShowTripleHit},
    {EClientFX::HUDScheme, ControlScheme},
    {EClientFX::Tutorial, ShowTutorialHint},
    {EClientFX::RenderSwitchByName, SwitchLevelPartByName},
    {EClientFX::RenderSwitchById, SwitchLevelPartById},
    {EClientFX::LevelCleanUp, CleanUpLevel},
    {EClientFX::WeaponChange, [](Manager& m, const CClientFX& fx) { m.m_bWeaponChangeBlocked = fx.entity != 0; }},
    {EClientFX::RegisterWeapon, RegisterWeapon},
    {EClientFX::MasterFilter, SetMasterFilter},
    {EClientFX::GameOver, EndGame},
    {EClientFX::RoomEnvironment, SetEnvironment},
    {EClientFX::RoomAmbient, Call<&Manager::SetRoomAmbient>},
};
} // namespace

// Effects that arrive before the level has started are dropped. The effect manager is asked first,
// and what it accepts goes no further; the rest is matched by type against Routes.
void CClEntManager::AddClientFX(const CClientFX& fx)
{
    if (!IsLevelStarted())
        return;

    // Effects write to a message's flags, and the engine's record is not ours to change.
    if (CClientFX copy = fx; g_pCLFX->SpawnEffect(&copy))
        return;

    // A linear search in which the first matching row wins, so the order of the rows matters only
    // if a type is listed twice. A type without a row is logged and otherwise ignored.
    const TRoute* const route = std::ranges::find(Routes, fx.type, &TRoute::m_eType);
    if (route == std::end(Routes))
        return Logf(ELogLevel::Notice, "Invalid client FX type: %d", fx.type);
    // The handler gets the original record and not the copy, so it sees nothing that SpawnEffect
    // may have written.
    route->m_pfnHandle(*this, fx);
}

// Takes ownership of the event, whatever the outcome.
void CClEntManager::PostEvent(uint32_t entity, CEvent* event)
{
    // Wrapped before the first check, so that the early returns delete the event.
    std::unique_ptr<CEvent> owner(event);
    if (entity > NoEntity)
        return ConPrintf("PostEvent(): invalid entity number");

    CClEnt* const ent = Ent(static_cast<int>(entity));
    if (!ent)
        return ConPrintf("PostEvent(): entity doesn't exist");
    // A null event is passed over without a message. Otherwise release() gives up ownership, and
    // from here on ProcessEvent answers for the event.
    if (owner)
        ent->ProcessEvent(owner.release());
}

// The room's number comes in param and is compared with the room in each entity's current state,
// so an entity that has moved elsewhere keeps its marks. CleanUpLevel does the same without regard
// to rooms.
void CClEntManager::RemoveRoomMarks(const CClientFX& fx)
{
    for (int index = First(); index != -1; index = GetNext(index))
    {
        if (CClEnt* const ent = Ent(index); ent->m_Current.room == fx.param)
            ent->RemoveMarks();
    }
}
