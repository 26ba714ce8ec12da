#pragma once

// Measures of a control's area that the coordinates, painting, layout and hit codes share.

#include "Tulle/Controls/BaseControl.h"

/// A control in either state is not painted, takes no part in its parent's layout and is hit by nothing.
constexpr TControlStateFlags NotShown{EControlState::Hidden, EControlState::Minimized};

/// Where a control's client area begins in its own coordinates: inside the border and below the header band.
inline TPoint2D ClientOrigin(const CBaseControl& control)
{
    TPoint2D origin;
    if (control.draw_flags.Has(EControlDraw::Border))
        origin += control.border_size;
    if (control.draw_flags.Has(EControlDraw::Header))
        origin.y += control.header_height;
    return origin;
}

/// The control's whole area, border and header included, in its own coordinates.
inline TRect2D WholeArea(const CBaseControl& control)
{
    return TRect2D::At({}, control.size);
}

/// The screen position of the control's origin, which it keeps in `m_ScreenOffset` too.
inline TPoint2D ScreenOrigin(CBaseControl& control)
{
    TPoint2D origin;
    control.ClientToScreen(origin);
    return origin;
}

/// A visible part that is empty one way only is still painted, clipped.
inline bool ShowsAnything(const TRect2D& shown)
{
    return shown.Width() > 0 || shown.Height() > 0;
}
