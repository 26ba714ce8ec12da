// The desk top's mouse: presses, moves, releases and the wheel, clicks and double clicks, the control under the
// pointer, and the moving and sizing of controls by their captions and edges.

#include "Tulle/DeskTop/DeskTop.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/HintWindow.h"
#include "Tulle/DeskTop/DeskTopCoords.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/GUIManager.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"

#include <algorithm>

namespace
{

/// Tells the control alone of something about itself, at once.
void SendNotice(CBaseControl& control, TEventCode code)
{
    // With no events list the control is not told, and nothing is queued for later.
    if (!g_pEventsList)
        return;
    CBaseEvent event;
    event.event_code = code;
    event.sender = event.target = &control;
    event.send_event_flags = EProcessEvent::InterruptIfHandled;
    g_pEventsList->SendEvent(event);
}

/// Each press, move and release puts a shown hint away.
void AbortShownHint(CDeskTop& deskTop)
{
    // AbortHint changes the hint's state and extent, so it runs just for a hint that is on screen,
    // not on each move.
    const CHintWindow* hint = deskTop.m_PopUps.hint_window;
    if (hint && !hint->state_flags.Has(EControlState::Hidden))
        deskTop.AbortHint();
}

// With no events list an event counts as not handled, so SendMouseEvent goes on as if nobody took
// it.
THandlerResult Send(CMouseEvent& event)
{
    return g_pEventsList ? g_pEventsList->SendEvent(event) : THandlerResult::NotHandled;
}

void ShowPointer(TMousePointerID id)
{
    if (CMousePointerEx* pointer = g_pRendererWrapper ? g_pRendererWrapper->GetMousePointer() : nullptr)
        pointer->SetCursorID(id, false);
}

/// What a press or a release changes on the control that it holds.
void MarkPress(CBaseControl& control, bool down, uint32_t buttons, const TPoint2D& point)
{
    // An UpDown control is Down while it is held. With UpNextClick too, Down outlasts the release
    // and flips on each press: the first press sets it, the release leaves it, the second press
    // clears it.
    const bool upDown = control.abilities.Has(EControlAbility::UpDown);
    const bool nextClick = control.abilities.Has(EControlAbility::UpNextClick);
    if (!down)
    {
        control.state_flags.Clear(EControlState::MousePressed);
        if (upDown && !nextClick)
            control.state_flags.Clear(EControlState::Down);
        control.m_dwMouseDownButtons = 0;
        control.m_MouseDownPoint = {-1, -1};
        return;
    }
    if (!upDown)
        control.state_flags.Set(EControlState::MousePressed);
    else
    {
        control.state_flags.Toggle(EControlState::MousePressed);
        if (nextClick)
            control.state_flags.Toggle(EControlState::Down);
        else
            control.state_flags.Set(EControlState::Down);
    }
    control.m_dwMouseDownButtons = buttons;
    control.m_MouseDownPoint = point;
}

} // namespace

// The control that design mode lets the mouse act on in place of the one found. A control of the
// active system form, or one under a form that owns a modal window, stands for itself. Otherwise
// the nearest SystemControl going up, the control itself included, takes over; null when there is
// none, so that forms being edited get no mouse events.
CBaseControl* CDeskTop::RetargetInDesignMode(CBaseControl* control)
{
    if (!control || control->HasSystemParent(GetActiveSystemForm()) || GetModalLockRec(control))
        return control;
    for (CBaseControl* up = control; up; up = up->parent)
    {
        if (up->abilities.Has(EControlAbility::SystemControl))
            return up;
    }
    return nullptr;
}

