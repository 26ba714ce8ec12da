#include "Tulle/Sys/Imports.h"
#include "tests/cl/Tulle/DesignModeTest.h"
#include "tests/support/DrawnText.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace
{

class DesignBand : public DesignModeTest
{
protected:
    void SetUp() override
    {
        DesignModeTest::SetUp();
        Open(R"(text t { x 100 y 100 width 50 height 20 }
                button b { x 300 y 100 width 50 height 20 }
                text hidden { x 100 y 300 width 50 height 20 visible false })");
    }

    /// A band dragged with Shift from one point to another, released with the keys that the engine holds then.
    void Band(TPoint2D from, TPoint2D to)
    {
        Press(from, LeftShift | Left);
        MoveTo(to, LeftShift | Left);
        Release(to, LeftShift | Left);
    }

    /// Whether this frame filled a rectangle whose top left corner is the point.
    bool FilledAt(TPoint2D corner) const
    {
        const std::vector<host::TSprite> fills = Sprites("white_blend");
        return std::ranges::any_of(fills, [&](const host::TSprite& fill) {
            return std::abs(fill.x - fill.width / 2 - static_cast<float>(corner.x)) < 1 &&
                   std::abs(fill.y - fill.height / 2 - static_cast<float>(corner.y)) < 1;
        });
    }

    /// The colour of the fill at the corner, or 0.
    uint32_t ColorAt(TPoint2D corner) const
    {
        for (const host::TSprite& fill : Sprites("white_blend"))
        {
            if (std::abs(fill.x - fill.width / 2 - static_cast<float>(corner.x)) < 1 &&
                std::abs(fill.y - fill.height / 2 - static_cast<float>(corner.y)) < 1)
                return fill.color;
        }
        return 0;
    }

    /// The colours of every fill at the corner, in the order drawn.
    std::vector<uint32_t> ColorsAt(TPoint2D corner) const
    {
        std::vector<uint32_t> colors;
        for (const host::TSprite& fill : Sprites("white_blend"))
        {
            if (std::abs(fill.x - fill.width / 2 - static_cast<float>(corner.x)) < 1 &&
                std::abs(fill.y - fill.height / 2 - static_cast<float>(corner.y)) < 1)
                colors.push_back(fill.color);
        }
        return colors;
    }

    /// What this frame wrote below the menu bar.
    TDrawnTexts Texts() const
    {
        TDrawnTexts texts = CTextReader("font/small").Read(engine.frame);
        std::erase_if(texts, [](const TDrawnText& text) { return text.y < MenuBarHeight; });
        return texts;
    }

    /// Runs frames until the next `Draw` comes when the tools' clock shows the time, which must lie ahead.
    void DrawAt(uint32_t milliseconds)
    {
        Frame(milliseconds - FrameMs - GetHostTime());
        Draw();
        ASSERT_EQ(GetHostTime(), milliseconds);
    }

    static constexpr int MenuBarHeight = 20;
};

} // namespace

TEST_F(DesignBand, SelectsWhatItTouchesWithItsEdgesInAnyOrder)
{
    struct TRow
    {
        TPoint2D from;
        TPoint2D to;
        bool selects;
    };
    for (const TRow row :
         {TRow{{40, 40}, {100, 100}, true}, TRow{{40, 40}, {99, 99}, false}, TRow{{160, 130}, {150, 120}, true}})
    {
        deskTop->m_SelectedControls.Clear();
        Band(row.from, row.to);
        EXPECT_EQ(Selected() == std::vector<std::string>{"t"}, row.selects) << row.to.x;
        EXPECT_EQ(deskTop->m_SelRect, TRect2D(-1, -1, -1, -1));
    }
}

TEST_F(DesignBand, LeavesOutHiddenControlsUnlessTheRightShiftIsHeld)
{
    Band({90, 90}, {160, 330});
    EXPECT_EQ(Selected(), std::vector<std::string>{"t"});
    Hold({EKey::RightShift});
    Band({90, 90}, {160, 330});
    EXPECT_EQ(Selected(), (std::vector<std::string>{"hidden", "t"})) << "topmost first";
}

