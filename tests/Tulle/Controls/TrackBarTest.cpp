/*
 * Makes a track bar, drives it as a drawing pass, a form writer or the mouse would, and checks
 * what comes of it. Drawing is judged by its sprites: Lines hands back the groove first and the
 * ticks after it, in the bar's own coordinates, and the tests compare them with rectangles worked
 * out by hand. Where a test changes the bar and then looks at the thumb's place or size, it runs
 * Frames in between so that the layout can catch up.
 */
#include "Tulle/Controls/TrackBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "tests/Tulle/Controls/MouseTest.h"

#include <algorithm>

namespace
{

class TrackBars : public MouseTest
{
protected:
    /// At (100, 50) on the screen.
    CTrackBar* MakeBar()
    {
        auto* bar = Make<CTrackBar>();
        bar->pos = {100, 50};
        return bar;
    }

    /// The fills of a drawing of the bar, in the bar's own coordinates, the groove's and the ticks' colour only.
    std::vector<TRect2D> Lines(CTrackBar& bar)
    {
        // Draws afresh on every call, so a test may change the bar's fields and call again to see
        // the new ticks.
        Draw(bar);
        std::vector<TRect2D> lines;
        for (const host::TSprite& sprite : Sprites("white_blend"))
        {
            // Sprites of another colour are dropped. Taking the bar's position off the screen
            // place makes the expected numbers independent of where the bar stands.
            if (sprite.color == 0x7FC0C0C0)
                lines.push_back(PlaceOf(sprite, 0).MoveBack(bar.pos));
        }
        return lines;
    }

