/*
 * Checks how the desk top orders its windows, moves the focus, passes keys on and forgets controls
 * that are destroyed. Most tests build a small tree of probes that log the events they receive,
 * act on the desk top, and compare the log. Reading the log with Heard also empties it, so a bare
 * call drops what the preparation caused. Drawing order is checked with controls that write their
 * names into a shared list.
 */
#include "Tulle/Controls/HintWindow.h"
#include "Tulle/Controls/PopUpWindow.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/Forms/BaseForm.h"
#include "tests/Tulle/DeskTop/DeskTopTest.h"

namespace
{

/// Writes its name into a list each time it is drawn, and keeps the origin it was last handed.
template <class Base>
class CDrawn : public Base
{
public:
    // The name is noted before the base class draws, so a control is listed ahead of anything its
    // own drawing causes to be drawn.
    void DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override
    {
        if (order)
            order->push_back(this->GetObjectIDs().c_str());
        handed = origin;
        Base::DrawToSurface(origin, clip, wrapper);
    }

    std::vector<std::string>* order = nullptr;
    // Stays at (-1, -1) until the first draw, which none of the origins expected below equals.
    TPoint2D handed{-1, -1};
};

class DeskTopFrame : public DeskTopTest
{
protected:
    void TearDown() override
    {
        // The flags are global, so design mode set by one test would otherwise carry over into the
        // next.
        g_dwDeskTopStateFlags = {};
        DeskTopTest::TearDown();
    }

    /// A form of probes: `form` holding `a` and `b`, and `c` beside it on the desk top.
    void MakeProbes()
    {
        // Rectangles are given by their corners, and those of a and b are relative to the form: a
        // covers (100, 100) to (150, 150) on the screen, b starts at (160, 100).
        form = Probe("form", nullptr, {100, 100, 300, 300});
        a = Probe("a", form, {0, 0, 50, 50});
        b = Probe("b", form, {60, 0, 110, 50});
        c = Probe("c", nullptr, {400, 100, 500, 200});
    }

    // Makes a drawn control directly under the desk top. It is created by hand here, so
    // InitInstance has to be called explicitly and must return 0; the name set next is what
    // appears in the drawn list.
    template <class T>
    CDrawn<T>* MakeDrawn(const char* name, TRect2D place)
    {
        auto* made = new (EMemoryTag::Toolkit) CDrawn<T>;
        EXPECT_EQ(made->InitInstance(), 0);
        made->SetObjectIDs(name);
        made->order = &drawn;
        made->SetParent(deskTop);
        made->pos = place.TopLeft();
        made->size = place.Size();
        return made;
    }

    CProbe* form = nullptr;
    CProbe* a = nullptr;
    CProbe* b = nullptr;
    CProbe* c = nullptr;
    std::vector<std::string> drawn;
};

} // namespace

TEST_F(DeskTopFrame, PopUpsLieOverModalFormsAndModalFormsOverTheRest)
{
    MakeProbes();
    EXPECT_EQ(deskTop->FindWindowAt({600, 400}, EFindWindow::Descend), deskTop) << "nothing open, nothing there";
    EXPECT_EQ(deskTop->FindWindowAt({110, 110}, EFindWindow::Descend), a);

    auto* modal = MakeDrawn<CBaseForm>("modal", {90, 90, 400, 400});
    // The form is brought to the front both before and after the modal one opens. Both cover (200,
    // 200), so finding the modal form there cannot come from the order of the children.
    deskTop->BringToFront(form);
    deskTop->ShowWindowModal(modal, nullptr);
    deskTop->BringToFront(form);
    EXPECT_EQ(Cast<CBaseForm>(deskTop->FindWindowAt({200, 200}, EFindWindow::Descend)), modal)
        << "whatever its place among the children";

    auto* first = MakeDrawn<CPopUpWindow>("first", {0, 0, 100, 100});
    auto* second = MakeDrawn<CPopUpWindow>("second", {0, 0, 100, 100});
    deskTop->PopUp(first, {100, 100}, nullptr);
    deskTop->PopUp(second, {150, 150}, nullptr);
    // This point lies in the first pop-up only, which spans (100, 100) to (200, 200). The next one
    // lies inside the second, on the far corner of the first.
    EXPECT_EQ(deskTop->FindWindowAt({120, 120}, EFindWindow::Descend), first) << "over the modal form";
    EXPECT_EQ(deskTop->FindWindowAt({200, 200}, EFindWindow::Descend), second) << "the one opened last";
}

