/*
 * Paints small trees of controls and checks what reaches the engine as sprites: which rectangles
 * are filled, in which colour and order, and where the glyphs stand. A test arranges controls
 * under a root that draws nothing itself, calls `Paint`, then reads the frame back through
 * `Fills`, `Glyphs` or `Sprites`, or looks at the `m_rScreenRect` that the painting left on a
 * control. Indexes into the fills depend on drawing order: the border's rings of four edges, then
 * the header band, the content and the children. Helper classes further down move, reshape or
 * inset controls in the middle of a painting, to check that later steps use the current geometry
 * and not one found earlier.
 */
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/EngineBinding/Sprites.h"
#include "tests/Tulle/Controls/ControlTest.h"

#include <optional>
#include <string>
#include <tuple>

namespace
{

struct TFill
{
    TRect2D rect;
    TColor32 color;

    // Lets EXPECT_EQ compare fills, and whole vectors of them, by both rectangle and colour.
    bool operator==(const TFill&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `TFill`; a failed comparison then shows the rectangle and the colour in hex instead of raw
// bytes.
void PrintTo(const TFill& fill, std::ostream* out)
{
    PrintTo(fill.rect, out);
    *out << Va(" 0x%08X", fill.color);
}

/// The screen pixels that a sprite covers, the wrapper having moved it `shift` towards the pixels' middles.
TRect2D Covered(const host::TSprite& sprite, float shift = 0)
{
    // A sprite is placed by its middle, so half its size is taken off to reach the corner. Halves
    // are whole-number divisions and the middle is truncated, which makes odd sizes come out
    // right: an edge 100 wide and 1 high with its middle at (60, 20.5) gives 60 - 50 = 10 and 20 -
    // 0 = 20. Truncation goes towards zero, so this holds for middles that are not negative.
    const int width = static_cast<int>(sprite.width);
    const int height = static_cast<int>(sprite.height);
    return TRect2D::At(
        {static_cast<int>(sprite.x + shift) - width / 2, static_cast<int>(sprite.y + shift) - height / 2},
        {width, height});
}

constexpr TRect2D Screen{0, 0, 640, 480};
// The content colour of a control whose `window_color` is left alone, as the first test expects.
// Its alpha is 0x7F, so it does not count as opaque.
constexpr TColor32 TranslucentGrey = 0x7F404040;
// The band's colour while the control is not `Active`; an active one is expected in 0xFF7F0000.
constexpr TColor32 InactiveCaption = 0xFF00007F;
constexpr TColor32 DarkerRing = 0x7F282828;  ///< The outer ring of a shaded edge of the default border.
constexpr TColor32 LighterRing = 0x7F585858; ///< And of a lit edge.
// What a selected control is covered with.
constexpr TColor32 Inverting = 0x7F7F7F7F;

/// A root that draws nothing of its own on a 640 by 480 screen, and a control at (10, 20) of 100 by 50 in it.
class Painting : public ControlTest
{
protected:
    // The root has neither border, header nor content, so each fill comes from a control below it.
    // It also sits at the screen's corner with no border, so a child's `pos` is its screen
    // position: `control` covers (10, 20) to (110, 70).
    void SetUp() override
    {
        ControlTest::SetUp();
        root = Make();
        root->size = {640, 480};
        root->draw_flags = EControlDraw::ChildWindows;
        control = Make(root);
        control->pos = {10, 20};
        control->size = {100, 50};
    }

    // Tests paint several times and read index 0 after each, so the sprites read back have to be
    // those of the latest painting alone.
    void Paint()
    {
        Step();
        root->DrawToSurface({}, Screen, &Wrapper());
    }

    std::vector<TFill> Fills() const
    {
        std::vector<TFill> fills;
        // Borders, header bands, contents and the selection's cover share this texture. Glyphs and
        // the disabled overlay use others, so they do not disturb the indexes that the tests rely
        // on.
        for (const host::TSprite& sprite : Sprites("white_blend"))
            fills.push_back({Covered(sprite), sprite.color});
        return fills;
    }

    /// The screen position of each glyph's top-left corner.
    std::vector<std::pair<float, float>> Glyphs() const
    {
        std::vector<std::pair<float, float>> corners;
        // Sprites are placed by their middles, so half the size is taken off. The result stays a
        // float because a glyph may stand between pixels.
        for (const host::TSprite& sprite : Sprites("font"))
            corners.emplace_back(sprite.x - sprite.width / 2, sprite.y - sprite.height / 2);
        return corners;
    }

    CBaseControl* root = nullptr;
    CBaseControl* control = nullptr;
};

// Traces the default layout. A border of 2 gives two rings of four edges, fills 0 to 7; the band
// is fill 8 and the content fill 9. Inside the border, x runs from 12 to 108 and y from 22 to 68,
// and the header takes the first 18 rows, up to 40. The inner ring's left edge runs from 22 to 68,
// leaving the corner pixels at 21 and 68 to the ring's other edges.
TEST_F(Painting, DrawsTheBorderThenTheHeaderThenTheContentWhereTheControlLies)
{
    control->caption.text = "Hi";
    Paint();

    EXPECT_EQ(control->m_rScreenRect, TRect2D(10, 20, 110, 70));
    const std::vector<TFill> fills = Fills();
    ASSERT_EQ(fills.size(), 2 * 4 + 2u);
    EXPECT_EQ(fills[0], (TFill{{10, 20, 110, 21}, DarkerRing})) << "the outer ring's top edge";
    EXPECT_EQ(fills[7].rect, TRect2D(11, 22, 12, 68)) << "the inner ring's left edge";
    EXPECT_EQ(fills[8], (TFill{{12, 22, 108, 40}, InactiveCaption}));
    EXPECT_EQ(fills[9], (TFill{{12, 40, 108, 68}, TranslucentGrey}));

    // The caption stands 8 pixels into its band, which is 18 high from y 22, and is centred down it.
    const int height = Wrapper().GetTextSize(&control->caption).y;
    const std::vector<std::pair<float, float>> glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    // The band begins at x 12, so 8 pixels in gives 20.
    EXPECT_EQ(glyphs[0], std::pair(20.0f, 22.0f + (18 - height) / 2));
}

TEST_F(Painting, TheHeaderShowsTheCaptionOrTheText)
{
    // The caption stays empty, so the two glyphs counted below can come from `text` alone,
    // whichever part of the control shows it.
    control->text.text = "ab";
    control->state_flags = EControlState::Active;
    control->draw_flags = {EControlDraw::Header, EControlDraw::WindowContent};
    Paint();
    EXPECT_EQ(Fills().at(0), (TFill{{10, 20, 110, 38}, 0xFF7F0000})) << "an empty caption still has its band";
    ASSERT_EQ(Glyphs().size(), 2u);
    EXPECT_GT(Glyphs()[0].second, 38) << "the text is the content's";

    // The text now goes to the header, 8 pixels into a band that begins at x 10 as there is no
    // border, and the content gets the empty caption. That is why there are still two glyphs, now
    // above y 38.
    control->draw_flags.Set(EControlDraw::SwapCaptionAndText);
    Paint();
    ASSERT_EQ(Glyphs().size(), 2u);
    EXPECT_EQ(Glyphs()[0].first, 18);
    EXPECT_LT(Glyphs()[0].second, 38);
}

TEST_F(Painting, TheHeaderDrawsItsCaptionAsLaidOutAnewWhateverChangedSinceTheLastFrame)
{
    // Each change is checked against a twin at the same place that paints the same caption for the first time.
    struct TCase
    {
        const char* what;
        // Applied to the same caption that earlier cases changed, so changes add up: the serif
        // font and the scale still hold when the later texts are set.
        void (*change)(TTextInfo& caption);
    };
    // The first case overwrites a byte where it lies, so "ib" becomes "Wb" with the length
    // unchanged; a check of the text's length alone would miss it. The last two go from a short
    // text to one of 40 characters and back.
    const TCase cases[] = {
        {"a byte of the text, in place", [](TTextInfo& caption) { caption.text.begin()[0] = 'W'; }},
        {"another font", [](TTextInfo& caption) { caption.font.SetFontName("serif"); }},
        {"the font's scale",
         [](TTextInfo& caption) {
             caption.font.font_scale = {2, 0.5f};
         }},
        {"a line break", [](TTextInfo& caption) { caption.text = "a\r\nb"; }},
        {"a text too long to keep", [](TTextInfo& caption) { caption.text = std::string(40, 'm').c_str(); }},
        {"back to a short one", [](TTextInfo& caption) { caption.text = "ab"; }},
    };
    // Size and texture rectangle are taken along with the position, so a wrong letter or font that
    // happens to stand in the right place still shows as a difference.
    const auto glyphs = [this] {
        std::vector<std::tuple<float, float, float, float, host::TTextureRect>> drawn;
        for (const host::TSprite& sprite : Sprites("font"))
            drawn.emplace_back(sprite.x, sprite.y, sprite.width, sprite.height, sprite.rect);
        return drawn;
    };

    // Painted once before the first change, so that there is an earlier layout which could wrongly
    // be used again.
    control->caption.text = "ib";
    Paint();
    ASSERT_EQ(glyphs().size(), 2u);
    for (const TCase& test : cases)
    {
        test.change(control->caption);
        Paint();
        const auto repainted = glyphs();

        CBaseControl* twin = Make(root);
        twin->pos = control->pos;
        twin->size = control->size;
        twin->caption = control->caption;
        // The twin lies exactly over the control, so the control is hidden while the twin paints;
        // otherwise the glyphs of both captions would be mixed in one list.
        control->SetVisible(false);
        Paint();
        // Two empty lists would compare as equal, so a caption that drew nothing has to be ruled
        // out first.
        EXPECT_FALSE(repainted.empty()) << test.what;
        EXPECT_EQ(repainted, glyphs()) << test.what;
        // The twin goes and the control returns before the next case, which again expects the
        // glyphs of a single caption.
        g_pGUIManager->DestroyControl(twin);
        control->SetVisible(true);
    }
}

TEST_F(Painting, OnlyAnOpaqueOrRequestedBackgroundIsFilled)
{
    struct TCase
    {
        TControlDrawFlags flags;
        TColor32 color;
        bool filled;
    };
    // An alpha of 0x7F is filled just when `DoFillAlpha` asks for it, while 0xFF needs no flag.
    // Assigning the flags whole also drops the border and the header, leaving the content as the
    // one possible fill.
    const TCase cases[] = {
        {EControlDraw::WindowContent, TranslucentGrey, false},
        {{EControlDraw::WindowContent, EControlDraw::DoFillAlpha}, TranslucentGrey, true},
        {EControlDraw::WindowContent, 0xFF404040, true},
    };
    for (const auto& [flags, color, filled] : cases)
    {
        control->draw_flags = flags;
        control->window_color = color;
        Paint();
        const std::vector<TFill> expected = {{{10, 20, 110, 70}, color}};
        EXPECT_EQ(Fills(), filled ? expected : std::vector<TFill>())
            << "without a border and a header the content fills the whole control";
    }
}

TEST_F(Painting, APressedButtonSwapsItsShadingAndShiftsItsText)
{
    struct TCase
    {
        TControlAbilities abilities;
        TControlStateFlags state;
        TColor32 topEdge;
        std::pair<float, float> glyph;
    };
    using enum EControlState;
    // The top edge is lit just for `Down` without `MousePressed`, and that does not depend on
    // `CanClick`. The shift of (2, 2) needs `CanClick` together with either state: unshifted text
    // stands at (16, 22), 4 pixels into a content that begins at (12, 22), and shifted text at
    // (18, 24).
    const TCase cases[] = {
        {EControlAbility::CanClick, {}, DarkerRing, {16, 22}},
        {EControlAbility::CanClick, Down, LighterRing, {18, 24}},
        {EControlAbility::CanClick, {Down, MousePressed}, DarkerRing, {18, 24}},
        {EControlAbility::CanClick, MousePressed, DarkerRing, {18, 24}},
        {{}, Down, LighterRing, {16, 22}},
    };
    // Without an alignment the text stands at the content's top left, so its position does not
    // depend on the font's measures.
    control->text.align = {};
    control->text.text = "Go";
    control->draw_flags = {EControlDraw::Border, EControlDraw::WindowContent};
    for (const auto& [abilities, state, topEdge, glyph] : cases)
    {
        control->abilities = abilities;
        control->state_flags = state;
        Paint();
        EXPECT_EQ(Fills().at(0).color, topEdge) << state.ToBits();
        EXPECT_EQ(Glyphs().at(0), glyph) << state.ToBits();
    }
}

TEST_F(Painting, ASelectedControlIsInvertedOverItsContent)
{
    control->state_flags = EControlState::Selected;
    // The default colour is translucent and `DoFillAlpha` is not set, so the content itself is not
    // filled and the inverting cover is the single fill expected.
    control->draw_flags = EControlDraw::WindowContent;
    Paint();
    EXPECT_EQ(Fills(), (std::vector<TFill>{{{10, 20, 110, 70}, Inverting}}));
}

TEST_F(Painting, AHiddenOrMinimizedControlKeepsWhatItLastShowed)
{
    // This painting leaves (10, 20, 110, 70) in `m_rScreenRect`. The control is then moved to
    // (300, 300), so a painting that still updated a hidden or minimized control would change that
    // rectangle.
    Paint();
    for (const EControlState state : {EControlState::Hidden, EControlState::Minimized})
    {
        control->state_flags = state;
        control->pos = {300, 300};
        Paint();
        EXPECT_TRUE(Sprites().empty());
        EXPECT_EQ(control->m_rScreenRect, TRect2D(10, 20, 110, 70));
    }
}

TEST_F(Painting, AControlThatTheClipMissesBothWaysPaintsNothingBelowIt)
{
    CBaseControl* inside = Make(control);
    // A marker put into the child before each painting: if the rectangle differs afterwards, the
    // control's pass over its children reached it.
    const TRect2D untouched{1, 2, 3, 4};
    // Beside the screen it still runs its passes, clipped; below it, it does not.
    const std::pair<TPoint2D, bool> cases[] = {{{700, 20}, true}, {{700, 500}, false}};
    for (const auto& [place, passesRun] : cases)
    {
        control->pos = place;
        inside->m_rScreenRect = untouched;
        Paint();
        // The control's own rectangle is updated in both cases, even where its passes are skipped.
        EXPECT_EQ(control->m_rScreenRect, TRect2D(TRect2D::At(place, {100, 50})).Limit(Screen));
        EXPECT_EQ(inside->m_rScreenRect != untouched, passesRun);
        EXPECT_TRUE(Sprites().empty());
    }
}

TEST_F(Painting, ChildrenAreLayeredByAlignmentOrderChangeStayOnTopAndSystemWindows)
{
    struct TChild
    {
        TControlAbilities abilities;
        TAlign align;
        TColor32 color;
    };
    using enum EControlAbility;
    // Each colour's last digit identifies the child, counting in order of creation. The colours
    // are opaque, so a content is filled without `DoFillAlpha`.
    const TChild childs[] = {
        {StayOnTop, TAlign::None, 0xFF000001},
        {SystemControl, TAlign::None, 0xFF000002},
        {{}, TAlign::Top, 0xFF000003},
        {OrderChange, TAlign::None, 0xFF000004},
        {{}, TAlign::None, 0xFF000005},
        {{StayOnTop, OrderChange}, TAlign::Left, 0xFF000006},
        {{}, TAlign::AbsoluteCenter, 0xFF000007},
        {{}, TAlign::None, 0xFF000008},
    };
    for (const auto& [abilities, align, color] : childs)
    {
        CBaseControl* child = Make(control);
        child->draw_flags = EControlDraw::WindowContent;
        child->abilities = abilities;
        child->align = align;
        child->window_color = color;
    }
    control->draw_flags = EControlDraw::ChildWindows;
    // Neither this child nor the hidden one made after it may appear in the order; this one would
    // show up as 15.
    CBaseControl* apart = Make(control);
    apart->draw_flags = {EControlDraw::WindowContent, EControlDraw::DrawApart};
    apart->window_color = 0xFF00000F;
    Make(control)->state_flags = EControlState::Hidden;
    Paint();

    std::vector<TColor32> order;
    for (const TFill& fill : Fills())
        order.push_back(fill.color & 0xF);
    // Plain children come first, 5 and 8 in order of creation, then the aligned 3 and 7, then 4
    // with `OrderChange`, then 1 and 6 with `StayOnTop`, and last 2, the system control.
    // `StayOnTop` outweighs the other traits of 6, which also has an alignment and `OrderChange`.
    EXPECT_EQ(order, (std::vector<TColor32>{5, 8, 3, 7, 4, 1, 6, 2}));
}

TEST_F(Painting, ChildrenAreClippedToTheClientAreaAndCanLieInTheHeader)
{
    control->draw_flags = {EControlDraw::Border, EControlDraw::Header, EControlDraw::ChildWindows};
    control->border_draw_flags = 0;
    CBaseControl* wide = Make(control);
    wide->pos = {-20, -5};
    wide->size = {200, 10};
    CBaseControl* inHeader = Make(control);
    inHeader->draw_flags.Set(EControlDraw::IncludeHeaderArea);
    inHeader->pos = {50, 1};
    Paint();

    // The client area is (12, 40) to (108, 68). The wide child would reach from (-8, 35) to (192,
    // 45), and is cut on the left, the top and the right.
    EXPECT_EQ(wide->m_rScreenRect, TRect2D(12, 40, 108, 45));
    // Measured from the top of the band at (12, 22) instead of the client area's corner at (12,
    // 40): 12 + 50 and 22 + 1. The clip then also begins at the band, so the child is not cut at y
    // 40.
    EXPECT_EQ(inHeader->m_rScreenRect, TRect2D(62, 23, 108, 68));
}

TEST_F(Painting, TheDisabledOverlayCoversTheChildrenWhereTheControlLies)
{
    // A bordered root moves everything by 2, so that the origin that a child is handed is not its screen position.
    root->draw_flags = {EControlDraw::Border, EControlDraw::ChildWindows};
    control->pos = {100, 50};
    control->size = {200, 150};
    CBaseControl* disabled = Make(control);
    disabled->pos = {150, 20};
    disabled->state_flags = EControlState::Disabled;
    CBaseControl* inside = Make(disabled);
    inside->size = {30, 30};
    inside->window_color = 0xFFABCDEF;
    Paint();

    // Its origin is at (254, 92): the parent's client area, from (104, 72) to (300, 200), clips it.
    EXPECT_EQ(disabled->m_rScreenRect, TRect2D(254, 92, 300, 192));
    const std::vector<host::TSprite> overlays = Sprites("50_perc_fill");
    ASSERT_EQ(overlays.size(), 1u);
    // The overlay covers the disabled control's client area and not its border or header: 254 + 2
    // across, 92 + 2 + 18 down, ending at 192 - 2 below and cut at 300 by the parent.
    EXPECT_EQ(Covered(overlays[0], HalfPixel), TRect2D(256, 112, 300, 190));
    EXPECT_EQ(Sprites().back().texture, overlays[0].texture) << "after the children";
    // The child's fill being the last one shows that the children were painted, so the overlay
    // drawn after them does lie over something.
    EXPECT_EQ(Fills().back().color, 0xFFABCDEF);
}

/// How far in from the base's the two classes below measure their client areas and header bands, on every side.
int g_nClientInset = 0;

/// Measures its client area and header band inset.
class CInsetControl : public CBaseControl
{
    REFLECTED_CLASS(CInsetControl, CBaseControl);

    // The inset is applied to whatever the base measures, so it affects the header band as well as
    // the client area.
    void GetWindowClientRect(TRect2D& rect, TClientRectFlags flags) override
    {
        CBaseControl::GetWindowClientRect(rect, flags);
        rect.Shrink(g_nClientInset);
    }
};

void CInsetControl::Register()
{
    RegisterClass<CInsetControl>();
}

/// The same, of a class that is not registered: it answers with the base control's information.
class CUnregisteredInset : public CBaseControl
{
public:
    // Since the class information is the base's, it does not tell that this method is replaced;
    // the painting still has to call it, as the last test checks.
    void GetWindowClientRect(TRect2D& rect, TClientRectFlags flags) override
    {
        CBaseControl::GetWindowClientRect(rect, flags);
        rect.Shrink(g_nClientInset);
    }
};

/// The steps of a control's painting that a class may replace.
enum class EPaintStep
{
    // Listed in the order in which a painting runs them.
    Painting,
    Border,
    Header,
    Content,
    Children,
};

/// Moves to (30, 10) as the step `movesIn` begins; registered, so that its painting knows which steps it replaces.
class CMovedByAPass : public CBaseControl
{
    REFLECTED_CLASS(CMovedByAPass, CBaseControl);

    // In this and the four overrides below, the move comes before the call to the base, so the
    // base's step already runs with the new `pos` while `origin` and `clip` are still those found
    // before it.
    void DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override
    {
        MoveIn(EPaintStep::Painting);
        CBaseControl::DrawToSurface(origin, clip, wrapper);
    }
    void DrawWindowBorder(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override
    {
        MoveIn(EPaintStep::Border);
        CBaseControl::DrawWindowBorder(origin, clip, wrapper);
    }
    void DrawWindowHeader(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override
    {
        MoveIn(EPaintStep::Header);
        CBaseControl::DrawWindowHeader(origin, clip, wrapper);
    }
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override
    {
        MoveIn(EPaintStep::Content);
        CBaseControl::DrawWindowContext(origin, clip, wrapper);
    }
    void DrawWindowChildWindows(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override
    {
        MoveIn(EPaintStep::Children);
        CBaseControl::DrawWindowChildWindows(origin, clip, wrapper);
    }

    EPaintStep movesIn = EPaintStep::Border;

private:
    // Each override reports its step, and the one that equals `movesIn` moves the control. Steps
    // that ran earlier in that painting have drawn at the old place.
    void MoveIn(EPaintStep step)
    {
        if (step == movesIn)
            pos = {30, 10};
    }
};

void CMovedByAPass::Register()
{
    RegisterClass<CMovedByAPass>();
}

TEST_F(Painting, RegistrationTellsWhichPaintingStepsAClassReplaces)
{
    // Fills in the class information that is read below. Other tests register their classes in the
    // same way, so registering a class again within one run has to be harmless.
    CMovedByAPass::Register();
    const auto steps = [](const TPaintOverrides& own) {
        return std::vector<bool>{own.clientRect, own.painting, own.border, own.header, own.content, own.children};
    };
    EXPECT_EQ(steps(g_pClassInfo<CBaseControl>->m_PaintOverrides), std::vector<bool>(6, false));
    // The first entry is false because the class leaves `GetWindowClientRect` to the base.
    EXPECT_EQ(steps(g_pClassInfo<CMovedByAPass>->m_PaintOverrides),
              (std::vector<bool>{false, true, true, true, true, true}));
    EXPECT_EQ(steps(g_pClassInfo<CBaseForm>->m_PaintOverrides),
              (std::vector<bool>{true, true, false, false, false, true}))
        << "its own, and its scrolled control's client rectangle";
}

TEST_F(Painting, AStepThatTheClassReplacesMayMoveTheControlAndTheStepsAfterItDrawWhereItNowLies)
{
    CMovedByAPass::Register();
    // A control at (10, 20) of 100 by 50, with a border of 2 and a header of 18 unless the steps before the one that
    // moves it are left out, and a child of 10 by 5 at its client area's corner. What is drawn once it has moved lies
    // from (30, 10); the visible part is found where it lies as its base painting begins.
    struct TCase
    {
        EPaintStep step;
        TControlDrawFlags leftOut;
        TRect2D screenRect;
        size_t fills;
        TRect2D first;
        TRect2D child;
    };
    using enum EControlDraw;
    // With nothing left out there are 8 edges, a band, a content and the child's fill, 11 in all.
    // Moving in `Header` leaves the border at (10, 20) but puts the child at 30 + 2 and 10 + 2 +
    // 18, so (32, 30). With the border left out, the band is the first fill and lies at (30, 10),
    // and the child at (30, 28). `screenRect` follows the move just for `Painting`, which moves
    // before the base begins.
    const TCase cases[] = {
        {EPaintStep::Painting, {}, {30, 10, 130, 60}, 11, {30, 10, 130, 11}, {32, 30, 42, 35}},
        {EPaintStep::Border, {}, {10, 20, 110, 70}, 11, {30, 10, 130, 11}, {32, 30, 42, 35}},
        {EPaintStep::Header, {}, {10, 20, 110, 70}, 11, {10, 20, 110, 21}, {32, 30, 42, 35}},
        {EPaintStep::Header, Border, {10, 20, 110, 70}, 3, {30, 10, 130, 28}, {30, 28, 40, 33}},
        {EPaintStep::Content, {Border, Header}, {10, 20, 110, 70}, 2, {30, 10, 130, 60}, {30, 10, 40, 15}},
        {EPaintStep::Children,
         {Border, Header, WindowContent},
         {10, 20, 110, 70},
         1,
         {30, 10, 40, 15},
         {30, 10, 40, 15}},
    };
    for (const TCase& test : cases)
    {
        auto* window = Make<CMovedByAPass>(root);
        window->movesIn = test.step;
        window->pos = {10, 20};
        window->size = {100, 50};
        window->draw_flags.Clear(test.leftOut);
        CBaseControl* inside = Make(window);
        inside->draw_flags = WindowContent;
        inside->size = {10, 5};
        inside->window_color = 0xFF000001;
        control->SetVisible(false);
        Paint();

        const std::vector<TFill> fills = Fills();
        const auto what = static_cast<int>(test.step);
        EXPECT_EQ(window->m_rScreenRect, test.screenRect) << what;
        ASSERT_EQ(fills.size(), test.fills) << what;
        EXPECT_EQ(fills.front().rect, test.first) << what;
        EXPECT_EQ(fills.back(), (TFill{test.child, 0xFF000001})) << what;
        // A window left behind would add its fills to the next case's count.
        g_pGUIManager->DestroyControl(window);
    }
}

/// Lowers its parent's header, or moves the parent, as it paints; draws nothing.
class CReshapesItsParent : public CBaseControl
{
public:
    // The base is not called, so nothing is drawn and the parent changes between the paintings of
    // two of its children. `reshape` has to be set before the first painting, as it starts out
    // null.
    void DrawToSurface(TPoint2D, TRect2D, CRendererWrapper*) override { reshape(*parent); }

    void (*reshape)(CBaseControl& parent) = nullptr;
};

/// Keeps the origin that its parent's painting hands it; draws nothing.
class COriginKeeper : public CBaseControl
{
public:
    void DrawToSurface(TPoint2D origin, TRect2D, CRendererWrapper*) override { handed = origin; }

    // Empty until the first painting reaches this control, so a child that was skipped is not
    // mistaken for one handed (0, 0).
    std::optional<TPoint2D> handed;
};

TEST_F(Painting, AChildThatReshapesItsParentAsItPaintsMovesTheSiblingsPaintedAfterIt)
{
    // The control's client area begins at (2, 20) in it and at (12, 40) on the screen while its header is 18 high.
    auto* reshaping = Make<CReshapesItsParent>(control);
    CBaseControl* plain = Make(control);
    plain->draw_flags = EControlDraw::WindowContent;
    plain->pos = {0, 10};
    plain->size = {20, 10};
    plain->window_color = 0xFF000001;
    auto* keeper = Make<COriginKeeper>(control);
    // Made last, and so painted after the reshaping child and the plain one, as children of one
    // layer go in order of creation.
    keeper->pos = {5, 6};

    reshaping->reshape = [](CBaseControl& parent) { parent.header_height = 10; };
    Paint();
    // With a header of 10 the client area begins at (12, 32), so the plain child at (0, 10) in it
    // lies at (12, 42) and the keeper at (5, 6) is handed (17, 38).
    EXPECT_EQ(Fills().back(), (TFill{{12, 42, 32, 52}, 0xFF000001}));
    EXPECT_EQ(keeper->handed, TPoint2D(17, 38));

    // The last painting left the header at 10; it is put back so that the move alone explains the
    // next result. From (30, 20) the client area begins at (32, 40), which gives the keeper (37,
    // 46).
    control->header_height = 18;
    reshaping->reshape = [](CBaseControl& parent) { parent.pos = {30, 20}; };
    Paint();
    EXPECT_EQ(keeper->handed, TPoint2D(37, 46));
}

TEST_F(Painting, WhatChangedSinceTheLastFrameReachesTheNextPainting)
{
    // The outer ring's top edge, the header band and the content, from a control at (10, 20) of 100 by 50 with a
    // border of 2 and a header of 18 as it starts.
    struct TCase
    {
        const char* what;
        void (*change)(CBaseControl& control);
        // One ring for each pixel of the border's size, four fills to a ring.
        size_t rings;
        TRect2D topEdge;
        // Empty when no header is drawn; the content then moves up one fill.
        std::optional<TRect2D> band;
        TRect2D content;
    };
    // The case that changes nothing checks that a second painting equals the first. In the others
    // the expected rectangles follow from the changed value: a border of 3 begins the band at 10 +
    // 3 and 20 + 3, and a header of 10 ends it at 22 + 10.
    const TCase cases[] = {
        {"nothing", [](CBaseControl&) {}, 2, {10, 20, 110, 21}, TRect2D(12, 22, 108, 40), {12, 40, 108, 68}},
        {"the size",
         [](CBaseControl& control) {
             control.size = {120, 60};
         },
         2,
         {10, 20, 130, 21},
         TRect2D(12, 22, 128, 40),
         {12, 40, 128, 78}},
        {"the place",
         [](CBaseControl& control) {
             control.pos = {30, 40};
         },
         2,
         {30, 40, 130, 41},
         TRect2D(32, 42, 128, 60),
         {32, 60, 128, 88}},
        {"the border",
         [](CBaseControl& control) { control.border_size = 3; },
         3,
         {10, 20, 110, 21},
         TRect2D(13, 23, 107, 41),
         {13, 41, 107, 67}},
        {"the header's height",
         [](CBaseControl& control) { control.header_height = 10; },
         2,
         {10, 20, 110, 21},
         TRect2D(12, 22, 108, 32),
         {12, 32, 108, 68}},
        {"the draw flags",
         [](CBaseControl& control) { control.draw_flags.Clear(EControlDraw::Header); },
         2,
         {10, 20, 110, 21},
         std::nullopt,
         {12, 22, 108, 68}},
    };
    for (const TCase& test : cases)
    {
        CBaseControl* window = Make(root);
        window->pos = {10, 20};
        window->size = {100, 50};
        window->window_color = 0xFF404040;
        control->SetVisible(false);
        // The painting before the change matters: without it there would be no earlier frame whose
        // measures could wrongly be used again.
        Paint();
        test.change(*window);
        Paint();

        const std::vector<TFill> fills = Fills();
        const size_t bands = test.band ? 1 : 0;
        // For the border of 3 this is 12 + 1 + 1 = 14 fills, and without the header 8 + 0 + 1 = 9.
        ASSERT_EQ(fills.size(), test.rings * 4 + bands + 1) << test.what;
        EXPECT_EQ(fills[0].rect, test.topEdge) << test.what;
        if (test.band)
            EXPECT_EQ(fills[test.rings * 4].rect, *test.band) << test.what;
        EXPECT_EQ(fills.back(), (TFill{test.content, 0xFF404040})) << test.what;
        g_pGUIManager->DestroyControl(window);
    }
}

TEST_F(Painting, AClassThatMeasuresItsOwnClientAreaIsAskedInEveryPainting)
{
    CInsetControl::Register();
    for (const bool registered : {true, false})
    {
        // The round before leaves the inset at 5, so it is set back before this round's first
        // painting.
        g_nClientInset = 0;
        // The two classes are siblings, so their pointers have no common type for the conditional
        // operator until both are cast to the base.
        CBaseControl* window = registered ? static_cast<CBaseControl*>(Make<CInsetControl>(root))
                                          : static_cast<CBaseControl*>(Make<CUnregisteredInset>(root));
        window->pos = {10, 20};
        window->size = {100, 50};
        window->window_color = 0xFF404040;
        window->border_draw_flags = 0;
        CBaseControl* cover = Make(window);
        // Reaches past the client area on every side, so its `m_rScreenRect` comes out as exactly
        // the clip that the window gives its children. It draws no content and adds no fill.
        cover->pos = {-50, -50};
        cover->size = {300, 300};
        cover->draw_flags = EControlDraw::ChildWindows;
        control->SetVisible(false);
        Paint();
        EXPECT_EQ(Fills().at(8).rect, TRect2D(12, 22, 108, 40)) << registered;
        EXPECT_EQ(cover->m_rScreenRect, TRect2D(12, 40, 108, 68)) << registered;

        // Inset by 5, the band is 5 in from it; the content is filled from the client area's corner as the base
        // finds it, and clipped to what the class gives, as is the child.
        g_nClientInset = 5;
        Paint();
        const std::vector<TFill> fills = Fills();
        ASSERT_EQ(fills.size(), 10u) << registered;
        EXPECT_EQ(fills[8].rect, TRect2D(17, 27, 103, 35)) << registered;
        EXPECT_EQ(fills[9].rect, TRect2D(17, 45, 98, 58)) << registered;
        // The area (12, 40, 108, 68) of the first painting, taken in by 5 on each side.
        EXPECT_EQ(cover->m_rScreenRect, TRect2D(17, 45, 103, 63)) << registered;
        g_pGUIManager->DestroyControl(window);
    }
}

} // namespace
