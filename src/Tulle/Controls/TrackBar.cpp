#include "Tulle/Controls/TrackBar.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"

#include <cmath>

namespace
{

constexpr TColor32 GrooveColor = 0x7FC0C0C0;
constexpr int LineWidth = 2;
/// The groove and the ticks keep this far from the ends.
constexpr int Inset = 4;
constexpr int TickLength = 4;
/// Across the bar.
constexpr int ThumbThickness = 10;

/// The intervals between ticks: the square root of the range unless they are given; none below 1.
int TickIntervals(const CTrackBar& bar)
{
    if (bar.tracks_count != -1)
        return bar.tracks_count;
    const int64_t range = int64_t{bar.max} - bar.min;
    return range > 0 ? static_cast<int>(std::sqrt(static_cast<double>(range))) : 0;
}

void DrawGroove(CRendererWrapper& wrapper, int width, int middle)
{
    wrapper.MoveTo({Inset, middle - Inset});
    wrapper.LineTo({width - Inset, middle - Inset}, GrooveColor, LineWidth);
}

/// The first at the left inset, the last `Inset + 2` from the right.
void DrawTicks(CRendererWrapper& wrapper, int intervals, int width, int middle)
{
    const float span = static_cast<float>(width - 10);
    for (int i = 0; i <= intervals; ++i)
    {
        const int x = Inset + static_cast<int>(span * static_cast<float>(i) / static_cast<float>(intervals));
        wrapper.MoveTo({x, middle});
        wrapper.LineTo({x, middle + TickLength}, GrooveColor, LineWidth);
    }
}

/// The thumb's picture and thickness for the orientation; a bar that lay the other way swaps its width and height.
void LieAlong(CTrackBar& bar, bool vertical)
{
    if (CScrollButton* thumb = bar.scroller)
    {
        if (thumb->im_default)
            thumb->im_default->LoadFromFile(vertical ? "textures/GUI/track_bar_tracker_v"
                                                     : "textures/GUI/track_bar_tracker_h");
        thumb->SizeByHand(vertical ? TPoint2D{thumb->size.x, ThumbThickness} : TPoint2D{ThumbThickness, thumb->size.y});
    }
    if (bar.kind == (vertical ? TScrollBarKind::Horz : TScrollBarKind::Vert))
        bar.SetWindowSize({bar.size.y, bar.size.x});
}

} // namespace

void CTrackBar::Register()
{
    RegisterClass<CTrackBar>(Palette::Additional, ClassFlag::Control).Property<&Self::tracks_count>("tracks_count");
}

int CTrackBar::InitInstance()
{
    if (const int result = CBaseControl::InitInstance())
        return result;
    CScrollButton* thumb = CreateThumb();
    scroller = thumb;
    if (!thumb)
        return -1;
    thumb->draw_flags.Clear({EControlDraw::Border, EControlDraw::DoFillAlpha});
    SetKind(TScrollBarKind::Horz);
    return 0;
}

void CTrackBar::SetKind(TScrollBarKind newKind)
{
    if (newKind == kind)
        return;
    if (newKind == TScrollBarKind::Horz || newKind == TScrollBarKind::Vert)
        LieAlong(*this, newKind == TScrollBarKind::Vert);
    kind = newKind;
}

void CTrackBar::DrawWindowContext(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    const std::optional<TRect2D> client = BeginContent(*this, clip, wrapper, EContentOrigin::Client);
    if (!client)
        return;
    FillContent(*this, *wrapper, *client);
    DrawContentText(*this, *wrapper, *client);

    const int width = client->Width();
    const int middle = client->Height() / 2;
    DrawGroove(*wrapper, width, middle);
    if (const int intervals = TickIntervals(*this); intervals > 0)
        DrawTicks(*wrapper, intervals, width, middle);
    if (state_flags.Has(EControlState::Selected))
        wrapper->InvertRect(*client);
}
