/*
 * These tests check the drawing layer without a screen: a wrapper derived from `CRendererWrapper`
 * records the rectangles that the base class would have filled or covered with images. Text is
 * laid out in fonts with glyphs of fixed size, so each expected position can be worked out by
 * hand. The fixture installs a font factory, caches a font and names it in `info`, in that order,
 * before a test measures or draws text. The later tests cover kept layouts, the caret, image ids
 * and the font cache.
 */
#include "Tulle/RendererWrapper/Carret.h"
#include "Tulle/RendererWrapper/FontsCash.h"
#include "Tulle/RendererWrapper/ImagesList.h"
#include "tests/support/ToolkitTest.h"

namespace
{

// Compared as a whole, so a test checks both the place and the colour of a fill, and with a vector
// also the order.
struct TFill
{
    TRect2D rect;
    TColor32 color;

    bool operator==(const TFill&) const = default;
};

class CRecordingWrapper : public CRendererWrapper
{
public:
    using CRendererWrapper::CorrectPoint;
    using CRendererWrapper::CorrectRect;

    void FillRect(const TRect2D& rect, TColor32 color) override { fills.push_back({rect, color}); }
    // The rectangle is kept as the base class hands it over, so the delta offset is not part of
    // it.
    void DrawImage(const CImage*, const TRect2D& rect, TColor32, const TRect2Df&) override { images.push_back(rect); }
    // The base class cannot create images, so this one gives out a plain image that has only its
    // id and file name.
    std::unique_ptr<CImage> CreateImage(const char* name, int id) override
    {
        auto image = std::make_unique<CImage>(id);
        image->LoadFromFile(name);
        return image;
    }

    std::vector<TFill> fills;
    std::vector<TRect2D> images;
};

struct TDrawnChar
{
    TPoint2D pos;
    int code;
    const CTulleFont* font;

    bool operator==(const TDrawnChar&) const = default;
};

/// Draws each glyph itself, and says that it has no size.
class CCharWrapper : public CRecordingWrapper
{
public:
    TPoint2D DrawChar(TPoint2D pos, int code, const CTulleFont* font) override
    {
        chars.push_back({pos, code, font});
        return {};
    }

    std::vector<TDrawnChar> chars;
};

/// Every glyph is 8 by 12.
class CBlockFont : public CxFont
{
    int LoadFont() override
    {
        // The name is the file name, so a font is found in the cache under the name it was added
        // with.
        m_Name = m_FileName;
        m_pImage = std::make_unique<CImage>();
        // The third number is the bottom edge and the fourth the right one, as parts of the sheet:
        // 0.25 of 32 is 8 wide and 0.375 of 32 is 12 high. All 256 codes get a glyph.
        m_CharRects.assign(256, {0, 0, 0.375f, 0.25f});
        return 0;
    }
};

/// Glyphs of 8 by 12, or 16 by 12 when loaded from "wide", on one sheet that it keeps from load to load.
class CReloadedFont : public CxFont
{
    int LoadFont() override
    {
        m_Name = "reloaded";
        if (!m_pImage)
            m_pImage = std::make_unique<CImage>();
        // Only the right edge depends on the file. Assigning the same number of rectangles again
        // reuses their storage, so neither its address nor the sheet gives the reload away.
        m_CharRects.assign(256, {0, 0, 0.375f, m_FileName == "wide" ? 0.5f : 0.25f});
        return 0;
    }
    // Does nothing, so that the sheet and the rectangles outlive a reload.
    void UnLoadFont() override {}
};

class Drawing : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        surface = std::make_unique<CRecordingWrapper>();
        // The factory has to be in place before a font is added, because the cache makes its fonts
        // through it.
        g_GUIImports.CreatexFont = []() -> std::unique_ptr<CxFont> { return std::make_unique<CBlockFont>(); };
        g_pFontsCash->AddFontToCashe("block");
        info.font.SetFontName("block");
    }

    std::unique_ptr<CRecordingWrapper> surface;
    TTextInfo info;
};

} // namespace

