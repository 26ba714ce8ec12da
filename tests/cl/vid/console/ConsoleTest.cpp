/*
 * Drives a console object directly, one character at a time, and observes it through its input
 * line, its log and the commands that reach the server. Typed lines are queued by a carriage
 * return and run only when FlushCmdBuf is called. Special keys travel the same way as text, as
 * character codes. Strings read back are in the single-byte Cyrillic code page, where Я is DF.
 */
#include "cl/vid/console/Console.h"

#include "Tulle/GUIShared/ClipBoard.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/ConsoleKeys.h"
#include "shared/system/VarsContainer.h"
#include "tests/support/EngineTest.h"

#include <unistd.h>

namespace
{

class Console : public EngineTest
{
protected:
    Console() { g_pClipBoard = &m_ClipBoard; }
    // The clipboard is a member of this fixture, so the global pointer must be cleared before the
    // member is destroyed.
    ~Console() override { g_pClipBoard = nullptr; }

    void Type(std::u16string_view text)
    {
        for (const char16_t character : text)
            m_Console.SendChar(character);
    }

    void Press(EConsoleKey key, int times = 1)
    {
        Type(std::u16string(static_cast<size_t>(times), static_cast<char16_t>(key)));
    }

    std::string Line() const { return Str_WideCharToMBCS(m_Console.GetInputLine()); }

    CWin32ClipBoard m_ClipBoard;
    XCLConsole m_Console;
};

} // namespace

TEST_F(Console, RunsFourLinesAFrameAndRecalls63)
{
    for (int i = 1; i <= 65; ++i)
        Type(Va(u"line%d\r", i));
    m_Console.FlushCmdBuf();
    EXPECT_TRUE(Sent("line4"));
    EXPECT_FALSE(Sent("line5"));

    Press(EConsoleKey::Up);
    EXPECT_EQ(Line(), "line65");
    Press(EConsoleKey::Up, 70);
    EXPECT_EQ(Line(), "line3");
    Press(EConsoleKey::Down, 62);
    EXPECT_EQ(Line(), "line65");
    Press(EConsoleKey::Down);
    EXPECT_EQ(Line(), "");
}

TEST_F(Console, TabWalksThroughTheCompletionsAndBack)
{
    engine.commands.Add("zz_a", [](const CVarsContainer&) {});
    engine.commands.Add("zz_b", [](const CVarsContainer&) {});
    Type(u"zz");
    // The typed prefix is itself a stop in the cycle, between the last completion and the first.
    for (const char* expected : {"zz_a ", "zz_b ", "zz", "zz_a "})
    {
        Press(EConsoleKey::Tab);
        EXPECT_EQ(Line(), expected);
    }
}

TEST_F(Console, CutsAndPastes)
{
    Type(u"abcЯ!");
    engine.input.Press(EKey::LeftShift);
    Press(EConsoleKey::Left, 2);
    engine.input.Release(EKey::LeftShift);
    engine.input.Press(EKey::LeftControl);
    // With Control held, the Left key's code cuts the selected text instead of moving the cursor.
    Press(EConsoleKey::Left);
    EXPECT_EQ(Line(), "abc");

    Press(EConsoleKey::Home);
    Press(EConsoleKey::Paste);
    EXPECT_EQ(Line(), "\xDF!abc");

    // The backquote and the control character are dropped on pasting; only x and y arrive, at the
    // cursor behind the exclamation mark.
    engine.windows.SetClipboardText("`x\x16y");
    Press(EConsoleKey::Paste);
    EXPECT_EQ(Line(), "\xDF!xyabc");
}

TEST_F(Console, LogsWhatItMustCut)
{
    m_Console.Print(std::u16string(1500, u'Я').c_str());
    m_Console.ShowConsoleHistory();
    // The screen keeps 255 characters of the line, while the log below receives all 1500.
    EXPECT_EQ(m_Console.GetOutput().GetLine(0).Length(), 255);

    std::string log(2000, 0);
    platform::CFile file;
    ASSERT_TRUE(file.OpenForReading(Str_GetFullSetupPath("ardex.log")));
    log.resize(file.Read(log.data(), log.size()));
    EXPECT_EQ(log, std::string(1500, '\xDF') + "\nTotal entries in history: 0\n");
}

#ifndef _WIN32
TEST_F(Console, ADedicatedServerTakesCommandsFromTheTerminal)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int terminal = dup(STDIN_FILENO);
    dup2(pipeEnds[0], STDIN_FILENO);
    const std::string_view typed = "say\tДа\nunfinished";
    EXPECT_EQ(write(pipeEnds[1], typed.data(), typed.size()), std::ssize(typed));

    sv_dedicated->SetInt(1);
    m_Console.Create(nullptr, nullptr);
    m_Console.UpdateConsole();
    // The write end of the pipe is still open, so a blocking read on the drained pipe would hang
    // here.
    m_Console.UpdateConsole();
    m_Console.FlushCmdBuf();
    EXPECT_TRUE(Sent("say \xC4\xE0"));
    EXPECT_FALSE(Sent("unfinished"));

    // The checks since standard input was replaced are EXPECTs, which do not return, so a failed
    // one cannot skip this restoration.
    dup2(terminal, STDIN_FILENO);
    for (const int descriptor : {terminal, pipeEnds[0], pipeEnds[1]})
        close(descriptor);
}
#endif
