/*
 * Draws through the toolkit's renderer wrapper and checks the sprites that reach the engine's
 * frame, by place, texture part and colour. One group covers single calls: moving, scaling,
 * clipping, fonts, images and the flushing of pushed sprites. The other draws a frame with a
 * wrapper that may resend what it kept from earlier frames, and compares the result with what a
 * newly started wrapper sends. Passes are kept by a protocol of two calls: when `SendKeptPasses`
 * returns false the caller draws and then calls `KeepPasses`, and when it returns true the sprites
 * have already been sent. The toolkit's draw flags are global, so a test that sets one clears it
 * before it ends.
 */
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/FontsCash.h"
#include "Tulle/RendererWrapper/ImagesList.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "cl/Tulle/EngineBinding/CustomRendererWrapperKept.h"
#include "cl/Tulle/EngineBinding/SkarnSurfaceFont.h"
#include "cl/Tulle/EngineBinding/SkarnToolkitFont.h"
#include "cl/Tulle/EngineBinding/Sprites.h"
#include "shared/platform/CodePage.h"
#include "shared/system/Text.h"
#include "tests/support/ToolkitTest.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>
#include <numeric>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

using TPlace = std::array<float, 4>;

// A sprite's x and y are its centre, so a rectangle from 20 to 30 shows as 25 with a width of 10.
// The floats are compared exactly, without a tolerance.
TPlace PlaceOf(const host::TSprite& sprite)
{
    return {sprite.x, sprite.y, sprite.width, sprite.height};
}

/// A font file whose glyphs are all 32 by 16 pixels of a texture of 256 by 128.
std::string FontFile(std::string magic, std::string texture)
{
    // The numbers go in as their bytes in memory, four to a float, which is how the glyph records
    // and the texture's size are laid out in the file.
    const auto floats = [](std::initializer_list<float> values) {
        return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(float));
    };
    // Both texts are padded with zeros to fixed fields. The header is thus 12 + 8 + 256 = 276
    // bytes and the whole file 276 + 256 * 16 = 4372, which the tests of cut-off files count on.
    magic.resize(12);
    texture.resize(256);
    std::string file = magic + floats({256, 128}) + texture;
    // One record of four floats for each of the 256 codes. From 0.25 to 0.375 of 256 pixels is 32
    // across, and from 0.5 to 0.625 of 128 is 16 down.
    for (int code = 0; code < 256; ++code)
        file += floats({0.25f, 0.5f, 0.375f, 0.625f});
    return file;
}

/// The toolkit's text is in the ANSI code page, 1251 here.
std::string Ansi(std::string_view utf8)
{
    // The text has to fit 64 characters here, wide and narrow; the callers pass a couple of
    // letters.
    char16_t wide[64];
    char narrow[64];
    // There is no direct way taken from UTF-8 to the code page: the text goes through UTF-16. The
    // length is returned with the buffer because nothing here adds a closing zero.
    const size_t length = platform::WideToAnsi({wide, Utf8ToWide(wide, utf8)}, narrow);
    return {narrow, length};
}

using EngineDrawing = ToolkitTest;

} // namespace

// Offset comes first, then scale, then clip. The first fill runs from 0 to 10 across, moves to 5
// to 15, doubles to 10 to 30 and is cut to 20 to 30; downwards it is cut from 10 to 7.
TEST_F(EngineDrawing, RectanglesAreMovedScaledAndClipped)
{
    Wrapper().SetDeltaOffset({5, 0});
    Wrapper().SetScale({2, 1});
    Wrapper().SetClipRect({20, 0, 100, 7}, false);
    Wrapper().FillRect({0, 0, 10, 10}, 0x80FF8040);
    Wrapper().FillRect({0, 0, 4, 10}, ColorWhite);
    // From 0 to 5 this becomes 10 to 20, which just touches the clip's left edge at 20. It still
    // gives a sprite, of no width, unlike the fill before it, which ends at 18.
    Wrapper().DisabledRect({0, 0, 5, 10});
    // With this flag the three colour channels are halved, FF8040 to 7F4020, and the alpha of 80
    // comes out as FF.
    g_bExtDrawFlags.Set(EExtDraw::ReduceGamma);
    Wrapper().FillRect({0, 0, 10, 10}, 0x80FF8040);
    g_bExtDrawFlags = {};

    const std::vector<host::TSprite> fills = Sprites("white_blend");
    // Two fills out of three: the one that ended left of the clip sent nothing.
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(PlaceOf(fills[0]), (TPlace{25, 3, 10, 7}));
    EXPECT_EQ(fills[0].color, 0x80FF8040);
    EXPECT_EQ(fills[1].color, 0xFF7F4020);
    EXPECT_EQ(PlaceOf(Sprites("50_perc_fill").at(0)), (TPlace{19.5f, 2.5f, 0, 7}));
}

TEST_F(EngineDrawing, The129thSpriteFlushes)
{
    // 128 sprites are the most that go by without a flush; the next one brings it.
    for (int i = 0; i < 128; ++i)
        Wrapper().FillRect({0, 0, 1, 1}, ColorWhite);
    EXPECT_FALSE(engine.frame.Has(host::EFrameStep::FlushSceneSprites));
    Wrapper().FillRect({0, 0, 1, 1}, ColorWhite);
    EXPECT_TRUE(engine.frame.Has(host::EFrameStep::FlushSceneSprites));
}

namespace
{

/// The host's drawing, which also notes how many sprites it had been given when each flush came.
class CFlushNoter final : public host::CDraw2D
{
public:
    // The base is built on the engine's own assets, frame and camera, so sprites drawn through
    // this object land in the same `engine.frame` that the tests read.
    explicit CFlushNoter(host::CEngine& engine)
        : CDraw2D(engine.assets, engine.frame, engine.render.GetCamera()), m_Frame(engine.frame)
    {
    }

    // The count is noted before the base's flush runs, so it is the number of sprites given up to
    // that moment whatever the flush then does.
    void Flush(EDrawPass pass) override
    {
        flushes.push_back(m_Frame.sprites.size());
        CDraw2D::Flush(pass);
    }

    std::vector<size_t> flushes;

private:
    // A reference to the engine's lists, not a copy, so the size read in `Flush` is the current
    // one. The engine has to outlive this object.
    const host::TDrawLists& m_Frame;
};

} // namespace

// The rule behind the numbers: a sprite is given to the engine, the count goes up, and a count
// above 128 flushes and starts again from 0. From 120 pushed, the 9th sprite of a run of 16 makes
// 129 and flushes, which leaves 7.
TEST_F(EngineDrawing, SpritesPushedInRunsAreFlushedWhereTheyWouldBeOneByOne)
{
    CFlushNoter noter(engine);
    // The drawing interface is swapped in a local copy of the table, and the host's own table
    // stays as it was.
    IArdexAPI_Main table = *gm;
    table.pDraw2D = &noter;
    // From here `gm` points at a local variable, so it has to be put back before the test returns.
    // An ASSERT in between would return early and leave it dangling; the checks below are EXPECTs,
    // which carry on.
    const IArdexAPI_Main* const hostTable = std::exchange(gm, &table);

    std::vector<TSentSprite> sprites(400);
    // Each sprite's x is its index, so a sprite lost, doubled or out of order shows in the list of
    // x values.
    for (size_t i = 0; i < sprites.size(); ++i)
        sprites[i] = {.texture = 1, .x = static_cast<float>(i), .y = 2, .width = 3, .height = 4, .color = ColorWhite};

    struct TCase
    {
        // The starting value of the global count. `UINT32_MAX` wraps to 0 with the first sprite,
        // so it takes 130 sprites to reach the flush.
        uint32_t pushedBefore;
        // The lengths of the consecutive runs, which together must not exceed the 400 sprites
        // prepared.
        std::vector<size_t> runs;
        std::vector<size_t> flushedAfter; ///< how many sprites had gone to the engine at each flush
        // The global count at the end, which the next push would go on from. After 5 + 300 sprites
        // the flushes come at 124 and 253, and 300 - 253 = 47 remain.
        uint32_t pushedAfter;
    };
    // Runs that end short of the limit, reach it, cross it, cross it twice, come in a row, a count already past it, and
    // one that wraps.
    for (const TCase& test : std::vector<TCase>{{0, {16}, {}, 16},
                                                {120, {16}, {9}, 7},
                                                {0, {128, 1, 1}, {129}, 1},
                                                {128, {1}, {1}, 0},
                                                {5, {300}, {124, 253}, 47},
                                                {100, {16, 16, 16, 16}, {29}, 35},
                                                {500, {3}, {1}, 2},
                                                {UINT32_MAX, {131}, {130}, 1}})
    {
        SCOPED_TRACE(testing::Message() << test.pushedBefore << " pushed before, the first run of "
                                        << test.runs.front());
        // Draws the case's sprites in one of the two ways and returns what can be seen of it: the
        // sprites' order, where the flushes fell and the count left over. The frame, the notes and
        // the count are set anew first, so the two ways start alike.
        const auto push = [&](bool oneByOne) {
            engine.frame.Clear();
            noter.flushes.clear();
            dwPushedSprites = test.pushedBefore;
            size_t first = 0;
            for (const size_t count : test.runs)
            {
                const std::span<const TSentSprite> run = std::span(sprites).subspan(first, count);
                if (oneByOne)
                    std::ranges::for_each(run, [](const TSentSprite& sprite) { PushSprite(sprite); });
                else
                    PushSprites(run);
                // The next run starts where this one ended, so the runs cover the sprites without
                // a gap or an overlap.
                first += count;
            }
            std::vector<float> xs;
            for (const host::TSprite& sprite : engine.frame.sprites)
                xs.push_back(sprite.x);
            return std::tuple(xs, noter.flushes, dwPushedSprites);
        };
        // The sprites expected are those with x from 0 up to the sum of the runs, in that order.
        std::vector<float> xs(std::reduce(test.runs.begin(), test.runs.end()));
        std::iota(xs.begin(), xs.end(), 0.0f);
        const auto expected = std::tuple(xs, test.flushedAfter, test.pushedAfter);
        // Pushing one by one is held to the numbers of the table as well, so that the two ways
        // can't agree on a wrong answer.
        EXPECT_EQ(push(true), expected);
        EXPECT_EQ(push(false), expected);
    }
    // Ends the use of the local table before it and the noter are destroyed.
    gm = hostTable;
}

