/*
 * Builds panels through the control fixture, draws them into a recorded frame and checks what
 * appears there. The first test pins the defaults and the registration, the second scrolls a long
 * panel with the mouse. TallPanel gives its rows colours that encode their numbers, so ShownRows
 * can read back from the sprites which rows are in view and where they were cut off.
 */
#include "Tulle/Controls/Panel.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "tests/Tulle/Controls/MouseTest.h"
#include "tests/support/DrawnText.h"

#include <algorithm>

namespace
{

using Panel = MouseTest;

TEST_F(Panel, APanelHasNoHeaderAndShowsItsCaptionAsItsContent)
{
    auto* panel = Make<CPanel>();
    EXPECT_EQ(panel->size, TPoint2D(200, 40));
    EXPECT_EQ(panel->draw_flags.ToBits(), 0x11Du);
    EXPECT_EQ(panel->abilities.ToBits(), 0x4001D00u);
    ASSERT_NE(panel->vert_sb, nullptr) << "the scrolled control's parts";

    const CClassInfo* info = g_pTypesList->FindClassInfo("CPanel");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CScrolledControl");
    EXPECT_STREQ(info->m_pCategory, "Standart");
    EXPECT_TRUE(OwnProperties("CPanel").empty());
    EXPECT_TRUE(info->m_HandlersInfo.empty());

    panel->caption.text = "Caption";
    panel->text.text = "Text";
    Draw(*panel);
    const TDrawnTexts shown = CTextReader("font/small").Read(engine.frame);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Caption");
}

/// 200 rows of 20 pixels, each filled with a colour of its own, in a panel at (20, 20) that shows 296 by 296 pixels.
class TallPanel : public Panel
{
protected:
    void SetUp() override
    {
        Panel::SetUp();
        panel = Make<CPanel>();
        panel->pos = {20, 20};
        panel->size = {200, 300};
        panel->m_ScrollStep = {1, RowHeight};
        for (int row = 0; row < RowCount; ++row)
        {
            auto* line = Make<CBaseControl>(panel, "CBaseControl");
            line->pos = {0, row * RowHeight};
            line->size = {180, RowHeight};
            // The flags are replaced rather than added to, which leaves the coloured fill as the
            // row's way to show up in the frame.
            line->draw_flags = EControlDraw::WindowContent;
            line->window_color = ColorOf(row);
        }
    }

    static TColor32 ColorOf(int row) { return 0xFF000000u | static_cast<uint32_t>(row + 1); }

    /// The rows that the frame shows, top to bottom, with their places on the screen.
    std::vector<std::pair<int, TRect2D>> ShownRows() const
    {
        std::vector<std::pair<int, TRect2D>> rows;
        for (const host::TSprite& sprite : Sprites("white_blend"))
        {
            const int row = static_cast<int>(sprite.color & 0xFFFFFF) - 1;
            // The upper bound matters: an opaque white fill, 0xFFFFFFFF, decodes to row 16777214
            // and would pass the colour comparison.
            if (sprite.color == ColorOf(row) && row < RowCount)
                rows.emplace_back(row, PlaceOf(sprite, 0));
        }
        // Sorted by place, so the expectations do not depend on the order in which the rows were
        // painted.
        std::ranges::sort(rows, {}, [](const auto& row) { return row.second.top; });
        return rows;
    }

    static constexpr int RowCount = 200;
    static constexpr int RowHeight = 20;
    CPanel* panel = nullptr;
};

TEST_F(TallPanel, DraggingTheThumbAndHoldingAnArrowScrollTheRows)
{
    Frames();
    Draw(*panel);
    CScrollBar* bar = panel->vert_sb;
    ASSERT_FALSE(bar->state_flags.Has(EControlState::Hidden));
    EXPECT_TRUE(panel->horz_sb->state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(std::pair(bar->min, bar->max), std::pair(0, 3704)) << "4000 of content, 296 in view";
    EXPECT_EQ(ShownRows().front(), std::pair(0, TRect2D(22, 22, 202, 42)));

    // The thumb is 32 long on a track of 248, at the top; half the way down is half the range.
    Press(*bar->scroller, {210, 54});
    // The thumb can travel 248 - 32 = 216 pixels, so 108 is half of it and gives 3704 / 2 = 1852.
    MoveTo({210, 54 + 108});
    Release();
    EXPECT_EQ(panel->top_left, TPoint2D(0, 1852));
    Draw(*panel);
    std::vector<std::pair<int, TRect2D>> rows = ShownRows();
    ASSERT_GE(rows.size(), 15u);
    // 1852 / 20 is 92.6: row 92 has 12 of its 20 pixels above the view, and the 8 that are left
    // lie at 22 to 30.
    EXPECT_EQ(rows[0], std::pair(92, TRect2D(22, 22, 202, 30)));
    EXPECT_EQ(rows[1], std::pair(93, TRect2D(22, 30, 202, 50)));
    EXPECT_EQ(rows.back().second.bottom, 318);
    EXPECT_EQ(Places("im_scroll_scroller_vert"), (std::vector<TRect2D>{{204, 148, 216, 176}}));

    // Held for a second, the down arrow steps a row at 540, 760 and 980 ms.
    Press(*bar->more);
    Frames(1000);
    Release();
    // Three steps of 20 on top of 1852; 1912 / 20 is 95.6, so row 95 is the first in view.
    EXPECT_EQ(panel->top_left, TPoint2D(0, 1912));
    Draw(*panel);
    EXPECT_EQ(ShownRows().front().first, 95);
}

} // namespace
