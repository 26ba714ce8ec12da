// What the base control does with the events aimed at it: it hands input to the handler bound on the control itself,
// and keeps its own marks for the structural notifications.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/Controls/ControlKit.h"

THandlerResult CBaseControl::ThisControlMouseClick(CMouseEvent* event)
{
    return Raise(*this, EV_THIS_CONTROL_MOUSE_CLICK, event);
}

THandlerResult CBaseControl::ThisControlMouseDown(CMouseEvent* event)
{
    return Raise(*this, EV_THIS_CONTROL_MOUSE_DOWN, event);
}

THandlerResult CBaseControl::ThisControlMouseUp(CMouseEvent* event)
{
    return Raise(*this, EV_THIS_CONTROL_MOUSE_UP, event);
}

THandlerResult CBaseControl::ThisControlMouseMove(CMouseEvent* event)
{
    return Raise(*this, EV_THIS_CONTROL_MOUSE_MOVE, event);
}

THandlerResult CBaseControl::ThisControlMouseDblClick(CMouseEvent* event)
{
    return Raise(*this, EV_THIS_CONTROL_MOUSE_DBL_CLICK, event);
}

THandlerResult CBaseControl::ThisControlMouseWheel(CMouseEvent* event)
{
    return Raise(*this, EV_THIS_CONTROL_MOUSE_WHEEL, event);
}

THandlerResult CBaseControl::ThisControlKeyDown(CKeyboardEvent* event)
{
    return Raise(*this, EV_THIS_CONTROL_KEY_DOWN, event);
}

THandlerResult CBaseControl::ThisControlKeyPress(CKeyboardEvent* event)
{
    return Raise(*this, EV_THIS_CONTROL_KEY_PRESS, event);
}

THandlerResult CBaseControl::ThisControlKeyUp(CKeyboardEvent* event)
{
    return Raise(*this, EV_THIS_CONTROL_KEY_UP, event);
}

THandlerResult CBaseControl::SomeControlMouseClick(CMouseEvent* event)
{
    return Raise(*this, EV_SOME_CONTROL_MOUSE_CLICK, event);
}

THandlerResult CBaseControl::SomeControlMouseDown(CMouseEvent* event)
{
    return Raise(*this, EV_SOME_CONTROL_MOUSE_DOWN, event);
}

THandlerResult CBaseControl::SomeControlMouseUp(CMouseEvent* event)
{
    return Raise(*this, EV_SOME_CONTROL_MOUSE_UP, event);
}

THandlerResult CBaseControl::SomeControlMouseMove(CMouseEvent* event)
{
    return Raise(*this, EV_SOME_CONTROL_MOUSE_MOVE, event);
}

THandlerResult CBaseControl::SomeControlMouseDblClick(CMouseEvent* event)
{
    return Raise(*this, EV_SOME_CONTROL_MOUSE_DBL_CLICK, event);
}

THandlerResult CBaseControl::SomeControlMouseWheel(CMouseEvent* event)
{
    return Raise(*this, EV_SOME_CONTROL_MOUSE_WHEEL, event);
}

THandlerResult CBaseControl::SomeControlKeyDown(CKeyboardEvent* event)
{
    return Raise(*this, EV_SOME_CONTROL_KEY_DOWN, event);
}

THandlerResult CBaseControl::SomeControlKeyPress(CKeyboardEvent* event)
{
    return Raise(*this, EV_SOME_CONTROL_KEY_PRESS, event);
}

THandlerResult CBaseControl::SomeControlKeyUp(CKeyboardEvent* event)
{
    return Raise(*this, EV_SOME_CONTROL_KEY_UP, event);
}

THandlerResult CBaseControl::ThisControlReCreateImages(CBaseEvent*)
{
    return THandlerResult::NotHandled;
}

THandlerResult CBaseControl::ChangeParentNotification(CBaseEvent*)
{
    return THandlerResult::Handled;
}

THandlerResult CBaseControl::ThisControlSelectedInDesignMode(CBaseEvent*)
{
    state_flags.Set(EControlState::SelectedInDesignMode);
    return THandlerResult::Handled;
}

THandlerResult CBaseControl::ThisControlDeSelectedInDesignMode(CBaseEvent*)
{
    state_flags.Clear(EControlState::SelectedInDesignMode);
    return THandlerResult::Handled;
}

THandlerResult CBaseControl::ThisControlMouseEnter(CBaseEvent*)
{
    state_flags.Set(EControlState::MouseEntered);
    return THandlerResult::Handled;
}

THandlerResult CBaseControl::ThisControlMouseLeave(CBaseEvent*)
{
    state_flags.Clear(EControlState::MouseEntered);
    return THandlerResult::Handled;
}
