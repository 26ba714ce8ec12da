/*
 * Builds font files byte by byte and checks what the font class loads, measures, wraps and draws
 * from them. Small helpers stack up into the two kinds of file, one with 256 cells and one with
 * 128 cells and a list of further characters. The fixture writes such a file, loads it, and reads
 * the drawn sprites back from the test engine's frame. The expected numbers follow from the cell
 * sizes chosen here, so changing a cell shifts them in many tests.
 */
#include "cl/hud/UIFont.h"
#include "shared/system/Script.h"
#include "tests/support/EngineTest.h"

namespace
{
constexpr uint32_t Red = 0xFFFF0000;

template <class... Values>
std::string Bytes(Values... values)
{
    // Joins the raw memory of the values in argument order, so their types decide the layout: a
    // char16_t gives 2 bytes, a float 4.
    return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
}

/// The texture is 256 by 128.
std::string Header(std::string_view magic)
{
    // The name field is 256 bytes, 6 letters and 250 zeros. With 11 letters of magic, a zero and
    // two floats, the header comes to 12 + 8 + 256 = 276 bytes.
    return std::string(magic) + '\0' + Bytes(256.0f, 128.0f) + "glyphs" + std::string(250, '\0');
}

std::string Glyph(float width, float height = 16)
{
    return Bytes(0.5f, 0.25f, 0.5f + width / 256, 0.25f + height / 128);
}

/// A blank is 5 wide, 'a' 10, 'b' 10.5 and 20 high, and the cell of 'Я' in code page 1251 is 30.
std::string Cells(size_t count)
{
    std::string cells(256 * 16, '\0');
    cells.replace(' ' * 16, 16, Glyph(5)).replace('a' * 16, 16, Glyph(10)).replace('b' * 16, 16, Glyph(10.5f, 20));
    return cells.replace(0xDF * 16, 16, Glyph(30)).substr(0, count * 16);
}

std::string EightBitFont()
{
    return Header("!!SkarnFont") + Cells(256);
}

std::string WideFont(int32_t version = 1, int32_t count = 2)
{
    // Each listed character is a 2-byte code followed by its 16-byte cell. The two entries are
    // written whatever count is given, so another count contradicts them.
    return Header("!!HXUniFont") + Bytes(version) + Cells(128) + Bytes(count, u'А') + Glyph(7) + Bytes(u'Я') + Glyph(9);
}

class BitmapFont : public EngineTest
{
protected:
    using TPlaces = std::vector<std::pair<float, float>>;

    BitmapFont() { Load(EightBitFont()); }

    int Load(std::string_view bytes)
    {
        WriteFile("test.sfn", bytes);
        font.FontLoad("test");
        return font.GetStatus();
    }

    /// The top left corners of what has been drawn since the last call.
    TPlaces TakePlaces()
    {
        TPlaces places;
        // A sprite holds its centre, so half its size is taken off. The exchange empties the frame
        // for the next call.
        for (const host::TSprite& sprite : std::exchange(engine.frame.sprites, {}))
            places.emplace_back(sprite.x - sprite.width / 2, sprite.y - sprite.height / 2);
        return places;
    }

    std::pair<float, float> SizeOf(const char16_t* text) const
    {
        return {font.GetTextWidth(1, text), font.GetTextHeight(1, text)};
    }

    CUIFont font;
};
} // namespace

TEST_F(BitmapFont, DrawsAGlyphAsASpriteAboutItsCentre)
{
    font.SetScale(0.5f);
    font.SetSpriteFlags(PixelSprite);
    // The glyph is 10 * 0.5 * 4 = 20 wide and 16 * 0.5 * 2 = 16 high, which puts its centre at
    // 110, 58. The last two factors stretch it to 60 by 8 about that centre without moving it.
    font.PrintXYEx(100, 50, Red, 4, 2, u"a", 3, 0.5f);
    EXPECT_EQ(font.PrintCharRHW(0, 0, Red, u'b', 0.25f, 2), 5);

    const std::vector<host::TSprite> sprites = Sprites("glyphs");
    ASSERT_EQ(sprites.size(), 2u);
    const host::TSprite& a = sprites[0];
    EXPECT_EQ(std::tie(a.x, a.y, a.width, a.height, a.color), std::tuple(110, 58, 60, 8, Red));
    EXPECT_TRUE((a.rect == host::TTextureRect{0.5f, 0.25f, 0.5390625f, 0.375f}) && a.flags == PixelSprite);
    EXPECT_EQ(std::tie(sprites[1].depth, sprites[1].rhw), std::tuple(0.25f, 2));
    EXPECT_EQ(engine.files.m_sAnnounced, "font\\glyphs");
}