// Both lines leave the origin at a slant, since a refused line doesn't move the pen. Two refusals
// give a single report, and no sprite is sent.
TEST_F(EngineDrawing, ObliqueLinesAreReportedOnce)
{
    Wrapper().LineTo({3, 4}, ColorWhite);
    Wrapper().LineTo({5, 6}, ColorWhite);
    EXPECT_EQ(TakeProblems("only horizontal or vertical lines"), 1);
    EXPECT_TRUE(Sprites().empty());
    EXPECT_EQ(Wrapper().GetPenPos(), TPoint2D());
}

// The clip leaves 50 to 75 of the 100 across and 0 to 30 of the 40 down. The texture part starts
// as 0.5 to 1 across, so it becomes 0.5 + 0.5 * 0.5 = 0.75 to 0.5 + 0.5 * 0.75 = 0.875, and 0 to
// 0.75 down.
TEST_F(EngineDrawing, AClippedImageLosesTheSameShareOfItsTexture)
{
    std::unique_ptr<CImage> image = Wrapper().CreateImage("picture", 0);
    g_GUIImports.ReCreateImage(image, &Wrapper());
    Wrapper().SetClipRect({50, 0, 75, 30}, false);
    Wrapper().DrawImage(image.get(), {0, 0, 100, 40}, ColorWhite, {.top = 0, .left = 0.5f, .bottom = 1, .right = 1});

    const host::TSprite sprite = Sprites("picture").at(0);
    // The centre of what is left is (62.5, 15), and the sprite is sent half a pixel less each way.
    EXPECT_EQ(PlaceOf(sprite), (TPlace{62, 14.5f, 25, 30}));
    EXPECT_EQ(sprite.rect, (host::TTextureRect{0.75f, 0, 0.875f, 0.75f}));

    // The failed load also drops what the image had: drawing it afterwards adds no sprite to the
    // first one, and the texture of "picture" is no longer found.
    engine.assets.Texture("gone").missing = true;
    EXPECT_EQ(image->ValidateFile("gone"), -1);
    image->LoadFromFile("gone");
    ExpectProblem("CImage::LoadFromFile( 'gone' ) - load failure");
    Wrapper().DrawImage(image.get(), {0, 0, 100, 40}, ColorWhite, WholeImage);
    EXPECT_EQ(Sprites().size(), 1u);
    EXPECT_EQ(engine.draw2D.FindTexture("picture"), NoHandle);
}

// The name comes from the texture's path without its folder and extension: "sub\glyphs.tga" gives
// "glyphs". The font file's own name, "a", finds no font and falls back to "small".
TEST_F(EngineDrawing, AFontIsNamedAfterItsTexture)
{
    WriteFile("font/a.sfn", FontFile("!!SkarnFont", "sub\\glyphs.tga"));
    // A folder with the extension of a font has to be passed over, which is why the number of
    // fonts goes up by one and not by two below.
    std::filesystem::create_directory(engine.files.GetUserFolder() / "font/folder.sfn");
    const size_t fontsBefore = g_pFontsCash->GetFonts().size();
    // The toolkit is started again so that it finds the new font file.
    Finalize_Tulle();
    SetUp();
    EXPECT_EQ(g_pFontsCash->GetFonts().size(), fontsBefore + 1);

    TTextInfo info;
    info.font.SetFontName("glyphs");
    // The highest code, whose record is the last of the 256. Read as a signed character it would
    // be -1 and miss the table. The glyph's centre is at 10 + 16 and 20 + 8.
    Wrapper().DrawTextA({10, 20}, &info, "\xFF");
    const host::TSprite glyph = Sprites("font\\sub\\glyphs").at(0);
    EXPECT_EQ(PlaceOf(glyph), (TPlace{26, 28, 32, 16}));
    EXPECT_EQ(glyph.rect, (host::TTextureRect{0.25f, 0.5f, 0.375f, 0.625f}));

    info.font.SetFontName("a");
    EXPECT_EQ(info.font.GetFont()->GetFontName().View(), "small");
}

TEST_F(EngineDrawing, OnlyWholeEightBitFontsLoad)
{
    const std::string good = FontFile("!!SkarnFont", "sheet");
    CxSkarnFont font;
    // Another kind of font by its first bytes, a file cut within the texture's name, and one cut
    // after 4276 bytes: 276 of header and 4000 of records, which is 250 glyphs of the 256.
    for (const std::string& bad : {FontFile("!!HXUniFont", "sheet"), good.substr(0, 100), good.substr(0, 4276)})
    {
        // A good font is loaded before each bad one, so the checks show that a failed load gives
        // up the earlier texture too and leaves no file open. The name is taken with or without
        // its extension.
        WriteFile("fonts.old/a.sfn", good);
        EXPECT_EQ(font.LoadFromFile("fonts.old/a"), 0);
        WriteFile("fonts.old/a.sfn", bad);
        EXPECT_EQ(font.LoadFromFile("fonts.old/a.sfn"), -1);
        EXPECT_EQ(engine.draw2D.FindTexture("fonts.old\\sheet"), NoHandle);
        EXPECT_EQ(engine.files.GetOpenCount(), 0u);
    }
}

// "a" lies on (0, 0)-(32, 16), and the rectangle cuts 8 from its left and 4 from its top, leaving
// 24 by 12. The tab puts "b" at 128 across, where the right edge at 140 leaves 12 of it. The value
// returned is the sum of the visible widths.
TEST_F(EngineDrawing, TheSurfaceFontClipsItsGlyphs)
{
    WriteFile("font/a.sfn", FontFile("!!SkarnFont", "sheet"));
    const CSkarnSurfaceFont font("font/a");
    EXPECT_EQ(font.DrawTextRect({8, 4, 140, 100}, {0, 0}, "a\r\n\tb", ColorWhite, {}, {}), 24 + 12);

    const std::vector<host::TSprite> glyphs = Sprites("sheet");
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(PlaceOf(glyphs[0]), (TPlace{19.5f, 9.5f, 24, 12}));
    // The cut takes the same share of the texture: 0.25 + 0.125 * 8 / 32 = 0.28125 and 0.5 + 0.125
    // * 4 / 16 = 0.53125.
    EXPECT_EQ(glyphs[0].rect, (host::TTextureRect{0.28125f, 0.53125f, 0.375f, 0.625f}));
    EXPECT_EQ(PlaceOf(glyphs[1]), (TPlace{133.5f, 25.5f, 12, 12}));
}

// The two characters make one line end only in the order "\r\n", as in the test above. The other
// way round each starts a line, so "b" begins 32 pixels down and back at the left, and its centre
// is 32 + 8 less half a pixel.
TEST_F(EngineDrawing, ALineFeedBeforeACarriageReturnStartsTwoLines)
{
    WriteFile("font/a.sfn", FontFile("!!SkarnFont", "sheet"));
    const CSkarnSurfaceFont font("font/a");
    EXPECT_EQ(font.DrawTextRect({0, 0, 1000, 1000}, {0, 0}, "a\n\rb", ColorWhite, {}, {}), 32 + 32);

    const std::vector<host::TSprite> glyphs = Sprites("sheet");
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(PlaceOf(glyphs[0]), (TPlace{15.5f, 7.5f, 32, 16}));
    EXPECT_EQ(PlaceOf(glyphs[1]), (TPlace{15.5f, 39.5f, 32, 16})) << "two line heights down";
}

