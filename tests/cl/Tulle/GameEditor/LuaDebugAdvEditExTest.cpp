/*
 * Checks the debugger's script view: how it loads a file, turns caret rows into line numbers and
 * text offsets, and scrolls to the line of a break. Most tests load a script or set the text
 * directly, call one method and compare the caret, text or scroll position.
 */
#include "tests/cl/Tulle/GameEditor/LuaDebuggerTest.h"

namespace
{

using SourceView = LuaDebugger;

TEST_F(SourceView, ReadsAScriptAsItIsUpToANulByteAndReadOnly)
{
    // The length is given because the literal holds a NUL, which would otherwise end the string
    // after 13 characters; all 20 reach the file.
    WriteFile("areas/demo/lua/nul.lua", std::string("a = 1\r\nb = 2\n\0c = 3\n", 20));
    view->caret = 3;
    view->LoadFromFile("areas/demo/lua/nul.lua");
    EXPECT_EQ(view->text.text, "a = 1\r\nb = 2\n");
    EXPECT_EQ(view->caret, 3) << "the caret stays";
    EXPECT_TRUE(view->state_flags.Has(EControlState::ReadOnly));

    deskTop->ActivateLuaDebuggerForm(true, -1, nullptr);
    // The view must be the active control for the key to reach it, so the unchanged text shows
    // that it refuses typing.
    deskTop->SetActiveControl(view);
    Tap(EKey::X);
    EXPECT_EQ(view->text.text, "a = 1\r\nb = 2\n");
}

TEST_F(SourceView, AScriptThatCannotBeReadLeavesNoOtherTextUnderItsName)
{
    view->LoadFromFile(LFScript);
    ASSERT_FALSE(view->text.text.IsEmpty());
    view->LoadFromFile("areas/demo/lua/missing.lua");
    EXPECT_TRUE(view->text.text.IsEmpty());
    EXPECT_TRUE(Printed("Failure to open file areas/demo/lua/missing.lua"));

    // Loaded again so that the null call has a text it could wrongly clear.
    view->LoadFromFile(LFScript);
    view->LoadFromFile(nullptr);
    EXPECT_FALSE(view->text.text.IsEmpty()) << "null reads nothing";
}

TEST_F(SourceView, CountsTheLinesOfCaretRowsByTheirRealLineEnds)
{
    struct TCase
    {
        const char* text;
        int row;
        int line;
    };
    // A row ends at each CR and each LF, but a CR LF pair ends one line. In "a\r\nb\r\nc\r\n" row
    // 4 is the one with c, so its line is 3. A row past the end gives the last line.
    const TCase cases[] = {
        {"a\nb\nc\nd\ne\nf\n", 0, 1}, {"a\nb\nc\nd\ne\nf\n", 4, 5},
        {"a\nb\nc\nd\ne\nf\n", 9, 7}, {"a\r\nb\r\nc\r\n", 0, 1},
        {"a\r\nb\r\nc\r\n", 1, 1},    {"a\r\nb\r\nc\r\n", 4, 3},
        {"a\r\nb\r\nc\r\n", 5, 3},    {"a\rb\rc", 2, 3},
        {"a\nb\r\nc\n", 3, 3},
    };
    for (const TCase& c : cases)
    {
        view->text.text = c.text;
        EXPECT_EQ(view->LineOfRow(c.row), c.line) << c.text << " row " << c.row;
    }
    view->text.text = "a\r\nbc\r\nd";
    EXPECT_EQ(view->OffsetOfLine(1), 0);
    EXPECT_EQ(view->OffsetOfLine(3), 7);
    // A line past the end gives the text's length, 8, and so a valid caret position.
    EXPECT_EQ(view->OffsetOfLine(9), 8);
}

TEST_F(SourceView, ABreakScrollsItsLineToTheMiddleOnlyWhenItIsOutOfSight)
{
    view->LoadFromFile(LFScript);
    const int height = view->size.y;
    ASSERT_LT(height, 15 * 40) << "line 40 lies below the view";

    view->SetCurrentCodeLine(3);
    EXPECT_EQ(view->m_nCurrentLine, 3);
    EXPECT_EQ(view->top_left.y, 0);
    EXPECT_EQ(view->caret, view->OffsetOfLine(3));

    view->SetCurrentCodeLine(40);
    EXPECT_EQ(view->top_left.y, 600 - height / 2);
    if (view->vert_sb)
        EXPECT_EQ(view->vert_sb->value, 600 - height / 2);

    const int top = view->top_left.y;
    view->SetCurrentCodeLine(top / 15 + 2);
    EXPECT_EQ(view->top_left.y, top) << "a line in the shown band";

    view->SetCurrentCodeLine(1);
    EXPECT_EQ(view->top_left.y, 0) << "not above the text";
}

} // namespace
