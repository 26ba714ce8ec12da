/*
 * Drives a desk top with pointer moves, presses, releases and wheel turns, and checks which probes
 * hear of them, in what order, and how windows follow a drag. The fixture lays three probes under
 * the desk top; a test feeds input through Move, Press, Release or Click and then reads the log.
 * Reading the log empties it, so an expectation covers what came since the last read. Time passes
 * through Step, which moves the clock alone, and Frame, which also updates the desk top; the
 * double-click tests depend on that difference.
 */
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/Forms/MainForm.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "tests/Tulle/DeskTop/DeskTopTest.h"

namespace
{

constexpr TEventCode MouseClick = EV_THIS_CONTROL_MOUSE_CLICK;
constexpr TEventCode MouseDblClick = EV_THIS_CONTROL_MOUSE_DBL_CLICK;
constexpr TEventCode MouseDown = EV_THIS_CONTROL_MOUSE_DOWN;
constexpr TEventCode MouseUp = EV_THIS_CONTROL_MOUSE_UP;
constexpr TEventCode MouseMove = EV_THIS_CONTROL_MOUSE_MOVE;
constexpr TEventCode MouseEnter = EV_THIS_CONTROL_MOUSE_ENTER;
constexpr TEventCode MouseLeave = EV_THIS_CONTROL_MOUSE_LEAVE;

/// `a` at (100, 100) and `b` at (300, 100), 100 by 100 each, in `holder`, which covers the desk top below its bar.
class DeskTopMouse : public DeskTopTest
{
protected:
    void SetUp() override
    {
        // The base must come first: it makes the desk top, which Probe takes as the parent when it
        // is given null.
        DeskTopTest::SetUp();
        holder = Probe("holder", nullptr, {0, 30, 640, 480});
        // Places are relative to the parent. The holder starts at y 30, so 70 here is 100 on the
        // screen.
        a = Probe("a", holder, {100, 70, 200, 170});
        b = Probe("b", holder, {300, 70, 400, 170});
        Frame();
        // Drops whatever the set-up made the probes hear, so that a test starts with an empty log.
        Heard();
    }

    void TearDown() override
    {
        // The flags are global and some tests switch design mode on. Without the reset the next
        // test would start in it.
        g_dwDeskTopStateFlags = {};
        DeskTopTest::TearDown();
    }

    /// Only what the probes heard of these codes.
    std::vector<THeard> HeardOf(std::initializer_list<TEventCode> codes)
    {
        // Takes the whole log, so events of other codes are lost as well. A second call cannot ask
        // for codes that the first one filtered out.
        std::vector<THeard> heard = Heard();
        std::erase_if(heard, [&](const THeard& h) { return std::ranges::find(codes, h.code) == codes.end(); });
        return heard;
    }

    // Has the pointer think before its cursor is read, so a test may call this straight after a
    // Move, with no frame between.
    static TMousePointerID Pointer()
    {
        CMousePointerEx& pointer = *g_pRendererWrapper->GetMousePointer();
        pointer.Think();
        return pointer.GetCursorID();
    }

    // Screen points. OnA and OnB are the centres of their probes: (150, 150) less the origin (100,
    // 100) of `a` gives (50, 50) in its own coordinates. OnHolder lies left of both, where the
    // holder itself is hit.
    static constexpr TPoint2D OnA{150, 150};
    static constexpr TPoint2D OnB{350, 150};
    static constexpr TPoint2D OnHolder{50, 300};

    CProbe* holder = nullptr;
    CProbe* a = nullptr;
    CProbe* b = nullptr;
};

} // namespace

