// The scroll bar's range from its owner, the thumb's length and place, and the frame's step.

#include "Tulle/Controls/ScrollBar.h"

#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/Controls/ScrolledControl.h"
#include "shared/system/Numeric.h"

#include <utility>

namespace
{

/// The owner's whole scrollable content, from the border's inner corner, header band included.
constexpr TClientRectFlags Content{EClientRect::FromInnerBorder, EClientRect::ClientChildKeepsArea,
                                   EClientRect::WithHeader};
/// What the owner shows of it: inside the border and below the header, no child and no bar taken off.
constexpr TClientRectFlags Visible = ClientRect::Client | EClientRect::ScrollbarsArea;

TRect2D ClientRectOf(CBaseControl& control, TClientRectFlags flags)
{
    TRect2D rect;
    control.GetWindowClientRect(rect, flags);
    return rect;
}

/// The edges of a rectangle along the bar.
struct TSpan
{
    int start;
    int length;
};

TSpan Along(const TRect2D& rect, TScrollBarKind kind)
{
    return kind == TScrollBarKind::Vert ? TSpan{rect.top, rect.Height()} : TSpan{rect.left, rect.Width()};
}

} // namespace

void CScrollBar::UpdateScrollBarPosSize()
{
    if (!scroller)
        return;
    const TRect2D track = ClientRectOf(*this, {});
    const bool fixedLength = scroller->scroll_size != 0;
    int64_t length = scroller->scroll_size;

    CScrolledControl* scrolled = owner;
    if (scrolled && !fixedLength && kind != TScrollBarKind::Other)
    {
        const TSpan content = Along(ClientRectOf(*scrolled, Content), kind);
        const TSpan visible = Along(ClientRectOf(*scrolled, Visible), kind);
        if (content.length != 0)
            length = MulDiv(Along(track, kind).length, visible.length, content.length);
        min = content.start;
        max = Saturated<int>(int64_t{content.length} - visible.length + content.start);
    }
    if (scrolled && !fixedLength && min > max)
        std::swap(min, max);
    if (!fixedLength && length < MinButtonSize())
        length = MinButtonSize();
    if (kind == TScrollBarKind::Other)
        return;

    const bool vertical = kind == TScrollBarKind::Vert;
    if (scrolled)
        value = vertical ? scrolled->top_left.y : scrolled->top_left.x;
    const TSpan span = Along(track, kind);
    const int64_t range = int64_t{max} - min;
    const int offset = range == 0 ? 0 : Saturated<int>(MulDiv(span.length - length, int64_t{value} - min, range));
    const int thumbLength = Saturated<int>(length);
    scroller->SetWindowSize(vertical ? TPoint2D{track.Width(), thumbLength} : TPoint2D{thumbLength, track.Height()});
    if (scroller)
        scroller->SetWindowPosition(vertical ? TPoint2D{track.left, Saturated<int>(int64_t{track.top} + offset)}
                                             : TPoint2D{Saturated<int>(int64_t{track.left} + offset), track.top});
}

void CScrollBar::Think()
{
    if (!state_flags.Has(EControlState::Hidden))
    {
        const TControlWatch self(this);
        UpdateScrollBarPosSize();
        if (!self.Lost())
            StepHeldArrow();
        if (self.Lost())
            return;
    }
    CBaseControl::Think();
}
