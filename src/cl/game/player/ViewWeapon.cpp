// The weapon in the player's hands.
#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/Main.h"
#include "shared/engine/PerformanceCustom.h"
#include "shared/engine/ReferenceModel.h"
#include "shared/engine/Render.h"
#include "shared/game/WeaponId.h"
#include "shared/system/SysTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float MaxSway = 35;
constexpr float MaxBob = 15;
constexpr float Settling = 0.95f; ///< What a frame without movement leaves of the sway and the bob.
constexpr float MaxHeight = 50;
constexpr float ZoomedFov = 60; ///< Below it the weapon is held nearly still.
constexpr float WidestFov = 90;

bool IsWeaponShown(const CPlayerState& player, const XViewer& viewer)
{
    // Having a scope is not enough to hide the weapon: it goes away only while the view is also
    // narrower than cl_hide_sniper_fov, so a scoped weapon is still drawn at the normal field of
    // view.
    const bool throughScope = HasScope(player.weapon.id) && player.fov < cl_hide_sniper_fov->GetFloat();
    return !throughScope && cl_drawweapon->IsSet() && player.weapon.visible && viewer.m_fFov <= WidestFov;
}

bool FollowsInput(const CPlayerState& player, const TInputState& input)
{
    const int acked = input.m_nAckedInput;
    // A negative acked index means no input has been acknowledged, so this test has to come before
    // AddWeapon asks for Acknowledged(). In a demo the second half lets the one slot set aside for
    // demos through, whatever the view type.
    return (acked >= 0 && player.move.viewType != EViewType::Spectator) ||
           (IsDemoPlaying() && TInputState::RingIndex(acked) == TInputState::DemoSlot);
}

float StepSway(float sway, float move)
{
    const float step = 250 * g_Timer->m_fFrameTime;
    // The sway moves by 250 units a second, so a frame of 0.1 s adds 25 and a second one stops at
    // the limit of 35. Only the sign of the move counts, not its size.
    return std::clamp(move > 0 ? sway + step : move < 0 ? sway - step : sway * Settling, -MaxSway, MaxSway);
}

void UpdateSway(TWeaponView& weapon, const CClientInput& input)
{
    const bool moving = input.forwardMove != 0 || input.sideMove != 0;
    weapon.m_fForwardSway = StepSway(weapon.m_fForwardSway, input.forwardMove);
    weapon.m_fSideSway = StepSway(weapon.m_fSideSway, input.sideMove);
    // Forward and side movement share one bob. It grows by 5 a second, so it takes three seconds
    // of steady movement to reach 15, and any direction keeps it growing.
    weapon.m_fBob = std::min(moving ? weapon.m_fBob + 5 * g_Timer->m_fFrameTime : weapon.m_fBob * Settling, MaxBob);
}

/// The weapon lags behind the movement, and draws a figure of eight once a second.
XVec3 SwayOffset(const TWeaponView& weapon, float fov)
{
    // Wrapping the time at a whole number of turns keeps the phase continuous there, and keeps the
    // argument of the sine and cosine small however long the game has run.
    const double phase = 2 * std::numbers::pi * std::fmod(static_cast<double>(g_Timer->m_fTime), 360.0);
    // The vertical part runs at twice the phase, which makes the eight. With a bob of 10 and no
    // sway, x and y are (10, 0) at the start, about (7, 10) after an eighth of a turn and (0, 0)
    // after a quarter.
    const XVec3 offset{static_cast<float>(std::cos(phase)) * weapon.m_fBob - weapon.m_fSideSway,
                       static_cast<float>(std::sin(2 * phase)) * weapon.m_fBob, -weapon.m_fForwardSway};
    // Zoomed in, a full sway of 35 shrinks to 1.75. The stored sway is untouched, so it returns at
    // full size when the view widens.
    return fov < ZoomedFov ? offset * 0.05f : offset;
}

XReferenceModel ViewModel(const CClEntManager& manager, int model, int sceneId)
{
    // The model is put in the viewer's room, so the frame's viewer has to be set up before the
    // weapon is added.
    return {.m_hModel = model,
            .m_nSceneId = sceneId,
            .m_nRoom = static_cast<uint16_t>(manager.m_View.m_Viewer.m_nRoom),
            .m_nFlags = RenderFlag::Visible};
}

