#pragma once

#include "Tulle/Controls/ScrollBar.h"

/// A slider: the scroll bar without its arrows, drawn as a groove with evenly spaced ticks under a small thumb.
class CTrackBar : public CScrollBar
{
    REFLECTED_CLASS(CTrackBar, CScrollBar);

    /// The base control's, then the thumb alone, and horizontal; -1 when the thumb cannot be made.
    int InitInstance() override;
    /// The groove and the ticks along the width, whatever the kind.
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;
    /// 8.
    [[nodiscard]] int MinButtonSize() const override { return 8; }
    /// The thumb's image and thickness; turning the other way swaps the bar's width and height.
    void SetKind(TScrollBarKind newKind) override;

    /// The number of intervals between ticks; -1 takes the square root of the range.
    int tracks_count = -1;
};
