/*
 * Draws the console through a running client and checks the text runs that end up in the frame:
 * their words, place and colour. Keys and commands go in through the client, NextFrame lets time
 * pass, and the reader turns the resulting frame back into strings. Console lines come out newest
 * first, so the tests can find them by index.
 */
#include "cl/vid/console/Console.h"
#include "shared/engine/ConsoleKeys.h"
#include "tests/support/ClientTest.h"
#include "tests/support/DrawnText.h"

namespace
{

class ConsolePicture : public ClientTest
{
protected:
    void PrintLines(int count)
    {
        for (int line = 0; line < count; ++line)
            console->Print(Va(u"line %d", line));
    }

    void Press(EConsoleKey key) { API().CL_SendChar(static_cast<unsigned char>(key)); }

    TDrawnTexts NextFrame(uint32_t milliseconds = FrameMs)
    {
        Frame(milliseconds);
        return m_Reader.Read(engine.frame);
    }

    CTextReader m_Reader{"font/consolea"};
};

TEST_F(ConsolePicture, TheOpenConsoleShowsAPageAndWhichWaysItScrolls)
{
    constexpr uint32_t Blue = 0xFF2060FF;
    engine.draw2D.SetScreenSize(800, 480);
    engine.output.m_StatusLines = {"status"};
    Command("console_showhide");
    PrintLines(40);
    TDrawnTexts texts = NextFrame();
    // The page of 17 lines is followed by the status line, the PgUp mark and the cursor.
    ASSERT_EQ(texts.size(), 17u + 3);
    EXPECT_EQ(texts[0], (TDrawnText{"line 39", -70, 197, Blue}));
    EXPECT_EQ(texts[16], (TDrawnText{"line 23", -70, 5, Blue}));
    EXPECT_EQ(texts[17].y, 460);
    EXPECT_EQ(texts[18], (TDrawnText{"PgUp", 680, 10, 0xFFFFFFFF}));
    EXPECT_EQ(texts[19].text, "|");

    Press(EConsoleKey::PageUp);
    texts = NextFrame();
    // One press moves ten lines, from 39 to 29. Lines are now hidden below as well, so a PgDn mark
    // takes the index that the cursor had.
    EXPECT_EQ(texts.at(0).text, "line 29");
    EXPECT_EQ(texts.at(19), (TDrawnText{"PgDn", 680, 200, 0xFFFFFFFF}));
}

TEST_F(ConsolePicture, TheSelectionIsWhite)
{
    Command("console_showhide");
    client->Type("abcd");
    Press(EConsoleKey::Left);
    engine.input.Press(EKey::LeftShift);
    // With Shift held, the cursor steps back over c and selects it, which splits the line into
    // three runs.
    Press(EConsoleKey::Left);

    std::vector<std::pair<std::string, uint32_t>> pieces;
    for (const TDrawnText& run : NextFrame())
    {
        if (run.y == 226 && run.text != "|")
            pieces.emplace_back(run.text, run.color);
    }
    EXPECT_EQ(pieces, (decltype(pieces){{"ab", 0xFFFF8040}, {"c", 0xFFFFFFFF}, {"d", 0xFFFF8040}}));
}

TEST_F(ConsolePicture, TheMiniConsoleSlidesItsLastLinesAway)
{
    constexpr uint32_t Grey = 0xFFC0C0C0;
    Command("g_developer 0");
    PrintLines(20);
    TDrawnTexts texts = NextFrame(1000);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], (TDrawnText{"line 19", 10, 42, Grey}));

    texts = NextFrame(1000);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3], (TDrawnText{"line 16", 10, 0, Grey}));

    // Four frames of 2001 ms are enough for the four lines that are left to go.
    Frames(4, 2001);
    EXPECT_TRUE(NextFrame().empty());

    Command("activate mainmenu; echo new");
    EXPECT_TRUE(NextFrame().empty());
    Command("g_developer 1");
    EXPECT_FALSE(NextFrame().empty());
}

} // namespace