TEST_F(DeskTopMouse, TheClickComesBeforeTheRelease)
{
    Move(OnA);
    Heard();
    EXPECT_EQ(Press(OnA), 0);
    // The focus is told from the pressed control outwards, and before the press itself.
    EXPECT_EQ(Heard(), (std::vector<THeard>{
                           {EV_THIS_CONTROL_GOT_FOCUS, "a"}, {EV_THIS_CONTROL_GOT_FOCUS, "holder"}, {MouseDown, "a"}}));
    EXPECT_EQ(a->lastMouse.coords, TPoint2D(50, 50)) << "in its own coordinates";
    EXPECT_EQ(a->m_MouseDownPoint, TPoint2D(50, 50));
    EXPECT_EQ(a->m_dwMouseDownButtons, 1u);
    EXPECT_TRUE(a->state_flags.Has(EControlState::MousePressed));
    EXPECT_EQ(deskTop->active_control, a);

    // The release returns -1 although `a` hears and handles both of its events, so the result does
    // not tell whether a control took it.
    EXPECT_EQ(Release(OnA), -1);
    EXPECT_EQ(Heard(), (std::vector<THeard>{{MouseClick, "a"}, {MouseUp, "a"}}));
    EXPECT_FALSE(a->state_flags.Has(EControlState::MousePressed));
    // (-1, -1) is what the point holds when no press is under way.
    EXPECT_EQ(a->m_MouseDownPoint, TPoint2D(-1, -1));
    EXPECT_EQ(deskTop->m_Mouse.pressed_control, nullptr);
}

TEST_F(DeskTopMouse, AControlThatTakesDoubleClicksHasItsClickOnceTheIntervalHasPassed)
{
    a->abilities.Set(EControlAbility::AllowDblClick);
    Move(OnA);
    Press(OnA);
    // The interval runs from the press, not from the release: 249 ms pass with the button down,
    // and the 1 ms of the next frame completes 250, which lets the click out.
    Frame(249);
    Release(OnA);
    EXPECT_EQ(HeardOf({MouseClick, MouseUp}), (std::vector<THeard>{{MouseUp, "a"}}));
    Frame(1);
    EXPECT_EQ(HeardOf({MouseClick}), (std::vector<THeard>{{MouseClick, "a"}}))
        << "in the first frame after the interval";
    Frame(1000);
    EXPECT_TRUE(Heard().empty()) << "once";

    // A press held for the whole interval can no longer become a double click, so its click is not
    // held back and comes with the release, ahead of it.
    Press(OnA);
    Step(g_dwMouseDblClickTime);
    Release(OnA);
    EXPECT_EQ(HeardOf({MouseClick, MouseUp}), (std::vector<THeard>{{MouseClick, "a"}, {MouseUp, "a"}}))
        << "held that long";
}

TEST_F(DeskTopMouse, TwoPressesWithinTheIntervalMakeADoubleClick)
{
    a->abilities.Set(EControlAbility::AllowDblClick);
    Move(OnA);
    Press(OnA);
    Release(OnA);
    // Step and not Frame: without an update the held-back click has no frame to go out in before
    // the second press. A gap of exactly the interval still counts as within it.
    Step(g_dwMouseDblClickTime);
    Press(OnA);
    // The double click takes the place of the first click, which is never sent, and it precedes
    // the second press.
    EXPECT_EQ(HeardOf({MouseClick, MouseDblClick, MouseDown}),
              (std::vector<THeard>{{MouseDown, "a"}, {MouseDblClick, "a"}, {MouseDown, "a"}}));
    Release(OnA);
    Frame(1000);
    EXPECT_EQ(HeardOf({MouseClick, MouseDblClick}), std::vector<THeard>{}) << "the second press holds back no click";
}

