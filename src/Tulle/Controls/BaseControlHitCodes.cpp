// Hit codes, the pointer shapes they choose, and drags by them.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"

#include <array>

namespace
{

/// How far the sizing zones reach outside and into the control.
constexpr int SizingMargin = 3;
/// How far the top-left, top-right and bottom-left corners reach along the vertical edges.
constexpr int CornerLength = 9;

/// Which alignments leave a control free to be dragged by a code.
enum class EDragAlignments
{
    Any,
    UnalignedOnly,
    FacingFreeArea, ///< Unaligned, centred, or aligned so that the dragged edge faces the free area.
};

struct TDragRule
{
    THitCode code;
    TControlAbilities needsAnyOf;
    EDragAlignments alignments;
    TAlign facingFrom; ///< The alignment whose free side is the dragged edge.
    TMousePointerID shape;
};

using enum EControlAbility;
using enum EDragAlignments;
using enum THitCode;

constexpr std::array DragRules = {
    TDragRule{Caption, {HorMove, VertMove}, Any, TAlign::None, TMousePointerID::Move},
    TDragRule{TopLeft, {HorMove, VertMove, HorzSize, VertSize}, UnalignedOnly, TAlign::None, TMousePointerID::TlBrSize},
    TDragRule{Top, {VertMove, VertSize}, FacingFreeArea, TAlign::Bottom, TMousePointerID::VertSize},
    TDragRule{TopRight, {VertMove, HorzSize, VertSize}, UnalignedOnly, TAlign::None, TMousePointerID::TrBlSize},
    TDragRule{Right, {HorzSize}, FacingFreeArea, TAlign::Left, TMousePointerID::HorSize},
    TDragRule{BottomRight, {HorzSize, VertSize}, UnalignedOnly, TAlign::None, TMousePointerID::TlBrSize},
    TDragRule{Bottom, {VertSize}, FacingFreeArea, TAlign::Top, TMousePointerID::VertSize},
    TDragRule{BottomLeft, {HorMove, HorzSize, VertSize}, UnalignedOnly, TAlign::None, TMousePointerID::TrBlSize},
    TDragRule{Left, {HorMove, HorzSize}, FacingFreeArea, TAlign::Right, TMousePointerID::HorSize},
};

const TDragRule* FindDragRule(THitCode code)
{
    for (const TDragRule& rule : DragRules)
    {
        if (rule.code == code)
            return &rule;
    }
    return nullptr;
}

bool AllowsAlignment(const TDragRule& rule, TAlign align)
{
    switch (rule.alignments)
    {
    case Any:
        return true;
    case UnalignedOnly:
        return align == TAlign::None;
    case FacingFreeArea:
        return align == TAlign::None || align == rule.facingFrom || align >= TAlign::Center;
    }
    return false;
}

/// The code of the sizing zone or the caption under `p`, or nothing; the zones are tested in this order.
THitCode FindZone(const CBaseControl& control, const TPoint2D& p, int margin, int corner)
{
    const int width = control.size.x;
    const int height = control.size.y;
    const bool header = control.draw_flags.Has(EControlDraw::Header);
    if (!g_dwDeskTopStateFlags.Has(EDeskTopState::DesignMode) && !control.draw_flags.Has(EControlDraw::Border))
        return header && p.y < control.header_height ? Caption : Outside;

    if (p.x < margin && p.y < corner)
        return TopLeft;
    if (p.x < margin && p.y > height - corner)
        return BottomLeft;
    if (p.x > width - margin && p.y < corner)
        return TopRight;
    if (p.x > width - margin && p.y > height - margin) // Only as long as the margin.
        return BottomRight;
    if (p.x < margin)
        return Left;
    if (p.y < margin)
        return Top;
    if (p.x > width - margin)
        return Right;
    if (p.y > height - margin)
        return Bottom;
    if (header && p.y < control.header_height + control.border_size)
        return Caption;
    return Outside;
}

} // namespace

THitCode CBaseControl::HitTest(TPoint2D& point, THitTestFlags flags)
{
    const TRect2D whole = WholeArea(*this);
    if (flags.Has(EHitTest::InsideOnly))
        return whole.PointIn(point) ? Inside : Outside;

    const bool zones = !flags.Has(EHitTest::NoSizingZones);
    const int margin = zones ? SizingMargin : 0;
    if (TRect2D(whole).Expand(margin).PointIn(point))
    {
        if (const THitCode zone = FindZone(*this, point, margin, zones ? CornerLength : 0); zone != Outside)
            return zone;
    }
    return whole.PointIn(point) ? Inside : Outside;
}

THitCode CBaseControl::HitTest(TPoint2D point, CBaseControl* control, THitTestFlags flags)
{
    if (!control || control->state_flags.Has(NotShown))
        return Outside;
    ClientToScreen(point);
    control->ScreenToClient(point);
    return control->HitTest(point, flags);
}

void CBaseControl::SetMousePointer(THitCode code)
{
    CMousePointerEx* pointer = g_pRendererWrapper ? g_pRendererWrapper->GetMousePointer() : nullptr;
    if (!pointer)
        return;
    const TDragRule* rule = FindDragRule(code);
    const TMousePointerID shape = code == Inside ? TMousePointerID::Move
                                  : rule         ? rule->shape
                                                 : TMousePointerID::DefArrow;
    pointer->SetCursorID(shape, false);
}

THitCode CBaseControl::ValidateAction(THitCode code) const
{
    if (align == TAlign::Client)
        return Outside;
    const TDragRule* rule = FindDragRule(code);
    if (!rule)
        return code;
    return abilities.Has(rule->needsAnyOf) && AllowsAlignment(*rule, align) ? code : Outside;
}

THitCode CBaseControl::ValidateDesignModeAction(THitCode code) const
{
    if (align == TAlign::Client)
        return Outside;
    if (!IsDragCode(code))
        return code;
    const TControlDesignFlags needed = code == Caption
                                           ? TControlDesignFlags{EControlDesign::MoveX, EControlDesign::MoveY}
                                           : TControlDesignFlags{EControlDesign::SizeX, EControlDesign::SizeY};
    return design_mode_flags.Has(needed) ? code : Outside;
}

void CBaseControl::SizeMoveControl(THitCode code, const TPoint2D& delta, const TPoint2D* startPos,
                                   const TPoint2D* startSize)
{
    TPoint2D newPos = startPos ? *startPos : pos;
    TPoint2D newSize = startSize ? *startSize : size;
    const auto moveLeftEdge = [&] {
        newPos.x += delta.x;
        newSize.x -= delta.x;
    };
    const auto moveTopEdge = [&] {
        newPos.y += delta.y;
        newSize.y -= delta.y;
    };

    switch (code)
    {
    case Caption:
        newPos += delta;
        break;
    case TopLeft:
        moveLeftEdge();
        moveTopEdge();
        break;
    case Top:
        moveTopEdge();
        break;
    case TopRight:
        newSize.x += delta.x;
        moveTopEdge();
        break;
    case Right:
        newSize.x += delta.x;
        break;
    case BottomRight:
        newSize += delta;
        break;
    case Bottom:
        newSize.y += delta.y;
        break;
    case BottomLeft:
        newSize.y += delta.y;
        moveLeftEdge();
        break;
    case Left:
        moveLeftEdge();
        break;
    default:
        break;
    }

    // The place is not corrected for a limited size: a top or left edge dragged past a limit pushes the control on.
    CheckSizeLimits(newSize);
    const TControlWatch self(this);
    if (newPos != pos)
        SetWindowPosition(newPos);
    if (!self.Lost() && newSize != size)
        SetWindowSize(newSize);
}
