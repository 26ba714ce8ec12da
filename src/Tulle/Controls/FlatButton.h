#pragma once

#include "Tulle/Controls/ImageButton.h"

/// An image button without a fill, whose border shows only under the mouse. A press selects it, and clears the other
/// flat buttons beside it that share its group.
class CFlatButton : public CImageButton
{
    REFLECTED_CLASS(CFlatButton, CImageButton);

    static constexpr int NoGroup = 0;   ///< A press selects nothing.
    static constexpr int OwnGroup = -1; ///< A press selects the button and clears no other.

    CFlatButton();

    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
    THandlerResult ThisControlMouseEnter(CBaseEvent* event) override;
    THandlerResult ThisControlMouseLeave(CBaseEvent* event) override;

    /// Selects the button, and clears the selection of the others of its group that are shown; the control palette
    /// selects its mode buttons so. Nothing is told of the change.
    virtual void DoSelect();

    int group_index = NoGroup;
};
