/*
 * Tests a splitter inside a panel: the shape, colour and pointer it takes each frame, and how
 * dragging it resizes a sibling made before it and aligned to the same edge. The tests add panes
 * and splitters to the panel, call Settle so that the layout has placed them, and then press and
 * move the pointer. Sizes and places after a drag are checked once the panel has thought again,
 * since the layout has to follow the new size.
 */
#include "Tulle/Controls/Splitter.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/Controls/MouseTest.h"

namespace
{

class Splitters : public MouseTest
{
protected:
    /// The panel is 300 by 200, without border or header, so that its client area is all of it.
    void SetUp() override
    {
        MouseTest::SetUp();
        panel = Make();
        panel->size = {300, 200};
        panel->draw_flags.Clear({EControlDraw::Border, EControlDraw::Header});
    }

    // For a pane aligned to an edge, the size counts across that edge; along it the layout
    // stretches the pane to the panel. The order of the calls matters: a splitter acts on a pane
    // made before it.
    CBaseControl* MakePane(TAlign align, TPoint2D size = {80, 80})
    {
        CBaseControl* pane = Make(panel);
        pane->align = align;
        pane->size = size;
        return pane;
    }

    CSplitter* MakeSplitter(TAlign align)
    {
        auto* splitter = Make<CSplitter>(panel);
        splitter->align = align;
        return splitter;
    }

    /// The frame's think pass over the panel, twice: the layout gives a splitter its length, and the next frame its
    /// thickness and place.
    void Settle()
    {
        panel->MegaThink();
        panel->MegaThink();
    }

    /// A press on the splitter at (2, 2), the pointer moved by `delta` while it is held, and the frame after it.
    void Drag(CSplitter& splitter, TPoint2D delta)
    {
        Press(splitter, ScreenOf(splitter, {2, 2}));
        // The target is worked out from the splitter's place before the move, so delta is the
        // whole way the pointer travels. The splitter is not used after this line, as a handler of
        // the move may have destroyed it.
        MoveTo(ScreenOf(splitter, TPoint2D{2, 2} + delta));
        panel->MegaThink();
    }