TEST_F(Drawing, BordersAreShadedRingByRing)
{
    surface->MoveTo({7, 7});
    surface->DrawDefaultBorder({10, 20, 30, 40}, 2, 0xFF404040, 0x18181C96);

    // Each ring is drawn as top, right, bottom and left, and an edge leaves out the corners
    // already covered, so no pixel is filled twice. The shade moves by 0x18 a ring: 0x40 becomes
    // 0x28 or 0x58 in the outer ring, and 0x10 or 0x70 in the inner one.
    const std::vector<TFill> expected = {
        {{10, 20, 30, 21}, 0xFF282828}, {{29, 21, 30, 40}, 0xFF585858}, {{10, 39, 29, 40}, 0xFF585858},
        {{10, 21, 11, 39}, 0xFF282828}, {{11, 21, 29, 22}, 0xFF101010}, {{28, 22, 29, 39}, 0xFF707070},
        {{11, 38, 28, 39}, 0xFF707070}, {{11, 22, 12, 38}, 0xFF101010},
    };
    EXPECT_EQ(surface->fills, expected);
    // Drawing a border leaves the pen where it was.
    EXPECT_EQ(surface->GetPenPos(), TPoint2D(7, 7));
}

TEST_F(Drawing, BorderColoursSwapRedAndBlueAndWrap)
{
    using namespace BorderFlag;
    constexpr TDrawBorderFlags Step = 0x20 << StepShift;
    // With no lighter or darker flag each channel only goes up by 1: 10 20 30 is swapped to 30 20
    // 10 and becomes 31 21 11. The alpha stays 80.
    EXPECT_EQ(PrepareBorderColor(0x80102030, EBorderEdge::Top, 0, Step), 0x80312111);
    // The top edge takes the bottom's flag, and 0xF0 + 0x20 wraps round to 0x10.
    EXPECT_EQ(PrepareBorderColor(0x80F0F0F0, EBorderEdge::Top, 0, Step | BottomLighter | SwapTopBottom), 0x80101010);
    // With both flags set darker wins, and 0x10 - 0x20 wraps round to 0xF0.
    EXPECT_EQ(PrepareBorderColor(0x80101010, EBorderEdge::Left, 0, Step | LeftLighter | LeftDarker), 0x80F0F0F0);
}

TEST_F(Drawing, TheSelectionPulsesWithTheClock)
{
    Step(300);
    surface->DrawRectSelection({0, 0, 10, 10}, 1);
    Step(600);
    surface->DrawLineSelection({5, 0}, 9);
    // Four fills for the edges of the rectangle and one for the line.
    ASSERT_EQ(surface->fills.size(), 5u);
    // The green is 100 = 300 / 3 here, and 44 = 900 / 3 - 256 for the line drawn 600 later.
    EXPECT_EQ(surface->fills[3].color, 0xFF006400);
    EXPECT_EQ(surface->fills[4], (TFill{{0, 0, 5, 1}, 0xFF002C00}));
}

TEST_F(Drawing, TextIsMeasuredByItsLastLine)
{
    // The width is that of the last line alone. Each break adds 12 to the height and the line
    // after it adds nothing, so two lines measure 12, just as one does. CR LF is one break but LF
    // CR is two, hence 36. The byte 0xFF has a glyph like any other, a count past the end is cut
    // short, and a start past the end gives (0, 1).
    const std::tuple<const char*, int, int, TPoint2D> cases[] = {
        {"abc\r\nd\xFF", 0, -1, {16, 12}}, {"a\r\nb\n\r", 0, -1, {0, 36}}, {"ab\r\n", 1, 2, {0, 12}},
        {"abc", 1, 99, {16, 12}},          {"abc", 7, -1, {0, 1}},         {"", 0, -1, {0, 0}},
    };
    for (const auto& [text, start, count, size] : cases)
        EXPECT_EQ(surface->GetTextSize(&info, text, start, count), size) << text;
    // Without a text info each character counts as 1 by 1, seven of them here, and nothing is
    // drawn.
    EXPECT_EQ(surface->DrawTextA({}, nullptr, "no font"), TPoint2D(7, 1));
    EXPECT_TRUE(surface->images.empty());

    info.font.font_scale = {1.5f, 2};
    // Scaled, a glyph is 12 by 24. `NoWidth` takes the width out of the result only; the glyphs
    // still advance by 12.
    EXPECT_EQ(surface->DrawTextA({100, 50}, &info, "ab\r\nc", 0, -1, EDrawText::NoWidth), TPoint2D(0, 24));
    EXPECT_EQ(surface->images, (std::vector<TRect2D>{{100, 50, 112, 74}, {112, 50, 124, 74}, {100, 74, 112, 98}}));
}