TEST_F(DesignBand, WithCtrlTogglesWhatItTouchesAndWithoutReplacesTheSelection)
{
    Band({290, 90}, {360, 130});
    EXPECT_EQ(Selected(), std::vector<std::string>{"b"});

    Hold({EKey::LeftControl});
    Band({90, 90}, {360, 130});
    EXPECT_EQ(Selected(), std::vector<std::string>{"t"});
    Band({500, 400}, {520, 420});
    EXPECT_EQ(Selected(), std::vector<std::string>{"t"}) << "touching nothing";
    EXPECT_EQ(deskTop->m_SelRect, TRect2D(-1, -1, -1, -1));

    engine.input.Release(EKey::LeftControl);
    Band({500, 400}, {520, 420});
    EXPECT_TRUE(Selected().empty());
}

TEST_F(DesignBand, PassesOverCompanionsSoThatACopyHoldsEachControlOnce)
{
    Form().Clear();
    ASSERT_EQ(Form().ReadFromString(R"(form { key_pair slot { x 200 y 200 } })"), 0);
    Control("slot_button").SetInt("x", 290);
    Control("slot_button").SetInt("y", 200);
    Band({190, 190}, {330, 230});
    EXPECT_EQ(Selected(), std::vector<std::string>{"slot"});
    Hold({EKey::LeftControl});
    Band({190, 190}, {330, 230});
    EXPECT_TRUE(Selected().empty());
}

TEST_F(DesignBand, ABandThatDoesNotMoveSelectsTheHoveredControl)
{
    OpenInspector();
    deskTop->m_Mouse.mouse_pos = {110, 110};
    Draw();
    EXPECT_EQ(deskTop->m_pHoverControl, &Control("t"));
    ClickAt({110, 110}, LeftShift | Left);
    EXPECT_EQ(Selected(), std::vector<std::string>{"t"});

    deskTop->m_Mouse.mouse_pos = {500, 200};
    Draw();
    EXPECT_EQ(deskTop->m_pHoverControl, nullptr);
    ClickAt({500, 200}, LeftShift | Left);
    EXPECT_EQ(Selected(), std::vector<std::string>{"t"});
}

TEST_F(DesignBand, IsDrawnWithAListOfWhatItTouches)
{
    Press({90, 90}, LeftShift | Left);
    MoveTo({360, 130}, LeftShift | Left);
    Draw();
    EXPECT_TRUE(FilledAt({90, 90})) << "the band";
    EXPECT_TRUE(FilledAt({100, 100}) && FilledAt({300, 100})) << "what it touches";
    EXPECT_FALSE(FilledAt({100, 300}));

    const TDrawnTexts texts = Texts();
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], (TDrawnText{"(90:90)-(360:130)", 90, 90, texts[0].color}));
    EXPECT_EQ(texts[1].text, "????? 2 ?????????") << "the count, in letters that the font lacks";
    EXPECT_EQ(texts[2].text, "button b");
    EXPECT_EQ(texts[3].text, "text t");
    Release({360, 130}, LeftShift | Left);

    Press({500, 400}, LeftShift | Left);
    MoveTo({520, 420}, LeftShift | Left);
    Draw();
    const TDrawnTexts none = Texts();
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[0].text, "(500:400)-(520:420)");
    EXPECT_EQ(none[1].text, "??? ?????????") << "no controls";
    Release({520, 420}, LeftShift | Left);
}

TEST_F(DesignBand, ReadsItsCornersOutScaledAsFormUnitsBackToPixels)
{
    engine.draw2D.SetScreenSize(800, 600); // 0.8 units a pixel on both axes
    Press({80, 80}, LeftShift | Left);
    MoveTo({160, 160}, LeftShift | Left);
    Draw();
    const TDrawnTexts texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], (TDrawnText{"(100:100)-(200:200)", 80, 80, texts[0].color})) << "80 and 160 times 1.25";
    EXPECT_EQ(texts[2].text, "text t") << "the band reaches 64 to 128 units, t begins at 100";
    Release({160, 160}, LeftShift | Left);
    EXPECT_EQ(Selected(), std::vector<std::string>{"t"});
}

TEST_F(DesignBand, FramesTheSelectionInAPulseAndTheHoveredControlOnlyOnRequest)
{
    deskTop->m_SelectedControls.AddItem(&Control("b"));
    OpenInspector();
    deskTop->m_Mouse.mouse_pos = {110, 110};

    DrawAt(512);
    EXPECT_EQ(ColorAt({300, 100}), 0xFF000000u) << "blue is at the bottom of its pulse";
    EXPECT_FALSE(FilledAt({100, 100})) << "no highlight by default";

    Command("cl_disable_vkl_ui_highlight 1");
    DrawAt(1024 + 254);
    EXPECT_EQ(ColorAt({300, 100}), 0xFF0000FDu) << "255 x 127 / 128";
    EXPECT_TRUE(FilledAt({100, 100}));
}

