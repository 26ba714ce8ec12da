#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/Controls/ToolBarToolButton.h"

/// A strip that lays out its shown children in rows from the left, each row as high as its highest child with the
/// others centred in it, wrapping where the next child would pass the right edge; with `auto_size` it is as high as
/// what it holds. The handler bound for `EV_TOOL_BAR_TOOL_BUTTON_CLICK` hears every press of its tool buttons.
class CToolBar : public CBaseControl
{
    REFLECTED_CLASS(CToolBar, CBaseControl);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CToolBar;

    /// 220 by 30, without a header band, sized to its content.
    CToolBar();

    /// Then lays out the children, unless the tool bar is not shown.
    void Think() override;
    /// Offers "ToolButton" under the design pop-up's "Custom" item, which adds a button here.
    void UpdateDesignModePopUp(CDesignPopUp* popUp) override;

    /// Appends a palette class button with the command, and the caption and the picture file unless they are null.
    /// Null when no button can be made.
    CToolBarToolButton* AddButton(TEventCode code, const char* caption, const char* image);

    /// The rows, and the height when the tool bar sizes itself; at least 10 high, the width as it is.
    virtual void ReAlignItems();
    /// Calls the handler bound for `EV_TOOL_BAR_TOOL_BUTTON_CLICK` with the button and the press.
    virtual void HandleToolButtonClick(CToolBarToolButton* button, CMouseEvent* event);
    /// Adds a button without a command, named and captioned after its class with the first free number. `Handled`.
    virtual THandlerResult HandleDesignModeMenuItemClickAddToolButton(CMouseEvent* event);
};