TEST_F(EngineDrawing, EveryKindOfPrimitiveReachesTheEngineInOneFrame)
{
    constexpr TColor32 Panel = 0xFF404040;
    Wrapper().FillRect({0, 0, 200, 100}, Panel);
    Wrapper().DrawDefaultBorder({0, 0, 200, 100}, 2, Panel, 0x18181C96);
    // One sprite for the panel and four edges for each of the border's two rings.
    EXPECT_EQ(Sprites("white_blend").size(), 1u + 2 * 4);

    // The clip is half as wide as the button's 32 pixels and just as high, so the right half of
    // the picture is lost and the texture part ends at 0.5 across.
    Wrapper().SetClipRect({10, 10, 26, 42}, false);
    Wrapper().DrawImage(FindSharedImage(SysButtonCloseImage), {10, 10, 42, 42}, ColorWhite, WholeImage);
    const host::TSprite button = Sprites("sys_bt_close").at(0);
    EXPECT_EQ(PlaceOf(button), (TPlace{17.5f, 25.5f, 16, 32}));
    EXPECT_EQ(button.rect, (host::TTextureRect{0, 0, 0.5f, 1}));

    // Puts the wrapper back to its starting state; the text below would otherwise be cut by the
    // button's clip.
    Wrapper().Reset();
    // The question mark is there to compare with: letters missing from the code page or the font
    // would show as one and the same glyph, and these two have to differ from each other and from
    // it.
    const std::string latin = "Ab", cyrillic = Ansi("Жя");
    const CxFont& small = *Wrapper().GetDefaultFont().GetFont();
    const TPoint2D size = Wrapper().DrawTextA({20, 50}, nullptr, (latin + cyrillic + "?").c_str());
    const std::vector<host::TSprite> glyphs = Sprites(small.GetImage(0)->file_name.View());
    ASSERT_EQ(glyphs.size(), 5u);
    float width = 0;
    for (const host::TSprite& glyph : glyphs)
        width += glyph.width;
    // The size that the text reports is the sum of the widths actually drawn.
    EXPECT_EQ(size.x, width);
    EXPECT_NE(glyphs[2].rect, glyphs[3].rect);
    EXPECT_NE(glyphs[2].rect, glyphs[4].rect);
    EXPECT_GT(glyphs[2].width, 0);
    EXPECT_GT(glyphs[3].width, 0);

    // The pointer is drawn below although the clip is empty.
    Wrapper().SetClipRect({}, false);
    CMousePointerEx& pointer = *Wrapper().GetMousePointer();
    // The pointer has to be drawn by the toolkit for a sprite of it to appear in the frame.
    pointer.SetHardware(false);
    pointer.SetCursorID(TMousePointerID::DefArrow, true);
    pointer.SetPosition({300, 200});
    pointer.Draw();
    const host::TSprite arrow = Sprites("cursors/arrow_il").at(0);
    EXPECT_EQ(PlaceOf(arrow), (TPlace{314.5f, 214.5f, 32, 32}));
    EXPECT_EQ(arrow.rect, host::TTextureRect());
}

// Runs the same text and the same border through rows of scale, clip and gamma and compares the
// sprites as whole lists, so that one too many, one missing or a change of order fails as well.
TEST_F(EngineDrawing, TextAndBordersFollowTheOffsetTheScaleAndTheClip)
{
    // Glyphs of 32 by 16 at a scale of 0.9 across: 28.8, so 28 pixels wide and advancing 28, then to 56.
    WriteFile("font/a.sfn", FontFile("!!SkarnFont", "sheet"));
    // The toolkit is started again so that the font file just written is among its fonts; the font
    // goes by the name of its texture, "sheet".
    Finalize_Tulle();
    SetUp();
    TTextInfo info;
    info.font.SetFontName("sheet");
    info.font.font_scale = {0.9f, 1};
    info.font.color = 0xFF102030;
    info.text = "ab";
    info.align = {TAlign::Center, TAlign::Center};
    constexpr host::TTextureRect Glyph{0.25f, 0.5f, 0.375f, 0.625f};
    // The border's colour of 0x40 with 0x18 taken from or added to each channel.
    constexpr TColor32 Dark = 0xFF282828, Light = 0xFF585858;
    using TRect = host::TTextureRect;

    // Centred in (0, 0)-(100, 40): "a" at (22, 12)-(50, 28) and "b" at (50, 12)-(78, 28); the border's edges on
    // (0, 0)-(8, 6) are (0, 0)-(8, 1), (7, 1)-(8, 6), (0, 5)-(7, 6) and (0, 1)-(1, 5). All move by (11, 21).
    struct TCase
    {
        TScale2D scale;
        TRect2D clip;
        // The place of each glyph expected, with its part of the texture, in the order of sending.
        std::vector<std::pair<TPlace, TRect>> glyphs;
        std::vector<std::pair<TPlace, TColor32>> edges;
        // Halves each colour channel: 0x28 becomes 0x14, 0x58 becomes 0x2C, and the text's 102030
        // becomes 081018.
        bool reduceGamma = false;
        TColor32 glyphColor = 0xFF102030;
    };
    // Both ends of a span are scaled and lose their fraction, and the size is their difference. At
    // (1.5, 0.5) the "a" from 33 to 61 runs from 49 to 91, which is 42 wide around 70. The
    // border's top edge from 21 to 22 runs from 10 to 11 and keeps a height of 1, while its bottom
    // edge from 26 to 27 runs from 13 to 13 and is sent with no height. A glyph that is cut loses
    // the same share of its texture part: "b" cut from 28 to 9 pixels loses 19 / 28.
    const TCase cases[] = {
        {{1, 1},
         {0, 0, 2048, 2048},
         {{{47, 41, 28, 16}, Glyph}, {{75, 41, 28, 16}, Glyph}},
         {{{15, 21, 8, 1}, Dark}, {{18, 24, 1, 5}, Light}, {{14, 26, 7, 1}, Light}, {{11, 24, 1, 4}, Dark}}},
        {{1, 1},
         {12, 0, 70, 45},
         {{{47, 39, 28, 12}, {0.25f, 0.5f, 0.375f, 0.625f - 0.125f * 4 / 16}},
          {{65.5f, 39, 9, 12}, {0.25f, 0.5f, 0.375f - 0.125f * 19 / 28, 0.625f - 0.125f * 4 / 16}}},
         {{{15, 21, 7, 1}, Dark}, {{18, 24, 1, 5}, Light}, {{15, 26, 6, 1}, Light}, {{12, 24, 0, 4}, Dark}}},
        {{1.5f, 0.5f},
         {0, 0, 2048, 2048},
         {{{70, 20, 42, 8}, Glyph}, {{112, 20, 42, 8}, Glyph}},
         {{{22, 10, 12, 1}, Dark}, {{27, 12, 1, 2}, Light}, {{21, 13, 11, 0}, Light}, {{17, 12, 2, 2}, Dark}}},
        {{1.5f, 0.5f},
         {60, 0, 100, 22},
         {{{75.5f, 19, 31, 6}, {0.25f + 0.125f * 11 / 42, 0.5f, 0.375f, 0.625f - 0.125f * 2 / 8}},
          {{95.5f, 19, 9, 6}, {0.25f, 0.5f, 0.375f - 0.125f * 33 / 42, 0.625f - 0.125f * 2 / 8}}},
         {}},
        // Scaled down one way only.
        {{1, 0.5f},
         {0, 0, 2048, 2048},
         {{{47, 20, 28, 8}, Glyph}, {{75, 20, 28, 8}, Glyph}},
         {{{15, 10, 8, 1}, Dark}, {{18, 12, 1, 2}, Light}, {{14, 13, 7, 0}, Light}, {{11, 12, 1, 2}, Dark}}},
        // An empty clip inside "a" leaves a point of it, cut on all four edges.
        {{1, 1},
         {40, 35, 40, 35},
         {{{40, 35, 0, 0},
           {0.25f + 0.125f * 7 / 28, 0.5f + 0.125f * 2 / 16, 0.375f - 0.125f * 21 / 28, 0.625f - 0.125f * 14 / 16}}},
         {}},
        {{1, 1},
         {0, 0, 2048, 2048},
         {{{47, 41, 28, 16}, Glyph}, {{75, 41, 28, 16}, Glyph}},
         {{{15, 21, 8, 1}, 0xFF141414},
          {{18, 24, 1, 5}, 0xFF2C2C2C},
          {{14, 26, 7, 1}, 0xFF2C2C2C},
          {{11, 24, 1, 4}, 0xFF141414}},
         true,
         0xFF081018},
    };
    for (const TCase& drawn : cases)
    {
        // Begins a new frame, so that the lists read below hold the sprites of this row and no
        // other.
        Step();
        Wrapper().SetDeltaOffset({11, 21});
        Wrapper().SetScale(drawn.scale);
        Wrapper().SetClipRect(drawn.clip, false);
        if (drawn.reduceGamma)
            g_bExtDrawFlags.Set(EExtDraw::ReduceGamma);
        Wrapper().DrawTextRect({0, 0, 100, 40}, {0, 0}, &info);
        Wrapper().DrawDefaultBorder({0, 0, 8, 6}, 1, 0xFF404040, 0x18181C96);
        g_bExtDrawFlags = {};

        std::vector<std::pair<TPlace, TRect>> glyphs;
        for (const host::TSprite& glyph : Sprites("sheet"))
        {
            glyphs.emplace_back(PlaceOf(glyph), glyph.rect);
            EXPECT_EQ(glyph.color, drawn.glyphColor);
        }
        std::vector<std::pair<TPlace, TColor32>> edges;
        for (const host::TSprite& edge : Sprites("white_blend"))
            edges.emplace_back(PlaceOf(edge), edge.color);
        // The pointer difference is the row's index in the table, counted from 0.
        EXPECT_EQ(glyphs, drawn.glyphs) << "row " << &drawn - cases;
        EXPECT_EQ(edges, drawn.edges) << "row " << &drawn - cases;
    }
}