    /// The ticks, 2 by 4 from y `top`, at the given x.
    static std::vector<TRect2D> Ticks(std::initializer_list<int> xs, int top)
    {
        std::vector<TRect2D> ticks;
        for (const int x : xs)
            ticks.push_back(TRect2D::At({x, top}, {2, 4}));
        return ticks;
    }
};

TEST_F(TrackBars, ANewBarHasAThumbOnlyAndDrawsAGrooveWithSixteenTicks)
{
    CTrackBar* bar = MakeBar();
    EXPECT_EQ(bar->tracks_count, -1);
    EXPECT_EQ(OwnProperties("CTrackBar"), std::vector<std::string>{"tracks_count int"});
    EXPECT_EQ(bar->less.Get(), nullptr);
    EXPECT_EQ(bar->more.Get(), nullptr);
    ASSERT_NE(bar->scroller.Get(), nullptr);
    EXPECT_EQ(bar->GetChilds()->Count(), 1);

    const std::vector<TRect2D> lines = Lines(*bar);
    // Has to stop the test on failure, because the checks below read element 0 and step past it.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], TRect2D(4, 4, 196, 6)) << "the groove, 4 above the middle";
    std::vector<int> xs;
    // The groove runs from 4 to 196 and a tick is 2 wide, so left edges spread over 192 - 2 = 190.
    // The first tick stands at 4, the second at 4 + 190 / 15 = 16 in whole numbers, and the last
    // at 194, ending flush with the groove.
    for (int i = 0; i <= 15; ++i)
        xs.push_back(4 + 190 * i / 15);
    std::vector<TRect2D> ticks;
    for (const int x : xs)
        ticks.push_back(TRect2D::At({x, 8}, {2, 4}));
    EXPECT_EQ(std::vector(lines.begin() + 1, lines.end()), ticks);

    const CScrollButton& thumb = *bar->scroller;
    EXPECT_EQ(thumb.size, TPoint2D(8, 16));
    EXPECT_EQ(thumb.im_default->file_name, "textures/GUI/track_bar_tracker_h");
    EXPECT_EQ(thumb.im_default->align.horz, TAlign::Center);
    EXPECT_FALSE(thumb.draw_flags.Has({EControlDraw::Border, EControlDraw::DoFillAlpha}));
    // The mask leaves the alpha byte out of the comparison.
    EXPECT_EQ(thumb.window_color & 0xFFFFFF, 0x909090u);
}

TEST_F(TrackBars, TheTicksFollowTheCountOrTheRange)
{
    struct
    {
        // A count of n asks for n intervals and so n + 1 ticks: 4 gives 4, 51, 99, 146 and 194.
        // Zero gives none. At -1 the range decides: 0 to 4 gives two intervals, while an empty
        // range (7 to 7) or a reversed one (10 to 5) gives no ticks.
        int count, min, max;
        std::vector<TRect2D> ticks;
    } const cases[] = {
        {4, 0, 255, Ticks({4, 4 + 190 / 4, 4 + 190 / 2, 4 + 190 * 3 / 4, 194}, 8)},
        {0, 0, 255, {}},
        {-1, 7, 7, {}},
        {-1, 10, 5, {}},
        {-1, 0, 4, Ticks({4, 99, 194}, 8)},
    };
    CTrackBar* bar = MakeBar();
    for (const auto& [count, min, max, ticks] : cases)
    {
        bar->tracks_count = count;
        bar->min = min;
        bar->max = max;
        bar->value = min;
        const std::vector<TRect2D> lines = Lines(*bar);
        // The groove is drawn even when there are no ticks, and begin() + 1 below needs that first
        // element.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(std::vector(lines.begin() + 1, lines.end()), ticks) << count << " " << min << " " << max;
    }
}

TEST_F(TrackBars, AFormFileKeepsTheTickCountOnlyWhenItIsGiven)
{
    CTrackBar* bar = MakeBar();
    // A new interpreter for each call keeps one writing out of the next; the bar is captured by
    // reference, so the text shows its present count.
    const auto written = [&] {
        CBaseInterpriter out;
        TWriteInfoStruct info;
        EXPECT_EQ(bar->WriteState(out, info), 0);
        return std::string(out.GetText());
    };
    // The initial -1 leaves no line at all in the text.
    EXPECT_EQ(written().find("tracks_count"), std::string::npos);
    bar->tracks_count = 4;
    EXPECT_NE(written().find("\ttracks_count 4\r\n"), std::string::npos) << written();
}

TEST_F(TrackBars, TurningSwapsTheSidesAndTheTrackerOnce)
{
    CTrackBar* bar = MakeBar();
    // The bar starts 200 by 16, lying down, so the first turn swaps the sides; asking for the same
    // kind again must not swap them back.
    bar->SetKind(TScrollBarKind::Vert);
    EXPECT_EQ(bar->size, TPoint2D(16, 200));
    EXPECT_EQ(bar->scroller->im_default->file_name, "textures/GUI/track_bar_tracker_v");
    bar->SetKind(TScrollBarKind::Vert);
    EXPECT_EQ(bar->size, TPoint2D(16, 200));
    Frames();
    EXPECT_EQ(bar->scroller->size, TPoint2D(16, 8));

    // Leaving for Other keeps the sides. The swap hangs on a change between Horz and Vert and not
    // on the bar's shape, so the way back to Horz leaves an upright 16 by 200, and the next turn
    // to Vert makes that 200 by 16.
    bar->SetKind(TScrollBarKind::Other);
    EXPECT_EQ(bar->kind, TScrollBarKind::Other);
    EXPECT_EQ(bar->size, TPoint2D(16, 200));
    bar->SetKind(TScrollBarKind::Horz);
    EXPECT_EQ(bar->size, TPoint2D(16, 200)) << "from no kind nothing is swapped";
    EXPECT_EQ(bar->scroller->im_default->file_name, "textures/GUI/track_bar_tracker_h");
    bar->SetKind(TScrollBarKind::Vert);
    EXPECT_EQ(bar->size, TPoint2D(200, 16));
}

TEST_F(TrackBars, DraggingTheThumbMovesTheValueWithinTheRangeAndTellsOfIt)
{
    CTrackBar* bar = MakeBar();
    // The thumb is 8 wide in a bar of 200, which leaves 192 pixels of travel; a range of 192 makes
    // one pixel one step.
    bar->max = 192;
    CListener listener;
    bar->Bind<EV_VALUE_CHANGED, &CListener::OnControl>(&listener);
    Frames();
    CScrollButton& thumb = *bar->scroller;
    EXPECT_EQ(thumb.pos, TPoint2D(0, 0));

    // The bar is at (100, 50) and the thumb at its left end, so this presses the thumb's centre,
    // (4, 8) within the bar. The moves after it are measured from there.
    Press(thumb, {104, 58});
    MoveTo({104 + 96, 58});
    EXPECT_EQ(bar->value, 96) << "192 steps over 192 pixels";
    // Far beyond the bar's right end, so the value has to stop at max.
    MoveTo({104 + 500, 58});
    EXPECT_EQ(bar->value, 192);
    Release();
    EXPECT_FALSE(listener.told.empty());
    // The handlers are given the bar, not the thumb that was dragged.
    EXPECT_TRUE(std::ranges::all_of(listener.told, [&](CBaseControl* told) { return told == bar; }));
    Frames();
    EXPECT_EQ(thumb.pos, TPoint2D(192, 0));
}

} // namespace