TEST_F(DeskTopFrame, DrawsTheChildrenThenTheModalFormsThenThePopUpsThenTheHint)
{
    // The controls are made in nearly the reverse of the expected order, and the plain one is
    // brought to the front later, so the order drawn comes from the kind of window and not from
    // the list of children.
    auto* popUp = MakeDrawn<CPopUpWindow>("pop-up", {0, 0, 50, 50});
    auto* modal = MakeDrawn<CBaseForm>("modal", {10, 10, 200, 200});
    auto* plain = MakeDrawn<CBaseControl>("plain", {0, 0, 50, 50});
    auto* closed = MakeDrawn<CPopUpWindow>("closed", {0, 0, 50, 50});
    auto* hint = MakeDrawn<CHintWindow>("hint", {0, 0, 50, 20});
    hint->state_flags.Set(EControlState::Hidden);
    // Takes the place of the desk top's hint window, so that its drawing is recorded too.
    deskTop->m_PopUps.hint_window = hint;
    deskTop->PopUp(popUp, {300, 300}, nullptr);
    deskTop->PopUp(closed, {300, 300}, nullptr);
    deskTop->ClosePopUp(closed);
    deskTop->ShowWindowModal(modal, nullptr);
    deskTop->BringToFront(plain);

    Draw();
    EXPECT_EQ(drawn, (std::vector<std::string>{"plain", "modal", "pop-up"})) << "the hint is hidden";
    drawn.clear();
    hint->state_flags.Clear(EControlState::Hidden);
    Draw();
    EXPECT_EQ(drawn, (std::vector<std::string>{"plain", "modal", "pop-up", "hint"}));

    // Wherever they lie, a modal form is handed the screen's corner, and the pop-ups and the hint what the desk top
    // was handed.
    deskTop->pos = {3, 4};
    // The two pairs differ so that each result shows its source: the plain control, at (0, 0) on a
    // desk top placed at (3, 4), is handed (3, 4), and the (7, 8) does not enter into it.
    deskTop->DrawToSurface({7, 8}, Screen, &Wrapper());
    EXPECT_EQ(plain->handed, TPoint2D(3, 4)) << "its place, as each child is handed";
    EXPECT_EQ(modal->handed, TPoint2D(0, 0));
    EXPECT_EQ(popUp->handed, TPoint2D(7, 8));
    EXPECT_EQ(hint->handed, TPoint2D(7, 8));
}

TEST_F(DeskTopFrame, AFrameDeliversAndEmptiesTheQueue)
{
    MakeProbes();
    for (CProbe* probe : {a, b})
    {
        auto event = MakeUnique<CKeyboardEvent>(EMemoryTag::Toolkit);
        event->event_code = EV_THIS_CONTROL_KEY_PRESS;
        event->target = probe;
        // DontRemove asks for the event to stay in the list after delivery; the frame must clear
        // it all the same, or it would be delivered again in the next one.
        event->send_event_flags = {EProcessEvent::DontRemove, EProcessEvent::InterruptIfHandled};
        g_pEventsList->PostEvent(std::move(event));
    }
    Frame();
    EXPECT_EQ(Heard(), (std::vector<THeard>{{EV_THIS_CONTROL_KEY_PRESS, "b"}, {EV_THIS_CONTROL_KEY_PRESS, "a"}}))
        << "the last posted first";
    EXPECT_EQ(g_pEventsList->Count(), 0) << "also what asks to stay";
}

