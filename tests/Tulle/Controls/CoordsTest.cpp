/*
 * Tests the geometry of a control: conversion between client and screen points, measuring of the
 * client rectangle, and aiming of the renderer wrapper at a control. The fixtures build small
 * trees with known places, and RendererSetUp reuses the tree of Coords. The expected numbers rest
 * on a border of 2 and a header of 18, so a framed control's client area begins at (2, 20). A
 * parent's scroll, top_left, is taken off the place of its children.
 */
#include "tests/Tulle/Controls/ControlTest.h"

namespace
{

// With this flag alone a control has no border or header, so it adds just its own place and scroll
// to the walk.
constexpr TControlDrawFlags Plain = EControlDraw::ChildWindows;

/// A root without border or header, a framed parent at (100, 50) in it, and a control at (10, 20) in that.
class Coords : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        root = Make();
        root->draw_flags = Plain;
        parent = Make(root);
        parent->pos = {100, 50};
        control = Make(parent);
        control->pos = {10, 20};
    }

    // The conversion writes into the point it is given, here a copy, and keeps the offset it found
    // in m_ScreenOffset.
    TPoint2D OnScreen(TPoint2D point)
    {
        control->ClientToScreen(point);
        return point;
    }

    CBaseControl* root = nullptr;
    CBaseControl* parent = nullptr;
    CBaseControl* control = nullptr;
};

TEST_F(Coords, TheWalkAddsEachParentsBorderHeaderAndPlace)
{
    // 100 + 2 + 10 across, and 50 + 2 + 18 + 20 down.
    EXPECT_EQ(OnScreen({}), TPoint2D(112, 90));
    EXPECT_EQ(control->m_ScreenOffset, TPoint2D(112, 90));
    EXPECT_EQ(OnScreen({3, 4}), TPoint2D(115, 94));

    TPoint2D back{115, 94};
    control->ScreenToClient(back);
    EXPECT_EQ(back, TPoint2D(3, 4));

    root->pos = {7, 9};
    root->top_left = {500, 500}; // Scrolls what lies in the root, not the root itself.
    EXPECT_EQ(OnScreen({}), TPoint2D(119 - 500, 99 - 500));
}

TEST_F(Coords, AScrolledParentMovesItsChildrenUnlessTheyStayPut)
{
    parent->top_left = {5, 30};
    EXPECT_EQ(OnScreen({}), TPoint2D(107, 60));
    // StaticTop takes back the 30 scrolled down but not the 5 across, so y returns from 60 to 90.
    control->abilities = EControlAbility::StaticTop;
    EXPECT_EQ(OnScreen({}), TPoint2D(107, 90));
    control->abilities = {EControlAbility::StaticTop, EControlAbility::StaticLeft};
    EXPECT_EQ(OnScreen({}), TPoint2D(112, 90));
}

TEST_F(Coords, AControlInTheHeaderBandCountsFromItsTop)
{
    control->draw_flags.Set(EControlDraw::IncludeHeaderArea);
    EXPECT_EQ(OnScreen({}), TPoint2D(112, 72));
}

TEST_F(Coords, AScreenPositionedControlStopsTheWalk)
{
    control->draw_flags.Set(EControlDraw::ScreenPositioned);
    parent->top_left = {5, 30};
    EXPECT_EQ(OnScreen({1, 1}), TPoint2D(11, 21));

    // The walk from inside adds the border and header of control and ends at its place (10, 20);
    // the parent's scroll stays out.
    CBaseControl* inside = Make(control);
    inside->pos = {3, 3};
    TPoint2D point;
    inside->ClientToScreen(point);
    EXPECT_EQ(point, TPoint2D(10 + 2 + 3, 20 + 20 + 3));
}