TEST_F(DeskTopMouse, APressedControlHasTheMouseUntilTheReleaseAndADragOffItMakesNoClick)
{
    Move(OnA);
    Heard();
    Press(OnA);
    // Button 1 stays down during the move. Entering and leaving follow the pointer, so `b` is
    // entered, while the move and the release still go to `a`.
    Move(OnB, 1);
    Release(OnB);
    EXPECT_EQ(HeardOf({MouseDown, MouseUp, MouseClick, MouseMove, MouseEnter, MouseLeave}),
              (std::vector<THeard>{
                  {MouseDown, "a"}, {MouseLeave, "a"}, {MouseEnter, "b"}, {MouseMove, "a"}, {MouseUp, "a"}}));
    // Coordinates stay relative to the pressed control, even outside it: 350 - 100 = 250 and 150 -
    // 100 = 50. The control under the pointer is named apart, in the next check.
    EXPECT_EQ(a->lastMouse.coords, TPoint2D(250, 50));
    EXPECT_EQ(a->lastMouse.cn_mouse_clicked_at, b);

    // The same drag with double clicks allowed. The long frame at its end shows that no click was
    // held back to come out later.
    a->abilities.Set(EControlAbility::AllowDblClick);
    Move(OnA);
    Press(OnA);
    Move(OnB, 1);
    Release(OnB);
    Frame(1000);
    EXPECT_EQ(HeardOf({MouseClick}), std::vector<THeard>{});
}

TEST_F(DeskTopMouse, AClickLetGoOverItsControlGoesOutWhenThePointerLeavesItWithinTheInterval)
{
    a->abilities.Set(EControlAbility::AllowDblClick);
    Click(OnA);
    Frame();
    // Empties the log, so the click expected next is one that the leaving move itself sent.
    Heard();
    Move(OnB);
    EXPECT_EQ(HeardOf({MouseClick, MouseDblClick}), (std::vector<THeard>{{MouseClick, "a"}}));
    // The late click carries the place of the press. The pointer's present place would be (250,
    // 50) here.
    EXPECT_EQ(a->lastMouse.coords, TPoint2D(50, 50)) << "where it was pressed";
    Move(OnA);
    Frame(1000);
    EXPECT_EQ(HeardOf({MouseClick, MouseDblClick}), std::vector<THeard>{}) << "once";

    // Let go outside its control, with no move between: no click, whatever the pointer does next.
    Move(OnA);
    Press(OnA);
    // Release writes the pointer's place but sends no move, so the desk top meets the new place
    // first in the release itself.
    Release(OnB);
    Move(OnB);
    Frame(1000);
    EXPECT_EQ(HeardOf({MouseClick, MouseDblClick}), std::vector<THeard>{});
}

TEST_F(DeskTopMouse, AnUnhandledMoveOrWheelGoesToTheAncestors)
{
    a->answer = THandlerResult::NotHandled;
    Move(OnA);
    // An unhandled move is offered again under the second code, first to `a` itself and then to
    // its parent.
    EXPECT_EQ(HeardOf({MouseMove, EV_SOME_CONTROL_MOUSE_MOVE}),
              (std::vector<THeard>{
                  {MouseMove, "a"}, {EV_SOME_CONTROL_MOUSE_MOVE, "a"}, {EV_SOME_CONTROL_MOUSE_MOVE, "holder"}}));
    EXPECT_EQ(holder->lastFlags, EProcessEvent::DontRemove) << "every ancestor sees it";

    // The wheel call takes no point. It goes by the pointer's stored place, which is still OnA.
    EXPECT_EQ(deskTop->HI_MouseWheel({1, 0}), 0);
    EXPECT_EQ(Heard(), (std::vector<THeard>{{EV_THIS_CONTROL_MOUSE_WHEEL, "a"},
                                            {EV_SOME_CONTROL_MOUSE_WHEEL, "a"},
                                            {EV_SOME_CONTROL_MOUSE_WHEEL, "holder"}}));
    EXPECT_EQ(holder->lastMouse.wheel, TPoint2D(1, 0));

    // (630, 10) lies above the holder, which starts at y 30. With the menu bar hidden as well,
    // nothing but the desk top is under the pointer.
    deskTop->m_Mouse.mouse_pos = {630, 10};
    deskTop->main_menu->SetVisible(false);
    EXPECT_EQ(deskTop->HI_MouseWheel({1, 0}), -1) << "over the desk top itself";
}