    CBaseControl* panel = nullptr;
};

TEST_F(Splitters, ASplitterIsFiveThickAcrossItsEdgeWithTheSplitPointer)
{
    const CClassInfo* info = g_pTypesList->FindClassInfo("CSplitter");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CBaseControl");
    EXPECT_STREQ(info->m_pCategory, "Additional");
    EXPECT_TRUE(info->GetOwnProperties().empty());

    // A new splitter is aligned to the bottom and is 100 by 100 until the first layout.
    CSplitter* bottom = Make<CSplitter>(panel);
    EXPECT_EQ(bottom->align, TAlign::Bottom);
    EXPECT_EQ(bottom->draw_flags.ToBits(), 0x10Du);
    EXPECT_EQ(bottom->size, TPoint2D(100, 100));
    Settle();
    // 200 - 5 = 195: the place is that of a strip of 5, though the height reads 8.
    EXPECT_EQ(bottom->pos, TPoint2D(0, 195));
    EXPECT_EQ(bottom->size, TPoint2D(300, 8)) << "the layout gives it a strip of 5 and raises it to the smallest size";
    EXPECT_EQ(bottom->mouse_pointer, TMousePointerID::HorzSplit);
    // Think alone sets the thickness back to 5, and no layout follows here to raise it again.
    bottom->Think();
    EXPECT_EQ(bottom->size, TPoint2D(300, 5));
}

TEST_F(Splitters, EachFrameMakesItClearBlueButAHiddenOrStubbySplitterKeepsItsShape)
{
    CSplitter* splitter = MakeSplitter(TAlign::Top);
    splitter->window_color = 0xFF00FF00;
    splitter->state_flags.Set(EControlState::Hidden);
    Settle();
    // The colour is replaced on a hidden splitter too, while its pointer stays None.
    EXPECT_EQ(splitter->window_color, 0x000000FFu);
    EXPECT_EQ(splitter->mouse_pointer, TMousePointerID::None);

    CSplitter* stubby = MakeSplitter(TAlign::None);
    stubby->size = {10, 40};
    for (const TAlign align : {TAlign::Top, TAlign::None, TAlign::Client})
    {
        stubby->align = align;
        // Think is called directly, so the panel's layout does not stretch the splitter: aligned
        // to the top it is still 10 wide and 40 high, and keeps both.
        stubby->Think();
        EXPECT_EQ(stubby->size, TPoint2D(10, 40));
        EXPECT_EQ(stubby->mouse_pointer, TMousePointerID::None);
    }
}

TEST_F(Splitters, ADragMovesTheEdgeOfTheSiblingBeforeIt)
{
    struct TCase
    {
        TAlign align;
        TPoint2D dragged;
    };
    // The pane is 80 across its edge; the pointer moves 12 right and 12 down.
    for (const TCase& row : {TCase{TAlign::Bottom, {300, 68}}, TCase{TAlign::Right, {68, 200}},
                             TCase{TAlign::Top, {300, 92}}, TCase{TAlign::Left, {92, 200}}})
    {
        SCOPED_TRACE(static_cast<int>(row.align));
        CBaseControl* pane = MakePane(row.align);
        CSplitter* splitter = MakeSplitter(row.align);
        Settle();
        Drag(*splitter, {12, 12});
        // The pointer moves along both axes, but just the part across the edge counts: a pane at
        // the top or left grows to 80 + 12 = 92, one at the bottom or right shrinks to 80 - 12 =
        // 68.
        EXPECT_EQ(pane->size, row.dragged);
        Release();
        // The panel is emptied so that the next row's splitter finds no pane of this row before
        // it.
        panel->RemoveChilds("CBaseControl");
    }
}

TEST_F(Splitters, TheFileDialogsRightPaneFollowsThePointerThereAndBack)
{
    // The right edge is filled in the order of creation, 100 for this pane and then 5 for the
    // splitter, which puts the splitter at 300 - 100 - 5 = 195 and leaves files the 195 before it.
    CBaseControl* directories = MakePane(TAlign::Right, {100, 200});
    CSplitter* splitter = MakeSplitter(TAlign::Right);
    CBaseControl* files = MakePane(TAlign::Client);
    Settle();
    EXPECT_EQ(splitter->pos, TPoint2D(195, 0));
    EXPECT_EQ(splitter->mouse_pointer, TMousePointerID::VertSplit);
    EXPECT_EQ(files->size.x, 195);

    Press(*splitter, ScreenOf(*splitter, {2, 10}));
    // From 2 to -28 is 30 to the left: directories grows from 100 to 130, and files gives up the
    // same 30.
    MoveTo(ScreenOf(*splitter, {-28, 10}));
    panel->MegaThink();
    EXPECT_EQ(directories->size.x, 130);
    EXPECT_EQ(splitter->pos.x, 165);
    EXPECT_EQ(files->size.x, 165);

    // The splitter now stands at 165, so its point (2, 10) is 167 across the panel, which is where
    // the pointer already is: 195 - 28. Nothing is left to move.
    MoveTo(ScreenOf(*splitter, {2, 10}));
    EXPECT_EQ(directories->size.x, 130) << "the pointer stands where it was pressed on the splitter";
    MoveTo(ScreenOf(*splitter, {32, 10}));
    panel->MegaThink();
    EXPECT_EQ(directories->size.x, 100);
    EXPECT_EQ(splitter->pos.x, 195);
    Release();
}

TEST_F(Splitters, NothingIsDraggedWithoutASiblingOfItsEdgeBeforeIt)
{
    struct TCase
    {
        TAlign pane;
        TAlign splitter;
        bool paneFirst;
    };
    // The rows are a pane at another edge, a pane made after the splitter, and two alignments that
    // name no edge.
    for (const TCase& row : {TCase{TAlign::Right, TAlign::Left, true}, TCase{TAlign::Left, TAlign::Left, false},
                             TCase{TAlign::Client, TAlign::Client, true}, TCase{TAlign::None, TAlign::None, true}})
    {
        SCOPED_TRACE(Va("%d %d", static_cast<int>(row.pane), static_cast<int>(row.splitter)));
        CSplitter* splitter = row.paneFirst ? nullptr : MakeSplitter(row.splitter);
        CBaseControl* pane = MakePane(row.pane);
        if (!splitter)
            splitter = MakeSplitter(row.splitter);
        Settle();
        // Taken after Settle, since the layout may have changed the size the pane was made with.
        const TPoint2D before = pane->size;
        Drag(*splitter, {20, 20});
        EXPECT_EQ(pane->size, before);
        Release();
        panel->RemoveChilds("CBaseControl");
    }

    CSplitter* alone = Make<CSplitter>();
    Drag(*alone, {20, 20});
    EXPECT_EQ(alone->size, TPoint2D(100, 100)) << "without a parent";
}

TEST_F(Splitters, OnlyAPressOnTheSplitterDrags)
{
    CBaseControl* pane = MakePane(TAlign::Left);
    CSplitter* splitter = MakeSplitter(TAlign::Left);
    splitter->Bind<EV_THIS_CONTROL_MOUSE_MOVE, &CListener::OnMouse>(&listener);
    Settle();
    // No button is held here: the move reaches the listener but leaves the pane at 80.
    MoveOver(*splitter, ScreenOf(*splitter, {30, 5}));
    EXPECT_EQ(pane->size.x, 80);
    EXPECT_EQ(listener.mouse, 1);

    Drag(*splitter, {15, 0});
    Release();
    MoveOver(*splitter, ScreenOf(*splitter, {40, 5}));
    EXPECT_EQ(pane->size.x, 95) << "the release ended the drag";

    listener.destroys = true;
    // The watch is set up before the drag, because the handler destroys the splitter during it and
    // the pointer must not be used afterwards.
    const TControlWatch watch(splitter);
    Drag(*splitter, {15, 0});
    EXPECT_TRUE(watch.Lost());
    EXPECT_EQ(pane->size.x, 95) << "the move went no further than the handler that destroyed it";
}

} // namespace
