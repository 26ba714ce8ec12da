#pragma once

#include "Tulle/Controls/ScrolledControl.h"

/// A window that floats above all others while it is open: menus, drop-down lists and the editors' small pop-ups. It
/// opens and closes only through the desk top, which lists it, draws it last and asks it on each press whether the
/// press closes it. Closing hides it; the same pop-up can open again.
class CPopUpWindow : public CScrolledControl
{
    REFLECTED_CLASS(CPopUpWindow, CScrolledControl);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CPopUpWindow;

    /// Without a header, placed in screen coordinates, drawn apart by the desk top, 200 by 200, opaque, and visible:
    /// a subclass made ahead of use hides itself.
    CPopUpWindow();

    /// Lays out the content and takes its size: every frame, and when the desk top opens it.
    virtual void ReBildItems();
    /// The children other than the scroll parts; the argument is not read.
    [[nodiscard]] virtual int PopUpGetItemsCount(bool unused = false) const;
    /// Asks the desk top to close it; nothing without one.
    virtual void ClosePopUp();
    /// Asks the desk top to open it with its top-left at `point`, in screen coordinates. `parent` is the pop-up that it
    /// opens from, or null; nothing without a desk top.
    virtual void PopUp(TPoint2D point, CPopUpWindow* parent);
    /// Whether a press whose control under the pointer is `control` may close it: not when that is nothing, the pop-up
    /// or a control inside it.
    [[nodiscard]] virtual bool CanClosePopUp(CBaseControl* control) const;

    /// Call the handler bound for `EV_OPEN_POP_UP` or `EV_CLOSE_POP_UP` with the pop-up; the desk top calls them last.
    void PopUpOpend();
    void PopUpClosed();

    /// The scrolled control's step, then `ReBildItems`.
    void Think() override;
};
