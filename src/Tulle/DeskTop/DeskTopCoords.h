#pragma once

#include "Tulle/DeskTop/DeskTop.h"

/// A point in desk top coordinates, in the control's own.
inline TPoint2D PointIn(CDeskTop& deskTop, CBaseControl& control, TPoint2D point)
{
    deskTop.ClientToScreen(point);
    control.ScreenToClient(point);
    return point;
}