TEST_F(BitmapFont, FindsGlyphsBeyondAsciiInBothKinds)
{
    EXPECT_EQ(SizeOf(u"Я").first, 30);
    ASSERT_EQ(Load(WideFont()), 0);
    // The copy must keep its glyphs when the original loads another file. 'А' and 'Я' make 7 + 9 =
    // 16, and the two letters that the file does not list add nothing.
    const CSkarnFont copy = font;
    Load(EightBitFont());
    EXPECT_EQ(copy.GetTextWidth(1, u"АБЯя"), 16);
}

TEST_F(BitmapFont, TagsMoveThePenAndSetTheColour)
{
    // PrintXY drops fractions as it goes, 10 + 10.5 giving 20, and both tabs land on 32. The line
    // break tag goes down 16 * 2 = 32, but the line after the 'i' tag starts only 16 * 0.5 = 8
    // lower.
    font.PrintXY(10, 0, Red, 1, 2, u"bb\\$t$\\a\\$n$\\a\\$i0.5\r\na\ta");
    EXPECT_EQ(TakePlaces(), (TPlaces{{10, 0}, {20, 0}, {32, 0}, {10, 32}, {10, 40}, {32, 40}}));
    // PrintXYEx keeps the fractions. The 'i' tag takes the rest of its line, so the last 'a' is
    // not drawn.
    font.PrintXYEx(10, 0, Red, 1, 2, u"bb\\a\\$n$\\a\\$i0.5a");
    EXPECT_EQ(TakePlaces(), (TPlaces{{10, 0}, {20.5f, 0}, {31, 0}, {10, 32}}));

    font.PrintXY(0, 0, Red, 1, 1, u"a\\$FF00FF00$\\a\\$FFa");
    ASSERT_EQ(Sprites().size(), 2u);
    EXPECT_EQ(std::pair(Sprites()[0].color, Sprites()[1].color), std::pair(Red, 0xFF00FF00));
}

TEST_F(BitmapFont, ATextMayEndInsideAnyTag)
{
    const std::u16string text = u"\\$t$\\\\$i0.5\\$n$\\\\$" + std::u16string(80, u'F') + u"$\\";
    for (size_t length = 0; length <= text.size(); ++length)
    {
        // The buffer has no spare element behind the terminator that could hide a read past the
        // end.
        std::vector<char16_t> cut(length + 1);
        text.copy(cut.data(), length);
        font.PrintXY(0, 0, Red, 1, 1, cut.data());
    }
    EXPECT_TRUE(Sprites().empty());
}

TEST_F(BitmapFont, AppearingGlyphsFlyInOneAfterAnother)
{
    // Ten characters at 0.2 make two steps: the first glyph is half-way, and the fifth has just set off.
    font.PrintXYEx(100, 0, Red, 1, 1, u"aaaaaaaaaa", 1, 1, CSkarnFont::EPrintMode::Appear, 0.2f);
    const std::vector<host::TSprite> sprites = Sprites();
    ASSERT_EQ(sprites.size(), 5u);
    // At rest the first centre is at 105 and the fifth at 145. A glyph sets off 60 further left,
    // with no width and 320 too high, so half-way the first is at 105 - 30 = 75, 5 wide and 16 +
    // 160 = 176 high.
    EXPECT_EQ(std::tie(sprites[0].x, sprites[0].width, sprites[0].height), std::tuple(75, 5, 176));
    EXPECT_EQ(std::tie(sprites[4].x, sprites[4].width, sprites[4].height), std::tuple(85, 0, 336));
}

TEST_F(BitmapFont, MeasuresLineByLine)
{
    EXPECT_EQ(SizeOf(u""), std::pair(0.0f, 16.0f));
    // The last line is the widest: 10, a tab to 32, and 10 more make 42. The heights are 20 for
    // the line with 'b' and 16 for each of the others, together 52.
    EXPECT_EQ(SizeOf(u"ab\n\n\\$FF$\\a\ta"), std::pair(42.0f, 52.0f));
}