TEST_F(Drawing, EachGlyphIsDrawnThroughDrawChar)
{
    // The layout comes from the font, whatever the glyphs' drawing returns: "ab" is 16 by 12, right and bottom
    // aligned in (10, 20)-(110, 70) from (1 + 110 - 16, 70 - 12); the line break draws nothing.
    CCharWrapper chars;
    // The byte 0xE9 has to arrive as a positive code, also where `char` is signed.
    info.text = "a\r\n\xE9";
    info.align = {TAlign::Right, TAlign::Bottom};
    // `DrawTextA` starts at the given point, whatever alignment the text info asks for.
    EXPECT_EQ(chars.DrawTextA({100, 50}, &info), TPoint2D(8, 12));
    chars.DrawTextRect({10, 20, 110, 70}, {1, 2}, &info, "ab");
    // Only measures, so no 'c' turns up among the glyphs below.
    chars.DrawTextA({5, 6}, &info, "c", 0, -1, EDrawText::MeasureOnly);

    const CTulleFont* font = &info.font;
    EXPECT_EQ(chars.chars,
              (std::vector<TDrawnChar>{
                  {{100, 50}, 'a', font}, {{100, 62}, 0xE9, font}, {{95, 58}, 'a', font}, {{103, 58}, 'b', font}}));
    EXPECT_TRUE(chars.images.empty());
}

TEST_F(Drawing, TextIsAlignedInItsRectangle)
{
    using enum TAlign;
    // "ab" is 16 by 12. Centred it starts at 60 - 8 + 1 = 53 and 45 - 6 + 2 = 41, the last terms
    // being the indent. Absolute centring leaves out the indent and adds the delta offset instead:
    // 1000 + 52 and 2000 + 39.
    const std::tuple<TAlign, TAlign, TPoint2D> cases[] = {
        {None, None, {5, 2}},
        {Left, Top, {1, 2}},
        {Right, Bottom, {95, 58}},
        {Center, Center, {53, 41}},
        {AbsoluteCenter, AbsoluteCenter, {1052, 2039}},
    };
    info.text = "ab";
    surface->SetDeltaOffset({1000, 2000});
    for (const auto& [horz, vert, start] : cases)
    {
        info.align = {horz, vert};
        // Without this `at(0)` would still be the first glyph of the first case.
        surface->images.clear();
        surface->DrawTextRect({10, 20, 110, 70}, {1, 2}, &info);
        EXPECT_EQ(surface->images.at(0).TopLeft(), start);
    }
}

TEST_F(Drawing, ALongTextIsPlacedAndAlignedAsAShortOne)
{
    // Aligned by its last line, 16 by 12: from (1 + 110 - 16, 70 - 12).
    info.text = std::string(70, 'a') + "\r\nbc";
    info.align = {TAlign::Right, TAlign::Bottom};
    surface->DrawTextRect({10, 20, 110, 70}, {1, 2}, &info);

    std::vector<TRect2D> expected;
    // The 70 glyphs run far past the right edge, because the start is worked out from the last
    // line and not from the widest.
    for (int x = 95; x < 95 + 70 * 8; x += 8)
        expected.push_back({x, 58, x + 8, 70});
    // The last line begins at the same x, one line further down and so below the rectangle.
    expected.insert(expected.end(), {{95, 70, 103, 82}, {103, 70, 111, 82}});
    EXPECT_EQ(surface->images, expected);
}

TEST_F(Drawing, AKeptTextIsLaidOutAgainWhenItsFontLoadsAgain)
{
    // The sheet and the rectangles' storage stay where they were: only the load tells that the glyphs changed.
    g_GUIImports.CreatexFont = []() -> std::unique_ptr<CxFont> { return std::make_unique<CReloadedFont>(); };
    g_pFontsCash->AddFontToCashe("narrow");
    info.font.SetFontName("reloaded");
    info.text = "ab";
    info.align = {TAlign::Right, TAlign::Bottom};
    TKeptTextLayout kept;
    surface->DrawTextRect({10, 20, 110, 70}, {1, 2}, info, kept);
    EXPECT_EQ(surface->images, (std::vector<TRect2D>{{95, 58, 103, 70}, {103, 58, 111, 70}}));

    // "ab" is now 32 wide, so it starts at 1 + 110 - 32.
    info.font.GetFont()->LoadFromFile("wide");
    surface->images.clear();
    surface->DrawTextRect({10, 20, 110, 70}, {1, 2}, info, kept);
    EXPECT_EQ(surface->images, (std::vector<TRect2D>{{79, 58, 95, 70}, {95, 58, 111, 70}}));
}

