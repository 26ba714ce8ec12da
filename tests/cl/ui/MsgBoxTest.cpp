// The size of a message box follows its wrapped text.

#include "tests/cl/ui/MenuClientTest.h"
#include "tests/support/DrawnText.h"

#include <algorithm>
#include <map>

namespace
{

class MsgBoxTest : public MenuClientTest
{
protected:
    struct TShown
    {
        host::TSprite frame;
        /// The lines of the message, without the title and "OK".
        TDrawnTexts lines;
        /// From the left edge of the first glyph to the right edge of the last, of the widest line.
        float widest = 0;
        /// Of the tallest glyph of the title, and of each line of the message, added up.
        float titleHeight = 0;
        float linesHeight = 0;
    };

    TShown Show(const char16_t* text)
    {
        g_pFM->MessageBoxA(text, u"T");
        Frame();
        TShown shown{Sprites("whiteone").at(0)};
        struct TExtent
        {
            float left, right, height;
        };
        std::map<long, TExtent> extents; // of each line, by its top on the screen
        for (const host::TSprite& glyph : engine.frame.sprites)
        {
            if (glyph.color == TitleColor)
                shown.titleHeight = std::max(shown.titleHeight, glyph.height);
            if (glyph.color != TextColor || glyph.texture == shown.frame.texture)
                continue;
            const float left = glyph.x - glyph.width / 2;
            const float right = glyph.x + glyph.width / 2;
            const long top = std::lround(glyph.y - glyph.height / 2);
            auto [place, added] = extents.try_emplace(top, TExtent{left, right, glyph.height});
            place->second = {std::min(place->second.left, left), std::max(place->second.right, right),
                             std::max(place->second.height, glyph.height)};
        }
        for (const auto& [y, extent] : extents)
            shown.widest = std::max(shown.widest, extent.right - extent.left);
        for (const TDrawnText& run : font.Read(engine.frame))
        {
            if (run.color != TextColor || run.text == "OK")
                continue;
            shown.lines.push_back(run);
            shown.linesHeight += extents.at(run.y).height;
        }
        g_pFM->RemoveTopMessageBox();
        return shown;
    }

    static constexpr uint32_t TitleColor = 0xFFFF2010;
    static constexpr uint32_t TextColor = 0xFFFFEE9C;
    const CTextReader font{"font/kbfsmf"};
};

TEST_F(MsgBoxTest, ALongMessageIsWrappedToItsWidthAndALongWordWidensTheBox)
{
    Open("");
    Command("cl_msgbox_max_width 100");

    const TShown wrapped = Show(u"aa bb cc dd ee ff gg hh ii jj kk ll mm nn");
    EXPECT_GT(wrapped.lines.size(), 2u);
    EXPECT_LE(wrapped.widest, 100);
    EXPECT_EQ(wrapped.frame.width, 200);

    const TShown word = Show(u"mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm");
    ASSERT_EQ(word.lines.size(), 1u);
    EXPECT_GT(word.widest, 190);
    EXPECT_NEAR(word.frame.width, word.widest + 10, 1);
}

TEST_F(MsgBoxTest, AWordWiderThanTheLimitStartsTheFirstLine)
{
    Open("");
    Command("cl_msgbox_max_width 40");

    // "aaaa " and "bbbb", each wider than 40, take a line each, and no empty line comes before them: the box is 50
    // higher than its title and two lines, and the lines stand about its middle.
    const TShown shown = Show(u"aaaa bbbb");
    ASSERT_EQ(shown.lines.size(), 2u);
    EXPECT_EQ(shown.lines[0].text.substr(0, 4), "aaaa");
    EXPECT_EQ(shown.lines[1].text, "bbbb");
    EXPECT_GT(shown.widest, 40);
    EXPECT_FLOAT_EQ(shown.frame.height, 50 + shown.titleHeight + shown.linesHeight);
    EXPECT_EQ(shown.lines[0].y, std::lround(240 - shown.linesHeight / 2));
}

} // namespace