TEST_F(DeskTopMouse, ThePointerLeavesOneControlBeforeItEntersTheNext)
{
    Move(OnA);
    // A move tells the control right under the pointer. The holder, though the pointer is within
    // it too, hears of no entering.
    EXPECT_EQ(HeardOf({MouseEnter, MouseLeave}), (std::vector<THeard>{{MouseEnter, "a"}}));
    Move(OnB);
    EXPECT_EQ(HeardOf({MouseEnter, MouseLeave}), (std::vector<THeard>{{MouseLeave, "a"}, {MouseEnter, "b"}}));
    Move(OnB + 1);
    EXPECT_EQ(HeardOf({MouseEnter, MouseLeave}), std::vector<THeard>{});
    EXPECT_EQ(deskTop->m_Mouse.mouse_over_control, b);
}

TEST_F(DeskTopMouse, EnterTrackingOverASubtreeTellsEachControlOnce)
{
    deskTop->m_Mouse.mouse_pos = OnA;
    // Called directly, without a move, this walks down from the desk top and tells the outer
    // control before the inner one. The second call finds both among the entered controls and
    // tells nobody.
    deskTop->CheeckEnterLevel(deskTop);
    deskTop->CheeckEnterLevel(deskTop);
    EXPECT_EQ(Heard(), (std::vector<THeard>{{MouseEnter, "holder"}, {MouseEnter, "a"}}));
    EXPECT_TRUE(deskTop->m_Mouse.entered_controls.Contains(a));
}

TEST_F(DeskTopMouse, ACaptionMovesItsControlByTheDeltasAndSendsNoMoves)
{
    auto* form = Make<CBaseForm>();
    form->SetWindowPosition({100, 100});
    form->SetWindowSize({200, 150});
    Frame();
    // 8 below the form's top edge, which is within its caption.
    const TPoint2D caption{200, 108};
    Move(caption);
    EXPECT_EQ(Pointer(), TMousePointerID::Move);
    Press(caption);
    ASSERT_EQ(deskTop->m_Mouse.size_move_action, THitCode::Caption);
    Move(caption + TPoint2D{10, 5}, 1);
    // Each move adds its distance from the one before: (10, 5) brings the form to (110, 105), then
    // (20, -10) to (130, 95).
    Move(caption + TPoint2D{30, -5}, 1);
    EXPECT_EQ(form->pos, TPoint2D(130, 95));
    Release(caption + TPoint2D{30, -5});
    Move(caption + TPoint2D{60, 0});
    EXPECT_EQ(form->pos, TPoint2D(130, 95)) << "the release ends it";
    EXPECT_EQ(deskTop->m_Mouse.size_move_action, THitCode::Outside);
}