TEST_F(Drawing, AKeptTextIsLaidOutAgainWhenAnyOfItsBytesChanges)
{
    // Texts of fewer than four bytes, of four to eight, and longer, up to the most that is kept.
    for (const size_t length : {2u, 3u, 5u, 8u, 13u, 24u})
    {
        const std::string was(length, 'a');
        TKeptTextLayout kept;
        // Three draws for each position: the plain text, the text with one byte changed, and that
        // text again. `layout` must change on the second draw and stay on the third, which shows
        // that the layout was reused.
        for (size_t at = 0; at < length; ++at)
        {
            std::string changed = was;
            changed[at] = 'b';
            info.text = was.c_str();
            surface->DrawTextRect({10, 20, 110, 70}, {1, 2}, info, kept);
            const uint64_t before = kept.layout;
            info.text = changed.c_str();
            surface->DrawTextRect({10, 20, 110, 70}, {1, 2}, info, kept);
            EXPECT_NE(kept.layout, before) << length << " " << at;
            const uint64_t after = kept.layout;
            surface->DrawTextRect({10, 20, 110, 70}, {1, 2}, info, kept);
            EXPECT_EQ(kept.layout, after) << length << " " << at;
        }
        // Nor is a text kept for one that it begins with.
        const std::string shorter = was.substr(0, length - 1);
        info.text = shorter.c_str();
        const uint64_t before = kept.layout;
        surface->DrawTextRect({10, 20, 110, 70}, {1, 2}, info, kept);
        EXPECT_NE(kept.layout, before) << length << " shorter";
    }
}

TEST_F(Drawing, ATextOfMoreBytesThanAreKeptIsNotKeptThoughItsGlyphsWouldFit)
{
    // 24 glyphs and a line break: the layout would hold the glyphs, but not the text that they are kept by.
    info.text = std::string(24, 'a') + "\r\n";
    TKeptTextLayout kept;
    surface->DrawTextRect({10, 20, 110, 70}, {1, 2}, info, kept);
    // The text is drawn in full even though its layout is not kept.
    EXPECT_EQ(surface->images.size(), 24u);
    // A length of -1 and a layout of 0 mark a record that holds nothing.
    EXPECT_EQ(kept.source.length, -1);
    EXPECT_EQ(kept.layout, 0u);
}

TEST_F(Drawing, PointsAreMovedThenScaledTowardZero)
{
    surface->SetDeltaOffset({5, -7});
    // The offset comes first: (2, 2) moves to (7, -5). Then 7 * 1.5 = 10.5 becomes 10 and -5 * 0.5
    // = -2.5 becomes -2, where rounding down would give -3. The corners of a rectangle are each
    // treated the same way.
    const std::tuple<TScale2D, TPoint2D, TRect2D> cases[] = {
        {{1, 1}, {7, -5}, {7, -5, 9, -3}},
        {{1, 0.5f}, {7, -2}, {7, -2, 9, -1}},
        {{1.5f, 0.5f}, {10, -2}, {10, -2, 13, -1}},
    };
    for (const auto& [scale, point, rect] : cases)
    {
        surface->SetScale(scale);
        TPoint2D corrected{2, 2};
        surface->CorrectPoint(corrected);
        EXPECT_EQ(corrected, point) << scale.x << " " << scale.y;
        TRect2D correctedRect{2, 2, 4, 4};
        surface->CorrectRect(correctedRect);
        EXPECT_EQ(correctedRect, rect) << scale.x << " " << scale.y;
    }
}

TEST_F(Drawing, TheCaretBlinksAndLeavesTheWrapperAsItWas)
{
    CCarret& caret = surface->GetCarret();
    caret.SetCarretPos({3, 4});
    caret.ShowCarret();
    surface->SetDeltaOffset({9, 9});
    surface->SetClipRect({0, 0, 5, 5}, true);

    // The second number is the count of fills so far. At 500 the caret is still hidden, at 501 and
    // 1001 it is drawn, and at 1002 it is hidden again.
    for (const auto& [elapsed, drawnSoFar] : {std::pair(500, 0u), {1, 1u}, {500, 2u}, {1, 2u}})
    {
        Step(elapsed);
        caret.DrawCarret(surface.get());
        ASSERT_EQ(surface->fills.size(), drawnSoFar);
    }
    // The caret is 1 by 14 at its own position, without the offset of (9, 9) that was set on the
    // wrapper.
    EXPECT_EQ(surface->fills[0], (TFill{{3, 4, 4, 18}, 0x7F7F7F7F}));
    // The clip rectangle was set as (0, 0, 5, 5) and corrected by the offset, so it has to come
    // back as it was before the caret was drawn.
    EXPECT_EQ(surface->GetClipRect(), TRect2D(9, 9, 14, 14));
    EXPECT_EQ(surface->GetDeltaOffset(), TPoint2D(9, 9));
}

