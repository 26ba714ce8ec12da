#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "tests/Tulle/Controls/ControlTest.h"

#include <functional>
#include <map>
#include <utility>

namespace
{

constexpr TRect2D Screen{0, 0, 640, 480};

/// What one painting of a control was given, and where its content pass aimed the wrapper.
struct TPainted
{
    TPoint2D origin;
    TRect2D clip;
    std::optional<TPoint2D> contentOffset;

    bool operator==(const TPainted&) const = default;
};

void PrintTo(const TPainted& painted, std::ostream* out)
{
    *out << Va("origin (%d, %d) clip (%d, %d)-(%d, %d)", painted.origin.x, painted.origin.y, painted.clip.left,
               painted.clip.top, painted.clip.right, painted.clip.bottom);
    if (painted.contentOffset)
        *out << Va(" content at (%d, %d)", painted.contentOffset->x, painted.contentOffset->y);
}

/// Notes what each painting gives it.
class CProbe : public CBaseControl
{
public:
    // It notes every painting, so it is painted wherever it lies.
    CProbe() { PaintEvenClippedAway(); }

    void DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override
    {
        (*m_pPainted)[this] = {origin, clip, std::nullopt};
        CBaseControl::DrawToSurface(origin, clip, wrapper);
    }
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override
    {
        if (const std::function<void(CProbe&)> change = std::exchange(m_BeforeContent, nullptr))
            change(*this);
        EXPECT_EQ(origin, (*m_pPainted)[this].origin) << "a pass is handed what the painting was";
        CBaseControl::DrawWindowContext(origin, clip, wrapper);
        (*m_pPainted)[this].contentOffset = wrapper->GetDeltaOffset();
    }

    std::map<const CBaseControl*, TPainted>* m_pPainted = nullptr;
    std::function<void(CProbe&)> m_BeforeContent; ///< Made once, as the next content pass begins.
};

/// A root away from the screen's corner, a framed window scrolled in it, and in that window controls nested, staying
/// put, lying in the header band, positioned on the screen, cut by the clip and out of it.
class PaintGeometry : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        root = Make();
        root->pos = {5, 7};
        root->size = {640, 480};
        root->draw_flags = EControlDraw::ChildWindows;
        frame = Probe(root, {100, 50}, {300, 250});
        frame->top_left = {3, 40};
        inner = Probe(frame, {10, 60}, {200, 150});
        leaf = Probe(inner, {20, 30}, {50, 40});
        stayPut = Probe(frame, {250, 200}, {80, 80});
        stayPut->abilities = {EControlAbility::StaticTop, EControlAbility::StaticLeft};
        inHeader = Probe(inner, {40, 2}, {30, 14});
        inHeader->draw_flags.Set(EControlDraw::IncludeHeaderArea);
        onScreen = Probe(frame, {400, 300}, {60, 60});
        onScreen->draw_flags.Set(EControlDraw::ScreenPositioned);
        away = Probe(inner, {1000, 1000}, {10, 10});
    }

    CProbe* Probe(CBaseControl* parent, TPoint2D pos, TPoint2D size)
    {
        CProbe* probe = Make<CProbe>(parent);
        probe->m_pPainted = &painted;
        probe->pos = pos;
        probe->size = size;
        return probe;
    }

    void Paint()
    {
        painted.clear();
        Wrapper().Reset();
        root->DrawToSurface({}, Screen, &Wrapper());
    }

    /// What the control's painting should have been given, by the walks and the client rectangles alone: the offset
    /// from its grandparent's client origin, its parent's client area on the screen, and its content on the screen.
    static TPainted Expected(CBaseControl& control)
    {
        CBaseControl& parent = *control.parent;
        TPoint2D given;
        control.CalcScreenAndClientDifference(given, &parent);
        TPoint2D origin;
        control.ClientToScreen(origin);
        TRect2D clip = parent.parent ? Expected(parent).clip : Screen;
        TRect2D area;
        parent.GetWindowClientRect(area, TClientRectFlags::FromBits(control.draw_flags.ToBits()) | ClientRect::Client);
        TPoint2D parentOrigin;
        parent.ClientToScreen(parentOrigin);
        clip = area.Move(parentOrigin).Limit(clip);
        TRect2D shown = WholeArea(control).Move(origin).Limit(clip);
        std::optional<TPoint2D> contentOffset;
        if (ShowsAnything(shown))
            contentOffset = origin + ClientOrigin(control);
        return {given, clip, contentOffset};
    }

    void ExpectEveryProbeAsTheWalkGives()
    {
        for (CProbe* probe : {frame, inner, leaf, stayPut, inHeader, onScreen, away})
        {
            ASSERT_TRUE(painted.contains(probe));
            EXPECT_EQ(painted[probe], Expected(*probe)) << probe->pos.x << ", " << probe->pos.y;
            TPoint2D origin;
            probe->ClientToScreen(origin);
            EXPECT_EQ(probe->m_rScreenRect, WholeArea(*probe).Move(origin).Limit(painted[probe].clip));
        }
    }

    /// Paints once with `change` made to the inner window as its content pass begins.
    void ExpectDrawnWhereItLiesAfter(const std::function<void(CProbe&)>& change)
    {
        inner->m_BeforeContent = change;
        Paint();
        for (CProbe* probe : {inner, leaf})
        {
            TPoint2D origin;
            probe->ClientToScreen(origin);
            EXPECT_EQ(painted[probe].contentOffset, origin + ClientOrigin(*probe))
                << probe->pos.x << ", " << probe->pos.y;
        }
    }

    std::map<const CBaseControl*, TPainted> painted;
    CBaseControl* root = nullptr;
    CProbe* frame = nullptr;
    CProbe* inner = nullptr;
    CProbe* leaf = nullptr;
    CProbe* stayPut = nullptr;
    CProbe* inHeader = nullptr;
    CProbe* onScreen = nullptr;
    CProbe* away = nullptr;
};

} // namespace