// `DrawTextA` sends its glyphs in batches, `DrawChar` one at a time. Both have to give the same
// sprites, in place, texture part and colour, however they are scaled and cut.
TEST_F(EngineDrawing, TextDrawsTheSpritesOfItsGlyphsDrawnOneByOne)
{
    WriteFile("font/a.sfn", FontFile("!!SkarnFont", "sheet"));
    Finalize_Tulle();
    SetUp();
    CTulleFont font;
    font.SetFontName("sheet");
    font.color = 0xFF102030;
    const char text[] = "ab\r\nc";
    const TPoint2D at{7, 9};
    // The glyphs lie at (7, 9) and (39, 9), then (7, 25), 32 by 16 each at the scale of 1.
    const TPoint2D places[] = {{7, 9}, {39, 9}, {7, 25}};
    const char codes[] = {'a', 'b', 'c'};

    // Moved by (3, 4): cut on the left, right and bottom; scaled; scaled and cut, "c" lying below the clip; hidden.
    struct TCase
    {
        TScale2D scale;
        TRect2D clip;
        // How many of the three glyphs leave a sprite. Without it, two ways that both draw nothing
        // would count as equal.
        size_t shown;
    };
    // In the second row "a" is cut on its left at 20, "b" on its right at 50, and "c", which
    // starts at 25 + 4 = 29, keeps one row of pixels above 30. In the fourth the clip ends at 20,
    // so "c" is left out.
    const TCase cases[] = {
        {{1, 1}, {0, 0, 2048, 2048}, 3}, {{1, 1}, {20, 12, 50, 30}, 3},     {{1.5f, 0.75f}, {0, 0, 2048, 2048}, 3},
        {{0.9f, 1}, {30, 0, 60, 20}, 2}, {{1, 1}, {100, 100, 200, 200}, 0},
    };
    for (const TCase& drawn : cases)
    {
        // Sets the same offset, scale and clip for the batch and for the single glyphs, each in a
        // frame of its own.
        const auto prepare = [&] {
            Wrapper().SetDeltaOffset({3, 4});
            Wrapper().SetScale(drawn.scale);
            Wrapper().SetClipRect(drawn.clip, false);
        };
        Step();
        prepare();
        TTextInfo info;
        info.font = font;
        Wrapper().DrawTextA(at, &info, text);
        const std::vector<host::TSprite> batch = Sprites("sheet");

        Step();
        prepare();
        for (int glyph = 0; glyph < 3; ++glyph)
            Wrapper().DrawChar(places[glyph], codes[glyph], &font);
        const std::vector<host::TSprite> single = Sprites("sheet");

        // The sizes are asserted first, since the loop below reads both lists by the index of one.
        ASSERT_EQ(batch.size(), drawn.shown) << "row " << &drawn - cases;
        ASSERT_EQ(single.size(), drawn.shown) << "row " << &drawn - cases;
        for (size_t index = 0; index < batch.size(); ++index)
        {
            EXPECT_EQ(PlaceOf(batch[index]), PlaceOf(single[index])) << "row " << &drawn - cases;
            EXPECT_EQ(batch[index].rect, single[index].rect) << "row " << &drawn - cases;
            EXPECT_EQ(batch[index].color, single[index].color);
        }
    }

    // Longer than a batch, at half size and with the gamma reduced: "ab", then 70 of "c" on the next line, each 16 by
    // 8, all in the clip; at the scale of 1 and not.
    font.font_scale = {0.5f, 0.5f};
    const std::string longText = "ab\r\n" + std::string(70, 'c');
    for (const TScale2D scale : {TScale2D{1, 1}, TScale2D{0.9f, 1}})
    {
        const auto prepare = [&] {
            Step();
            Wrapper().Reset();
            Wrapper().SetScale(scale);
            g_bExtDrawFlags.Set(EExtDraw::ReduceGamma);
        };
        prepare();
        TTextInfo info;
        info.font = font;
        Wrapper().DrawTextA(at, &info, longText.c_str());
        const std::vector<host::TSprite> batch = Sprites("sheet");

        prepare();
        // At half size a glyph is 16 by 8, so "b" stands at 7 + 16 = 23 and the second line at 9 +
        // 8 = 17. `DrawChar` is told each place, while the batch has to work it out from the text.
        Wrapper().DrawChar({7, 9}, 'a', &font);
        Wrapper().DrawChar({23, 9}, 'b', &font);
        for (int glyph = 0; glyph < 70; ++glyph)
            Wrapper().DrawChar({7 + 16 * glyph, 17}, 'c', &font);
        const std::vector<host::TSprite> single = Sprites("sheet");
        g_bExtDrawFlags = {};

        // 2 glyphs on the first line and 70 on the second.
        ASSERT_EQ(batch.size(), 72u);
        ASSERT_EQ(single.size(), 72u);
        for (size_t index = 0; index < batch.size(); ++index)
        {
            EXPECT_EQ(PlaceOf(batch[index]), PlaceOf(single[index])) << "glyph " << index;
            EXPECT_EQ(batch[index].rect, single[index].rect) << "glyph " << index;
            EXPECT_EQ(batch[index].color, 0xFF081018u) << "glyph " << index;
        }
    }
}

namespace
{

/// What a sprite was sent with, floats by their bits and the texture by its name.
using TSent = std::tuple<std::string, std::array<uint32_t, 12>, uint32_t>;

/// What one frame of drawing draws with.
struct TFrameInputs
{
    // The defaults are the frame that changes are compared with; a test names just the input that
    // it changes.
    std::string caption = "Window";
    TColor32 color = 0xFF404040;
    TRect2D clip{0, 0, 2048, 2048};
    TPoint2D offset{11, 21};
    bool reduceGamma = false;
    TScale2D scale;
    TPoint2D move{}; ///< Of every rectangle the calls are given.
    TPoint2D textAt{};
    int rings = 2;
    TDrawBorderFlags shading = 0x18181C96;
    TAlign align = TAlign::Center;
    const char* label = "on";
    TScale2D fontScale;
    float angle = 0;
    TRect2Df uv = WholeImage;
    /// The button's picture and the font's sheet are loaded anew, each from the other's file.
    bool reloaded = false;
};

// Draws the same frame with a wrapper that has earlier frames behind it and with one started anew.
// The two have to send the same sprites to the bit, so a kept call that is resent although one of
// its inputs changed shows as a difference.
class KeptDrawing : public ToolkitTest
{
protected:
    /// Every kind of call whose sprites are kept, each once, as a frame of the desk top makes them.
    std::vector<TSent> DrawFrame(const TFrameInputs& inputs, bool bracketed = true)
    {
        Step();
        if (bracketed)
            Wrapper().BeginFrame();
        Wrapper().Reset();
        Wrapper().SetDeltaOffset(inputs.offset);
        Wrapper().SetScale(inputs.scale);
        Wrapper().SetClipRect(inputs.clip, false);
        if (inputs.reduceGamma)
            g_bExtDrawFlags.Set(EExtDraw::ReduceGamma);

        // The caption and its kept layout live on between frames, as a control's would, so a
        // changed text meets the layout kept for the one before.
        m_Caption.text = inputs.caption.c_str();
        // Keeps the text brighter than the panel while it still follows the colour: 404040 gives
        // C0C0C0, and 405060 gives C0D0E0.
        m_Caption.font.color = inputs.color | 0x00C0C0C0;
        m_Caption.font.font_scale = inputs.fontScale;
        m_Caption.align.horz = inputs.align;
        CImage& button = Button();
        CImage& sheet = Sheet();
        // The button's present file tells whether the two pictures are swapped now. They are
        // loaded only in a frame where that has to change, since loading again in each frame would
        // hide whether an unchanged picture is kept.
        if (inputs.reloaded != (button.file_name.c_str() == m_SheetFile))
        {
            button.LoadFromFile((inputs.reloaded ? m_SheetFile : m_ButtonFile).c_str());
            sheet.LoadFromFile((inputs.reloaded ? m_ButtonFile : m_SheetFile).c_str());
        }
        // Set in each frame, also to 0, so that a frame with the default inputs undoes a turn.
        button.angle = inputs.angle;
        sheet.angle = inputs.angle;

        // Moves a copy, so the rectangles given below stay as written.
        const auto moved = [&](const TRect2D& rect) { return TRect2D(rect).Move(inputs.move); };
        Wrapper().FillRect(moved({0, 0, 200, 100}), inputs.color);
        Wrapper().DrawDefaultBorder(moved({0, 0, 200, 100}), inputs.rings, inputs.color, inputs.shading);
        // This call takes a layout kept by the caller besides what the wrapper keeps; the next one
        // draws its text without one.
        Wrapper().DrawTextRect(moved({2, 2, 198, 20}), TPoint2D{6, 0} + inputs.textAt, m_Caption, m_Kept);
        Wrapper().DrawTextA(TPoint2D{20, 40} + inputs.textAt, &m_Caption, inputs.label);
        Wrapper().DrawImage(&button, moved({180, 4, 196, 18}), inputs.color, inputs.uv);
        Wrapper().DisabledRect(moved({10, 60, 90, 80}));
        Wrapper().DrawRectSelection(moved({100, 50, 150, 90}), 1, inputs.color);
        if (bracketed)
            Wrapper().EndFrame();
        g_bExtDrawFlags = {};
        return Sent();
    }

