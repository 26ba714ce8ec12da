#pragma once

// What the forms, dialogs and their caption parts say in the same words.

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/DeskTop/DeskTop.h"

#include <initializer_list>

/// How a caption part's picture is placed: over the part's whole face.
constexpr TStdAlign FillingAlign{.horz = TAlign::Client, .vert = TAlign::Client};

/// What the form editor may not do to a caption part.
constexpr TControlDesignFlags MoveAndSize{EControlDesign::MoveX, EControlDesign::MoveY, EControlDesign::SizeX,
                                          EControlDesign::SizeY};

/// Neither hidden nor minimized; false for null.
inline bool IsShown(const CBaseControl* control)
{
    return control && !control->state_flags.Has(NotShown);
}

/// Hides or shows each control given; null ones are passed over.
inline void SetHidden(std::initializer_list<CBaseControl*> controls, bool hidden = true)
{
    for (CBaseControl* control : controls)
    {
        if (control)
            control->state_flags.Set(EControlState::Hidden, hidden);
    }
}

/// The desk top above the control, or else the one desk top; null when there is none.
inline CDeskTop* DeskTopOf(const CBaseControl& control)
{
    CDeskTop* deskTop = control.GetDeskTop(true);
    return deskTop ? deskTop : g_pDeskTop;
}

/// Where a control of `size` stands in the middle of the desk top, each half truncated toward zero.
inline TPoint2D CentredOn(const CBaseControl& deskTop, TPoint2D size)
{
    return {(deskTop.size.x - size.x) / 2, (deskTop.size.y - size.y) / 2};
}