// Returns 0 when the press fell on a control and -1 when it hit nothing or the desk top itself.
// The press is recorded in m_Mouse before it is sent, because SendMouseEvent takes its target from
// pressed_control, and the moves and the release that follow go there too.
int CDeskTop::HI_MouseDown(const TPoint2D& point, uint32_t buttons)
{
    const TDispatchScope input;
    AbortShownHint(*this);
    // Comes before active_control is read and before the search: closing the last pop-up can give
    // the keys back, and keys_before_press has to hold that target. A closed pop-up also no longer
    // lies over the point.
    CheckPopUpsForClose(point, buttons);
    m_Mouse.keys_before_press = active_control;
    m_Mouse.keys_taken_by_press = nullptr;
    m_Mouse.move_anchor = point;
    m_Mouse.pressed_control = FindWindowAt(point, EFindWindow::Descend);
    CBaseControl* pressed = m_Mouse.pressed_control;
    if (!pressed || IsControlModalLocked(pressed))
        return 0;
    if (IsDesignMode() && m_pActiveWindow && pressed != GetActiveSystemForm())
        m_Mouse.pressed_control = pressed = RetargetInDesignMode(pressed);
    // A control with NoAcceptFocus leaves the keys where they are. PopUp later compares
    // keys_taken_by_press with active_control to tell whether this press took the keys, so it is
    // read back after the change.
    if (pressed && pressed != active_control && !pressed->abilities.Has(EControlAbility::NoAcceptFocus))
    {
        MouseDownSetActiveControl(pressed);
        m_Mouse.keys_taken_by_press = active_control;
    }

    m_MouseDownPoint = point;
    // The desk top is the screen: a press on its own edges, which design mode gives zones, sizes or moves nothing.
    m_Mouse.size_move_control = m_Mouse.pressed_control != this ? m_Mouse.pressed_control : nullptr;
    // Taken from the weak references, not from the local pointer: handling the change of active
    // control may have destroyed the pressed one.
    if (CBaseControl* moved = m_Mouse.size_move_control)
    {
        TPoint2D at = PointIn(*this, *moved, point);
        m_Mouse.size_move_action = moved->ValidateAction(moved->HitTest(at, {}));
    }
    SendMouseEvent(point, buttons, EV_THIS_CONTROL_MOUSE_DOWN, {});
    if (CanShowDesignModePopUp(point, buttons))
        return 0;
    // Read again, since a handler of the press may have destroyed the control, which leaves the
    // reference null.
    pressed = m_Mouse.pressed_control;
    return !pressed || pressed == this ? -1 : 0;
}

/// A form's bar is drawn over the windows within it, so that a window whose caption went up under it could be neither
/// pulled back nor closed, and the bar's own entries, seen over the window, would not open: while it is shown, a
/// window of the desk top's own, or of a form with a bar such as the form editor, dragged up by its caption or its top
/// edge stops below it. A bar does not scroll with its form and the windows do, so both are measured where they are
/// seen. One that already lies higher, put there by its program, is not pushed down.
int CDeskTop::KeepBelowMenuBar(const CBaseControl& moved, THitCode action, int dy) const
{
    // Dragging a side or the bottom edge leaves the top where it is, so those drags pass
    // unchanged.
    const bool movesTop = action == THitCode::Caption || action == THitCode::Top || action == THitCode::TopLeft ||
                          action == THitCode::TopRight;
    const auto* form = Cast<CBaseForm>(moved.parent);
    // The bar itself is exempt, or it would be held below its own bottom edge.
    if (dy >= 0 || !movesTop || !form || &moved == form->main_menu.Get())
        return dy;
    const std::optional<int> below = ShownMenuBarBottom(*form);
    if (!below)
        return dy;
    // With the bar's bottom at 20 and the window's top at 25, a dy of -10 is cut to -5 and the top
    // stops at 20. With the top already at 12, the inner min gives 0 instead of 8, so the window
    // stays put and is not pushed down.
    return std::max(dy, std::min(0, *below - PlaceInParent(moved).y));
}

// A bar that has another parent is ignored, because its place would not be in this form's
// coordinates.
std::optional<int> CDeskTop::ShownMenuBarBottom(const CBaseForm& form)
{
    const CMenu* const bar = form.main_menu;
    if (!bar || bar->parent != &form || bar->state_flags.Has(NotShown))
        return std::nullopt;
    return PlaceInParent(*bar).y + bar->size.y;
}

int CDeskTop::HighestWindowTop() const
{
    return ShownMenuBarBottom(*this).value_or(0);
}

