// The scroll bar's range from its owner, the thumb's length and place, and the frame's step.

#include "Tulle/Controls/ScrollBar.h"

#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/Controls/ScrolledControl.h"
#include "shared/system/Numeric.h"

#include <utility>

namespace
{

// The range is the owner's content past what it shows, both in the coordinates that its children are placed in.
/// The whole scrollable content: the client area below the header, widened to the children, no bar taken off.
constexpr TClientRectFlags Content{EClientRect::FromInnerBorder, EClientRect::ClientChildKeepsArea,
                                   EClientRect::ScrollbarsArea};
/// What the owner shows of it: inside the border and below the header, less the bars that are shown.
constexpr TClientRectFlags Visible = ClientRect::Client;

TRect2D ClientRectOf(CBaseControl& control, TClientRectFlags flags)
{
    TRect2D rect;
    control.GetWindowClientRect(rect, flags);
    return rect;
}

/// A rectangle's extent along the bar.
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
    CScrollButton* thumb = scroller;
    if (!thumb)
        return;
    const TRect2D track = ClientRectOf(*this, {});
    const TSpan trackSpan = Along(track, kind);
    const bool fixedLength = thumb->scroll_size != 0;
    int64_t length = thumb->scroll_size;

    CScrolledControl* scrolled = owner;
    if (scrolled && !fixedLength)
    {
        if (kind != TScrollBarKind::Other)
        {
            const TSpan content = Along(ClientRectOf(*scrolled, Content), kind);
            const TSpan visible = Along(ClientRectOf(*scrolled, Visible), kind);
            if (content.length != 0)
                length = MulDiv(trackSpan.length, visible.length, content.length);
            min = content.start;
            max = Saturated<int>(int64_t{content.length} - visible.length + content.start);
        }
        if (min > max)
            std::swap(min, max);
    }
    if (!fixedLength && length < MinButtonSize())
        length = MinButtonSize();
    if (kind == TScrollBarKind::Other)
        return;

    const bool vertical = kind == TScrollBarKind::Vert;
    if (scrolled)
        value = vertical ? scrolled->top_left.y : scrolled->top_left.x;
    const int64_t range = int64_t{max} - min;
    const int64_t offset = range == 0 ? 0 : MulDiv(trackSpan.length - length, int64_t{value} - min, range);
    const int thumbLength = Saturated<int>(length);
    const int thumbAt = Saturated<int>(trackSpan.start + offset);

    thumb->SetWindowSize(vertical ? TPoint2D{track.Width(), thumbLength} : TPoint2D{thumbLength, track.Height()});
    // The thumb is a part: it is gone with a bar that went meanwhile.
    if (scroller)
        scroller->SetWindowPosition(vertical ? TPoint2D{track.left, thumbAt} : TPoint2D{thumbAt, track.top});
}

void CScrollBar::Think()
{
    const TControlWatch self(this);
    if (!state_flags.Has(EControlState::Hidden))
        UpdateScrollBarPosSize();
    if (!self.Lost())
        StepHeldArrow();
    if (!self.Lost())
        CBaseControl::Think();
}