TEST_F(BitmapFont, WrapsWordsWithinTheBuffer)
{
    // Nine 'b' and a blank just fit into 100, at 52.5 + 5 + 42 = 99.5. The fifth text is cut to 23
    // characters and a terminator, which fill the buffer of 24.
    const std::pair<const char16_t*, std::u16string_view> cases[] = {
        {u"aaaaa  aaaaa aa", u"aaaaa  \naaaaa aa"},
        {u"bbbbb bbbb", u"bbbbb bbbb"},
        {u"aaaaaaaa\naa aaaaaaa", u"aaaaaaaa\naa aaaaaaa"},
        {u"aaaaaaa aaaaa\na", u"aaaaaaa \naaaaa\na"},
        {u"aaaaaaaaa aaaaaaaaa aaaaaaaaa", u"aaaaaaaaa \naaaaaaaaa \na"},
        // A word wider than the line stays on the line it starts, and breaks none before it.
        {u"aaaaaaaaaaaa aa", u"aaaaaaaaaaaa \naa"},
        {u"aaaaaaaaaaaa\naa a", u"aaaaaaaaaaaa\naa a"},
        {u"aa\n\naaaaaaaaaaaa a", u"aa\n\naaaaaaaaaaaa \na"},
    };
    for (const auto& [text, wrapped] : cases)
    {
        char16_t buffer[24];
        font.FormatText(100, 1, text, buffer);
        EXPECT_EQ(buffer, wrapped);
    }
}

TEST_F(BitmapFont, ABadFileLeavesItsStatusUntilTheNextLoad)
{
    // The whole files have 4372 and 2368 bytes. The cuts fall one byte short of the header, one
    // short of the last cell, and inside the count that starts at byte 2328.
    const std::tuple<std::string, int, const char*> cases[] = {
        {WideFont().substr(0, 275), 0x5, "Font 'test' header is bad"},
        {Header("!!OtherFont") + Cells(256), 0x5, "header is bad"},
        {WideFont(2), 0x4, "has unknown version"},
        {EightBitFont().substr(0, 4371), 0x10, "body is bad"},
        {WideFont().substr(0, 2330), 0x10, "body is bad"},
        {WideFont(1, 3), 0x10, "body is bad"},
        {WideFont(1, -1), 0x10, "body is bad"},
    };
    for (const auto& [bytes, status, report] : cases)
    {
        EXPECT_EQ(Load(bytes), status) << report;
        EXPECT_EQ(TakeProblems(report), 1);
    }

    engine.assets.Texture("font\\glyphs").missing = true;
    EXPECT_EQ(Load(WideFont()), 0x8);
    ExpectProblem("Cant load font 'test' texture");
    font.FontLoad("100%s");
    EXPECT_EQ(font.GetStatus(), 0x3);
    ExpectProblem("BRAMBLE: Cant load font '100%s'");

    // The name fills its field without a terminator, and the cells read as floats of about 3.4e38.
    // The file still loads, and printing from it only has to return.
    EXPECT_EQ(Load(Header("!!SkarnFont").replace(20, 256, 256, 'x') + std::string(4096, '\x7F')), 0);
    font.PrintXY(1, 1, Red, 1, 1, u"aa\ta\na");
}

TEST_F(BitmapFont, AFormsFontBlockNamesFileAndScale)
{
    CScript script;
    script.OpenMemoryLocation("{ scale 2 bold file \"test\" } next");
    CUIFont named("menu");
    named.ReadScript(script);
    EXPECT_EQ(named.GetTextWidth(1, u"a"), 20);
    EXPECT_EQ(script.GetToken(), "next");
    ExpectProblem("line 1: 'bold' is no setting of a font, and is passed over");
}

TEST_F(BitmapFont, TheDemosFontsLoadAndKnowRussian)
{
    for (const char* name : {"font/small", "font/sys", "font/consolea", "font/kbfsmf", "font/title"})
    {
        font.FontLoad(name);
        EXPECT_TRUE(font.IsLoaded()) << name;
        EXPECT_GT(SizeOf(u"Ж").first, 5) << name;
    }
}
