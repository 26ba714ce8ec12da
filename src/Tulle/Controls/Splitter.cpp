#include "Tulle/Controls/Splitter.h"

#include "Tulle/EventSystem/Events.h"
#include "Tulle/PropSystem/Reflection.h"

#include <optional>

namespace
{

constexpr int Thickness = 5;
/// Blue, and clear.
constexpr TColor32 SplitterColor = 0x000000FF;

/// Against the top or bottom edge: a bar across, dragged up and down.
bool LiesAcross(TAlign align)
{
    return align == TAlign::Top || align == TAlign::Bottom;
}

bool LiesAlong(TAlign align)
{
    return align == TAlign::Left || align == TAlign::Right;
}

/// The sibling's size once its inner edge has moved by `delta`; nothing for an alignment without an edge.
std::optional<TPoint2D> DraggedSize(TAlign align, TPoint2D size, const TPoint2D& delta)
{
    switch (align)
    {
    case TAlign::Bottom:
        return TPoint2D{size.x, size.y - delta.y};
    case TAlign::Right:
        return TPoint2D{size.x - delta.x, size.y};
    case TAlign::Top:
        return TPoint2D{size.x, size.y + delta.y};
    case TAlign::Left:
        return TPoint2D{size.x + delta.x, size.y};
    default:
        return std::nullopt;
    }
}

} // namespace

void CSplitter::Register()
{
    RegisterClass<CSplitter>(Palette::Additional, ClassFlag::Control);
}

CSplitter::CSplitter()
{
    draw_flags.Clear(EControlDraw::Header);
    align = TAlign::Bottom;
}

THandlerResult CSplitter::ThisControlMouseMove(CMouseEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseMove(event);
    if (!self.Lost() && event && m_MouseDownPoint.x != -1)
        HandleMove(event->coords - m_MouseDownPoint);
    return THandlerResult::Handled;
}

/// The thickness is stored without the size notifications; a splitter whose long side is not the longer keeps its
/// size and pointer.
void CSplitter::Think()
{
    const TControlWatch self(this);
    CBaseControl::Think();
    if (self.Lost())
        return;
    window_color = SplitterColor;
    if (state_flags.Has(EControlState::Hidden))
        return;

    if (LiesAcross(align) && size.x > size.y)
    {
        SizeByHand({size.x, Thickness});
        SetMousePointer(TMousePointerID::HorzSplit);
    }
    else if (LiesAlong(align) && size.y > size.x)
    {
        SizeByHand({Thickness, size.y});
        SetMousePointer(TMousePointerID::VertSplit);
    }
}

void CSplitter::HandleMove(const TPoint2D& delta)
{
    if (!parent)
        return;
    CBaseControl* sibling = parent->FindNextAlignedWindow(this, align);
    if (!sibling || sibling == this)
        return;
    if (const std::optional<TPoint2D> size = DraggedSize(align, sibling->size, delta))
        sibling->SetWindowSize(*size);
}
