/*
 * Checks where the controls of a form put their sprites and how the form looks up its controls,
 * properties and fonts. A test opens a form from text, draws a frame and compares the centres and
 * sizes of the sprites in layout units. The expected numbers rest on glyphs 10 wide and 16 high.
 */
#include "tests/cl/ui/controls/MenuTest.h"

namespace
{

using TRectangles = std::vector<std::array<float, 4>>;

class FormDrawingTest : public MenuTest
{
protected:
    /// The centres and sizes of this frame's sprites.
    TRectangles Drawn(std::string_view texture) const
    {
        TRectangles drawn;
        for (const host::TSprite& sprite : Sprites(texture))
            drawn.push_back({sprite.x, sprite.y, sprite.width, sprite.height});
        return drawn;
    }
};

TEST_F(FormDrawingTest, ABoxHasEdgesOfScreenPixelsThatReachRightAndDown)
{
    engine.draw2D.SetScreenSize(1280, 960);
    Open("box b { x 100 y 50 x2 300 y2 250 width 1 height 4 image \"edge\" }");
    Draw();
    // The screen has two pixels to a unit, so a width of 1 gives upright edges 0.5 thick and a
    // height of 4 gives level edges 2 thick. Each begins at its coordinate and grows right or
    // down: the top edge from 50 to 52 has its centre at 51.
    EXPECT_EQ(Drawn("edge"),
              (TRectangles{{200, 51, 200, 2}, {100.25, 150, 0.5, 200}, {200, 251, 200, 2}, {300.25, 150, 0.5, 200}}));

    Control("b").SetText("image", u"");
    Draw();
    EXPECT_TRUE(Sprites().empty());
}

TEST_F(FormDrawingTest, ACaptionLiesAroundTheCentreOrStartsAtTheCorner)
{
    Open("button b { x 100 y 200 width 41 height 21 text \"ab\" color_text 0xFFFFFFFF }");
    Draw();
    // The centre is 100 + 41 / 2, cut to 120, and the 20 units of text run from 110 to 130.
    EXPECT_EQ(Drawn("glyphs"), (TRectangles{{115, 210, 10, 16}, {125, 210, 10, 16}}));

    Control("b").SetBool("centered", false);
    Draw();
    // The text now starts at the corner itself, 100 and 200.
    EXPECT_EQ(Drawn("glyphs"), (TRectangles{{105, 208, 10, 16}, {115, 208, 10, 16}}));
}

TEST_F(FormDrawingTest, ALabelWrapsToItsWidth)
{
    Open("text t { text \"abc def\" def_width 50 }");
    float width = 0;
    float height = 0;
    Control("t").GetRealSize(width, height);
    EXPECT_LE(width, 50);
    // Seven glyphs need 70 units, so the text breaks at the blank into two lines of 16.
    EXPECT_EQ(height, 32);
}

TEST_F(FormDrawingTest, ALongTextIsCutByHalving)
{
    // Of 16 glyphs the search tries 8, 4, 6 and ends on 5, or stops at an exact fit.
    for (const auto& [maxWidth, glyphs] : {std::pair{-1, 16u}, {160, 16u}, {80, 8u}, {55, 5u}, {45, 5u}})
    {
        // Starts a new frame, so that the glyphs of the round before are not counted.
        Step();
        form.Print("DEFAULT", 0, 0, 0xFFFFFFFF, false, 1, u"0123456789abcdef", maxWidth);
        EXPECT_EQ(Sprites("glyphs").size(), glyphs) << maxWidth;
    }
}

TEST_F(FormDrawingTest, TheDebugFrameOutlinesAControl)
{
    Command("cl_debug_drawuirects 1");
    Open("sprite s { x 10 y 20 width 5 height 7 } sprite unseen { visible false }");
    Draw();
    // Left, right, top and bottom edge, each 1 thick. The halves are cut: 20 + 7 / 2 gives 23.
    EXPECT_EQ(Drawn("ui/frame"), (TRectangles{{10, 23, 1, 7}, {15, 23, 1, 7}, {12, 20, 5, 1}, {12, 27, 5, 1}}));
}

TEST_F(FormDrawingTest, TheToolsFindTheTopmostControlAndGiveItAFreeName)
{
    Open("sprite item0 { width 10 height 10 } sprite item7 { width 10 height 10 visible false }");
    // Without coordinates both sprites stand at 100 and 200. With a width of 10 the last column is
    // 109, and 110 is outside.
    EXPECT_EQ(form.FindControlAt({100, 200}), &Control("item0"));
    EXPECT_EQ(form.FindControlAt({110, 200}), nullptr);

    CControl* hidden = form.FindControlAt({109, 209}, EControlSearch::Invisible);
    ASSERT_NE(hidden, nullptr);
    // The digits at the end are replaced by the lowest free number, and 0 is taken.
    hidden->AutoCorrectName();
    EXPECT_STREQ(hidden->GetName(), "item1");
}

TEST_F(FormDrawingTest, ALookupTakesTheFirstThatFits)
{
    Open("text b { text \"x\" } text b { text \"y\" } sprite s { }");
    EXPECT_EQ(form.FindControl(false, "b", "text", "y"), form.m_Controls[1]);
    EXPECT_EQ(form.FindControl(false, "b", "text"), form.m_Controls[0]);
    EXPECT_EQ(form.FindProperty("s", "text", true), nullptr);
    EXPECT_EQ(form.FindControl(true, "nobody"), nullptr);
    // An empty text counts every problem, so the searches above were silent. Passing false makes a
    // failed search report itself.
    EXPECT_EQ(TakeProblems(""), 0);
    EXPECT_EQ(form.FindControl(false, "nobody"), nullptr);
    ExpectProblem("control 'nobody' has not been found in form 'test'");

    EXPECT_STREQ(form.FindProperty("form", "overlay", true)->GetName(), "overlay");
    EXPECT_EQ(form.FindProperty("form", "nothing", true), nullptr);
    ExpectProblem("can't find property 'nothing'");

    CUIFont* second = form.m_Fonts.Emplace("default2");
    // Font names ignore case but must match whole, although "default2" begins with "default".
    EXPECT_EQ(form.FindFont("DeFaulT"), form.m_Fonts[0]);
    EXPECT_EQ(form.FindFont("default2"), second);
    EXPECT_EQ(form.FindFont("defaultx"), nullptr);
    form.Clear();
    EXPECT_EQ(form.FindFont("default"), nullptr);
}

} // namespace