TEST_F(DeskTopMouse, AWindowDraggedUpByItsCaptionOrTopEdgeStopsBelowTheShownMenuBar)
{
    CMenu& bar = *deskTop->main_menu.Get();
    // The first row under the bar, and so the highest place that a drag may give the window.
    const int below = bar.pos.y + bar.size.y;
    ASSERT_GT(below, 0);
    auto* form = Make<CBaseForm>();
    form->SetWindowPosition({100, 100});
    form->SetWindowSize({200, 150});
    Frame();

    const TPoint2D caption{200, 108};
    Press(caption);
    ASSERT_EQ(deskTop->m_Mouse.size_move_action, THitCode::Caption);
    // Unheld, this would put the form at y 100 - 200 = -100. It stops at `below`, while x follows
    // freely to 120.
    Move(caption + TPoint2D{20, -200}, 1);
    EXPECT_EQ(form->pos, TPoint2D(120, below)) << "the caption stays where it can be pulled and closed";
    // The pointer comes back by 10 and so does the window, counted from where it was held. It does
    // not wait for the pointer to make up the distance that was cut off.
    Move(caption + TPoint2D{20, -190}, 1);
    EXPECT_EQ(form->pos, TPoint2D(120, below + 10)) << "and follows the pointer down at once";
    Release(caption + TPoint2D{20, -190});

    // The top edge is held there too, and the window keeps its bottom.
    const int bottom = form->pos.y + form->size.y;
    const TPoint2D top{200, form->pos.y};
    Press(top);
    ASSERT_EQ(deskTop->m_Mouse.size_move_action, THitCode::Top);
    // The top stands at `below` + 10, so of the 100 pulled just 10 are granted. With the bottom
    // fixed, the height grows from 150 to 160.
    Move(top - TPoint2D{0, 100}, 1);
    EXPECT_EQ(form->pos.y, below);
    EXPECT_EQ(form->pos.y + form->size.y, bottom);
    Release(top - TPoint2D{0, 100});

    // Without the bar, hidden or with no item to show, or for a window that its program put higher, nothing is held
    // back.
    for (const EControlState notShown : {EControlState::Hidden, EControlState::Minimized})
    {
        bar.ChangeState(notShown);
        // At y 40 the caption is met at 108 - 60 = 48. The pull of 40 then reaches y 0, which a
        // shown bar would not allow.
        form->SetWindowPosition({120, 40});
        Press(caption - TPoint2D{0, 60});
        Move(caption - TPoint2D{0, 100}, 1);
        EXPECT_EQ(form->pos, TPoint2D(120, 0)) << static_cast<int>(notShown);
        Release(caption - TPoint2D{0, 100});
        // Shows the bar again, so that the next state is tried alone and the last case below has a
        // bar to meet.
        bar.ChangeState(notShown, false);
    }
    // Starts 5 above the limit. The press is 8 below the form's top, in its caption, and the pull
    // goes 2 further up: the form neither follows nor drops to the limit.
    form->SetWindowPosition({120, below - 5});
    Frame();
    Press({200, below + 3});
    Move({200, below + 1}, 1);
    EXPECT_EQ(form->pos.y, below - 5) << "not pushed down";
    Release({200, below + 1});
}

TEST_F(DeskTopMouse, AWindowOfAFormWithABarStopsBelowThatBarSoThatTheBarKeepsItsClicks)
{
    // A form with a bar of its own, as the form editor, and a window within it, as the editor's object inspector.
    auto* outer = Make<CBaseForm>();
    outer->SetWindowPosition({20, 60});
    outer->SetWindowSize({600, 400});
    // The bar needs an item to be shown, and a bar that is not shown holds no window back.
    outer->main_menu->AddItem("File", 1);
    auto* inner = Make<CBaseForm>(outer);
    inner->SetWindowPosition({0, 100});
    inner->SetWindowSize({200, 150});
    Frame();
    CMenu& bar = *outer->main_menu.Get();
    ASSERT_FALSE(bar.state_flags.Has(NotShown));
    // Taken in the outer form's coordinates, as is the inner window's place below, so that the two
    // can be compared.
    const int below = PlaceInParent(bar).y + bar.size.y;

    const TPoint2D caption = ScreenOrigin(*inner) + TPoint2D{100, 8};
    Press(caption);
    ASSERT_EQ(deskTop->m_Mouse.size_move_control, inner);
    ASSERT_EQ(deskTop->m_Mouse.size_move_action, THitCode::Caption);
    // Up to the form's top, where its caption would lie over the bar's first entry.
    Move(caption - TPoint2D{0, 100}, 1);
    Release(caption - TPoint2D{0, 100});
    EXPECT_EQ(PlaceInParent(*inner).y, below) << "not under the bar, which is drawn over it";
    Frame();

    // Where the bar's entry is seen, a click reaches the bar, not the window's caption.
    const TPoint2D entry = ScreenOrigin(bar) + TPoint2D{10, bar.size.y / 2};
    CBaseControl* const under = deskTop->FindWindowAt(entry, EFindWindow::Descend);
    ASSERT_NE(under, nullptr);
    // The hit may be the bar or an entry inside it, so a descendant of the bar passes too.
    EXPECT_TRUE(under == &bar || under->HasParentWindow(&bar));
}

