/*
 * Feeds presses, holds, drags, wheel turns and clicks to a scroll bar and checks the value and the
 * number of change reports that come of them. MakeBar sets the range, runs a frame that places the
 * thumb and connects the listener; the tests then act on the bar or on its parts less, more and
 * scroller. Time passes in frames of 20 ms, on which the repeat of a held arrow depends. The
 * default bar is 200 long with arrows of 16, which leaves a track of 168 and, for a thumb of 32, a
 * way of 136.
 */
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "tests/Tulle/Controls/MouseTest.h"

#include <functional>
#include <limits>

namespace
{

constexpr int Lowest = std::numeric_limits<int>::min();
constexpr int Highest = std::numeric_limits<int>::max();

/// A bar of its own at the screen's corner, 200 by 16, whose changes are counted.
class ScrollBarInput : public MouseTest
{
protected:
    // The range and value are written straight into the fields, which reports nothing, so a test
    // counts just the changes that its own input makes.
    CScrollBar* MakeBar(int max, int value = 0, int min = 0)
    {
        auto* bar = Make<CScrollBar>();
        bar->min = min;
        bar->max = max;
        bar->value = value;
        bar->Bind<EV_VALUE_CHANGED, &CReportListener::OnControl>(&listener);
        Frames();
        return bar;
    }

    /// Each change while an arrow is held, as (milliseconds held, value).
    std::vector<std::pair<int, int>> Hold(CScrollBar& bar, CBaseControl& arrow, int milliseconds)
    {
        // The arrow is still pressed when this returns, so the caller can see what the release
        // itself does and has to call Release. A frame adds one entry for each report it brought,
        // even when the value stayed the same.
        std::vector<std::pair<int, int>> steps;
        Press(arrow);
        for (int held = FrameMs; held <= milliseconds; held += FrameMs)
        {
            const size_t before = listener.told.size();
            Frames();
            for (size_t told = before; told < listener.told.size(); ++told)
                steps.emplace_back(held, bar.value);
        }
        return steps;
    }