    /// What a wrapper that has kept nothing yet sends for the frame.
    std::vector<TSent> DrawAnew(const TFrameInputs& inputs)
    {
        // Ending the toolkit and starting it again gives a wrapper with nothing kept. The frame
        // drawn is then the first it keeps, which the tests build on.
        Finalize_Tulle();
        SetUp();
        return DrawFrame(inputs);
    }

    // Runs several times in one test, because `DrawAnew` calls it, so the caption and its kept
    // layout are cleared by hand. The font has to be set up before the sheet's file name is read,
    // since the sheet is reached through the caption's font.
    void SetUp() override
    {
        ToolkitTest::SetUp();
        m_Caption = {};
        m_Caption.font.Init();
        m_Caption.align = {TAlign::Center, TAlign::Center};
        m_Kept = {};
        m_ButtonFile = Button().file_name.c_str();
        m_SheetFile = Sheet().file_name.c_str();
    }

    // Looked up at each call and not held, because the toolkit and its images are started anew in
    // the middle of a test.
    static CImage& Button() { return *FindSharedImage(SysButtonCloseImage); }

    // Floats are compared by their bits, so that even 0 and -0 count as different. Textures go by
    // their names, because a handle need not be the same after the toolkit has been started again.
    std::vector<TSent> Sent()
    {
        std::vector<TSent> sent;
        for (const host::TSprite& sprite : engine.frame.sprites)
        {
            const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
            // The name is looked up when the frame is read, so this has to run before another
            // frame or a restart changes the textures. A sprite without a named texture gets an
            // empty name.
            const char* texture = engine.draw2D.GetTextureName(sprite.texture);
            sent.emplace_back(texture ? texture : "",
                              std::array{bits(sprite.x), bits(sprite.y), bits(sprite.width), bits(sprite.height),
                                         sprite.color, bits(sprite.rotation), bits(sprite.rect.u0),
                                         bits(sprite.rect.v0), bits(sprite.rect.u1), bits(sprite.rect.v1),
                                         bits(sprite.depth), bits(sprite.rhw)},
                              static_cast<uint32_t>(sprite.flags.ToBits()));
        }
        return sent;
    }

    // The files that the two pictures were loaded from when the toolkit started, kept so that a
    // swap can be made and undone.
    std::string m_ButtonFile;
    std::string m_SheetFile;

private:
    CImage& Sheet() const { return *m_Caption.font.GetFont()->GetImage(0); }

    TTextInfo m_Caption;
    TKeptTextLayout m_Kept;
};

} // namespace

// For each input in turn, a frame is drawn unchanged, changed, changed again and changed back by a
// wrapper that keeps calls. Each of these is compared with the same frame from a wrapper started
// anew.
TEST_F(KeptDrawing, AFrameAfterAChangeSendsWhatAWrapperThatKeptNothingSends)
{
    struct TCase
    {
        const char* change;
        TFrameInputs inputs;
    };
    // The caption's letters change places, and so do the label's, of one width: as many glyphs, as wide, other parts
    // of the sheet.
    const TCase cases[] = {
        {"caption", {.caption = "Wodniw"}},
        {"colour", {.color = 0xFF405060}},
        {"clip", {.clip = {40, 30, 150, 95}}},
        {"offset", {.offset = {12, 21}}},
        {"gamma", {.reduceGamma = true}},
        {"scale", {.scale = {1.5f, 0.5f}}},
        {"rectangles", {.move = {3, 2}}},
        {"text's place", {.textAt = {2, 3}}},
        {"rings", {.rings = 3}},
        {"shading", {.shading = 0x20201C69}},
        {"alignment", {.align = TAlign::Right}},
        {"label", {.label = "no"}},
        {"font's scale", {.fontScale = {2, 1}}},
        {"angle", {.angle = 0.5f}},
        {"picture's part", {.uv = {0, 0, 0.5f, 0.5f}}},
        {"textures", {.reloaded = true}},
    };
    for (const TCase& changed : cases)
    {
        // The order matters: the unchanged frame is drawn anew last, so the wrapper that goes on
        // below is the one that has just kept it.
        const std::vector<TSent> expected = DrawAnew(changed.inputs);
        const std::vector<TSent> before = DrawAnew({});
        // The fill, two rings of four edges, the six letters of "Window", the two of "on", the
        // picture, the disabled rectangle and the four edges of the selection: 23 sprites.
        ASSERT_EQ(before.size(), 1u + 8 + 6 + 2 + 1 + 1 + 4) << changed.change;
        // A change that made no difference to the sprites would let the checks below pass without
        // testing anything.
        EXPECT_NE(expected, before) << changed.change << " shows";

        EXPECT_EQ(DrawFrame({}), before) << "kept, unchanged";
        EXPECT_EQ(DrawFrame(changed.inputs), expected) << changed.change << " changed";
        EXPECT_EQ(DrawFrame(changed.inputs), expected) << changed.change << " kept since";
        EXPECT_EQ(DrawFrame({}), before) << changed.change << " undone";
    }
}

// The same comparison with the calls of `BeginFrame` and `EndFrame` left out, so the wrapper has
// to tell by itself that a new frame has come. The frames expected are still drawn with them.
TEST_F(KeptDrawing, FramesFollowEachOtherWithoutBeingBracketed)
{
    const TFrameInputs changed{.color = 0xFF405060};
    const std::vector<TSent> expected = DrawAnew(changed);
    const std::vector<TSent> before = DrawAnew({});
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(DrawFrame({}, false), before) << "frame " << frame;
    EXPECT_EQ(DrawFrame(changed, false), expected);
    EXPECT_EQ(DrawFrame(changed, false), expected);
    EXPECT_EQ(DrawFrame({}, false), before);
}

TEST_F(KeptDrawing, AFrameOfMoreCallsThanAreKeptIsDrawnWhole)
{
    // Each rectangle lands on a pixel of its own, so that a sprite pushed out of its place would show.
    constexpr int Calls = 40000;
    // The first frame fills what can be kept and the second meets it. In both, the calls beyond
    // the places have to be drawn as well, in their turn.
    for (int frame = 0; frame < 2; ++frame)
    {
        Step();
        Wrapper().BeginFrame();
        // The calls go through 200 columns row by row: call 997 lands on column 197 of row 4.
        for (int call = 0; call < Calls; ++call)
            Wrapper().FillRect(TRect2D::At({call % 200, call / 200}, {1, 1}), ColorWhite);
        const std::vector<host::TSprite> drawn = Sprites("white_blend");
        ASSERT_EQ(drawn.size(), static_cast<size_t>(Calls));
        // A step of 997 is no multiple of the row's 200, so the calls looked at lie in changing
        // columns.
        for (int call = 0; call < Calls; call += 997)
            EXPECT_EQ(PlaceOf(drawn[call]), (TPlace{call % 200 + 0.0f, call / 200 + 0.0f, 1, 1})) << call;
    }
}