TEST_F(DeskTopMouse, ABottomEdgeAndAWindowInsideAnotherGoUpUnderTheBarAsThePointerTakesThem)
{
    const CMenu& bar = *deskTop->main_menu.Get();
    const int below = bar.pos.y + bar.size.y;
    auto* form = Make<CBaseForm>();
    form->SetWindowPosition({100, below + 10});
    form->SetWindowSize({200, 150});
    auto* inner = Make<CBaseForm>(holder);
    inner->SetWindowPosition({400, 10});
    inner->SetWindowSize({200, 150});
    Frame();

    // The form's last row: its top at `below` + 10, and 149 more. Pulling it up by 40 leaves the
    // top alone and cuts the height from 150 to 110.
    const TPoint2D bottom{200, below + 159};
    Press(bottom);
    ASSERT_EQ(deskTop->m_Mouse.size_move_action, THitCode::Bottom);
    Move(bottom - TPoint2D{0, 40}, 1);
    EXPECT_EQ(form->pos.y, below + 10);
    EXPECT_EQ(form->size.y, 110);
    Release(bottom - TPoint2D{0, 40});

    // The inner window lies at y 10 in the holder, and its caption is met 8 lower, hence 18.
    // Pulled up by 40 it goes to 10 - 40 = -30, as the limit of the desk top's bar does not apply
    // inside another parent.
    const TPoint2D caption{500, holder->pos.y + 18};
    Press(caption);
    ASSERT_EQ(deskTop->m_Mouse.size_move_control, inner);
    ASSERT_EQ(deskTop->m_Mouse.size_move_action, THitCode::Caption);
    Move(caption - TPoint2D{0, 40}, 1);
    EXPECT_EQ(inner->pos, TPoint2D(400, -30)) << "its own parent keeps it";
    Release(caption - TPoint2D{0, 40});
}

TEST_F(DeskTopMouse, OnAScrolledDeskTopAWindowStopsWhereItIsSeenBelowTheBar)
{
    const CMenu& bar = *deskTop->main_menu.Get();
    const int below = bar.pos.y + bar.size.y;
    auto* form = Make<CBaseForm>();
    form->SetWindowPosition({100, 140});
    form->SetWindowSize({200, 150});
    Frame();
    // Scrolled by 40, the form at y 140 is seen at 100, so its caption is met at 108 as in the
    // other tests. The limit holds for the place seen, which makes it `below` + 40 in the form's
    // own position.
    deskTop->top_left = {0, 40};

    const TPoint2D caption{200, 108};
    Press(caption);
    ASSERT_EQ(deskTop->m_Mouse.size_move_action, THitCode::Caption);
    Move(caption - TPoint2D{0, 200}, 1);
    EXPECT_EQ(form->pos.y, below + 40) << "the bar stays where it is, the window is seen 40 higher";
    Release(caption - TPoint2D{0, 200});
}

TEST_F(DeskTopMouse, TheDisabledAndWhatAModalWindowHoldsHearNothing)
{
    // Disabling the parent is enough: `a` itself stays enabled and still hears nothing.
    holder->state_flags.Set(EControlState::Disabled);
    Click(OnA);
    EXPECT_EQ(HeardOf({MouseDown, MouseUp, MouseClick, MouseMove, EV_THIS_CONTROL_GOT_FOCUS}), std::vector<THeard>{});
    // Enabled again, so that the silence in the second half is the modal window's doing alone.
    holder->state_flags.Clear(EControlState::Disabled);

    auto* modal = Make<CBaseForm>();
    modal->SetWindowPosition({450, 300});
    deskTop->ShowWindowModal(modal, nullptr);
    Move(OnA);
    EXPECT_EQ(Pointer(), TMousePointerID::DefArrow);
    // Returns 0 although no probe hears it, and the focus stays with the modal window. OnA lies
    // outside that window, whose left edge is at 450.
    EXPECT_EQ(Press(OnA), 0);
    Release(OnA);
    EXPECT_EQ(HeardOf({MouseDown, MouseUp, MouseClick, MouseMove}), std::vector<THeard>{});
    EXPECT_EQ(deskTop->active_control, modal);
}

