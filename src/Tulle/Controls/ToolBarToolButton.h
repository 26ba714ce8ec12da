#pragma once

#include "Tulle/Controls/FlatButton.h"

/// A flat button that tells the tool bar holding it of each press, so that one handler of the tool bar hears all its
/// buttons. Elsewhere it is a plain flat button.
class CToolBarToolButton : public CFlatButton
{
    REFLECTED_CLASS(CToolBarToolButton, CFlatButton);

    /// The tool bar's handling first, on the press of any button, then the flat button's.
    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
};