TEST_F(KeptDrawing, ACallIsComparedOnlyWithAKeptCallOfAsManyInputs)
{
    // As many fills as there are places fill the words kept to their end, a fill's inputs being 16 words; the passes
    // that take the last place the next frame have more, which are never read from beyond it.
    constexpr int Fills = CKeptDrawCalls::MaxPlaces;
    // Ties the test to the sizes it reckons with. If a fill took other than 16 words for each
    // place, the last place would no longer lie at the end of the words and the case would not be
    // met.
    static_assert(CKeptDrawCalls::MaxWords == Fills * size_t{16});
    const TPlainPasses passes{.key = {1, 2, 3}};
    for (int frame = 0; frame < 2; ++frame)
    {
        Step();
        Wrapper().BeginFrame();
        Wrapper().Reset();
        // The first frame takes all the places. The second leaves out one fill, so the passes that
        // follow are compared with the last fill kept.
        for (int call = 0; call < Fills - frame; ++call)
            Wrapper().FillRect(TRect2D::At({call % 256, call / 256}, {1, 1}), ColorWhite);
        if (frame == 1)
        {
            // Nothing was kept for these passes, so they have to be refused, and the caller draws
            // them and closes with `KeepPasses`.
            ASSERT_FALSE(Wrapper().SendKeptPasses(passes));
            Wrapper().FillRect({0, 100, 40, 101}, ColorWhite);
            Wrapper().KeepPasses();
        }
        const std::vector<host::TSprite> drawn = Sprites("white_blend");
        ASSERT_EQ(drawn.size(), static_cast<size_t>(Fills)) << frame;
        // In the first frame the last call is number 16383, on column 255 of row 63. In the second
        // it is the fill of the passes, 40 wide around 20.
        EXPECT_EQ(PlaceOf(drawn.back()), (frame ? TPlace{20, 100, 40, 1} : TPlace{255, 63, 1, 1})) << frame;
        Wrapper().EndFrame();
    }
}

// Passes may move the offset and the clip, and resending them has to leave the wrapper as drawing
// them would. The same sprite drawn with `LineTo` in place of `FillRect` keeps the passes from
// being kept, so they are refused in each frame.
TEST_F(KeptDrawing, PassesAreKeptWithWhereTheyLeaveTheWrapperUnlessTheyDoMoreThanPushSprites)
{
    const TPlainPasses passes{.key = {1, 2, 3}};
    for (const bool line : {false, true})
    {
        if (line)
        {
            // The second round starts from a new wrapper, or the passes with the same key kept in
            // the first would be found.
            TearDown();
            SetUp();
        }
        std::vector<bool> sent;
        for (int frame = 0; frame < 3; ++frame)
        {
            Step();
            Wrapper().BeginFrame();
            Wrapper().Reset();
            sent.push_back(Wrapper().SendKeptPasses(passes));
            if (!sent.back())
            {
                // Set inside the passes, after `SendKeptPasses` was asked. In a frame where it
                // returns true these lines don't run, and the checks below then see what the
                // wrapper restored.
                Wrapper().SetDeltaOffset({7, 9});
                Wrapper().SetClipRect({5, 5, 300, 200}, false);
                Wrapper().MoveTo({0, 0});
                if (line)
                    Wrapper().LineTo({40, 0}, ColorWhite);
                else
                    Wrapper().FillRect({0, 0, 40, 1}, ColorWhite);
                Wrapper().KeepPasses();
            }
            EXPECT_EQ(Wrapper().GetDeltaOffset(), (TPoint2D{7, 9})) << line << frame;
            EXPECT_EQ(Wrapper().GetClipRect(), (TRect2D{5, 5, 300, 200})) << line << frame;
            EXPECT_EQ(Sprites("white_blend").size(), 1u) << line << frame;
            Wrapper().EndFrame();
        }
        // With the fill the passes are drawn once and then sent as kept twice; with the line they
        // are drawn three times.
        EXPECT_EQ(sent, (std::vector<bool>{false, !line, !line})) << line;
    }
}

TEST_F(KeptDrawing, PassesAreKeptByTheOffsetAndClipTheyFindTheWrapperWith)
{
    // Passes whose fill finds the offset and the clip as the wrapper had them, where nothing that they read changed.
    struct TFound
    {
        TPoint2D offset;
        TRect2D clip;
        TPlace fill;
    };
    // The second frame repeats the first and may be sent as kept. The third moves the offset by
    // one, and the fourth cuts the fill to 8 to 30, which is 22 wide around 19.
    const TFound frames[] = {
        {{7, 9}, {0, 0, 640, 480}, {27, 9, 40, 1}},
        {{7, 9}, {0, 0, 640, 480}, {27, 9, 40, 1}},
        {{8, 9}, {0, 0, 640, 480}, {28, 9, 40, 1}},
        {{8, 9}, {0, 0, 30, 480}, {19, 9, 22, 1}},
    };
    // The key stays the same through all four frames, so the offset and the clip alone decide
    // whether what was kept still holds.
    const TPlainPasses passes{.key = {1, 2, 3}};
    std::vector<bool> sent;
    for (const TFound& found : frames)
    {
        Step();
        Wrapper().BeginFrame();
        Wrapper().Reset();
        // The offset and the clip are set before the wrapper is asked, as they are what the passes
        // find and not what they set.
        Wrapper().SetDeltaOffset(found.offset);
        Wrapper().SetClipRect(found.clip, false);
        sent.push_back(Wrapper().SendKeptPasses(passes));
        if (!sent.back())
        {
            Wrapper().FillRect({0, 0, 40, 1}, ColorWhite);
            Wrapper().KeepPasses();
        }
        const std::vector<host::TSprite> fills = Sprites("white_blend");
        ASSERT_EQ(fills.size(), 1u) << sent.size();
        EXPECT_EQ(PlaceOf(fills[0]), found.fill) << sent.size();
        Wrapper().EndFrame();
    }
    EXPECT_EQ(sent, (std::vector<bool>{false, true, false, false}));
}

TEST_F(KeptDrawing, PassesAreSentAsKeptInFramesThatBeginWithoutBeingBracketed)
{
    // The first passes of a frame come after the last of the frame before, where nothing is kept.
    const TPlainPasses windows[] = {{.key = {1}}, {.key = {2}}};
    std::vector<bool> sent;
    for (int frame = 0; frame < 3; ++frame)
    {
        Step();
        for (const TPlainPasses& passes : windows)
        {
            Wrapper().Reset();
            sent.push_back(Wrapper().SendKeptPasses(passes));
            if (!sent.back())
            {
                Wrapper().FillRect({0, 0, 40, 1}, ColorWhite);
                Wrapper().KeepPasses();
            }
        }
        EXPECT_EQ(Sprites("white_blend").size(), 2u) << frame;
        Wrapper().EndFrame();
    }
    // Two answers for each frame: both windows are drawn in the first and sent as kept in the two
    // after it.
    EXPECT_EQ(sent, (std::vector<bool>{false, false, true, true, true, true}));
}

namespace
{

/// Counts the calls of the painting step that its class replaces, each of which has the base do what it does.
class CCountingBorder : public CBaseControl
{
    REFLECTED_CLASS(CCountingBorder, CBaseControl);

    void DrawWindowBorder(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override
    {
        // The call is counted and passed on, so the control paints just as its base does and the
        // count is the one difference.
        ++calls;
        CBaseControl::DrawWindowBorder(origin, clip, wrapper);
    }

    int calls = 0;
};

void CCountingBorder::Register()
{
    // Has to run before a control of this class is created by its registered information, which
    // the test does at its start.
    RegisterClass<CCountingBorder>();
}

// Replaces the header step alone, so that this step is shown to be noticed on its own.
class CCountingHeader : public CBaseControl
{
    REFLECTED_CLASS(CCountingHeader, CBaseControl);

    void DrawWindowHeader(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override
    {
        ++calls;
        CBaseControl::DrawWindowHeader(origin, clip, wrapper);
    }

    int calls = 0;
};

void CCountingHeader::Register()
{
    RegisterClass<CCountingHeader>();
}

// Replaces the step that paints the window's content, the third of the steps tried.
class CCountingContent : public CBaseControl
{
    REFLECTED_CLASS(CCountingContent, CBaseControl);

    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override
    {
        ++calls;
        CBaseControl::DrawWindowContext(origin, clip, wrapper);
    }

    int calls = 0;
};

void CCountingContent::Register()
{
    RegisterClass<CCountingContent>();
}

/// The same as `CCountingBorder`, in a class that is not registered: it answers with the base control's information.
class CUnregisteredBorder : public CBaseControl
{
public:
    void DrawWindowBorder(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override
    {
        ++calls;
        CBaseControl::DrawWindowBorder(origin, clip, wrapper);
    }

    // Nothing in the class information tells that this class replaces a step, so the count shows
    // whether painting finds out in another way.
    int calls = 0;
};

/// Counts the header pass's requests for its band.
class CCountingClientRect : public CBaseControl
{
    REFLECTED_CLASS(CCountingClientRect, CBaseControl);

    void GetWindowClientRect(TRect2D& rect, TClientRectFlags flags) override
    {
        // Adds one when the flags are exactly those of the header; requests for other areas go to
        // the base uncounted.
        calls += flags == ClientRect::Header;
        CBaseControl::GetWindowClientRect(rect, flags);
    }

