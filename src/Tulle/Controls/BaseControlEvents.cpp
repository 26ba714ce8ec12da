// What the base control does with the events aimed at it: it hands input to the handler bound on the control itself,
// and keeps its own marks for the structural notifications.

#include "Tulle/Controls/BaseControl.h"

namespace
{

/// The result of the handler bound on the control for the code, or "not handled" without one.
int CallBound(CBaseControl& control, TEventCode code, CBaseEvent* event)
{
    return control.CallHandler(code, event).value_or(EventNotHandled);
}

} // namespace

int CBaseControl::ThisControlMouseClick(CMouseEvent* event)
{
    return CallBound(*this, EV_THIS_CONTROL_MOUSE_CLICK, event);
}

int CBaseControl::ThisControlMouseDown(CMouseEvent* event)
{
    return CallBound(*this, EV_THIS_CONTROL_MOUSE_DOWN, event);
}

int CBaseControl::ThisControlMouseUp(CMouseEvent* event)
{
    return CallBound(*this, EV_THIS_CONTROL_MOUSE_UP, event);
}

int CBaseControl::ThisControlMouseMove(CMouseEvent* event)
{
    return CallBound(*this, EV_THIS_CONTROL_MOUSE_MOVE, event);
}

int CBaseControl::ThisControlMouseDblClick(CMouseEvent* event)
{
    return CallBound(*this, EV_THIS_CONTROL_MOUSE_DBL_CLICK, event);
}

int CBaseControl::ThisControlMouseWheel(CMouseEvent* event)
{
    return CallBound(*this, EV_THIS_CONTROL_MOUSE_WHEEL, event);
}

int CBaseControl::ThisControlKeyDown(CKeyboardEvent* event)
{
    return CallBound(*this, EV_THIS_CONTROL_KEY_DOWN, event);
}

int CBaseControl::ThisControlKeyPress(CKeyboardEvent* event)
{
    return CallBound(*this, EV_THIS_CONTROL_KEY_PRESS, event);
}

int CBaseControl::ThisControlKeyUp(CKeyboardEvent* event)
{
    return CallBound(*this, EV_THIS_CONTROL_KEY_UP, event);
}

int CBaseControl::SomeControlMouseClick(CMouseEvent* event)
{
    return CallBound(*this, EV_SOME_CONTROL_MOUSE_CLICK, event);
}

int CBaseControl::SomeControlMouseDown(CMouseEvent* event)
{
    return CallBound(*this, EV_SOME_CONTROL_MOUSE_DOWN, event);
}

int CBaseControl::SomeControlMouseUp(CMouseEvent* event)
{
    return CallBound(*this, EV_SOME_CONTROL_MOUSE_UP, event);
}

int CBaseControl::SomeControlMouseMove(CMouseEvent* event)
{
    return CallBound(*this, EV_SOME_CONTROL_MOUSE_MOVE, event);
}

int CBaseControl::SomeControlMouseDblClick(CMouseEvent* event)
{
    return CallBound(*this, EV_SOME_CONTROL_MOUSE_DBL_CLICK, event);
}

int CBaseControl::SomeControlMouseWheel(CMouseEvent* event)
{
    return CallBound(*this, EV_SOME_CONTROL_MOUSE_WHEEL, event);
}

int CBaseControl::SomeControlKeyDown(CKeyboardEvent* event)
{
    return CallBound(*this, EV_SOME_CONTROL_KEY_DOWN, event);
}

int CBaseControl::SomeControlKeyPress(CKeyboardEvent* event)
{
    return CallBound(*this, EV_SOME_CONTROL_KEY_PRESS, event);
}

int CBaseControl::SomeControlKeyUp(CKeyboardEvent* event)
{
    return CallBound(*this, EV_SOME_CONTROL_KEY_UP, event);
}

int CBaseControl::ThisControlReCreateImages(CBaseEvent*)
{
    return EventNotHandled;
}

int CBaseControl::ChangeParentNotification(CBaseEvent*)
{
    return 0;
}

int CBaseControl::ThisControlSelectedInDesignMode(CBaseEvent*)
{
    state_flags.Set(EControlState::SelectedInDesignMode);
    return 0;
}

int CBaseControl::ThisControlDeSelectedInDesignMode(CBaseEvent*)
{
    state_flags.Clear(EControlState::SelectedInDesignMode);
    return 0;
}

int CBaseControl::ThisControlMouseEnter(CBaseEvent*)
{
    state_flags.Set(EControlState::MouseEntered);
    return 0;
}

int CBaseControl::ThisControlMouseLeave(CBaseEvent*)
{
    state_flags.Clear(EControlState::MouseEntered);
    return 0;
}
