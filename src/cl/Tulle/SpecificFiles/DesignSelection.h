#pragma once

// The records of design mode's selection on the game's menu forms.

#include "Tulle/PropSystem/Geometry.h"
#include "shared/templates/AdvList.h"

class CControl;

/// A selected control's "x", "y", "width" and "height" when the record was last filled, in form units: what a drag
/// computes from.
struct TSetPosSizeStruct
{
    TPoint2D pos;
    TPoint2D size;
    CControl* control = nullptr;
};

/// The controls under one point, cycled through by repeated middle clicks at it.
struct CSelectorToggle
{
    TPointerList<CControl> m_Candidates; ///< In the form's order.
    TPoint2D m_Point;                    ///< Desk-top point of the middle click that listed them.
    CControl* m_pCurrent = nullptr;      ///< Chosen by the last middle click.
};