    int calls = 0;
};

void CCountingClientRect::Register()
{
    RegisterClass<CCountingClientRect>();
}

/// What a frame is painted with besides the controls.
struct TView
{
    TPoint2D origin; ///< Of the screen.
    TRect2D clip{0, 0, 640, 480};
    TScale2D scale;
    bool reduceGamma = false;
};

/// Three plain windows on a screen, each painted as the desk top paints its tree. The middle one, which most changes
/// are made to, is active and holds a window aligned to the top of its client area; the last one shows its text in its
/// header.
class KeptPasses : public KeptDrawing
{
public:
    // These are public because the functions of a change are written in the tests' own classes and
    // reach the windows through a `KeptPasses&`, where protected access would be refused.
    CBaseControl& Screen() const { return *m_pScreen; }
    CBaseControl& Target() const { return *m_pWindows[1]; }
    CBaseControl& Swapped() const { return *m_pWindows[2]; }
    TView& View() { return m_View; }

protected:
    /// A change, and what undoes it.
    struct TChange
    {
        // Starts with the path of the property changed, followed by a space, which the test uses
        // to check that no property was left out.
        std::string name;
        // Takes the test as an argument and holds no window, because a restart of the toolkit
        // replaces the windows between one call and the next.
        std::function<void(KeptPasses&)> make;
        std::function<void(KeptPasses&)> undo;
    };

    void SetUp() override
    {
        KeptDrawing::SetUp();
        m_View = {};
        m_pScreen = g_pGUIManager->CreateControl("CBaseControl");
        m_pScreen->SizeByHand({640, 480});
        // The screen paints its children and nothing of its own.
        m_pScreen->draw_flags = EControlDraw::ChildWindows;
        // The middle window overlaps both others, on (150, 60)-(210, 130) and on (380, 60)-(400,
        // 180), so a change of the painting order changes the frame.
        const TRect2D places[] = {{10, 10, 210, 130}, {150, 60, 400, 260}, {380, 40, 560, 180}};
        const char* captions[] = {"Window", "Middle", "Last"};
        for (int at = 0; at < 3; ++at)
        {
            m_pWindows[at] = PlaceChild<CBaseControl>(
                m_pScreen.get(), {.pos = places[at].TopLeft(), .size = places[at].Size(), .caption = captions[at]});
        }
        // Makes the window use its active caption colour, which is why a change of the inactive
        // one doesn't show on it.
        Target().ChangeState(EControlState::Active);
        Swapped().caption.text = "";
        Swapped().text.text = "Last";
        Swapped().ChangeDrawFlags(EControlDraw::SwapCaptionAndText);
        Target().window_color = 0xFF283848;
        PlaceChild<CBaseControl>(&Target(), {.size = {10, 60}, .caption = "Inner", .align = TAlign::Top});
        for (int frame = 0; frame < 3; ++frame)
            m_pScreen->MegaThink();
    }

    void TearDown() override
    {
        // The controls go before the toolkit that made them is ended. The plain pointers to the
        // windows are no good after this until `SetUp` fills them again.
        m_pScreen.reset();
        KeptDrawing::TearDown();
    }

    /// A frame of the desk top: the tree thinks, then paints.
    std::vector<TSent> Paint()
    {
        Step();
        Wrapper().BeginFrame();
        Wrapper().Reset();
        // The view is put on the wrapper and the screen in each frame, so that clearing `m_View`
        // is enough to undo a change of it.
        Wrapper().SetScale(m_View.scale);
        if (m_View.reduceGamma)
            g_bExtDrawFlags.Set(EExtDraw::ReduceGamma);
        m_pScreen->pos = m_View.origin;
        m_pScreen->MegaThink();
        m_pScreen->DrawToSurface({}, m_View.clip, &Wrapper());
        Wrapper().EndFrame();
        g_bExtDrawFlags = {};
        return Sent();
    }

    /// The first two frames of the toolkit started anew, so that its wrapper has kept nothing, with the change made
    /// before the first.
    std::array<std::vector<TSent>, 2> PaintAnew(const TChange& change)
    {
        // A full restart, so that neither the wrapper nor the windows carry anything over. Two
        // frames are returned because the second may differ from the first, as the tree thinks
        // again before it.
        TearDown();
        SetUp();
        change.make(*this);
        std::array<std::vector<TSent>, 2> frames;
        for (std::vector<TSent>& frame : frames)
            frame = Paint();
        return frames;
    }

    /// Sets a property of the middle window, or of the last, by its text, and back.
    static TChange SetByText(const char* path, const char* text,
                             CBaseControl& (KeptPasses::*window)() const = &KeptPasses::Target)
    {
        // Shared by the two functions and by their copies: making the change stores the old text
        // and undoing it reads that. An undo therefore has to come after a make.
        auto was = std::make_shared<XStr>();
        return {Va("%s of %s", path, window == &KeptPasses::Target ? "the middle" : "the last"),
                [=](KeptPasses& test) {
                    // An ASSERT in here returns from this function alone; the test is marked as
                    // failed but goes on.
                    ASSERT_EQ((test.*window)().GetPropertyValue(path, *was), 0) << path;
                    ASSERT_EQ((test.*window)().SetPropertyValue(path, XStr(text)), 0) << path;
                },
                [=](KeptPasses& test) { ASSERT_EQ((test.*window)().SetPropertyValue(path, *was), 0) << path; }};
    }

    /// Turns one bit of a word of the middle window over, and back.
    template <class TToggle>
    static void ToggleEachBit(std::vector<TChange>& changes, const char* word, TToggle toggle)
    {
        for (int bit = 0; bit < 32; ++bit)
        {
            // Turning a bit over twice gives back the word, so the same function makes the change
            // and undoes it.
            const auto flip = [=](KeptPasses& test) { toggle(test.Target(), uint32_t{1} << bit); };
            changes.push_back({Va("%s bit %d", word, bit), flip, flip});
        }
    }

    static TChange ChangeView(const char* name, const std::function<void(TView&)>& change)
    {
        // Undoing puts the whole view back to its defaults, which is what `SetUp` starts with.
        return {name, [=](KeptPasses& test) { change(test.View()); }, [](KeptPasses& test) { test.View() = {}; }};
    }

    /// The middle window's caption font's sheet turned, and back.
    static TChange TurnSheet()
    {
        // The angle is set on the image itself, not through a property of the window, so the
        // wrapper has to notice a change that no control reports.
        const auto turn = [](KeptPasses& test, float angle) {
            test.Target().caption.font.GetFont()->GetImage(0)->angle = angle;
        };
        return {"sheet turned", [=](KeptPasses& test) { turn(test, 0.25f); }, [=](KeptPasses& test) { turn(test, 0); }};
    }

