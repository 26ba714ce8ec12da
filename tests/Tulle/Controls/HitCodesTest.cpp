/*
 * Checks how a control turns a point into a hit code and what follows from that code: the pointer
 * shape shown, whether abilities or design flags permit the drag, and which edges the drag moves.
 * The fixture makes one control before each test; the tests write its fields directly and look at
 * one step at a time, so a failure points at that step and not at a chain of them. Where a table
 * row changes the control, it sets the fields concerned anew, so rows do not depend on each other.
 * The desk top's state flags are global and outlive the control.
 */
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "tests/Tulle/Controls/ControlTest.h"

namespace
{

using enum THitCode;

/// A bordered control of 100 by 50 without a header.
class HitCodes : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        control = Make();
        control->size = {100, 50};
        control->draw_flags.Clear(EControlDraw::Header);
    }
    void TearDown() override
    {
        // Design mode left on by one test would give sizing zones to the borderless controls of
        // the next.
        g_dwDeskTopStateFlags = {};
        ControlTest::TearDown();
    }

    THitCode At(TPoint2D point, THitTestFlags flags = {}) { return control->HitTest(point, flags); }

    CBaseControl* control = nullptr;
};

// Corners reach further along an edge than the edge is thick, and not equally far: (1, 45) is
// already BottomLeft while (99, 46) is still Right. Across the right edge of a control 100 wide, x
// = 99 and x = 103 hit the zone, 97 is Inside and 104 is Outside.
TEST_F(HitCodes, TheBorderHasEightZonesThatReachOutside)
{
    const std::pair<TPoint2D, THitCode> cases[] = {
        {{1, 1}, TopLeft},       {{-3, 8}, TopLeft}, {{1, 20}, Left},     {{1, 45}, BottomLeft}, {{99, 5}, TopRight},
        {{99, 48}, BottomRight}, {{99, 46}, Right},  {{50, -2}, Top},     {{50, 52}, Bottom},    {{103, 25}, Right},
        {{104, 25}, Outside},    {{50, 25}, Inside}, {{50, 54}, Outside}, {{3, 25}, Inside},     {{97, 47}, Inside},
    };
    for (const auto& [point, code] : cases)
        EXPECT_EQ(At(point), code) << point.x << ", " << point.y;
}

// Border and header make one band 20 high, so y = 19 is Caption and y = 20 is Inside. The sizing
// zones win over the band, which is why (1, 10) gives Left.
TEST_F(HitCodes, TheCaptionBandReachesToTheFootOfTheHeader)
{
    control->draw_flags.Set(EControlDraw::Header);
    EXPECT_EQ(At({50, 10}), Caption);
    EXPECT_EQ(At({50, 19}), Caption);
    EXPECT_EQ(At({50, 20}), Inside);
    EXPECT_EQ(At({1, 10}), Left);
}

// Without the border the zones go and the band shrinks to 18, the height of the header. Design
// mode brings back both the zones and the band of 20, though the Border flag stays clear.
TEST_F(HitCodes, WithoutABorderOnlyDesignModeSizes)
{
    control->draw_flags.Clear(EControlDraw::Border);
    EXPECT_EQ(At({1, 1}), Inside);
    EXPECT_EQ(At({-1, 1}), Outside);
    control->draw_flags.Set(EControlDraw::Header);
    EXPECT_EQ(At({1, 1}), Caption);
    EXPECT_EQ(At({50, 18}), Inside) << "the band is the header alone";

    g_dwDeskTopStateFlags = EDeskTopState::DesignMode;
    EXPECT_EQ(At({1, 1}), TopLeft);
    EXPECT_EQ(At({50, 19}), Caption);
}