TEST_F(DesignBand, FramesTheSelectionWithDesignModeOffAndTheInspectorClosed)
{
    deskTop->m_SelectedControls.AddItem(&Control("b"));
    CInspectorProbe& inspector = OpenInspector();
    g_dwDeskTopStateFlags.Set(EDeskTopState::DesignMode);
    Draw();
    EXPECT_TRUE(FilledAt({300, 100}));

    // The selection belongs to the editing switch, not to design mode or to the inspector: it stays framed.
    g_dwDeskTopStateFlags.Clear(EDeskTopState::DesignMode);
    inspector.state_flags.Set(EControlState::Hidden);
    Draw();
    EXPECT_TRUE(FilledAt({300, 100}));
    EXPECT_EQ(Selected(), std::vector<std::string>{"b"});
}

TEST_F(DesignBand, PulsesRedGreenAndBlueEachAtItsOwnPace)
{
    OpenInspector();
    Command("cl_disable_vkl_ui_highlight 1");
    deskTop->m_Mouse.mouse_pos = {110, 110}; // over t, framed in white
    struct TRow
    {
        uint32_t milliseconds;
        uint32_t color;
    };
    // Red climbs for 1,024 ms out of 2,048, green for 512 out of 1,024, blue for 256 out of 512; red and green are
    // scaled by 127 steps, blue by 128.
    for (const TRow row : {TRow{1016, 0xFFFF0205u}, TRow{2040, 0xFF000205u}, TRow{3072, 0xFFFF0000u}})
    {
        DrawAt(row.milliseconds);
        const std::vector<uint32_t> colors = ColorsAt({100, 100}); // and the band-like frame's own
        EXPECT_NE(std::ranges::find(colors, row.color), colors.end())
            << row.milliseconds << ": " << testing::PrintToString(colors);
    }
}

TEST_F(DesignBand, TellsTheInspectorWhatItSelectedAlsoWhenItTouchedNothing)
{
    CInspectorProbe& inspector = OpenInspector();
    const auto selections = [&] {
        std::vector<std::string> told;
        std::ranges::copy_if(inspector.told, std::back_inserter(told),
                             [](const std::string& line) { return line.starts_with("select"); });
        return told;
    };
    Band({90, 90}, {360, 130});
    EXPECT_EQ(selections(), std::vector<std::string>{"select 2"});
    Hold({EKey::LeftControl});
    Band({500, 400}, {520, 420});
    EXPECT_EQ(selections(), (std::vector<std::string>{"select 2", "select 2"}));
}

TEST_F(DesignBand, LabelsTheFramesWithTheirPlacesWhenTheInspectorAsks)
{
    Control("t").SetInt("x", 10);
    Control("t").SetInt("y", 10);
    Control("t").SetInt("width", 100);
    Control("t").SetInt("height", 30);
    Control("b").SetInt("x", 200);
    Control("b").SetInt("y", 150);
    Control("b").SetInt("width", 100);
    Control("b").SetInt("height", 30);
    deskTop->m_SelectedControls.AddItem(&Control("t"));
    deskTop->m_SelectedControls.AddItem(&Control("b"));
    CInspectorProbe& inspector = OpenInspector();
    Draw();
    EXPECT_TRUE(Texts().empty());

    inspector.posSize->check_box_state = TCheckBoxState::Checked;
    Draw();
    const TDrawnTexts texts = CTextReader("font/small").Read(engine.frame); // the menu bar's too
    const auto has = [&](const TDrawnText& label) { return std::ranges::find(texts, label.text, &TDrawnText::text); };
    const auto first = has({"Pos (10:10),Size (100:30)"});
    const auto second = has({"Pos (200:150),Size (100:30)"});
    ASSERT_NE(first, texts.end());
    ASSERT_NE(second, texts.end());
    EXPECT_EQ(TPoint2D(first->x, first->y), TPoint2D(10, 10));
    EXPECT_EQ(TPoint2D(second->x, second->y), TPoint2D(180, 130));
}