// A running drag takes the move for itself: the control is moved or sized and no move event is
// sent. Otherwise the pointer's shape is chosen first and the event sent after it.
int CDeskTop::HI_MouseMove(const TPoint2D& point, uint32_t buttons)
{
    const TDispatchScope input;
    // Works from mouse_pos, not from point, so the host must have written mouse_pos already. It
    // also runs during a drag.
    CheckEnterAndLeave();
    m_Mouse.last_mouse_time = GetHostTime();
    AbortShownHint(*this);

    const THitCode action = m_Mouse.size_move_action;
    if (CBaseControl* moved = m_Mouse.size_move_control; moved && IsDragCode(action))
    {
        TPoint2D delta = point - m_Mouse.move_anchor;
        // Each step is measured from the previous point. The anchor takes the whole pointer step
        // even where the menu bar cuts delta.y.
        m_Mouse.move_anchor = point;
        delta.y = KeepBelowMenuBar(*moved, action, delta.y);
        const TControlWatch watch(moved);
        moved->SizeMoveControl(action, delta);
        if (!watch.Lost())
            moved->SetMousePointer(action);
        return 0;
    }

    CBaseControl* under = FindWindowAt(point, EFindWindow::Descend);
    // In design mode the pointer takes its shape from the active system form's controls and from
    // those under a form that owns a modal window, unless they are locked.
    const auto followed = [this](CBaseControl& control) {
        if (!IsDesignMode())
            return true;
        return !IsControlModalLocked(&control) &&
               (GetModalLockRec(&control) || control.HasSystemParent(GetActiveSystemForm()));
    };
    if (under && followed(*under))
    {
        TPoint2D at = PointIn(*this, *under, point);
        THitCode hit = under->HitTest(at, {});
        if (hit == THitCode::Inside)
            hit = THitCode::Outside;
        const THitCode shape = under->ValidateAction(hit);
        // A control's own pointer gives way over its caption and edges, where the shape has to
        // show the drag.
        if (under->mouse_pointer != TMousePointerID::None && !IsDragCode(shape))
            ShowPointer(under->mouse_pointer);
        else
            under->SetMousePointer(shape);
    }

    const TControlWatch watch(under);
    SendMouseEvent(point, buttons, EV_THIS_CONTROL_MOUSE_MOVE, {});
    // Done last, so that the arrow replaces any shape that a locked control was given above.
    if (!watch.Lost() && IsControlModalLocked(watch.Get()))
        ShowPointer(TMousePointerID::DefArrow);
    return 0;
}

int CDeskTop::HI_MouseUp(const TPoint2D& point, uint32_t buttons)
{
    const TDispatchScope input;
    m_Mouse.last_mouse_time = GetHostTime();
    AbortShownHint(*this);
    // Sent while pressed_control is still set, so the release reaches the control that got the
    // press even if the pointer has left it. Clearing comes after; otherwise later moves would
    // still go to that control and drag it.
    SendMouseEvent(point, buttons, EV_THIS_CONTROL_MOUSE_UP, {});
    m_Mouse.pressed_control = nullptr;
    m_Mouse.size_move_control = nullptr;
    m_Mouse.size_move_action = THitCode::Outside;
    return -1;
}

int CDeskTop::HI_MouseWheel(TPoint2D wheel)
{
    const TDispatchScope input;
    // The wheel brings no position of its own, so the last mouse_pos is used. While a button is
    // held, SendMouseEvent still prefers the pressed control to the one found here.
    const CBaseControl* under = FindWindowAt(m_Mouse.mouse_pos, EFindWindow::Descend);
    if (!under || under == GetActiveSystemForm())
        return -1;
    SendMouseEvent(m_Mouse.mouse_pos, GetShiftState(), EV_THIS_CONTROL_MOUSE_WHEEL, wheel);
    return 0;
}

