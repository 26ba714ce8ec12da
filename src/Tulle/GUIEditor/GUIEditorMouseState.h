#pragma once

#include "Tulle/Controls/HitCodes.h"
#include "Tulle/PropSystem/Geometry.h"
#include "Tulle/PropSystem/WeakRef.h"

#include <cstdint>

class CBaseControl;

/// What a press on the design surface has started.
enum class EDragAction : int32_t
{
    None = 0,
    Move = 3,
    Size = 4,
};

/// The form editor's mouse: the drag under way, the rubber band, and where the design pop-up opened. Points are in the
/// main form's client coordinates, which are the desk top's.
struct TGUIEditorMouseState
{
    TPoint2D mouse_down_point; ///< Of the press that started the drag.
    EDragAction drag_action = EDragAction::None;
    THitCode drag_hit = THitCode::Outside;    ///< The edges that a size drag moves.
    TWeakRef<CBaseControl> lifted_root;       ///< Set while an Alt-drag holds the dragged controls on the main form.
    TRect2D rubber_band;                      ///< Its two corners as dragged: the press and the pointer.
    TWeakRef<CBaseControl> rubber_band_start; ///< Under the press that started the band; never taken by it.
    bool rubber_band_dragged = false;
    TPoint2D popup_point;                ///< Where the right button was released for the design pop-up.
    TWeakRef<CBaseControl> popup_target; ///< Under the pop-up point: what the pop-up's commands act on.
};