void AddWeaponModel(const CClEntManager& manager, const XVec3& sway)
{
    const CWeaponState& from = manager.m_PrevPlayerState.weapon;
    const CWeaponState& to = manager.m_PlayerState.weapon;
    if (!gm->pRender->GetInstance(to.model))
        return;

    XReferenceModel ref = ViewModel(manager, to.model, ViewWeaponSceneId);
    // Two server frames can be blended only while they hold the same weapon. After a switch the
    // older pose belongs to another model, so the newer state is taken as it is.
    if (from.id == to.id)
    {
        ref.m_vOrigin = LerpExact(from.origin, to.origin, manager.m_fLerpFrac);
        ref.m_Angles = Slerp(from.angles, to.angles, manager.m_fLerpFrac);
        LerpAnimState(&from.anim, &to.anim, &ref.m_Anim[0], manager.m_fLerpFrac);
    }
    else
    {
        ref.m_vOrigin = to.origin;
        ref.m_Angles = to.angles;
        ref.m_Anim[0] = to.anim;
    }

    ref.m_vOrigin += sway + manager.m_Weapon.m_vOffset;
    // The limit comes after the sway and the effects' offset, so neither can lift the weapon above
    // it. Nothing limits it downwards.
    ref.m_vOrigin.y = std::min(ref.m_vOrigin.y, MaxHeight);
    gm->pRender->AddAttachedInstance(ref);
}

void AddSecondModel(const CClEntManager& manager, const XVec3& sway)
{
    const CWeaponState& weapon = manager.m_PlayerState.weapon;
    if (!gm->pRender->GetInstance(weapon.secondModel))
        return;

    const IXModelAnimState& from = manager.m_PrevPlayerState.weapon.secondAnim;
    const IXModelAnimState& to = weapon.secondAnim;
    const float t = manager.m_fLerpFrac;

    XReferenceModel ref = ViewModel(manager, weapon.secondModel, ViewHandsSceneId);
    // This model stands at the sway alone: neither an origin from the weapon state nor m_vOffset
    // moves it.
    ref.m_vOrigin = sway;
    IXModelAnimState& anim = ref.m_Anim[0];
    anim.m_nAnimation = anim.m_nBlendAnimation = to.m_nAnimation;
    // Frames are blended only within one animation: from 10 to 14 at a fraction of 0.25 gives 11.
    // When the animation changes, the old frame number means nothing in the new one.
    anim.m_fFrame = from.m_nAnimation == to.m_nAnimation ? (1 - t) * from.m_fFrame + t * to.m_fFrame : to.m_fFrame;
    gm->pRender->AddAttachedInstance(ref);
}

void KeepWeaponEffect(EWeaponId weapon, const CClEnt* player)
{
    // This is asked anew on each unpaused frame in which the weapon is shown, not once at the
    // switch. Other weapons have no lasting effect.
    if (weapon == EWeaponId::Phenix)
        g_pCLFX->SpawnEffect(EEffect::PermanentFlamethrower, ClientEffectKey, {.m_pOwner = player});
    else if (weapon == EWeaponId::Panzer)
        g_pCLFX->SpawnEffect(EEffect::PanzerAssSmoke, ClientEffectKey, {.m_pOwner = player}, XCLFXManager::Unique);
}
} // namespace

void CClEntManager::AddWeapon()
{
    const CPerformanceCustom profile("AddWeapon");
    if (!IsWeaponShown(m_PlayerState, m_View.m_Viewer))
        return;

    // When the input is not followed, the sway and the bob keep their last values, and the offset
    // below still uses them.
    if (FollowsInput(m_PlayerState, m_Input))
        UpdateSway(m_Weapon, m_Input.Acknowledged());
    const XVec3 sway = SwayOffset(m_Weapon, m_PlayerState.fov);

    AddWeaponModel(*this, sway);
    if (!gm->pIsPaused())
        KeepWeaponEffect(m_PlayerState.weapon.id, PlayerEnt());
    AddSecondModel(*this, sway);
}