// Chooses the target, updates the press and the pending click, then sends the event to the target
// and, if it is not handled, a second code meant for the ancestors. Returns -1 when the event was
// not sent, otherwise the handler's result.
int CDeskTop::SendMouseEvent(const TPoint2D& point, uint32_t buttons, TEventCode code, TPoint2D wheel)
{
    CBaseControl* target = m_Mouse.pressed_control;
    const bool followsThePointer = code == EV_THIS_CONTROL_MOUSE_MOVE || code == EV_THIS_CONTROL_MOUSE_WHEEL ||
                                   code == EV_SOME_CONTROL_MOUSE_WHEEL;
    // A press or a release that holds no control ends here, as neither looks for one under the
    // pointer.
    if (!target && followsThePointer)
        target = FindWindowAt(point, EFindWindow::Descend);
    if (!target || IsControlModalLocked(target) || target->HasParentWithStateFlags(EControlState::Disabled))
        return -1;
    CMainForm* system = GetActiveSystemForm();
    if (IsDesignMode() && target != system)
        target = RetargetInDesignMode(target);

    CBaseControl* pressed = m_Mouse.pressed_control;
    if (pressed && (code == EV_THIS_CONTROL_MOUSE_DOWN || code == EV_THIS_CONTROL_MOUSE_UP))
        MarkPress(*pressed, code == EV_THIS_CONTROL_MOUSE_DOWN, buttons, PointIn(*this, *pressed, point));
    TPendingClick& pending = m_Mouse.pending_click;
    if (code == EV_THIS_CONTROL_MOUSE_MOVE && pending.Exists() &&
        FindWindowAt(m_Mouse.mouse_pos, EFindWindow::Descend) != pending.control)
    {
        // Leaving may send the held click, whose handler can destroy the target of this move.
        const TControlWatch moving(target);
        LeavePendingClick();
        if (moving.Lost())
            return -1;
    }

    if (!target || (IsDesignMode() && !target->HasSystemParent(system) && IsControlModalLocked(target)))
        return -1;

    CMouseEvent event;
    event.event_code = code;
    event.sender = event.target = target;
    event.coords = PointIn(*this, *target, point);
    event.wheel = wheel;
    event.butons = buttons;
    // Differs from the target when the pointer has left the pressed control.
    event.cn_mouse_clicked_at = FindWindowAt(point, EFindWindow::Descend);
    event.send_event_flags = EProcessEvent::InterruptIfHandled;
    if (code == EV_SOME_CONTROL_MOUSE_WHEEL)
        event.send_event_flags.Set(EProcessEvent::SendToParent);

    // The click goes before the release; a control that takes double clicks has it once the interval has passed.
    const TControlWatch watch(target);
    if (code == EV_THIS_CONTROL_MOUSE_UP)
    {
        if (pending.Exists())
            pending.released = FindWindowAt(m_Mouse.mouse_pos, EFindWindow::Descend) == pending.control;
        // If the pointer was dragged off, the move has already forgotten the pending click, and
        // IntSendMouseEvent finds no control to send to.
        if (pressed && !pressed->abilities.Has(EControlAbility::AllowDblClick))
            IntSendMouseEvent(EV_THIS_CONTROL_MOUSE_CLICK);
        else
            DblClickCheck(buttons, true);
    }
    if (code == EV_THIS_CONTROL_MOUSE_DOWN)
    {
        const uint32_t now = GetHostTime();
        const CBaseControl* waiting = pending.control;
        bool doubled = false;
        if (pending.Exists() && waiting->abilities.Has(EControlAbility::AllowDblClick))
        {
            DblClickCheck(buttons, false);
            // The fields are tested again because the check above may have sent the click and
            // emptied them. Presses at 1000 and 1200 are 200 apart and make a double click; 1000
            // and 1300 do not. The unsigned difference stays right when the timer wraps round.
            doubled = pending.buttons != 0 && pending.time != 0 && now - pending.time <= g_dwMouseDblClickTime;
            if (doubled)
                IntSendMouseEvent(EV_THIS_CONTROL_MOUSE_DBL_CLICK);
        }
        // After a double click nothing new is held, so the release of the second press makes no
        // further click.
        if (!doubled)
            pending = {.time = now, .buttons = buttons, .point = event.coords, .control = m_Mouse.pressed_control};
    }
    if (watch.Lost())
        return -1;

    event.send_event_flags.Set(EProcessEvent::DontRemove);
    THandlerResult result = Send(event);
    const TEventCode ancestors = SeenByAncestors(code);
    if (IsHandled(result) || ancestors == EV_NONE || watch.Lost())
        return static_cast<int>(result);

    event.event_code = ancestors;
    event.send_event_flags.Set(EProcessEvent::SendToParent);
    // A move is not cut short by the first ancestor that handles it.
    if (code == EV_THIS_CONTROL_MOUSE_MOVE)
        event.send_event_flags.Clear(EProcessEvent::InterruptIfHandled);
    result = Send(event);
    return static_cast<int>(result);
}

