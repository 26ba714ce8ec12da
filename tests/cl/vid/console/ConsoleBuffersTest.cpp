/*
 * Exercises the console's scrollback and its edit line as bare objects, with no client or engine
 * behind them.
 */
#include "cl/vid/console/ConsoleInput.h"
#include "cl/vid/console/ConsoleOutput.h"

#include <gtest/gtest.h>

TEST(ConsoleOutput, ScrollsNoFurtherThanTheLinesStillHeld)
{
    CConsoleOutput output;
    output.SetPageLines(17);
    EXPECT_EQ(output.LinesUp(), 0);
    for (int i = 0; i < 300; ++i)
        output.Add(Va(u"%d", i));
    EXPECT_EQ(output.Top(), 283);
    EXPECT_EQ(output.LinesDown(), 0);

    for (int step = 0; step < 23; ++step)
        output.Scroll(-output.LinesUp());
    // The 23 scrolls moved ten lines each, so the top is 283 - 230 = 53. With 301 lines added, the
    // oldest one still held is 45, which leaves 8 to scroll: the buffer keeps 256.
    output.Add(u"the page stays");
    EXPECT_EQ(output.Top(), 53);
    EXPECT_EQ(output.LinesUp(), 8);

    output.Scroll(-output.LinesUp());
    output.Add(u"the top line is overwritten");
    EXPECT_TRUE(output.GetLine(output.Top()) == u"46");
    EXPECT_EQ(output.LinesUp(), 0);
}

TEST(ConsoleInput, DeletesACharacterASelectionOrTheWholeLine)
{
    CConsoleInput input;
    input.SetText(u"abcde");
    input.MoveTo(1);
    input.Delete();
    input.Backspace();
    // The cursor is already at 0, so this removes nothing.
    input.Backspace();
    EXPECT_TRUE(input.Text() == u"cde");

    input.SetSelecting(true);
    input.MoveTo(2);
    input.Backspace();
    EXPECT_TRUE(input.Text() == u"e");

    input.MoveTo(9);
    input.Delete();
    EXPECT_TRUE(input.Text().IsEmpty());
}

TEST(ConsoleInput, AFullLineLosesItsEndAndAReplacedOneItsSelection)
{
    CConsoleInput input;
    input.SetText(std::u16string(254, u'a') + u"bc");
    input.Insert(u'x');
    EXPECT_EQ(input.Text()[254], u'b');
    input.SetSelecting(true);
    input.MoveTo(0);
    // The x goes in at the front and pushes b off the end. The selected a's stay, so typing does
    // not replace a selection.
    input.Insert(u'x');
    EXPECT_TRUE(input.Text() == u"x" + std::u16string(254, u'a'));

    input.SetText(u"ab");
    EXPECT_FALSE(input.HasSelection());
}