TEST_F(DeskTopMouse, InDesignModeTheInputGoesToTheNearestSystemControl)
{
    auto* tool = Make<CMainForm>();
    tool->abilities.Set(EControlAbility::SystemControl);
    tool->SetWindowPosition({500, 400});
    tool->SetWindowSize({100, 50});
    g_dwDeskTopStateFlags = EDeskTopState::DesignMode;
    // The tool must be the active system form before the click. It stands at (500, 400), clear of
    // OnA, so it is not what the press hits.
    deskTop->SetActiveControl(tool);
    ASSERT_EQ(deskTop->GetActiveSystemForm(), tool);
    Click(OnA);
    EXPECT_EQ(HeardOf({MouseDown, MouseUp, MouseClick}), std::vector<THeard>{}) << "a designed control gets nothing";
    EXPECT_EQ(Press(OnA), -1);
    Release(OnA);

    // The ability is set on the parent, not on `a`, and `a` still gets its input back: a control
    // counts as one of the tools through its ancestors.
    holder->abilities.Set(EControlAbility::SystemControl);
    Click(OnA);
    EXPECT_EQ(HeardOf({MouseDown, MouseUp, MouseClick}),
              (std::vector<THeard>{{MouseDown, "a"}, {MouseClick, "a"}, {MouseUp, "a"}}))
        << "a control of the tools keeps its input";
}

TEST_F(DeskTopMouse, TheDesignPopUpMayOpenOnARightPressInDesignMode)
{
    // Outside design mode the answer is no, whatever the point and the buttons.
    EXPECT_FALSE(deskTop->CanShowDesignModePopUp(OnA, 2));
    g_dwDeskTopStateFlags = EDeskTopState::DesignMode;
    Move(OnHolder);
    EXPECT_EQ(Press(OnHolder, 2), 0);
    EXPECT_TRUE(deskTop->CanShowDesignModePopUp(OnHolder, 2));
    // The buttons must be exactly 2: with another one added, as in 3, the pop-up may not open.
    EXPECT_FALSE(deskTop->CanShowDesignModePopUp(OnHolder, 3));
    EXPECT_FALSE(deskTop->CanShowDesignModePopUp(OnA, 2)) << "only at the press point";
    Release(OnHolder);
}

TEST_F(DeskTopMouse, AHandlerMayDestroyThePressedControl)
{
    struct TCase
    {
        TEventCode doomsday;
        bool doubleClicks;
    };
    for (const TCase& row :
         {TCase{MouseDown, false}, TCase{MouseClick, false}, TCase{MouseUp, false}, TCase{MouseDblClick, true}})
    {
        SCOPED_TRACE(row.doomsday);
        CProbe* doomed = Probe("doomed", holder, {500, 300, 600, 400});
        doomed->abilities.Set(EControlAbility::AllowDblClick, row.doubleClicks);
        doomed->doomsday = row.doomsday;
        // The probe points at itself, so it destroys itself from within the handler of the row's
        // event, while the desk top is still delivering it.
        doomed->doomed = doomed;
        const TControlWatch watch(doomed);
        // The first three rows lose the probe in the first click. The double click needs a second
        // press, and the loop ends as soon as the probe is gone.
        for (int press = 0; press < 2 && !watch.Lost(); ++press)
            Click({550, 350});
        // Long enough for a held-back click to fall due, which must not reach the destroyed
        // control.
        Frame(1000);
        EXPECT_TRUE(watch.Lost());
        EXPECT_EQ(deskTop->m_Mouse.pressed_control, nullptr);
        Heard();
    }
}