TEST_F(DeskTopFrame, TheFocusMovesOnlyWhereTheChainsDiffer)
{
    MakeProbes();
    deskTop->SetActiveControl(a);
    // The control itself hears of the focus first, then its parent. Losing it runs the other way,
    // as the move to c below shows.
    EXPECT_EQ(Heard(), (std::vector<THeard>{{EV_THIS_CONTROL_GOT_FOCUS, "a"}, {EV_THIS_CONTROL_GOT_FOCUS, "form"}}));
    EXPECT_EQ(deskTop->active_control, a);
    EXPECT_EQ(deskTop->m_pActiveWindow, form);
    EXPECT_EQ(deskTop->GetLastActiveWindow(), a);

    deskTop->SetActiveControl(a);
    EXPECT_TRUE(Heard().empty()) << "the deepest active control already";

    // The old chain is form, a and the new one is form, b. They share the form, so only a and b
    // are told.
    b->SetFocus(true);
    EXPECT_EQ(Heard(), (std::vector<THeard>{{EV_THIS_CONTROL_LOST_FOCUS, "a"}, {EV_THIS_CONTROL_GOT_FOCUS, "b"}}))
        << "a sibling: the form keeps its focus";
    EXPECT_EQ(form->m_pActiveWindow, b);

    deskTop->SetActiveControl(c);
    EXPECT_EQ(Heard(), (std::vector<THeard>{{EV_THIS_CONTROL_LOST_FOCUS, "form"},
                                            {EV_THIS_CONTROL_LOST_FOCUS, "b"},
                                            {EV_THIS_CONTROL_GOT_FOCUS, "c"}}))
        << "the outermost loses it first";

    deskTop->SetActiveControl(nullptr);
    EXPECT_EQ(Heard(), (std::vector<THeard>{{EV_THIS_CONTROL_LOST_FOCUS, "c"}}));
    EXPECT_EQ(deskTop->active_control, nullptr);
    // With no active child left, the chain ends at the desk top itself.
    EXPECT_EQ(deskTop->GetLastActiveWindow(), deskTop);

    // Giving up the focus leaves no control with it, whichever control had it.
    c->SetFocus(true);
    Heard();
    b->SetFocus(false);
    EXPECT_EQ(Heard(), (std::vector<THeard>{{EV_THIS_CONTROL_LOST_FOCUS, "c"}}));
    EXPECT_EQ(deskTop->active_control, nullptr);
}

// A probe with handsFocusTo set moves the focus while it is being told that it loses it, so a
// second change of focus runs inside the first. The inner one must win, and the outer one must
// stop without giving the focus to its own target, b. In the first row the focus leaves the form,
// so the form loses it too; in the second it returns to a, and the form hears nothing.
TEST_F(DeskTopFrame, AControlThatHandsTheFocusOnAsItLosesItDecidesWhereItGoes)
{
    MakeProbes();
    struct TRow
    {
        CProbe* handsTo;
        std::vector<THeard> heard;
        // The controls that must carry the Active flag afterwards; the other probes must not.
        std::vector<CProbe*> focused;
    };
    for (const TRow& row : {TRow{c,
                                 {{EV_THIS_CONTROL_LOST_FOCUS, "a"},
                                  {EV_THIS_CONTROL_LOST_FOCUS, "form"},
                                  {EV_THIS_CONTROL_GOT_FOCUS, "c"}},
                                 {c}},
                            TRow{a, {{EV_THIS_CONTROL_LOST_FOCUS, "a"}, {EV_THIS_CONTROL_GOT_FOCUS, "a"}}, {a, form}}})
    {
        // Cleared first, so that only the move to b below sets off the handing over, not the
        // preparation of a later row.
        a->handsFocusTo = nullptr;
        deskTop->SetActiveControl(a);
        Heard();
        a->handsFocusTo = row.handsTo;
        b->SetFocus(true);
        EXPECT_EQ(Heard(), row.heard) << "b is never told it has the focus";
        EXPECT_EQ(deskTop->active_control, row.handsTo);
        EXPECT_EQ(deskTop->GetLastActiveWindow(), row.handsTo) << "the chain of active children ends there too";
        for (CProbe* probe : {a, b, form, c})
            EXPECT_EQ(probe->state_flags.Has(EControlState::Active), std::ranges::count(row.focused, probe) == 1)
                << probe->GetObjectIDs().c_str();
    }
}

