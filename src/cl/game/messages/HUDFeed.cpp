// The player's values, fed into the HUD's slots with every player state.
#include "cl/game/ClEntManager.h"
#include "cl/game/map/LevelMap.h"
#include "cl/game/messages/HUDBinding.h"
#include "cl/game/messages/Handlers.h"
#include "cl/hud/HUD.h"
#include "cl/hud/slots/HUDCrosshair.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/ui/FormManager.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/Main.h"
#include "shared/engine/MapEntry.h"
#include "shared/engine/Render.h"
#include "shared/game/WeaponId.h"
#include "shared/system/Color.h"
#include "shared/system/Format.h"
#include "shared/system/Numeric.h"
#include "shared/system/Random.h"
#include "shared/system/SysTimer.h"
#include "shared/xmath/Scalar.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace
{
using enum EHUDBinding;

// Ties a grenade to the two slots that show it and to the CWeaponState field that counts it, so
// that FeedGrenades can handle the kinds in one loop. A further kind needs a row in the table
// below and its two slots in EHUDBinding.
struct TGrenadeGauge
{
    EWeaponId m_eWeapon;
    EHUDBinding m_eIcon;
    EHUDBinding m_eCount;
    int32_t CWeaponState::*m_pCount;
};

constexpr TGrenadeGauge GrenadeGauges[] = {
    {EWeaponId::Grenade, GrenadeHE, GrenadeHECount, &CWeaponState::explosiveGrenades},
    {EWeaponId::GrenadeStun, GrenadeStun, GrenadeStunCount, &CWeaponState::stunGrenades},
    {EWeaponId::Molotov, GrenadeMolotov, GrenadeMolotovCount, &CWeaponState::molotovs},
};

// A grenade's icon has a sprite for the one that is selected.
constexpr int GrenadeSprite = 0;
constexpr int SelectedGrenadeSprite = 1;

constexpr int MaxClipShown = 99;
constexpr int MaxHitsShown = 15;
constexpr int FlickeringShield = 3;
constexpr float UnzoomedFov = 60;
/// Seconds for which the HUD stays away after a cut-scene, so that it does not flash up between two.
constexpr float SpecialModeLag = 0.2f;

// Goes by the points themselves, not by a share of maxHealth, and each limit belongs to the lower
// sprite: 76 is full, 75 half, 25 low, and 5 or less dead.
const char* HealthSprite(int health)
{
    return health > 75 ? "full" : health > 25 ? "half" : health > 5 ? "low" : "dead";
}

/// The shield changes colour as it wears down, and flickers at its end.
uint32_t ShieldColor(const TPlayerStats& stats)
{
    // The square makes the start colour give way quickly: a shield of 50 against a threshold of
    // 100 gives 0.25, so the mix is a quarter start and three quarters end. FeedShield calls this
    // only while the shield is at or below the threshold, which keeps that share from rising above
    // 1.
    const float fresh = Square(SafeDivide(static_cast<float>(stats.shield), stats.energyThreshold));
    // At 3 points or fewer the sine swings between -1 and 1, with a new random factor at each call
    // that makes the flicker uneven. It is squared for the alpha below, so the negative half of
    // the wave still gives a valid value.
    const float pulse =
        stats.shield <= FlickeringShield ? std::sin(g_Timer->m_fTime * Pi * 3 * FloatRandRng(0.8f, 0.2f)) : 1;

    const uint32_t start = ParseUnsigned(cl_shield_start_color->GetString());
    const uint32_t end = ParseUnsigned(cl_shield_end_color->GetString());
    const auto mix = [&](int (*channel)(uint32_t)) {
        return static_cast<float>(channel(start)) / 255 * fresh + static_cast<float>(channel(end)) / 255 * (1 - fresh);
    };
    return PackUnitARGB(Square(pulse), mix(RedOf), mix(GreenOf), mix(BlueOf));
}

/// The steps of one feeding, over what they all need.
class CHUDFeed
{
public:
    explicit CHUDFeed(CClEntManager& manager) : m_Manager(manager) {}

    void Feed();

private:
    void ShowNumber(EHUDBinding slot, std::optional<int> number);
    void SetAlpha(EHUDBinding slot, int alpha);

    void FeedAmmo();
    void FeedStreak(EHUDBinding counter, EHUDBinding timer, int hits, float time, float previousTime);
    void FeedAbility(EHUDBinding icon, EHUDBinding timer, ERage rage, uint32_t used, uint32_t total);
    void FeedHealth();
    void FeedEnergy();
    void FeedShield() const;
    void ChooseRenderMode();
    void FeedScope();
    void FeedObjective();
    void FeedMissionTimer();
    void FeedGrenades();

    // Has to stay the first member: the initialisers below read it, and members are initialised in
    // the order of their declaration. They also dereference m_pHUDSlots and CHUD::ms_pHUD, so both
    // must exist before a feed is built.
    CClEntManager& m_Manager;
    const CPlayerState& m_Previous = m_Manager.m_PrevPlayerState;
    const CPlayerState& m_Player = m_Manager.m_PlayerState;
    THUDState& m_State = m_Manager.m_HUD;
    THUDBinding& m_Slots = *m_Manager.m_pHUDSlots;
    CHUD& m_HUD = *CHUD::ms_pHUD;
};

// The order matters where steps write the same slot: FeedAbility has to follow FeedStreak, which
// would otherwise overwrite the bar of a running ability.
void CHUDFeed::Feed()
{
    const TPlayerStats& stats = m_Player.stats;
    const TAbilityState& abilities = m_State.m_Abilities;

    FeedAmmo();
    FeedStreak(KnifeHitCounter, KnifeHitTimer, stats.knifeHits, stats.knifeTimer, m_Previous.stats.knifeTimer);
    FeedStreak(HeadshotCounter, HeadshotTimer, stats.headshots, stats.headshotTimer, m_Previous.stats.headshotTimer);
    ShowNumber(TripleHeadshots, stats.tripleHeadshots);
    FeedAbility(Sniper, HeadshotTimer, ERage::Sniper, abilities.m_dwSniperUsed, abilities.m_dwSniperTotal);
    FeedAbility(Berserk, KnifeHitTimer, ERage::Berserk, abilities.m_dwBerserkUsed, abilities.m_dwBerserkTotal);
    FeedHealth();
    FeedEnergy();
    FeedShield();
    ChooseRenderMode();
    FeedObjective();
    FeedMissionTimer();
    m_Manager.m_LevelMap->UpdateCompasMap(m_Manager.m_View.m_Viewer.m_vOrigin);
    // The hint's age is measured with pTimerSource because its start is kept in that clock, not in
    // that of g_Timer. Once it is older than cl_tutorial_time, the slot is emptied at each
    // feeding.
    if (gm->pTimerSource->m_fTime - m_State.m_Tutorial.m_fTutorialHintTime > cl_tutorial_time->GetFloat())
        m_HUD.SetText(m_Slots[TutorialDesc], u"");
    FeedGrenades();
}

// No number clears the slot, while a zero is printed as 0.
void CHUDFeed::ShowNumber(EHUDBinding slot, std::optional<int> number)
{
    m_HUD.SetText(m_Slots[slot], number ? Va(u"%d", *number) : u"");
}

void CHUDFeed::SetAlpha(EHUDBinding slot, int alpha)
{
    if (uint32_t color = 0; m_HUD.GetColor(m_Slots[slot], color))
        m_HUD.SetColor(m_Slots[slot], WithAlpha(color, alpha));
}

// A negative ammo leaves both numbers empty. A negative clip marks a weapon without one, whose
// whole supply stands in the clip's slot: ammo 120 with clip -1 shows 99 and no spare, while ammo
// 90 with clip 30 shows 30 and 90 for a weapon in hand.
void CHUDFeed::FeedAmmo()
{
    const CWeaponState& weapon = m_Player.weapon;
    std::optional<int> clip, spare;
    if (weapon.ammo >= 0 && weapon.clip < 0)
    {
        clip = std::min(weapon.ammo, MaxClipShown);
    }
    else if (weapon.ammo >= 0)
    {
        const bool inHand = gm->pRender->GetInstance(weapon.model) || m_Player.camera.active;
        clip = inHand ? std::min(weapon.clip, MaxClipShown) : 0;
        spare = inHand ? weapon.ammo : 0;
    }

    ShowNumber(AmmoClip, clip);
    ShowNumber(Ammo, spare);
    m_HUD.ChangeSpriteByName(m_Slots[AmmoType], weapon.id == EWeaponId::Melee ? "knife" : AmmoName(weapon.ammoType));
    m_HUD.Crosshair().SetSpread(weapon.spread);
}

/// A timer that has just started gives its bar the length.
void CHUDFeed::FeedStreak(EHUDBinding counter, EHUDBinding timer, int hits, float time, float previousTime)
{
    const int left = ToInt(time * 100);
    m_HUD.SetRepSpriteSpritesCount(m_Slots[counter], std::min(hits, MaxHitsShown));
    // A negative time in the previous state means that the timer was not running, so what is left
    // now is the full length. At later feedings -1 goes in place of a length.
    m_HUD.SetProgressBarValues(m_Slots[timer], left, previousTime < 0 ? left : -1);
    m_HUD.SetVisible(m_Slots[timer], hits > 0);
}

/// An ability takes over the bar of the streak that earned it, and its icon pulses while it runs.
void CHUDFeed::FeedAbility(EHUDBinding icon, EHUDBinding timer, ERage rage, uint32_t used, uint32_t total)
{
    // Covers an ability that is used up as well as one that is not running, and keeps the unsigned
    // total - used below from wrapping.
    if (used >= total)
        return;

    m_HUD.SetVisible(m_Slots[timer], true);
    m_HUD.SetProgressBarValues(m_Slots[timer], static_cast<int>(total - used), static_cast<int>(total));
    if (g_pCLFX->HasRage(rage))
    {
        m_HUD.SetVisible(m_Slots[icon], true);
        m_HUD.SetColor(m_Slots[icon], PackUnitARGB(std::sin(TwoPi * g_pCLFX->Time()) * 0.25f + 0.75f, 1, 1, 1));
    }
}

void CHUDFeed::FeedHealth()
{
    m_HUD.SetProgressBarValues(m_Slots[Health], m_Player.health, m_Player.maxHealth);
    // The bar widens with the maximum, so each point keeps its width: at 2 per point a maxHealth
    // of 100 gives 200, and 150 gives 300.
    m_HUD.SetProgressWidth(m_Slots[Health], static_cast<float>(m_Player.maxHealth) * m_Slots.m_fHealthWidthPerPoint);
    m_HUD.ChangeSpriteByName(m_Slots[HealthState], HealthSprite(m_Player.health));
    ShowNumber(BodyArmor, m_Player.armor);
}

void CHUDFeed::FeedEnergy()
{
    const TPlayerStats& stats = m_Player.stats;
    const auto show = [&](EHUDBinding bar, float energy) {
        m_HUD.SetProgressBarValues(m_Slots[bar], ToInt(energy), ToInt(stats.maxEnergy));
        m_HUD.SetProgressWidth(m_Slots[bar], stats.maxEnergy * m_Slots.m_fEnergyWidthPerPoint);
    };
    show(PsychicEnergy, stats.energy);
    // Drawn to the same scale as the bar above but cut off at the threshold: with energy 80,
    // threshold 50 and a maximum of 100 it stands at 50, and with energy 30 both bars stand at 30.
    show(PsychicEnergyCheck, std::min(stats.energy, static_cast<float>(stats.energyThreshold)));
}

void CHUDFeed::FeedShield() const
{
    const EPostEffect effect = gm->pRender->IsPostEffectOn();
    if (effect == EPostEffect::Off)
        return;

    const TPlayerStats& stats = m_Player.stats;
    const bool whole = stats.shield > stats.energyThreshold || effect == EPostEffect::Stasis;
    gm->pRender->GetShieldColor() = whole ? ColorWhite : ShieldColor(stats);
}

/// Of the modes that apply, the last holds.
void CHUDFeed::ChooseRenderMode()
{
    // Hidden at each feeding because only FeedScope shows it again; without this the scope would
    // stay on the screen after a change of weapon.
    m_HUD.SetVisible(m_Slots[ZoomCrosshair], false);
    if (m_Player.IsCutScene() || (m_Manager.m_Level.m_dwMapFlags & CMapEntry::AutoDeactivate) ||
        g_video_started->IsSet() || GetLevelResult() == ELevelResult::Failed)
    {
        m_HUD.SetRenderMode(HUDRenderMode::Cutscene);
        // Stamped at each feeding while the scene lasts, so the lag counts from its end. If that
        // is at 10.0 seconds, the branch below stays shut until after 10.2, and the Cutscene mode
        // holds meanwhile unless a mode further down replaces it.
        m_State.m_fSpecialModeTime = g_Timer->m_fTime;
    }
    else if (g_Timer->m_fTime - m_State.m_fSpecialModeTime > SpecialModeLag)
    {
        m_HUD.SetRenderMode(m_State.m_dwDefaultRenderMode);
        if (HasScope(m_Player.weapon.id))
            FeedScope();
    }

    if (g_pCLFX->HasRage(ERage::Berserk))
        m_HUD.SetRenderMode(HUDRenderMode::Berserk);
    else if (g_pCLFX->HasRage(ERage::Sniper))
        m_HUD.SetRenderMode(HUDRenderMode::Sniper);
    if (g_video_started->IsSet())
        m_HUD.SetRenderMode(HUDRenderMode::Video);
    if (m_Manager.IsPlayerDead())
        m_HUD.SetRenderMode(HUDRenderMode::Dead);
}

void CHUDFeed::FeedScope()
{
    if (m_Player.fov < cl_hide_sniper_fov->GetFloat() && !m_Manager.m_View.m_bHeartBeat)
    {
        m_HUD.SetVisible(m_Slots[ZoomCrosshair], true);
        m_HUD.SetRenderMode(HUDRenderMode::Zoom);
    }
    // Zoomed in, the crosshair gets its dot in the middle.
    cl_crosshair_type->m_nValue =
        ToUnderlying(m_Player.fov >= UnzoomedFov ? ECrosshairType::Bars : ECrosshairType::BarsAndDot);
}

void CHUDFeed::FeedObjective()
{
    TObjectiveState& objective = m_State.m_Objective;
    const uint32_t now = g_Timer->m_dwTime;
    // Taken at each feeding, even when nothing waits; otherwise the first step under a tutorial
    // would contain all the time since the last one.
    const uint32_t step = now - std::exchange(m_Slots.m_dwLastUpdate, now);

    // The objective waits while a tutorial is read.
    const bool waiting = g_pFM->IsFormCurrent(TutorialForm);
    if (waiting)
    {
        objective.m_dwObjectiveShowUntil += step;
        objective.m_dwPopupEnd += step;
    }

    const int fadeTime = std::max(cl_hud_objective_fade_time->GetInt(), 1);
    // Signed and wider than the clock, because it is negative until the stay is over; a uint32_t
    // difference would wrap to a huge value and hide the objective at once.
    const int64_t overdue = int64_t{now} - objective.m_dwObjectiveShowUntil;
    const bool shown = !waiting && cl_use_hud_objectives->IsSet() && overdue <= fadeTime;
    for (const EHUDBinding slot : {ObjectiveHeader, TaskPad, Objective})
        m_HUD.SetVisible(m_Slots[slot], shown);
    if (!shown)
        return;

    m_HUD.SetText(m_Slots[ObjectiveHeader], m_Manager.GetMessageA("objective_header"));
    m_HUD.SetText(m_Slots[Objective], m_Manager.GetMessageA(objective.m_ObjectiveKey.c_str()));
    // Saturate holds the alpha at 255 until the fade begins. With a fade of 1000 ms and 250 ms
    // overdue it is 255 - 63.75, about 191. The fade time is at least 1, so this never divides by
    // zero.
    const int alpha = ToInt(255 - 255 * Saturate(static_cast<float>(overdue) / static_cast<float>(fadeTime)));
    for (const EHUDBinding slot : {ObjectiveHeader, Objective, TaskPad})
        SetAlpha(slot, alpha);
}

void CHUDFeed::FeedMissionTimer()
{
    const bool shown = (m_State.m_dwMissionTimerFlags & MissionTimerFlag::Shown) != 0;
    m_HUD.SetVisible(m_Slots[MissionTimer], shown);
    if (!shown)
        return;

    // Minutes are not folded into hours: 125.4 seconds give 02:05, and 3600 give 60:00.
    const int seconds = ToInt(m_State.m_fMissionTime * 1000) / 1000;
    m_HUD.SetText(m_Slots[MissionTimer], Va(u"%02d:%02d", seconds / 60, seconds % 60));
}

void CHUDFeed::FeedGrenades()
{
    const CWeaponState& weapon = m_Player.weapon;
    for (const TGrenadeGauge& gauge : GrenadeGauges)
    {
        m_HUD.ChangeSprite(m_Slots[gauge.m_eIcon],
                           weapon.selectedGrenade == gauge.m_eWeapon ? SelectedGrenadeSprite : GrenadeSprite);
        ShowNumber(gauge.m_eCount, weapon.*gauge.m_pCount);
    }
    if (weapon.selectedGrenade != m_Previous.weapon.selectedGrenade)
        m_HUD.PlayHUDSound(EHUDSound::SelectWeapon);
}
} // namespace

void CClEntManager::UpdateHUD()
{
    if (IsLevelStarted())
        CHUDFeed(*this).Feed();
}
