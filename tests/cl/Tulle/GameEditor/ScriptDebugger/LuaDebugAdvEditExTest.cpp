/*
 * Loads scripts into the debugger's source view and checks the text, the caret, the current line
 * and the scroll that result. A wrapper over the host's files, put in their place through the
 * global imports, makes a length or a read fail in the middle of a load. The scroll tests rest on
 * a line height of 15 and on lines counted from 1, so line n starts 15 * (n - 1) below the text's
 * top.
 */
#include "tests/cl/Tulle/GameEditor/ScriptDebugger/LuaDebuggerTest.h"

#include "Tulle/Sys/HostServices.h"
#include "Tulle/Sys/Imports.h"

#include <limits>
#include <utility>

namespace
{

using SourceView = LuaDebugger;

/// The host's files, of which the length or the reading of an open file fails.
class CUnreadableFiles final : public IFSWrapper
{
public:
    explicit CUnreadableFiles(IFSWrapper& files) : m_Files(files) {}

    int OpenFile(const char* name, const char* mode) override { return m_Files.OpenFile(name, mode); }
    bool ReadFile(int handle, void* buffer, int size, int* read) override
    {
        // A failed read still fills half the buffer and reports those bytes, so a view that
        // ignored the result would show half a script.
        if (!failRead)
            return m_Files.ReadFile(handle, buffer, size, read);
        int got = 0;
        (void)m_Files.ReadFile(handle, buffer, size / 2, &got);
        if (read)
            *read = got;
        return false;
    }
    bool WriteFile(int handle, const void* buffer, int size, int* written) override
    {
        return m_Files.WriteFile(handle, buffer, size, written);
    }
    int Seek(int handle, int offset, int origin) override { return m_Files.Seek(handle, offset, origin); }
    bool CloseFile(int handle) override
    {
        ++closed;
        return m_Files.CloseFile(handle);
    }
    int Length(int handle) override { return failLength ? -1 : m_Files.Length(handle); }
    int FindFirst(const char* mask, TFSWSearchStruct& found) override { return m_Files.FindFirst(mask, found); }
    bool FindNext(int search, TFSWSearchStruct& found) override { return m_Files.FindNext(search, found); }
    void FindClose(int search) override { m_Files.FindClose(search); }
    bool FileExists(const char* name) override { return m_Files.FileExists(name); }
    bool DirectoryExists(const char* name) override { return m_Files.DirectoryExists(name); }
    CAdvIOStream* AllocateStream() override { return m_Files.AllocateStream(); }
    void DestroyStream(CAdvIOStream*& stream) override { m_Files.DestroyStream(stream); }

    bool failLength = false;
    bool failRead = false;
    int closed = 0;

private:
    IFSWrapper& m_Files;
};

TEST_F(SourceView, ReadsAScriptAsItIsUpToANulByteAndReadOnly)
{
    // The length is given because a string built from the bare literal would end at the NUL. 13 of
    // the 20 bytes come before it, and those are what the view keeps, CR included.
    WriteFile("areas/demo/lua/nul.lua", std::string("a = 1\r\nb = 2\n\0c = 3\n", 20));
    view->caret = 3;
    view->LoadFromFile("areas/demo/lua/nul.lua");
    EXPECT_EQ(view->text.text, "a = 1\r\nb = 2\n");
    EXPECT_EQ(view->caret, 3) << "the caret stays";
    EXPECT_TRUE(view->state_flags.Has(EControlState::ReadOnly));

    deskTop->ActivateLuaDebuggerForm(true, -1, nullptr);
    deskTop->SetActiveControl(view);
    client->Type("x");
    TypeKey(EConsoleKey::Backspace);
    EXPECT_EQ(view->text.text, "a = 1\r\nb = 2\n");
}

TEST_F(SourceView, AScriptThatCannotBeReadLeavesNoOtherTextUnderItsName)
{
    view->LoadFromFile(LFScript);
    ASSERT_FALSE(view->text.text.IsEmpty());
    view->LoadFromFile("areas/demo/lua/missing.lua");
    EXPECT_TRUE(view->text.text.IsEmpty());
    EXPECT_TRUE(Printed("Failure to open file areas/demo/lua/missing.lua"));

    view->LoadFromFile(LFScript);
    view->LoadFromFile(nullptr);
    EXPECT_FALSE(view->text.text.IsEmpty()) << "null reads nothing";
}

TEST_F(SourceView, AScriptWhoseLengthOrBytesCannotBeReadIsAFailedOpen)
{
    CUnreadableFiles unreadable(*g_GUIImports.pFileSystem);
    IFSWrapper* files = std::exchange(g_GUIImports.pFileSystem, &unreadable);
    for (bool* failing : {&unreadable.failLength, &unreadable.failRead})
    {
        view->LoadFromFile(CRLFScript);
        ASSERT_TRUE(view->text.text.View().starts_with("local v1 = 1\r\n"));
        *failing = true;
        // Read after the good load, which closes a file too; the failing one must add exactly one.
        const int closed = unreadable.closed;
        engine.output.ClearHistory();
        view->LoadFromFile(LFScript);
        EXPECT_TRUE(view->text.text.IsEmpty()) << "no half script, nor the other one";
        EXPECT_EQ(unreadable.closed, closed + 1) << "the file is let go";
        EXPECT_TRUE(Printed("Failure to open file areas/demo/lua/lf.lua"));
        *failing = false;
    }
    g_GUIImports.pFileSystem = files;
}

TEST_F(SourceView, CountsTheLinesOfCaretRowsByTheirRealLineEnds)
{
    struct TCase
    {
        const char* text;
        int row;
        int line;
    };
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

TEST_F(SourceView, ALineBeyondTheTextScrollsAsTheLastOne)
{
    view->LoadFromFile(LFScript);
    // A row far past the end gives the last line, here 61: the sixty LFs leave an empty line after
    // them.
    const int last = view->LineOfRow(1 << 20);
    view->SetCurrentCodeLine(last);
    const int bottom = view->top_left.y;

    // 15 times the largest int overflows, so the line has to be limited to the last one before the
    // scroll is worked out, while m_nCurrentLine keeps the number as it came.
    for (const int line : {std::numeric_limits<int>::max(), last + 1})
    {
        view->SetCurrentCodeLine(1);
        view->SetCurrentCodeLine(line);
        EXPECT_EQ(view->m_nCurrentLine, line);
        EXPECT_EQ(view->top_left.y, bottom) << line;
    }
    view->SetCurrentCodeLine(std::numeric_limits<int>::min());
    EXPECT_EQ(view->top_left.y, 0);
}

} // namespace
