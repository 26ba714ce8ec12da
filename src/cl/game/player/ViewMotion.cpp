/*
 * Makes the view lean and sway with the player's steps. TiltView leans it towards the limits of
 * the current gait and adds a small sway, while VerticalBob returns the height by which the caller
 * raises the eye. Both take the moves from the acknowledged command, not the newest one, and treat
 * a player in the air as standing still. The lean and the time of its last step live in the view
 * state and carry over between frames.
 */
#include "cl/game/player/ViewMotion.h"

#include "cl/game/player/InputState.h"
#include "cl/game/player/ViewState.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/PlayerState.h"
#include "shared/system/SysTimer.h"
#include "shared/xmath/Scalar.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr float MaxTiltedPitch = 89.9f;
/// From this squared speed on the bob has its full height.
constexpr float FullBobSpeedSquared = 50000;

// Half of each sway's period, in seconds.
constexpr float PitchSway = 0.15f;
constexpr float YawSway = 0.23f;
constexpr float StepSway = 0.3f;

/// A lean about one axis, in degrees and degrees a second.
struct TSlope
{
    TSlope(const CVar* rate, const CVar* limit) : m_fRate(rate->GetFloat()), m_fLimit(limit->GetFloat()) {}

    /// Leans further the way of `move`, or without one back to upright.
    float Step(float tilt, float move, float seconds) const
    {
        // At a rate of 10 and 0.02 seconds the lean changes by 0.2 degrees. On the way back a lean
        // of 0.1 stops at 0 and does not swing over to the other side.
        const float change = m_fRate * seconds;
        if (move > 0)
            return std::min(tilt + change, m_fLimit);
        if (move < 0)
            return std::max(tilt - change, -m_fLimit);
        return tilt > 0 ? std::max(tilt - change, 0.0f) : std::min(tilt + change, 0.0f);
    }

    float m_fRate;
    float m_fLimit;
};

struct TGait
{
    TSlope m_Forward;
    TSlope m_Side;
    bool m_bJiggle;
};

bool IsRunning(const TInputState& input)
{
    // The button counts in single player only; in a network game CurrentGait picks the running
    // slopes just for a raging player.
    return IsSinglePlayer() && input.m_dwButtons.Has(EButton::Run);
}

TGait CurrentGait(const TInputState& input)
{
    if (IsRunning(input) || g_pCLFX->IsRaging())
    {
        return {{cl_run_fb_slope_mult, cl_run_fb_slope_max},
                {cl_run_lr_slope_mult, cl_run_lr_slope_max},
                cl_run_jiggle->IsSet()};
    }
    if (IsMultiplayer())
    {
        return {{cl_move_mp_fb_slope_mult, cl_move_mp_fb_slope_max},
                {cl_move_mp_lr_slope_mult, cl_move_mp_lr_slope_max},
                cl_move_jiggle->IsSet()};
    }
    return {{cl_move_fb_slope_mult, cl_move_fb_slope_max},
            {cl_move_lr_slope_mult, cl_move_lr_slope_max},
            cl_move_jiggle->IsSet()};
}

/// The moves that the player makes on the ground; in the air there are none.
CClientInput Steps(const CPlayerState& player, const TInputState& input)
{
    return player.move.flags.Has(EMoveFlag::OnGround) ? input.Acknowledged() : CClientInput{};
}

float BobScale(const CPlayerState& player)
{
    return player.move.flags.Has(EMoveFlag::Walking) ? 0.5f : 1.0f;
}

float SwayPhase(float halfPeriod)
{
    // A half period of 0.3 gives a full swing every 0.6 seconds. Wrapping the time at 360 seconds
    // keeps the number small enough for a float to resolve the swing finely.
    return std::fmod(g_Timer->m_fTime, 360.0f) * Pi * (1 / halfPeriod);
}
} // namespace

// Adds to the yaw and pitch already in the view, so they must be set anew before each call or the
// sway would pile up.
void TiltView(TViewState& view, const CPlayerState& player, const TInputState& input)
{
    const TGait gait = CurrentGait(input);
    const CClientInput steps = Steps(player, input);

    TViewTilt& tilt = view.m_Tilt;
    // Stores the present time and yields the seconds since the last call, taken as 0 if the clock
    // was set back.
    const float seconds = std::max(g_Timer->m_fTime - std::exchange(tilt.m_fTime, g_Timer->m_fTime), 0.0f);
    tilt.m_fSide = gait.m_Side.Step(tilt.m_fSide, steps.sideMove, seconds);
    tilt.m_fForward = gait.m_Forward.Step(tilt.m_fForward, steps.forwardMove, seconds);

    view.m_Viewer.m_fRoll = tilt.m_fSide;
    // The sway needs a forward or backward move; sidesteps only lean.
    if (gait.m_bJiggle && steps.forwardMove != 0)
    {
        const float scale = BobScale(player);
        view.m_ePitch.pitch += 0.25f * scale * std::cos(SwayPhase(PitchSway));
        view.m_eYaw.yaw += 0.15f * scale * std::sin(SwayPhase(YawSway));
        view.m_Viewer.m_fRoll += 0.35f * scale * std::sin(SwayPhase(StepSway));
    }
    // Stops short of the vertical even when lean and sway add to a steep look.
    view.m_ePitch.pitch = std::clamp(view.m_ePitch.pitch + tilt.m_fForward, -MaxTiltedPitch, MaxTiltedPitch);
}

float VerticalBob(const CPlayerState& player, const TInputState& input)
{
    const CClientInput steps = Steps(player, input);
    const bool moving = steps.forwardMove != 0 || steps.sideMove != 0;
    if (!moving || !cl_roll->IsSet() || player.move.viewType == EViewType::Spectator)
        return 0;

    const float height = (IsRunning(input) ? cl_run_ud_delta : cl_move_ud_delta)->GetFloat();
    // The speed counts squared: 100 units give 10000 / 50000 = 0.2 of the height, and the full
    // height is reached at about 224.
    const float pace = std::min(1.0f, player.move.velocity.LengthSquared() / FullBobSpeedSquared);
    return height * BobScale(player) * std::cos(SwayPhase(StepSway)) * pace;
}