TEST_F(Coords, TheDifferenceStopsAtTheAncestor)
{
    root->pos = {1000, 0};
    root->top_left = {0, 0};
    parent->top_left = {5, 30};
    // The start value shows that the result is written over, not added to.
    TPoint2D offset{-1, -1};

    // The ancestor named is the last one counted. Up to control itself that is its place less the
    // parent's scroll, (10 - 5, 20 - 30); up to parent it gains 102 and 70; null goes on through
    // the root and gains its 1000.
    control->CalcScreenAndClientDifference(offset, control);
    EXPECT_EQ(offset, TPoint2D(5, -10));
    control->CalcScreenAndClientDifference(offset, parent);
    EXPECT_EQ(offset, TPoint2D(107, 60));
    control->CalcScreenAndClientDifference(offset, nullptr);
    EXPECT_EQ(offset, TPoint2D(1107, 60));
    EXPECT_EQ(control->m_ScreenOffset, TPoint2D()) << "only the two conversions keep the offset";
}

class ClientRects : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        control = Make();
        control->size = {200, 100};
    }

    TRect2D Measure(TClientRectFlags flags)
    {
        TRect2D rect{-9, -9, -9, -9};
        control->GetWindowClientRect(rect, flags);
        return rect;
    }

    CBaseControl* control = nullptr;
};

TEST_F(ClientRects, IsMeasuredByTheRequest)
{
    using enum EClientRect;
    // On 200 by 100 the inside of the frame is 196 wide, and 96 high with the header band or 78
    // without. The rows differ in whether they count from the control's corner or from the area's
    // own, and StartEmpty leaves right and bottom at -2, an inverted rectangle.
    const std::pair<TClientRectFlags, TRect2D> cases[] = {
        {ClientRect::Client, {2, 20, 198, 98}},
        {{}, {0, 0, 196, 78}},
        {ClientRect::Layout, {0, 0, 196, 96}},
        {ClientRect::Header, {2, 2, 198, 20}},
        {ClientRect::HeaderText, {2, 2, 198, 20}},
        {WithHeader, {0, 0, 196, 96}},
        {ClientRect::Client | StartEmpty, {2, 20, -2, -2}},
        {TClientRectFlags{HeaderBand, FromInnerBorder}, {0, 0, 196, 18}},
    };
    for (const auto& [flags, expected] : cases)
        EXPECT_EQ(Measure(flags), expected) << flags.ToBits();

    control->draw_flags = EControlDraw::WindowContent;
    EXPECT_EQ(Measure(ClientRect::Header), TRect2D(0, 0, 200, 18)) << "a band, drawn or not";
    EXPECT_EQ(Measure(ClientRect::Client), TRect2D(0, 0, 200, 100));
}

TEST_F(ClientRects, LosesTheStripsOfAlignedChildrenAndCoversTheOthers)
{
    CBaseControl* left = Make(control);
    left->align = TAlign::Left;
    left->size = {30, 5};
    CBaseControl* bottom = Make(control);
    bottom->align = TAlign::Bottom;
    bottom->size = {5, 10};
    CBaseControl* loose = Make(control);
    loose->pos = {150, -5};
    loose->size = {100, 40};
    CBaseControl* centred = Make(control);
    centred->align = TAlign::Center;
    centred->pos = {-50, -50};

    // The left child takes 30 off the left side and the bottom one 10 off 78; loose then pulls the
    // top to -5 and the right to 250. The centred one, though placed at -50, widens nothing.
    EXPECT_EQ(Measure({}), TRect2D(30, -5, 250, 68));
    // The settled reading: without widening, the strips are still taken.
    EXPECT_EQ(Measure(EClientRect::IgnoreFreeChilds), TRect2D(32, 20, 198, 88));
    EXPECT_EQ(Measure(EClientRect::IgnoreAlignedChilds), TRect2D(2, -5, 250, 98));
    EXPECT_EQ(Measure(ClientRect::Client), TRect2D(2, 20, 198, 98));

    // Order counts: the filler empties the rectangle, and the next child widens it from nothing to
    // its far corner, 10 + 20. With the area kept, that child just pulls the left side from 30 to
    // 10.
    CBaseControl* filler = Make(control);
    filler->align = TAlign::Client;
    CBaseControl* after = Make(control);
    after->pos = {10, 10};
    after->size = {20, 20};
    EXPECT_EQ(Measure({}), TRect2D(0, 0, 30, 30)) << "emptied, then widened by the child that follows";
    EXPECT_EQ(Measure(EClientRect::ClientChildKeepsArea), TRect2D(10, -5, 250, 68));
}