// NoSizingZones still tells the caption from the inside; InsideOnly does not. InsideOnly counts
// the far edges in: (100, 50) is Inside for a size of 100 by 50, and x = 101 is Outside.
TEST_F(HitCodes, TheNarrowerTestsLeaveTheZonesOut)
{
    EXPECT_EQ(At({-1, 10}, EHitTest::NoSizingZones), Outside);
    EXPECT_EQ(At({0, 0}, EHitTest::NoSizingZones), Inside);
    EXPECT_EQ(At({100, 50}, EHitTest::InsideOnly), Inside);
    EXPECT_EQ(At({1, 1}, EHitTest::InsideOnly), Inside);
    EXPECT_EQ(At({101, 1}, EHitTest::InsideOnly), Outside);

    control->draw_flags.Set(EControlDraw::Header);
    EXPECT_EQ(At({0, 0}, EHitTest::NoSizingZones), Caption);
    EXPECT_EQ(At({0, 0}, EHitTest::InsideOnly), Inside);
}

TEST_F(HitCodes, AnotherControlIsTestedInItsOwnCoordinates)
{
    CBaseControl* child = Make(control);
    child->pos = {10, 10};
    child->size = {40, 20};
    child->draw_flags.Clear(EControlDraw::Header);
    // The child's origin lies at (12, 12) of the parent.
    EXPECT_EQ(control->HitTest({13, 13}, child, {}), TopLeft);
    // In the child's own coordinates this is (18, 8), clear of its zones. A null or minimized
    // child gives Outside for the same point.
    EXPECT_EQ(control->HitTest({30, 20}, child, {}), Inside);
    EXPECT_EQ(control->HitTest({30, 20}, nullptr, {}), Outside);
    child->state_flags = EControlState::Minimized;
    EXPECT_EQ(control->HitTest({30, 20}, child, {}), Outside);
}

TEST_F(HitCodes, EachCodeShowsItsPointerShape)
{
    using enum TMousePointerID;
    const std::pair<THitCode, TMousePointerID> cases[] = {
        {Caption, Move},  {TopLeft, TlBrSize},     {Top, VertSize},     {TopRight, TrBlSize},
        {Right, HorSize}, {BottomRight, TlBrSize}, {Bottom, VertSize},  {BottomLeft, TrBlSize},
        {Left, HorSize},  {Inside, Move},          {Outside, DefArrow}, {THitCode{15}, DefArrow},
    };
    CMousePointerEx& pointer = *Wrapper().GetMousePointer();
    for (const auto& [code, shape] : cases)
    {
        // Start from a shape that no row expects, so that one left over from the row before cannot
        // pass for the right answer.
        pointer.SetCursorID(Wait, false);
        control->SetMousePointer(code);
        pointer.Think();
        EXPECT_EQ(pointer.GetCursorID(), shape) << static_cast<int>(code);
    }
}

// An edge that the alignment pins cannot be dragged: Right is refused to a right-aligned control.
// A move ability is enough for the left and top edges, since dragging them shifts the origin, but
// not for the right and bottom ones. A corner needs one of its two edges to be allowed, so
// BottomLeft passes with HorMove and TopRight does not.
TEST_F(HitCodes, AbilitiesAndAlignmentDecideWhatADragMayDo)
{
    struct TCase
    {
        THitCode code;
        TControlAbilities abilities;
        TAlign align;
        THitCode allowed;
    };
    using enum EControlAbility;
    const TCase cases[] = {
        {Right, HorzSize, TAlign::Left, Right},
        {Right, HorzSize, TAlign::Right, Outside},
        {Right, HorzSize, TAlign::AbsoluteCenter, Right},
        {Right, VertSize, TAlign::None, Outside},
        {Top, VertMove, TAlign::Bottom, Top},
        {Top, VertSize, TAlign::Top, Outside},
        {Bottom, VertSize, TAlign::Top, Bottom},
        {Left, HorMove, TAlign::Right, Left},
        {Caption, VertMove, TAlign::Top, Caption},
        {Caption, {HorzSize, VertSize}, TAlign::None, Outside},
        {TopLeft, VertSize, TAlign::None, TopLeft},
        {TopLeft, VertSize, TAlign::Center, Outside},
        {TopRight, HorMove, TAlign::None, Outside},
        {BottomLeft, HorMove, TAlign::None, BottomLeft},
        {BottomRight, VertMove, TAlign::None, Outside},
        {Inside, {}, TAlign::Top, Inside},
        {THitCode{20}, {}, TAlign::None, THitCode{20}},
        {Inside, {HorMove, VertMove, HorzSize, VertSize}, TAlign::Client, Outside},
        {Caption, {HorMove, VertMove, HorzSize, VertSize}, TAlign::Client, Outside},
    };
    for (const auto& [code, abilities, align, allowed] : cases)
    {
        control->abilities = abilities;
        control->align = align;
        EXPECT_EQ(control->ValidateAction(code), allowed) << static_cast<int>(code) << " " << static_cast<int>(align);
    }
}