TEST_F(DeskTopFrame, AControlThatCannotBeReachedGetsNoFocus)
{
    MakeProbes();
    deskTop->SetActiveControl(c);
    Heard();
    for (const EControlState state : {EControlState::Hidden, EControlState::Disabled, EControlState::Minimized})
    {
        // The state is put on the parent, not on a itself: a control is out of reach when what
        // holds it is. Assigning replaces the flags, so each pass tests one state alone.
        form->state_flags = state;
        deskTop->SetActiveControl(a);
        EXPECT_EQ(deskTop->active_control, c);
        EXPECT_TRUE(Heard().empty());
    }
    form->state_flags = {};

    g_dwDeskTopStateFlags = EDeskTopState::DesignMode;
    deskTop->SetActiveControl(a);
    EXPECT_EQ(deskTop->active_control, a) << "design mode: the designed control is active, without the focus";
    EXPECT_TRUE(Heard().empty());
    // Inside a system control the focus works as usual even in design mode. The loss is told to c,
    // which still had the focus; a was only made active and never got it, so it hears nothing.
    form->abilities.Set(EControlAbility::SystemControl);
    deskTop->SetActiveControl(b);
    EXPECT_EQ(Heard(), (std::vector<THeard>{{EV_THIS_CONTROL_LOST_FOCUS, "c"},
                                            {EV_THIS_CONTROL_GOT_FOCUS, "b"},
                                            {EV_THIS_CONTROL_GOT_FOCUS, "form"}}));
}