    CReportListener listener;
};

TEST_F(ScrollBarInput, AHeldArrowWaitsThenStepsFurtherTheLongerItIsHeld)
{
    CScrollBar* bar = MakeBar(10000);
    // Nothing for 300 ms; the repeat starts in the first frame past it, at 320, and steps once more than 200 ms have
    // passed since: every 220 ms from 540 on, by 5, from 1500 ms by 10, from 2500 by 100, from 5000 by a tenth.
    const std::vector<std::pair<int, int>> expected = {
        {540, 5},     {760, 10},    {980, 15},    {1200, 20},   {1420, 25},   {1640, 35},    {1860, 45},   {2080, 55},
        {2300, 65},   {2520, 165},  {2740, 265},  {2960, 365},  {3180, 465},  {3400, 565},   {3620, 665},  {3840, 765},
        {4060, 865},  {4280, 965},  {4500, 1065}, {4720, 1165}, {4940, 1265}, {5160, 2265},  {5380, 3265}, {5600, 4265},
        {5820, 5265}, {6040, 6265}, {6260, 7265}, {6480, 8265}, {6700, 9265}, {6920, 10000}, {7140, 10000}};
    // The step at 6920 would reach 10265 and is cut to 10000. The one at 7140 changes nothing but
    // is still reported, which is why 10000 stands there twice.
    EXPECT_EQ(Hold(*bar, *bar->more, 7200), expected);
    Release();
    EXPECT_EQ(bar->value, 10000) << "a hold that has stepped ends without a step of its click";

    // The repeat has started and stays so after a release over the arrow: a hold that begins more than 200 ms after
    // the last step steps in its first frame.
    Frames(300);
    // The size of a step goes by the length of the new hold: 1 at 20, 240 and 460 ms, then 5 at
    // 680.
    EXPECT_EQ(Hold(*bar, *bar->less, 700),
              (std::vector<std::pair<int, int>>{{20, 9999}, {240, 9998}, {460, 9997}, {680, 9992}}));
    Release();

    // A release over the bar itself ends that.
    Send(*bar, EV_THIS_CONTROL_MOUSE_UP, {100, 8});
    // A hold that starts afresh takes its first step at 540 ms, so no step within 500 shows that
    // the wait has begun again.
    EXPECT_TRUE(Hold(*bar, *bar->less, 500).empty());
    Release();
}

TEST_F(ScrollBarInput, AHiddenBarGoesOnSteppingItsHeldArrowButPlacesNoThumb)
{
    CScrollBar* bar = MakeBar(255);
    Press(*bar->more);
    bar->SetVisible(false);
    // Of the 600 ms, the frame at 540 takes the one step of 5; the next would come at 760. The
    // thumb stays at 16 until the bar is visible and has had a frame, then goes to 16 + 136 * 5 /
    // 255 = 18.
    Frames(600);
    EXPECT_EQ(bar->value, 5);
    EXPECT_EQ(bar->scroller->pos, TPoint2D(16, 0));
    Release();
    bar->SetVisible(true);
    Frames();
    EXPECT_EQ(bar->scroller->pos, TPoint2D(16 + 136 * 5 / 255, 0));
}

TEST_F(ScrollBarInput, AShortClickOnAnArrowStepsOnceAndAHoldThatSteppedDoesNot)
{
    struct TCase
    {
        int held;
        int value;
    };
    // Until 540 ms no repeat has stepped, and the click takes the step of the hold's length.
    for (const TCase& row : {TCase{0, 1}, TCase{200, 1}, TCase{520, 5}, TCase{540, 5}})
    {
        SCOPED_TRACE(row.held);
        CScrollBar* bar = MakeBar(255);
        listener.told.clear();
        Hold(*bar, *bar->more, row.held);
        Release();
        EXPECT_EQ(bar->value, row.value);
        EXPECT_EQ(listener.told, std::vector<CBaseControl*>{bar});
        g_pGUIManager->DestroyControl(bar);
    }

    CScrollBar* bar = MakeBar(255, 10);
    Press(*bar->less);
    Release();
    EXPECT_EQ(bar->value, 9);
}

TEST_F(ScrollBarInput, AClickThatReachesTheBarPagesByItsRange)
{
    struct TCase
    {
        int max;
        int value;
        bool more;
        uint32_t buttons;
        int paged;
    };
    // The point is the same in each row and the arrow passed to Click gives the direction. A range
    // of 199 still pages by 50, one of 200 by 10. Pages are cut at the ends, as 140 to 150 shows.
    // A click that moves nothing, be it at the end already or with more than the left button, is
    // left unhandled.
    for (const TCase& row :
         {TCase{150, 100, false, Left, 50}, TCase{199, 100, false, Left, 50}, TCase{200, 100, false, Left, 90},
          TCase{50, 10, false, Left, 0}, TCase{150, 140, true, Left, 150}, TCase{50, 0, false, Left, 0},
          TCase{150, 100, false, Left | 2, 100}, TCase{150, 100, false, Left | 0x120, 100}})
    {
        SCOPED_TRACE(Va("range %d, value %d", row.max, row.value));
        CScrollBar* bar = MakeBar(row.max, row.value);
        listener.told.clear();
        CBaseControl* arrow = row.more ? static_cast<CBaseControl*>(bar->more) : bar->less;
        const bool moves = row.paged != row.value;
        EXPECT_EQ(Click(*bar, {100, 8}, row.buttons, arrow),
                  moves ? THandlerResult::Handled : THandlerResult::NotHandled);
        EXPECT_EQ(bar->value, row.paged);
        EXPECT_EQ(listener.told.size(), moves ? 1u : 0u);
        g_pGUIManager->DestroyControl(bar);
    }
}

TEST_F(ScrollBarInput, APressOnTheTrackSetsTheValueOfThatPlace)
{
    // The track runs from 16 to 184 between the arrows.
    CScrollBar* bar = MakeBar(255);
    // The whole track of 168 stands for the range, and fractions are dropped: at 100, 84 * 255 /
    // 168 = 127.5 gives 127. The last pixel, 183, gives 253 and not 255.
    for (const auto& [x, value] : {std::pair(100, 127), {30, 21}, {183, 253}})
    {
        Press(*bar, {x, 8});
        Release();
        EXPECT_EQ(bar->value, value) << x;
    }
    EXPECT_EQ(listener.told.size(), 3u);

    bar->SetKind(TScrollBarKind::Vert);
    Frames();
    Press(*bar, {8, 100});
    Release();
    EXPECT_EQ(bar->value, 127);
}

TEST_F(ScrollBarInput, DraggingTheThumbMovesTheValueAcrossTheRange)
{
    // The thumb is 32 long on a track of 168, so it has 136 pixels to go; it is taken 5 pixels from its left end.
    CScrollBar* bar = MakeBar(100);
    CScrollButton* thumb = bar->scroller;
    Press(*thumb, {21, 8});
    MoveTo({89, 8});
    EXPECT_EQ(bar->value, 50);
    // The frame moves the thumb under the pointer again. Moves are measured from where the thumb
    // stands, so each one that follows needs the thumb placed first.
    Frames();
    EXPECT_EQ(thumb->pos, TPoint2D(84, 0));
    MoveTo({89, 8});
    EXPECT_EQ(bar->value, 50) << "the pointer has not moved from the thumb's grip";
    for (const auto& [x, value] : {std::pair(157, 100), {300, 100}, {0, 0}})
    {
        MoveTo({x, 8});
        EXPECT_EQ(bar->value, value) << x;
        Frames();
    }
    Release();

    Send(*thumb, EV_THIS_CONTROL_MOUSE_MOVE, {100, 8});
    EXPECT_EQ(bar->value, 0) << "a thumb that is not held is not dragged";
    // The four are the moves to 89, 157, 300 and 0. The one to 300 counts though the value was 100
    // already; the second one to 89 does not.
    EXPECT_EQ(listener.told.size(), 4u) << "one report for each move that dragged";
}

TEST_F(ScrollBarInput, TheWheelUpMovesTowardsTheLeastValue)
{
    // A turn of 100 moves the value by 10, a tenth of the range, and not by 100.
    for (const auto& [turn, value] : {std::pair(1, 49), {-1, 51}, {100, 40}, {-100, 60}})
    {
        SCOPED_TRACE(turn);
        CScrollBar* bar = MakeBar(100, 50);
        Wheel(*bar, turn);
        EXPECT_EQ(bar->value, value);
        Wheel(*bar->less, turn);
        EXPECT_EQ(bar->value, 2 * value - 50) << "a turn over an arrow reaches the bar";
        g_pGUIManager->DestroyControl(bar);
    }
}

TEST_F(ScrollBarInput, NothingOverflowsOverTheWidestRange)
{
    CScrollBar* bar = MakeBar(Highest, 0, Lowest);
    EXPECT_EQ(bar->scroller->pos, TPoint2D(84, 0)) << "the middle of the range";
    bar->value = Highest;
    Frames();
    EXPECT_EQ(bar->scroller->pos, TPoint2D(152, 0));

    Press(*bar, {100, 8});
    Release();
    EXPECT_EQ(bar->value, 0);
    Frames();
    // The thumb stands at 84 after the frame, so 89 takes it 5 pixels in, and 68 more bring it to
    // its last place at 152.
    Press(*bar->scroller, {89, 8});
    MoveTo({157, 8});
    EXPECT_EQ(bar->value, Highest);
    Release();

    // Each call starts from a value close to an end, where an unchecked addition would wrap round
    // to the other end of int.
    const auto after = [&](int from, const std::function<void()>& act) {
        bar->value = from;
        act();
        return bar->value;
    };
    EXPECT_EQ(after(Highest, [&] { Wheel(*bar, -1); }), Highest);
    EXPECT_EQ(after(Lowest + 1, [&] { Wheel(*bar, 1); }), Lowest);
    EXPECT_EQ(after(Highest - 5, [&] { Click(*bar, {100, 8}, Left, bar->more); }), Highest);
    EXPECT_EQ(after(Lowest + 5, [&] { Click(*bar, {100, 8}, Left, bar->less); }), Lowest);

    // Held past 5 seconds, an arrow steps by a tenth of the range.
    bar->value = 0;
    Press(*bar->more);
    // The first think finds the arrow held past 300 ms and starts the repeat; the second, 220 ms
    // later, takes the step. The range is 4294967295, which does not fit an int, and its tenth is
    // cut to 429496729.
    Step(5200);
    bar->MegaThink();
    Step(220);
    bar->MegaThink();
    EXPECT_EQ(bar->value, 429496729);
    Release();
}

TEST_F(ScrollBarInput, AHandlerMayDestroyTheBarThatReportsToIt)
{
    const std::vector<std::pair<const char*, std::function<void(CScrollBar&)>>> actions = {
        {"click on an arrow", [&](CScrollBar& bar) { Press(*bar.more), Release(); }},
        {"held arrow", [&](CScrollBar& bar) { Press(*bar.more), Frames(600); }},
        {"press on the track",
         [&](CScrollBar& bar) {
             Press(bar, {100, 8});
         }},
        {"page",
         [&](CScrollBar& bar) {
             Click(bar, {100, 8}, Left, bar.more);
         }},
        {"drag",
         [&](CScrollBar& bar) {
             Press(*bar.scroller, {21, 8}), MoveTo({80, 8});
         }},
        {"wheel", [&](CScrollBar& bar) { Wheel(bar, -1); }},
    };
    for (const auto& [name, act] : actions)
    {
        SCOPED_TRACE(name);
        CScrollBar* bar = MakeBar(100);
        listener.doomed = bar;
        // The watch has to be set while the bar still lives. Afterwards it is the one thing that
        // may be asked, as the pointer is no longer valid.
        const TControlWatch watch(bar);
        act(*bar);
        EXPECT_TRUE(watch.Lost());
        Release();
    }
}

} // namespace
