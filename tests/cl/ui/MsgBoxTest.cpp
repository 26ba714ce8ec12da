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
    };

    TShown Show(const char16_t* text)
    {
        g_pFM->MessageBoxA(text, u"T");
        Frame();
        TShown shown{Sprites("whiteone").at(0)};
        std::map<float, std::pair<float, float>> extents; // of each line, by its height on the screen
        for (const host::TSprite& glyph : engine.frame.sprites)
        {
            if (glyph.color != TextColor || glyph.texture == shown.frame.texture)
                continue;
            auto [place, added] = extents.try_emplace(glyph.y, glyph.x - glyph.width / 2, glyph.x + glyph.width / 2);
            place->second.first = std::min(place->second.first, glyph.x - glyph.width / 2);
            place->second.second = std::max(place->second.second, glyph.x + glyph.width / 2);
        }
        for (const auto& [y, extent] : extents)
            shown.widest = std::max(shown.widest, extent.second - extent.first);
        for (const TDrawnText& run : font.Read(engine.frame))
        {
            if (run.color == TextColor && run.text != "OK")
                shown.lines.push_back(run);
        }
        g_pFM->RemoveTopMessageBox();
        return shown;
    }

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

} // namespace
