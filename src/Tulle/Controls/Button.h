#pragma once

#include "Tulle/Controls/BaseControl.h"

/// A push button. It looks sunken while it is held, and its click goes to the handler bound on it.
class CButton : public CBaseControl
{
    REFLECTED_CLASS(CButton, CBaseControl);

    CButton();

    /// A click that comes after the button has left the live objects is dropped.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
    THandlerResult ThisControlMouseUp(CMouseEvent* event) override;

    /// What the button stands for, for its owner to read; the button itself sends nothing.
    TEventCode event_code = EV_NONE;
};