TEST_F(ClientRects, LeavesOutChildrenThatAreNotPartOfTheArea)
{
    const TControlDrawFlags drawFlags[] = {EControlDraw::ScreenPositioned, EControlDraw::IncludeHeaderArea};
    const TControlStateFlags stateFlags[] = {EControlState::Hidden, EControlState::Minimized,
                                             EControlState::InternalPart};
    const auto makeStray = [&] {
        CBaseControl* stray = Make(control);
        // Far outside, so a stray that counted would widen the rectangle.
        stray->pos = {500, 500};
        return stray;
    };
    for (const TControlDrawFlags flags : drawFlags)
        makeStray()->draw_flags = flags;
    for (const TControlStateFlags flags : stateFlags)
    {
        CBaseControl* stray = makeStray();
        stray->state_flags = flags;
        stray->align = TAlign::Left;
    }
    EXPECT_EQ(Measure({}), TRect2D(0, 0, 196, 78));
}

class RendererSetUp : public Coords
{
protected:
    void SetUp() override
    {
        Coords::SetUp();
        control->size = {100, 50};
    }

    TRect2D visible;
    const TRect2D screen{0, 0, 640, 480};
};

TEST_F(RendererSetUp, AimsTheWrapperAtOneArea)
{
    struct TCase
    {
        EControlArea area;
        TPoint2D offset;
        TRect2D visible;
    };
    // Client and header both count from inside the border, (114, 92), so the client rectangle
    // starts at 18, below the header, and ends at 50 - 4 = 46.
    const TCase cases[] = {
        {EControlArea::Whole, {112, 90}, {0, 0, 100, 50}},
        {EControlArea::Client, {114, 92}, {0, 18, 96, 46}},
        {EControlArea::Header, {114, 92}, {0, 0, 96, 18}},
    };
    for (const auto& [area, offset, shown] : cases)
    {
        Wrapper().Reset();
        ASSERT_TRUE(control->SetUpRendererWrapper(&Wrapper(), screen, area, &visible, nullptr));
        EXPECT_EQ(visible, shown);
        EXPECT_EQ(Wrapper().GetDeltaOffset(), offset);
        EXPECT_EQ(Wrapper().GetClipRect(), TRect2D(shown).Move(offset));
    }
}

TEST_F(RendererSetUp, GivesTheScreenRectangleAlone)
{
    // An offset set beforehand shows that this area leaves it as it was. The control's 112 to 212
    // by 90 to 140 is cut at 150 and 100.
    Wrapper().SetDeltaOffset({1, 1});
    ASSERT_TRUE(control->SetUpRendererWrapper(&Wrapper(), {0, 0, 150, 100}, EControlArea::Screen, &visible, nullptr));
    EXPECT_EQ(visible, TRect2D(112, 90, 150, 100));
    EXPECT_EQ(Wrapper().GetDeltaOffset(), TPoint2D(1, 1));
}

TEST_F(RendererSetUp, RefusesWhatCannotBeSeen)
{
    EXPECT_FALSE(control->SetUpRendererWrapper(nullptr, screen, EControlArea::Whole, &visible, nullptr));
    // The control begins at x 112, beyond the clip's right side of 100.
    EXPECT_FALSE(control->SetUpRendererWrapper(&Wrapper(), {0, 0, 100, 100}, EControlArea::Whole, nullptr, nullptr));
    control->draw_flags.Clear(EControlDraw::Header);
    EXPECT_FALSE(control->SetUpRendererWrapper(&Wrapper(), screen, EControlArea::Header, nullptr, nullptr));
    EXPECT_EQ(Wrapper().GetDeltaOffset(), TPoint2D());
}

TEST_F(RendererSetUp, TheWrapperIsTheHosts)
{
    EXPECT_EQ(CBaseControl::GetRendererWrapper(), g_GUIImports.pRendererWrapper.get());
    // Needed beside the comparison, as two null pointers would also be equal.
    EXPECT_NE(CBaseControl::GetRendererWrapper(), nullptr);
}

} // namespace
