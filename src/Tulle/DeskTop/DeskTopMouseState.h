#pragma once

#include "Tulle/Controls/HitCodes.h"
#include "Tulle/PropSystem/Geometry.h"
#include "Tulle/PropSystem/WeakRef.h"
#include "shared/templates/AdvList.h"

#include <cstdint>

class CBaseControl;

/// A click held back while a double click may still follow.
struct TPendingClick
{
    /// While its control, buttons and time are all set.
    [[nodiscard]] bool Exists() const { return control && buttons != 0 && time != 0; }
    void Forget()
    {
        time = 0;
        buttons = 0;
        released = false;
        control = nullptr;
    }

    uint32_t time = 0; ///< Of the press, in milliseconds of the host timer.
    uint32_t buttons = 0;
    bool released = false; ///< Let go over its control: the click is made, and only a double click may still change it.
    TPoint2D point;        ///< In the control's coordinates.
    TWeakRef<CBaseControl> control;
};

/// The desk top's mouse: where it is, what it pressed, moves or sizes, what it is over, and the click it holds back.
struct TDeskTopMouseState
{
    TPoint2D mouse_pos; ///< In desk top coordinates; the host writes it before it passes mouse input.
    // The desk top itself leaves these two to whatever passes it the host's input: a derived desk top, or the tools
    // that stand in for one.
    uint32_t last_key = 0;                         ///< The last key passed on.
    uint32_t prev_shift_state = 0;                 ///< The buttons and keys held in the previous frame.
    THitCode size_move_action = THitCode::Outside; ///< What the press on `size_move_control` drags, if anything.
    TWeakRef<CBaseControl> size_move_control;
    TPendingClick pending_click;
    TWeakRef<CBaseControl> pressed_control; ///< Gets every mouse event until the release.
    /// The control that the latest press gave the keys to, and the one that had them before it.
    TWeakRef<CBaseControl> keys_taken_by_press;
    TWeakRef<CBaseControl> keys_before_press;
    /// Sent mouse enter by `CheeckEnterLevel`; only destruction removes one.
    TPointerList<CBaseControl> entered_controls;
    TWeakRef<CBaseControl> mouse_over_control; ///< The last sent mouse enter.
    TPoint2D move_anchor;                      ///< The previous point of a running move or size.
    uint32_t last_mouse_time = 0; ///< Of the last move or release, or of construction; the hint's delay counts from it.
};
