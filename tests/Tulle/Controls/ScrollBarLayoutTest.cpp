#include "Tulle/Controls/Panel.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "tests/Tulle/Controls/MouseTest.h"

#include <limits>

namespace
{

using ScrollBarLayout = MouseTest;

TEST_F(ScrollBarLayout, AnOwnedBarShowsTheShareOfTheContentInView)
{
    // 196 of 392 pixels are in view: the vertical bar is 180 long, its track 148 and its thumb half of that.
    auto* panel = Make<CPanel>();
    panel->size = {200, 200};
    auto* content = Make<CBaseControl>(panel, "CBaseControl");
    content->size = {100, 392};
    Frames(40);
    CScrollBar* bar = panel->vert_sb;
    ASSERT_EQ(bar->size, TPoint2D(16, 180));
    EXPECT_EQ(std::tuple(bar->min, bar->max, bar->value), std::tuple(0, 196, 0));
    EXPECT_EQ(bar->scroller->size, TPoint2D(16, 74));
    EXPECT_EQ(bar->scroller->pos, TPoint2D(0, 16));

    panel->top_left.y = 98;
    Frames();
    EXPECT_EQ(bar->value, 98);
    EXPECT_EQ(bar->scroller->pos, TPoint2D(0, 16 + 37));

    // Content of 1000 would leave a thumb of 29: it is kept at 32.
    content->SetWindowSize({content->size.x, 1000});
    Frames();
    EXPECT_EQ(bar->max, 804);
    EXPECT_EQ(bar->scroller->size.y, 32);

    // A thumb of a fixed length keeps it, and the range stays what it was.
    bar->scroller->scroll_size = 50;
    bar->max = 500;
    Frames();
    EXPECT_EQ(bar->scroller->size.y, 50);
    EXPECT_EQ(bar->max, 500);
}

TEST_F(ScrollBarLayout, TheRangeEndsWhereTheLastOfTheContentComesIntoView)
{
    // With both bars, 180 by 130 of the 196 by 146 inside the border are in view.
    auto* panel = Make<CPanel>();
    panel->size = {200, 150};
    auto* content = Make<CBaseControl>(panel, "CBaseControl");
    content->SetWindowSize({400, 400});
    Frames(40);
    CScrollBar* vertical = panel->vert_sb;
    CScrollBar* horizontal = panel->horz_sb;
    EXPECT_EQ(std::pair(vertical->min, vertical->max), std::pair(0, 400 - 130));
    EXPECT_EQ(std::pair(horizontal->min, horizontal->max), std::pair(0, 400 - 180));
    // Tracks of 98 and 148 between the arrows: a thumb of 31 grows to 32, one of 66 stays.
    EXPECT_EQ(vertical->scroller->size, TPoint2D(16, 32));
    EXPECT_EQ(horizontal->scroller->size, TPoint2D(66, 16));

    // Content above and left of the origin lowers the least value.
    content->SetWindowPosition({-30, -20});
    Frames();
    EXPECT_EQ(std::pair(vertical->min, vertical->max), std::pair(-20, -20 + 400 - 130));
    EXPECT_EQ(std::pair(horizontal->min, horizontal->max), std::pair(-30, -30 + 400 - 180));

    // Below a header of 18 the view is 128 high: content 5 taller scrolls by 5, the header band no part of it.
    auto* titled = Make<CScrolledControl>();
    titled->size = {200, 150};
    Make<CBaseControl>(titled, "CBaseControl")->size = {100, 133};
    Frames(40);
    ASSERT_FALSE(titled->vert_sb->state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(std::pair(titled->vert_sb->min, titled->vert_sb->max), std::pair(0, 5));
}

TEST_F(ScrollBarLayout, TheThumbIsPlacedWithoutOverflowOverAnyRange)
{
    constexpr int Lowest = std::numeric_limits<int>::min();
    constexpr int Highest = std::numeric_limits<int>::max();
    struct TCase
    {
        int min;
        int max;
        int value;
        int at;
    };
    // The thumb has 136 pixels to go from 16.
    for (const TCase& row :
         {TCase{0, 1 << 30, 1 << 30, 152}, TCase{0, 1 << 30, 1 << 29, 84}, TCase{Lowest, Highest, Lowest, 16},
          TCase{Lowest, Highest, Highest, 152}, TCase{5, 5, 5, 16}, TCase{Highest, Lowest, Highest, 16}})
    {
        SCOPED_TRACE(Va("%d to %d at %d", row.min, row.max, row.value));
        auto* bar = Make<CScrollBar>();
        bar->min = row.min;
        bar->max = row.max;
        bar->value = row.value;
        Frames();
        EXPECT_EQ(bar->scroller->pos, TPoint2D(row.at, 0));
        EXPECT_EQ(bar->scroller->size, TPoint2D(32, 16));
    }
}

} // namespace
