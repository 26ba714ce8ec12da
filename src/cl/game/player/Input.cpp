// From the player's hands to the command that goes to the server.

#include "shared/engine/Input.h"
#include "cl/game/ClEntManager.h"
#include "cl/game/map/MapView.h"
#include "cl/sys/Client.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/ui/FormManager.h"
#include "shared/engine/Main.h"
#include "shared/system/Numeric.h"
#include "shared/system/SysTimer.h"

#include <algorithm>
#include <cmath>

namespace
{

/// At 1 the view would stand still.
constexpr float MaxSmoothing = 0.95f;

// Turns mouse movement and held buttons into one numbered command for each call of GetUserInput.
// While the game takes input, the look and the buttons first update the lasting input state;
// otherwise the angles stay and the buttons are dropped. The command is then filled from that
// state, given its moves, and stripped of what the map or the intermission keeps for itself. The
// finished command goes into a ring, from which the one that the server acknowledged last can be
// fetched again.
bool IsInputTaken(const CPlayerState& player)
{
    return !(gm->pIsPaused() || player.IsCutScene() || cl_freecamera->IsSet() || g_video_started->IsSet() ||
             g_pFM->HasCurrentForm() || cl_show_ui_editor->IsSet() || IsDemoPlaying());
}

/// 1, -1, or 0 when both or neither of two opposed buttons are held.
float Axis(TFlags<EButton> buttons, EButton positive, EButton negative)
{
    return static_cast<float>(buttons.Has(positive) - buttons.Has(negative));
}

/// Turns the view by that much mouse movement. A narrower view turns more slowly.
void Turn(TInputState& input, float dx, float dy, float fov)
{
    // The field of view scales both axes against 90 degrees: at 45 the same movement of the mouse
    // turns the view half as far.
    const float sensitivity = cl_mouse_sensitivity->GetFloat();
    const float zoom = fov * (1.0f / 90);
    const float sign = cl_mouse_invert->IsSet() ? -1 : 1;
    const float yaw = cl_mouse_lr->GetFloat() * sensitivity * zoom * dx;
    const float pitch = sign * cl_mouse_ud->GetFloat() * sensitivity * zoom * dy;

    // The variable's integer form is the switch, so its default of 0.5 smooths nothing.
    if (!cl_mouse_smooth->IsSet())
    {
        input.m_fYaw += yaw;
        input.m_fPitch += pitch;
        return;
    }

    // A setting of 1 switches smoothing on and is held to 0.95. With the goal 10 degrees ahead,
    // the view then moves 0.5 degrees in this call and 0.475 in the next.
    const float lag = std::clamp(cl_mouse_smooth->GetFloat(), 0.0f, MaxSmoothing);
    input.m_fYawGoal += yaw;
    input.m_fPitchGoal += pitch;
    input.m_fYaw = input.m_fYawGoal * (1 - lag) + input.m_fYaw * lag;
    input.m_fPitch = input.m_fPitchGoal * (1 - lag) + input.m_fPitch * lag;
}

/// Where the limits cross, the upper one wins.
void Limit(float& angle, float& goal, float low, float high)
{
    // Not std::clamp, which is undefined when low exceeds high. Here low 30 and high 10 give 10.
    // The goal is limited as well, or smoothing would go on pulling the angle past the limit.
    angle = std::min(std::max(angle, low), high);
    goal = std::min(std::max(goal, low), high);
}

// The general pitch limit comes first and is left out while a camera is active; the limits of the
// player's move, if there are any, then narrow the result.
void LimitView(TInputState& input, const CPlayerState& player)
{
    if (!player.camera.active)
        Limit(input.m_fPitch, input.m_fPitchGoal, -TInputState::MaxPitch, TInputState::MaxPitch);

    if (const CPMoveState& move = player.move; move.viewLimited)
    {
        Limit(input.m_fYaw, input.m_fYawGoal, static_cast<float>(move.minYaw), static_cast<float>(move.maxYaw));
        Limit(input.m_fPitch, input.m_fPitchGoal, static_cast<float>(move.minPitch), static_cast<float>(move.maxPitch));
    }
}

void TakeLook(TInputState& input, const CPlayerState& player)
{
    auto dx = static_cast<float>(gm->pInput->GetMouseDeltaX());
    auto dy = static_cast<float>(gm->pInput->GetMouseDeltaY());
    // Tested before the rotate buttons are added, so only the mouse counts here. Buttons lower the
    // factor in TakeButtons.
    if (dx != 0 || dy != 0)
        input.m_nIdleFactor /= 2;

    const float frameTime = g_Timer->m_fFrameTime;
    // The mouse reports a distance already covered, while a held button stands for a speed and so
    // needs the frame time.
    dx += Axis(input.m_dwButtons, EButton::RotateRight, EButton::RotateLeft) * cl_rotatespeed_x->GetFloat() * frameTime;
    dy += Axis(input.m_dwButtons, EButton::RotateDown, EButton::RotateUp) * cl_rotatespeed_y->GetFloat() * frameTime;

    Turn(input, dx, dy, player.fov);
    LimitView(input, player);
}

void TakeButtons(TInputState& input, const CPlayerState& player)
{
    if (CL_UIActive())
        input.m_dwButtons = {};

    if (input.m_bRunToggled)
        input.m_dwButtons.Set(EButton::Run);
    // Comes after the toggle has set Run, so that exhaustion overrules it. The toggle goes too,
    // and running does not resume by itself when energy returns.
    if (!(player.stats.energy > 0))
    {
        input.m_bRunToggled = false;
        input.m_dwButtons.Clear(EButton::Run);
    }

    // A toggled run counts as a held button here, even with no key down.
    if (!input.m_dwButtons.IsEmpty())
        input.m_nIdleFactor /= 2;
}

void SetMoves(CClientInput& command, const CPlayerState& player)
{
    const TFlags<EButton> buttons = command.buttons;
    // Ducking or walking halves the level moves but not the upward one; doing both does not halve
    // them twice.
    const float pace = buttons.Has(EButton::Duck) || player.move.flags.Has(EMoveFlag::Walking) ? 0.5f : 1;
    command.forwardMove = Axis(buttons, EButton::Forward, EButton::Backward) * cl_forwardmove->GetFloat() * pace;
    command.sideMove = Axis(buttons, EButton::Right, EButton::Left) * cl_sidemove->GetFloat() * pace;
    command.upMove = buttons.Has(EButton::Jump) ? cl_upmove->GetFloat() : 0;
}

/// Keeps from the server what is not meant for the player's body.
void Divert(CClientInput& command, const CPlayerState& player)
{
    if (player.move.viewType == EViewType::Intermission)
    {
        command.pitch = command.yaw = 0;
        command.buttons = (command.buttons & EButton::Attack1) | EButton::PlayerList;
    }
    else if (IsMapShown())
    {
        // The map must see the whole command before the next statement resets everything but the
        // number, the upward move and the frame time.
        CMapView::ms_pMap->ProcessInput(&command);
        command = {.number = command.number, .upMove = command.upMove, .frameTime = command.frameTime};
    }
}

/// A demo holds no commands, so the moves that sway the view and the weapon are made of the recorded motion.
void SetRecordedMoves(CClientInput& command, const XVec3& motion, const XVec3& forward)
{
    const XVec3 step = motion.WithY(0);
    const XVec3 ahead = forward.WithY(0);
    // The share of the step along the view, negative when going backwards. A step of 3 ahead and 4
    // aside has the length 5, and the next line finds the 4 again as the root of 25 - 9, without
    // its direction. The floor of 0 keeps a rounding error from reaching the root as a negative
    // number.
    command.forwardMove = SafeDivide(Dot(step, ahead), ahead.Length());
    command.sideMove = std::sqrt(std::max(step.LengthSquared() - Square(command.forwardMove), 0.0f));
}

} // namespace