TEST_F(Drawing, ImagesKeepTheirIds)
{
    CImagesList library(surface.get());
    // An id of 0 asks for a free one, so two requests for the same name get 1 and 2.
    for (const auto& [asked, given] : {std::pair(0, 1), {0, 2}, {0x400, 0x401}, {0x1001, 0x1001}, {0x1000, 0x1001}})
        EXPECT_EQ(library.RegisterImage("a", asked)->m_nImageID, given);
    // The id 2 already belongs to another image, so the request is refused and the problem
    // reported.
    EXPECT_EQ(library.RegisterImage("again", 2), nullptr);
    ExpectProblem("'again'");

    std::unique_ptr<CImage> image = std::make_unique<CImage>(7);
    image->LoadFromID(SysButtonHelpImage);
    EXPECT_EQ(image->file_name.View(), "textures/GUI/sys_bt_qwestion");
    // The image is replaced by a new one for the other file, which keeps the id of the old one.
    surface->CheckForImageUpdate("other", image);
    EXPECT_EQ(image->file_name.View(), "other");
    EXPECT_EQ(image->m_nImageID, 7);
}

TEST_F(Drawing, ResetForgetsWhatTheControlsSet)
{
    surface->SetDeltaOffset({5, 6});
    surface->SetScale({2, 3});
    surface->SetClipRect({1, 2, 3, 4}, true);
    // Moved by (5, 6) and then scaled by (2, 3): the left edge is (1 + 5) * 2 = 12 and the bottom
    // (4 + 6) * 3 = 30.
    EXPECT_EQ(surface->GetClipRect(), TRect2D(12, 24, 16, 30));
    surface->Reset();
    EXPECT_EQ(surface->GetClipRect(), TRect2D(0, 0, 2048, 2048));
    EXPECT_EQ(surface->GetDeltaOffset(), TPoint2D());
    EXPECT_EQ(surface->GetScale().x, 1);
    EXPECT_EQ(surface->GetScale().y, 1);

    surface->MoveTo({1, 1});
    // The recording wrapper does not override `LineTo`, and the base class neither draws a line
    // nor moves the pen.
    surface->LineTo({4, 5}, ColorWhite);
    EXPECT_TRUE(surface->fills.empty());
    EXPECT_EQ(surface->GetPenPos(), TPoint2D(1, 1));
}

TEST_F(Drawing, OnlyAnImageOfAnotherFileIsReplaced)
{
    std::unique_ptr<CImage> none;
    // An empty pointer stays empty; the call replaces images but does not create a first one.
    surface->CheckForImageUpdate("a", none);
    EXPECT_EQ(none, nullptr);

    std::unique_ptr<CImage> image = surface->CreateImage("a", 3);
    const CImage* before = image.get();
    surface->CheckForImageUpdate("a", image);
    // The same object is expected back, not just an equal one, so nothing was created for an
    // unchanged name.
    EXPECT_EQ(image.get(), before);

    CRendererWrapper plain;
    EXPECT_EQ(plain.CreateImage("a", 3), nullptr);
    ExpectProblem("can not create image in base class");
}

TEST_F(Drawing, AFontCacheFallsBackOnItsFirstFont)
{
    CFontsCash cache;
    EXPECT_EQ(cache.GetSystemFont(), nullptr);
    // An empty cache has nothing to fall back on, so it returns null and reports the problem.
    ExpectProblem("No fonts aviable.");

    cache.AddFontToCashe("big");
    cache.AddFontToCashe("other");
    const CxFont& big = *cache.GetFonts()[0];
    EXPECT_EQ(cache.GetSystemFont(), &big);
    EXPECT_EQ(cache.FindByName("other"), cache.GetFonts()[1].get());

    // The nearest codes outside the 256 glyphs on either side give an empty rectangle and no
    // width, while 255, the last one, is still 8 wide.
    for (const int outside : {-1, 256})
    {
        EXPECT_EQ(big.GetCharRect(outside), TRect2Df());
        EXPECT_EQ(big.GetCharSize(outside).x, 0);
    }
    EXPECT_EQ(big.GetCharSize(255).x, 8);
}