// The rules are looser here: alignment to the right does not pin the right edge, and SizeY alone
// permits dragging it. Move flags do not permit sizing, and client alignment still refuses.
TEST_F(HitCodes, TheFormEditorMovesAndSizesByTheDesignFlags)
{
    struct TCase
    {
        THitCode code;
        TControlDesignFlags flags;
        TAlign align;
        THitCode allowed;
    };
    using enum EControlDesign;
    const TCase cases[] = {
        {Caption, SizeX, TAlign::None, Outside}, {Caption, MoveY, TAlign::None, Caption},
        {Right, SizeY, TAlign::Right, Right},    {TopLeft, MoveX, TAlign::None, Outside},
        {Inside, {}, TAlign::None, Inside},      {Inside, {MoveX, SizeX}, TAlign::Client, Outside},
    };
    for (const auto& [code, flags, align, allowed] : cases)
    {
        control->design_mode_flags = flags;
        control->align = align;
        EXPECT_EQ(control->ValidateDesignModeAction(code), allowed) << static_cast<int>(code);
    }
}

// Without start values the drag counts from the present place, so each row puts the control back
// first. Inside moves nothing.
TEST_F(HitCodes, ADragMovesTheEdgesThatItsCodeNames)
{
    struct TCase
    {
        THitCode code;
        TRect2D place;
    };
    const TCase cases[] = {
        {Caption, {110, 105, 310, 205}},  {TopLeft, {110, 105, 300, 200}},    {Top, {100, 105, 300, 200}},
        {TopRight, {100, 105, 310, 200}}, {Right, {100, 100, 310, 200}},      {BottomRight, {100, 100, 310, 205}},
        {Bottom, {100, 100, 300, 205}},   {BottomLeft, {110, 100, 300, 205}}, {Left, {110, 100, 300, 200}},
        {Inside, {100, 100, 300, 200}},
    };
    for (const auto& [code, place] : cases)
    {
        control->pos = {100, 100};
        control->size = {200, 100};
        control->SizeMoveControl(code, {10, 5});
        EXPECT_EQ(TRect2D::At(control->pos, control->size), place) << static_cast<int>(code);
    }
}

// Width 200 - 10 = 190 is raised to 195 after the left edge has moved to 110, so the right edge
// ends at 305 instead of 300. With start values given, the present place is ignored: 300 + 10 =
// 310, and 50 + 5000 is cut to the default maximum height of 1600.
TEST_F(HitCodes, ADragStartsWhereItIsToldAndKeepsTheSizeLimits)
{
    control->pos = {100, 100};
    control->size = {200, 100};
    control->size_limits.min.x = 195;
    control->SizeMoveControl(TopLeft, {10, 5});
    EXPECT_EQ(control->pos, TPoint2D(110, 105)) << "the left edge is pushed on";
    EXPECT_EQ(control->size, TPoint2D(195, 95));

    const TPoint2D startPos{0, 0};
    const TPoint2D startSize{300, 50};
    control->SizeMoveControl(BottomRight, {10, 5000}, &startPos, &startSize);
    EXPECT_EQ(control->pos, TPoint2D(0, 0));
    EXPECT_EQ(control->size, TPoint2D(310, 1600));
}

} // namespace