TEST_F(PaintGeometry, EachControlDrawsWhereTheWalkPutsItAndIsGivenItsPlaceFromItsGrandparentsClientArea)
{
    Paint();
    ExpectEveryProbeAsTheWalkGives();

    // By hand: the frame lies at (105, 57) with its client area from (107, 77); scrolled by (3, 40), the inner window
    // lies at (114, 97), its client area from (116, 117), and the leaf 20 by 30 into that. The leaf is handed where it
    // lies from the frame's client area: the inner window's (7, 20), its client origin (2, 20) and its own (20, 30).
    EXPECT_EQ(painted[leaf], (TPainted{{29, 70}, {116, 117, 312, 245}, TPoint2D(138, 167)}));
    EXPECT_EQ(painted[frame].origin, TPoint2D(105, 57)) << "a child of the root is handed its screen position";
    EXPECT_EQ(painted[inHeader].origin, TPoint2D(49, 24)) << "from the top of the inner window's header band";
    EXPECT_EQ(painted[inHeader].contentOffset, TPoint2D(158, 121));
    EXPECT_EQ(painted[inHeader].clip, TRect2D(116, 99, 312, 245));
    EXPECT_EQ(painted[onScreen].origin, TPoint2D(400, 300));
    EXPECT_EQ(painted[stayPut].origin, TPoint2D(352, 270)) << "the frame's scrolling left out";
    EXPECT_EQ(painted[stayPut].clip, painted[inner].clip);
    EXPECT_EQ(stayPut->m_rScreenRect, TRect2D(357, 277, 403, 305)) << "cut by the frame's client area";
    EXPECT_EQ(painted[away].contentOffset, std::nullopt) << "wholly outside its clip, it draws nothing";
}

TEST_F(PaintGeometry, AMovedOrScrolledControlIsPaintedWhereItNowLies)
{
    Paint();
    frame->top_left = {0, 0};
    inner->pos = {30, 10};
    inner->border_size = 5;
    root->pos = {0, 0};
    Paint();
    ExpectEveryProbeAsTheWalkGives();
    EXPECT_EQ(painted[leaf].origin, TPoint2D(30 + 5 + 20, 10 + 5 + 18 + 30));
    EXPECT_EQ(painted[leaf].contentOffset, TPoint2D(100 + 2 + 30 + 5 + 20 + 2, 50 + 20 + 10 + 5 + 18 + 30 + 20));

    // Outside a painting what the last one kept counts no more.
    inner->pos = {0, 0};
    TPoint2D origin;
    leaf->ClientToScreen(origin);
    EXPECT_EQ(ScreenOrigin(*leaf), origin);
}

TEST_F(PaintGeometry, AControlMovedByItsOwnContentPassDrawsThatPassAndItsChildrenWhereItNowLies)
{
    ExpectDrawnWhereItLiesAfter([](CProbe& control) { control.pos = {30, 10}; });
}

TEST_F(PaintGeometry, AControlWhoseParentItsOwnContentPassScrollsDrawsWhereItNowLies)
{
    ExpectDrawnWhereItLiesAfter([](CProbe& control) { control.parent->top_left = {0, 0}; });
}

TEST_F(PaintGeometry, AControlThatItsOwnContentPassGivesAnotherParentDrawsWhereItNowLies)
{
    // A window where the frame is, unscrolled, and drawn apart, so that it does not paint the inner window again.
    CProbe* other = Probe(root, {100, 50}, {300, 250});
    other->draw_flags.Set(EControlDraw::DrawApart);
    ExpectDrawnWhereItLiesAfter([other](CProbe& control) { control.SetParent(other); });
}