    /// The middle window's caption font's sheet loaded from another file, and back.
    static TChange ReloadSheet()
    {
        // The two files recorded at start-up serve as the pair to change between: the button's
        // picture stands in for the sheet and the sheet's own file undoes it.
        const auto load = [](KeptPasses& test, bool other) {
            CImage& sheet = *test.Target().caption.font.GetFont()->GetImage(0);
            sheet.LoadFromFile((other ? test.m_ButtonFile : test.m_SheetFile).c_str());
        };
        return {"sheet loaded anew", [=](KeptPasses& test) { load(test, true); },
                [=](KeptPasses& test) { load(test, false); }};
    }

private:
    // Owns the screen, and `TearDown` releases it; the windows below are reached by plain
    // pointers.
    TControlPtr m_pScreen;
    CBaseControl* m_pWindows[3] = {};
    TView m_View;
};

} // namespace

TEST_F(KeptPasses, AFrameAfterAChangeSendsWhatAWrapperThatKeptNothingSends)
{
    // Each entry changes one thing that painting might read, including some that it doesn't. A
    // change that painting reads but the wrapper doesn't compare would show as an old frame sent
    // again.
    std::vector<TChange> changes = {
        SetByText("pos.x", "170"),
        SetByText("pos.y", "66"),
        SetByText("size.x", "240"),
        SetByText("size.y", "180"),
        SetByText("size_limits.max.x", "200"),
        SetByText("size_limits.min.y", "220"),
        SetByText("size_limits.Flags", "max_width, min_height"),
        SetByText("caption.text", "Elddim"),
        SetByText("caption.align.horz", "right"),
        SetByText("caption.align.vert", "bottom"),
        SetByText("caption.align.flags", "keep_aspect"),
        SetByText("caption.font.name", "sys"),
        SetByText("caption.font.color", "0xFF40C080"),
        SetByText("caption.font.font_scale.x", "2"),
        SetByText("caption.font.font_height", "20"),
        SetByText("text.text", "Shown"),
        SetByText("text.text", "Tsal", &KeptPasses::Swapped),
        SetByText("text.align.horz", "right", &KeptPasses::Swapped),
        SetByText("text.align.vert", "top", &KeptPasses::Swapped),
        SetByText("text.font.name", "sys", &KeptPasses::Swapped),
        SetByText("text.font.color", "0xFF40C080", &KeptPasses::Swapped),
        SetByText("caption.text", "Shown", &KeptPasses::Swapped),
        SetByText("border_size", "3"),
        // More rings than the sprites of a run that are kept.
        SetByText("border_size", "70"),
        SetByText("header_height", "24"),
        SetByText("draw_flags", "border, window_content, child_windows"),
        SetByText("state_flags", "selected"),
        SetByText("abilities", "can_click"),
        SetByText("active_caption_color", "0xFF102030"),
        SetByText("inactive_caption_color", "0xFF304050"),
        SetByText("inactive_caption_color", "0xFF304050", &KeptPasses::Swapped),
        SetByText("border_color", "0xFF605040"),
        SetByText("window_color", "0xFF203040"),
        SetByText("border_draw_flags", "538975337"),
        {"align", [](KeptPasses& test) { ASSERT_EQ(test.Target().SetPropertyValue("align", XStr("bottom")), 0); },
         [](KeptPasses& test) {
             // Taking the alignment away doesn't bring back the old place, so the window is put by
             // hand on (150, 60) with its 250 by 200.
             ASSERT_EQ(test.Target().SetPropertyValue("align", XStr("none")), 0);
             test.Target().PlaceByHand({150, 60}, {250, 200});
         }},
        SetByText("mouse_pointer", "vert_size"),
        SetByText("top_left.y", "12"),
        SetByText("tag", "7"),
        SetByText("design_mode_flags", "move_x"),
        SetByText("hint", "A hint"),
        SetByText("ids", "Renamed"),
        {"parent", [](KeptPasses& test) { test.Target().SetParent(test.Target().parent->GetChilds()->GetItem(0)); },
         [](KeptPasses& test) {
             // The window was moved into the first one, so the screen is its parent's parent.
             // Coming back it stands behind the last window in the list, so the last, now item 1,
             // is brought to the front to restore the order.
             CBaseControl* screen = test.Target().parent->parent;
             test.Target().SetParent(screen);
             screen->BringToFront(screen->GetChilds()->GetItem(1));
         }},
        ChangeView("origin",
                   [](TView& view) {
                       view.origin = {3, -2};
                   }),
        ChangeView("clip",
                   [](TView& view) {
                       // Cuts 10 pixels from each side of the middle window.
                       view.clip = {160, 70, 390, 250};
                   }),
        ChangeView("scale",
                   [](TView& view) {
                       view.scale = {1.5f, 0.5f};
                   }),
        ChangeView("gamma", [](TView& view) { view.reduceGamma = true; }),
        ReloadSheet(),
        TurnSheet(),
        {"caption swapped with the text",
         [](KeptPasses& test) {
             test.Target().text.text = "Middle";
             test.Target().ChangeDrawFlags(EControlDraw::SwapCaptionAndText);
         },
         [](KeptPasses& test) {
             test.Target().text.text = "";
             test.Target().ChangeDrawFlags(EControlDraw::SwapCaptionAndText, false);
         }},
    };
    // Each word is gone through bit by bit, with bits that have no name too. The new state of a
    // bit is the opposite of what the window has at that moment.
    ToggleEachBit(changes, "draw_flags", [](CBaseControl& window, uint32_t bit) {
        window.ChangeDrawFlags(TControlDrawFlags::FromBits(bit),
                               !window.draw_flags.Has(TControlDrawFlags::FromBits(bit)));
    });
    ToggleEachBit(changes, "state_flags", [](CBaseControl& window, uint32_t bit) {
        const auto flag = TControlStateFlags::FromBits(bit);
        window.ChangeState(flag, !window.state_flags.Has(flag));
    });
    ToggleEachBit(changes, "abilities", [](CBaseControl& window, uint32_t bit) {
        window.SetAbilities(window.abilities ^ TControlAbilities::FromBits(bit));
    });
    ToggleEachBit(changes, "border_draw_flags",
                  [](CBaseControl& window, uint32_t bit) { window.border_draw_flags ^= bit; });

    // Every property of the control is among the changes, but the handle that the objects' list gives it.
    g_pClassInfo<CBaseControl>->ForEachProperty([&](const TPropertyInfoRec& record) {
        const std::string name = record.m_pName;
        if (name == "id")
            return 0;
        // A property counts as covered when a change bears its name, whole or followed by a dot
        // for a member or a space for the window. A property added to the control later fails here
        // until it gets a change.
        EXPECT_TRUE(std::ranges::any_of(changes, [&](const TChange& change) {
            return change.name == name || change.name.starts_with(name + ".") || change.name.starts_with(name + " ");
        })) << name;
        return 0;
    });

    // Each change is made to a toolkit started anew, then undone, then made again, in the frames after what it kept.
    const auto before = PaintAnew({"none", [](KeptPasses&) {}, {}});
    std::vector<std::string> unseen;
    int bitsShown = 0;
    for (const TChange& change : changes)
    {
        // Makes the change in a new toolkit and leaves it made, so the wrapper that goes on below
        // has just kept the changed frames and the undo has something to undo.
        const auto expected = PaintAnew(change);
        const bool bit = change.name.find(" bit ") != std::string::npos;
        // Bits are only counted, since many of them mean nothing to painting; other changes that
        // don't show are listed by name and checked below.
        if (expected[0] == before[0] && !bit)
            unseen.push_back(change.name);
        bitsShown += bit && expected[0] != before[0];
        change.undo(*this);
        // After an undo the frames have to be those of a toolkit in which the change was never
        // made, and after making it again those of one that started with it. The second frame of
        // each pair may be sent from what the first kept.
        EXPECT_EQ(Paint(), before[0]) << change.name << " undone";
        EXPECT_EQ(Paint(), before[1]) << change.name << " undone, kept since";
        change.make(*this);
        EXPECT_EQ(Paint(), expected[0]) << change.name << " made";
        EXPECT_EQ(Paint(), expected[1]) << change.name << " made, kept since";
    }
    // What painting does not read, or reads only where these windows do not draw it.
    EXPECT_EQ(unseen, (std::vector<std::string>{"size_limits.max.x of the middle", "size_limits.min.y of the middle",
                                                "size_limits.Flags of the middle", "caption.align.flags of the middle",
                                                "caption.font.font_height of the middle", "abilities of the middle",
                                                "inactive_caption_color of the middle", "mouse_pointer of the middle",
                                                "tag of the middle", "design_mode_flags of the middle",
                                                "hint of the middle", "ids of the middle"}));
    // A lower bound on the 128 bits turned, so that the part with the bits can't pass without
    // showing anything.
    EXPECT_GE(bitsShown, 20);
}

TEST_F(KeptPasses, AClassThatReplacesAPassOrMeasuresItsClientAreaIsPaintedByItsPassesInEveryFrame)
{
    // The classes have to be registered before their controls can be created. The unregistered one
    // is made directly and then given its parent and place by hand.
    CCountingBorder::Register();
    CCountingHeader::Register();
    CCountingContent::Register();
    CCountingClientRect::Register();
    const TChildPlace place{.pos = {20, 300}, .size = {120, 80}, .caption = "Counted"};
    const auto* border = PlaceChild<CCountingBorder>(&Screen(), place);
    const auto* header = PlaceChild<CCountingHeader>(&Screen(), place);
    const auto* content = PlaceChild<CCountingContent>(&Screen(), place);
    const auto* clientRect = PlaceChild<CCountingClientRect>(&Screen(), place);
    auto* unregistered = CreatePart<CUnregisteredBorder>();
    ASSERT_TRUE(border && header && content && clientRect && unregistered);
    unregistered->SetParent(&Screen());
    unregistered->PlaceByHand(place.pos, place.size);

    // Three frames are painted in all, and the later two have to look like the first.
    const std::vector<TSent> first = Paint();
    for (int frame = 1; frame < 3; ++frame)
        EXPECT_EQ(Paint(), first) << "frame " << frame;
    // Once for each frame. If the passes of one of these controls were sent as kept, its replaced
    // step would not run and its count would stay at 1.
    EXPECT_EQ(border->calls, 3);
    EXPECT_EQ(header->calls, 3);
    EXPECT_EQ(content->calls, 3);
    // This class replaces no painting step, only the measuring that the header pass asks for, and
    // that has to be called in each frame too.
    EXPECT_EQ(clientRect->calls, 3);
    EXPECT_EQ(unregistered->calls, 3);
}

TEST_F(KeptPasses, PassesOfMoreSpritesThanARunKeepsAreSentWholeInEveryFrame)
{
    // Seventy rings of four edges each.
    Target().border_size = 70;
    // The size was set directly and not through a property, so the tree thinks before the first
    // frame is taken.
    for (int frame = 0; frame < 3; ++frame)
        Screen().MegaThink();
    const std::vector<TSent> first = Paint();
    // Compared by the end of the name, as the texture may be named with its folder.
    const auto isFill = [](const TSent& sent) { return std::get<0>(sent).ends_with("white_blend"); };
    // The 70 * 4 edges are 280 and the other windows have fills as well, so the total has to be
    // above that.
    ASSERT_GT(std::ranges::count_if(first, isFill), 280);
    for (int frame = 1; frame < 3; ++frame)
        EXPECT_EQ(Paint(), first) << "frame " << frame;
}
