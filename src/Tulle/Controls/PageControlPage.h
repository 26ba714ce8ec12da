#pragma once

#include "Tulle/Controls/BaseControl.h"

class CPageControl;
class CPageControlHeaderItem;

/// One page of a page control: it fills what the tabs leave of the control, and is born minimized. It gets its tab,
/// whose caption follows the page's, when it is given a page control as its parent, and takes it along when it goes.
class CPageControlPage : public CBaseControl
{
    REFLECTED_CLASS(CPageControlPage, CBaseControl);

    /// Aligned to the client area, without a frame, a header band or a fill, minimized.
    CPageControlPage();
    /// Destroys the tab, unless it has gone with the page already.
    ~CPageControlPage() override;
    /// Destroys the tab, which lies in the page control's header and not below the page.
    void ThisControlGoing() override;

    /// Links the page when its own parent changed. `Handled`.
    THandlerResult ChangeParentNotification(CBaseEvent* event) override;
    /// The page control's commands; none without one.
    void UpdateDesignModePopUp(CDesignPopUp* popUp) override;

    /// The click on a tab: the page control activates the tab's page. `NotHandled` for a page without a page control,
    /// or an event that names no tab under the pointer.
    virtual THandlerResult HandleHeaderItemMouseClick(CMouseEvent* event);
    /// Bound on the page's tab: a press of the left button alone on a tab activates this page; `NotHandled` otherwise.
    virtual THandlerResult OnPageHeaderItemMouseDown(CMouseEvent* event);

    [[nodiscard]] CPageControl* GetPageControl() const { return m_pPageControl.Get(); }
    [[nodiscard]] CPageControlHeaderItem* GetHeaderItem() const { return m_pHeaderItem.Get(); }

    TWeakRef<CPageControl> m_pPageControl;
    TWeakRef<CPageControlHeaderItem> m_pHeaderItem;

protected:
    /// Links the page to a page control parent and gives it a tab, the last of the control's header; a page that
    /// belonged to another page control leaves it first, with its tab.
    void UpdatePageControl();

private:
    void DestroyHeaderItem();
    /// The page leaves the page control that it belonged to; its tab comes along to `next` when that is one.
    void LeavePageControl(CPageControl& old, CPageControl* next);
    /// A tab of this page in the control's header, bound to the page; null when it cannot be made.
    void MakeHeaderItem(CPageControl& pageControl);
};