CClientInput* CClEntManager::GetUserInput(CClientInput* input)
{
    m_Input.m_nIdleFactor = 4;
    if (IsInputTaken(m_PlayerState))
    {
        TakeLook(m_Input, m_PlayerState);
        TakeButtons(m_Input, m_PlayerState);
    }
    else
    {
        m_Input.m_dwButtons = {};
    }

    // The counter is left at the number of the next command.
    const int number = m_Input.m_nInputSequence++;
    CClientInput& command = *input;
    command = {.buttons = m_Input.m_dwButtons,
               .number = static_cast<uint32_t>(number),
               .pitch = m_Input.m_fPitch,
               .yaw = m_Input.m_fYaw,
               .frameTime = g_Timer->m_fFrameTime};
    SetMoves(command, m_PlayerState);
    Divert(command, m_PlayerState);
    // Comes after Divert, so that in a demo the recorded motion has the last word on the forward
    // and side moves.
    if (IsDemoPlaying())
        SetRecordedMoves(command, m_PlayerState.move.origin - m_PrevPlayerState.move.origin, m_View.m_vForward);

    m_Input.Slot(IsDemoPlaying() ? TInputState::DemoSlot : number) = command;

    const int acked = m_Input.m_nAckedInput;
    // Null when nothing is acknowledged or the slot has been reused: command 100 overwrites slot
    // 36, so at that moment 37 can still be returned and 36 cannot.
    return acked != TInputState::NoInput && number - acked < TInputState::RingSize ? &m_Input.Slot(acked) : nullptr;
}
