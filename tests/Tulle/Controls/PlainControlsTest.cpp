/*
 * Checks three controls that differ from the base control mainly in their defaults. A table
 * compares the registration and the starting state of the classes, then separate tests run a think
 * pass or a drawing and look at the result: the label's width, the status bar's place, the hint
 * window's sprites. Expected text widths are measured with the same wrapper that draws, so they
 * follow the font instead of being fixed numbers.
 */
#include "Tulle/Controls/HintWindow.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/StatusBar.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/Controls/MouseTest.h"

namespace
{

/// The label, the status bar and the hint window: the base control with defaults of their own.
class PlainControls : public MouseTest
{
protected:
    /// Without border or header, so that its client area is all of it.
    CBaseControl* MakePanel(TPoint2D size)
    {
        CBaseControl* panel = Make();
        panel->size = size;
        panel->draw_flags.Clear({EControlDraw::Border, EControlDraw::Header});
        return panel;
    }

    static int WidthOf(const char* text) { return Wrapper().GetTextSize(nullptr, text).x; }
};

TEST_F(PlainControls, EachStartsAsItsClassSaysAndRegistersNothingOfItsOwn)
{
    struct TRow
    {
        const char* name;
        const char* page;
        TPoint2D size;
        uint32_t drawFlags;
        uint32_t abilities;
        uint32_t state;
        TAlign align;
    };
    for (const TRow& row : {TRow{"CLabel", "Standart", {60, 14}, 0x1C, 0x4000100, 0x200, TAlign::None},
                            TRow{"CStatusBar", "Additional", {0, 20}, 0x10D, 0x4000000, 0, TAlign::Bottom},
                            TRow{"CHintWindow", nullptr, {100, 22}, 0x810D, 0x4000000, 0, TAlign::None}})
    {
        SCOPED_TRACE(row.name);
        const CClassInfo* info = g_pTypesList->FindClassInfo(row.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetParent()->GetName(), "CBaseControl");
        // A null page stands for a class without a category, which has to be compared as a pointer
        // and not as a string.
        if (row.page)
            EXPECT_STREQ(info->m_pCategory, row.page);
        else
            EXPECT_EQ(info->m_pCategory, nullptr);
        EXPECT_TRUE(info->GetOwnProperties().empty());
        EXPECT_TRUE(info->m_HandlersInfo.empty());

        // Created by name, so the defaults checked below are those of the registered class and not
        // of a C++ type named here.
        CBaseControl* control = CreateChild<CBaseControl>(nullptr, row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->size, row.size);
        EXPECT_EQ(control->draw_flags.ToBits(), row.drawFlags);
        EXPECT_EQ(control->abilities.ToBits(), row.abilities);
        EXPECT_EQ(control->state_flags.ToBits(), row.state);
        EXPECT_EQ(control->align, row.align);
        g_pGUIManager->DestroyControl(control);
    }

    const auto* hint = Make<CHintWindow>();
    EXPECT_EQ(hint->border_size, 1);
    EXPECT_EQ(hint->window_color, 0xFF404040u);
    EXPECT_EQ(hint->text.align.horz, TAlign::Center);
}

TEST_F(PlainControls, ALabelFitsItsWidthToItsCaptionEachFrame)
{
    auto* label = Make<CLabel>();
    label->MegaThink();
    EXPECT_EQ(label->size, TPoint2D(20, 14)) << "an empty caption";

    label->caption.text = "Distance to the target";
    // An empty label is 20 wide, not 0 + 10. A text wider than 10 makes the sum exceed that 20, so
    // the next check really measures the caption.
    ASSERT_GT(WidthOf("Distance to the target"), 10);
    label->MegaThink();
    EXPECT_EQ(label->size, TPoint2D(WidthOf("Distance to the target") + 10, 14));

    // The long caption stays set, so a label that still measured it would fail the check below.
    label->draw_flags.Clear(EControlDraw::SwapCaptionAndText);
    label->text.text = "Range";
    label->MegaThink();
    EXPECT_EQ(label->size.x, WidthOf("Range") + 10) << "the text is what it shows then";
}

TEST_F(PlainControls, ALabelKeepsItsSizeWhileItDoesNotSizeItselfOrIsNotShown)
{
    auto* label = Make<CLabel>();
    label->caption.text = "Speed";
    label->state_flags.Clear(EControlState::AutoSize);
    label->MegaThink();
    EXPECT_EQ(label->size, TPoint2D(60, 14));

    // AutoSize is back on here, so being hidden is the one thing that holds the size; the first
    // think after it is shown catches up.
    label->state_flags.Set({EControlState::AutoSize, EControlState::Hidden});
    label->MegaThink();
    EXPECT_EQ(label->size, TPoint2D(60, 14));
    label->state_flags.Clear(EControlState::Hidden);
    label->MegaThink();
    EXPECT_EQ(label->size.x, WidthOf("Speed") + 10);
}

TEST_F(PlainControls, AStatusBarTakesTheBottomEdgeOfItsParent)
{
    CBaseControl* panel = MakePanel({300, 200});
    auto* bar = Make<CStatusBar>(panel);
    panel->MegaThink();
    // 200 - 20 = 180, and the starting width of 0 is stretched to the parent's 300.
    EXPECT_EQ(bar->pos, TPoint2D(0, 180));
    EXPECT_EQ(bar->size, TPoint2D(300, 20));
}

TEST_F(PlainControls, TheHintWindowIsLeftOutOfItsParentsPaintingAndPaintsItselfOpaque)
{
    CBaseControl* panel = MakePanel({300, 200});
    auto* hint = Make<CHintWindow>(panel);
    hint->text.text = "Reloads";
    Draw(*panel);
    EXPECT_TRUE(Sprites("font").empty());

    Draw(*hint);
    const std::vector<host::TSprite> fills = Sprites("white_blend");
    ASSERT_EQ(fills.size(), 5u) << "one ring of four edges, and the fill";
    EXPECT_EQ(PlaceOf(fills[4], 0), TRect2D(1, 1, 99, 21));
    // The border of 1 on both sides leaves 100 - 2 = 98 pixels, in which the text is centred.
    EXPECT_EQ(TextCorner().x, 1 + (98 - WidthOf("Reloads")) / 2);
}

} // namespace