// Sends the held click with the point and buttons of its press, since the buttons are already up
// at the release. A control locked by a modal window gets nothing, but its click is forgotten all
// the same.
void CDeskTop::IntSendMouseEvent(TEventCode code)
{
    TPendingClick& pending = m_Mouse.pending_click;
    CBaseControl* control = pending.control;
    if (!control)
        return;
    if (!IsControlModalLocked(control))
    {
        CMouseEvent event;
        event.event_code = code;
        event.sender = event.target = control;
        event.coords = pending.point;
        event.butons = pending.buttons;
        event.cn_mouse_clicked_at = control;
        event.send_event_flags = EProcessEvent::InterruptIfHandled;
        Send(event);
    }
    if (code == EV_THIS_CONTROL_MOUSE_CLICK || code == EV_THIS_CONTROL_MOUSE_DBL_CLICK)
        pending.Forget();
}

/// A drag off the control makes no click; a click already let go over it goes out, as no double click can follow.
void CDeskTop::LeavePendingClick()
{
    if (m_Mouse.pending_click.released)
        IntSendMouseEvent(EV_THIS_CONTROL_MOUSE_CLICK);
    else
        m_Mouse.pending_click.Forget();
}

// Sends the held single click once no double click can follow. For a press at 1000, a release at
// 1100 is too early and the click stays held; a call from 1250 on, with no button down and the
// pointer still over the control, sends it.
void CDeskTop::DblClickCheck(uint32_t buttons, bool)
{
    const TPendingClick& pending = m_Mouse.pending_click;
    if (pending.Exists() && GetHostTime() - pending.time >= g_dwMouseDblClickTime &&
        (buttons & MouseButtonsMask) == 0 && FindWindowAt(m_Mouse.mouse_pos, EFindWindow::Descend) == pending.control)
        IntSendMouseEvent(EV_THIS_CONTROL_MOUSE_CLICK);
}

void CDeskTop::CheckEnterAndLeave()
{
    CBaseControl* under = FindWindowAt(m_Mouse.mouse_pos, EFindWindow::Descend);
    CBaseControl* left = m_Mouse.mouse_over_control;
    if (under == left)
        return;
    // The leave handler may destroy the control being entered; mouse_over_control then becomes
    // null and no enter is sent.
    const TControlWatch watch(under);
    if (left)
        SendNotice(*left, EV_THIS_CONTROL_MOUSE_LEAVE);
    m_Mouse.mouse_over_control = watch.Get();
    if (CBaseControl* entered = watch.Get())
        SendNotice(*entered, EV_THIS_CONTROL_MOUSE_ENTER);
}

// Sends mouse enter down the tree to each child under the pointer that is not yet in
// entered_controls, so a second pass tells nobody twice. Overlapping siblings all get it, not just
// the front one.
void CDeskTop::CheeckEnterLevel(CBaseControl* control)
{
    if (!control)
        return;
    const TPoint2D point = PointIn(*this, *control, m_Mouse.mouse_pos);
    for (CBaseControl& child : TChildsOf<CBaseControl>(*control))
    {
        // A hidden or minimized child is hit by nothing.
        if (control->HitTest(point, &child, EHitTest::NoSizingZones) == THitCode::Outside)
            continue;
        const TControlWatch watch(&child);
        if (!m_Mouse.entered_controls.Contains(&child))
        {
            m_Mouse.entered_controls.AddItem(&child);
            SendNotice(child, EV_THIS_CONTROL_MOUSE_ENTER);
        }
        // Goes down even when the child was entered earlier, as its own children may be new. A
        // child destroyed by its enter handler is skipped.
        if (!watch.Lost())
            CheeckEnterLevel(&child);
    }
}

// Keys held with the right button do not matter, but the point must equal that of the press, so a
// pointer that has moved since rules the pop-up out.
bool CDeskTop::CanShowDesignModePopUp(const TPoint2D& point, uint32_t buttons)
{
    return IsDesignMode() && IsOnlyButton(buttons, EMouseButton::Right) && modal_windows.UsedCount() == 0 &&
           point == m_MouseDownPoint;
}