TEST_F(DeskTopFrame, AControlThatAModalWindowHoldsBringsThatWindowForwardAndTheFocusStays)
{
    MakeProbes();
    auto* modal = Make<CBaseForm>();
    deskTop->ShowWindowModal(modal, nullptr);
    EXPECT_EQ(deskTop->active_control, modal);
    // Puts c last among the children, so that finding the modal form last afterwards proves it was
    // brought forward.
    deskTop->BringToFront(c);
    Heard();

    deskTop->SetActiveControl(a);
    EXPECT_EQ(deskTop->active_control, modal);
    EXPECT_EQ(Childs(*deskTop).back(), modal);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(DeskTopFrame, AKeyThatTheActiveControlLeavesGoesToItsAncestors)
{
    MakeProbes();
    // The result is -1 in every case here, handled or not, so the log and not the return value
    // tells where a key went.
    EXPECT_EQ(deskTop->HI_KeyPress(Key::Enter, 0), -1) << "nothing is active";
    deskTop->SetActiveControl(a);
    Heard();

    EXPECT_EQ(deskTop->HI_KeyPress(Key::Enter, Key::Shift), -1);
    EXPECT_EQ(Heard(), (std::vector<THeard>{{EV_THIS_CONTROL_KEY_PRESS, "a"}}));
    EXPECT_EQ(a->lastFlags, TProcessEventFlags({EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove}));

    // Once a leaves the key, the event is sent again under its EV_SOME code, first to a and then
    // up to the form. In the case above a handled it, and nothing more was sent.
    a->answer = THandlerResult::NotHandled;
    EXPECT_EQ(deskTop->HI_KeyPress(Key::Enter, 0), -1);
    EXPECT_EQ(Heard(), (std::vector<THeard>{{EV_THIS_CONTROL_KEY_PRESS, "a"},
                                            {EV_SOME_CONTROL_KEY_PRESS, "a"},
                                            {EV_SOME_CONTROL_KEY_PRESS, "form"}}));
    EXPECT_TRUE(form->lastFlags.Has(EProcessEvent::InterruptIfHandled));
    EXPECT_EQ(deskTop->HI_KeyDown(Key::Enter, 0), -1);
    EXPECT_EQ(deskTop->HI_KeyUp(Key::Enter, 0), -1);
}

TEST_F(DeskTopFrame, ADestroyedControlLeavesNothingBehind)
{
    MakeProbes();
    auto* modal = Make<CBaseForm>(form);
    auto* popUp = Make<CPopUpWindow>(form);
    deskTop->ShowWindowModal(modal, nullptr);
    deskTop->PopUp(popUp, {0, 0}, nullptr);
    deskTop->SetActiveControl(modal);
    Move({150, 150});
    Press({150, 150});
    // Added by hand, so that the list surely holds a control inside the form before the form goes.
    deskTop->m_Mouse.entered_controls.AddItem(a);
    ASSERT_NE(deskTop->m_Mouse.mouse_over_control, nullptr);

    // Only the form is destroyed by name. The modal form, the pop-up and a lie inside it, and the
    // desk top has to drop its references to them as well.
    g_pGUIManager->DestroyControl(form);
    EXPECT_EQ(deskTop->modal_windows.UsedCount(), 0);
    EXPECT_TRUE(deskTop->m_PopUps.popups.IsEmpty());
    EXPECT_TRUE(deskTop->m_Mouse.entered_controls.IsEmpty());
    for (CBaseControl* reference : {deskTop->active_control.Get(), deskTop->m_Mouse.mouse_over_control.Get(),
                                    deskTop->m_Mouse.pressed_control.Get(), deskTop->m_Mouse.size_move_control.Get(),
                                    deskTop->m_Mouse.pending_click.control.Get()})
        EXPECT_EQ(reference, nullptr);
}

TEST_F(DeskTopFrame, AControlTakenFromTheTreeIsStillForgottenWhenItIsDestroyed)
{
    auto* popUp = Make<CPopUpWindow>();
    auto* modal = Make<CBaseForm>();
    deskTop->PopUp(popUp, {0, 0}, nullptr);
    deskTop->ShowWindowModal(modal, nullptr);
    // The list's type is spelled out because the two pointers differ in type and a plain braced
    // list would not compile.
    for (CBaseControl* control : std::initializer_list<CBaseControl*>{popUp, modal})
    {
        // Without a parent the control no longer leads up to the desk top, yet the desk top still
        // lists it and must drop it on destruction.
        control->SetParent(nullptr);
        g_pGUIManager->DestroyControl(control);
    }
    EXPECT_TRUE(deskTop->m_PopUps.popups.IsEmpty());
    EXPECT_EQ(deskTop->modal_windows.UsedCount(), 0);
}

TEST_F(DeskTopFrame, TheActiveSystemFormEndsTheChainOfShownSystemForms)
{
    auto* tool = Make<CMainForm>();
    auto* inner = Make<CMainForm>(tool);
    auto* field = Make<CBaseControl>(inner);
    deskTop->SetActiveControl(field);
    // No form in the chain is marked as a system control yet, so the desk top itself is the
    // answer.
    EXPECT_EQ(deskTop->GetActiveSystemForm(), deskTop);

    tool->abilities.Set(EControlAbility::SystemControl);
    EXPECT_EQ(deskTop->GetActiveSystemForm(), tool);
    inner->abilities.Set(EControlAbility::SystemControl);
    EXPECT_EQ(deskTop->GetActiveSystemForm(), inner) << "a field is no form";
    inner->state_flags.Set(EControlState::Minimized);
    // A minimized form ends the search, and the last one shown before it is the answer.
    EXPECT_EQ(deskTop->GetActiveSystemForm(), tool);
}

TEST_F(DeskTopFrame, TheTopParentIsAListedControlThatHoldsAnother)
{
    MakeProbes();
    TPointerList<CBaseControl> listed, out;
    EXPECT_EQ(deskTop->FindTopParent(nullptr, &out), nullptr);
    for (CBaseControl* control : {a, c})
        listed.AddItem(control);
    // Neither a nor c holds the other, so there is no top parent, although both are listed.
    EXPECT_EQ(deskTop->FindTopParent(&listed, &out), nullptr);

    listed.AddItem(form);
    listed.AddItem(b);
    EXPECT_EQ(deskTop->FindTopParent(&listed, &out), form);
    // The list out keeps the order given but leaves out what lies inside another listed control:
    // from a, c, form, b remain c and form.
    EXPECT_EQ((std::vector<CBaseControl*>(out.begin(), out.end())), (std::vector<CBaseControl*>{c, form}));
    EXPECT_EQ(listed.Count(), 4) << "the list given stays";
}

TEST_F(DeskTopFrame, StaysItsOwnDeskTopUnderAnyParent)
{
    auto* holder = Make<CBaseControl>();
    // The holder is taken out of the tree first, so that the desk top is not put beneath a control
    // of its own.
    holder->SetParent(nullptr);
    deskTop->SetParent(holder);
    EXPECT_EQ(deskTop->m_pDeskTop, deskTop);
    // The desk top has to leave the holder before it is destroyed, since destroying a control
    // takes along what it holds.
    deskTop->SetParent(nullptr);
    EXPECT_EQ(deskTop->m_pDeskTop, deskTop);
    g_pGUIManager->DestroyControl(holder);
}
