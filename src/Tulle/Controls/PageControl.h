#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/Controls/Header.h"

class CPageControlHeaderItem;
class CPageControlPage;

/// A tabbed container: a strip of tabs along the top, and below it the one active page, which fills the rest. The other
/// pages are minimized. A press on a tab activates its page; the handlers bound for `EV_THIS_CONTROL_DESELECT_ITEM` and
/// `EV_THIS_CONTROL_SELECT_ITEM` hear of the page that loses the active state, and then of the one that gains it. In
/// the form editor it offers the choice of the active page and a new page (PageControlDesign.cpp).
class CPageControl : public CBaseControl
{
    REFLECTED_CLASS(CPageControl, CBaseControl);

    /// 200 by 400, framed, without a header band.
    CPageControl();

    /// Makes the strip of tabs; -1 when it cannot be made.
    int InitInstance() override;

    /// Adds "Active Page", with an entry for each page, and "New Page" under the design pop-up's "Custom" item.
    void UpdateDesignModePopUp(CDesignPopUp* popUp) override;
    /// Bound on an entry of "Active Page": activates the first page whose tab has the entry's caption. `NotHandled` for
    /// an event that no menu item sent.
    virtual THandlerResult DesignModeSetActivePageMenuItemClickHandler(CMouseEvent* event);
    /// Bound on "New Page": adds an active page named and captioned after its class with the first free number.
    virtual THandlerResult DesignModeNewPageMenuItemClickHandler(CMouseEvent* event);

    /// These show or minimize the page, then call the handler bound for their code with it.
    virtual void ActivatePage(CPageControlPage* page);
    virtual void DeAcivatePage(CPageControlPage* page);

    /// A new page with the caption, linked to this control with its tab. The first page becomes active whatever
    /// `activate` says. Null without the manager or when the page cannot be made.
    CPageControlPage* AddItem(const char* caption, bool activate);
    /// Deactivates the active page, then activates `page`; nothing for the active page itself, and no page for null.
    void SetActivePage(CPageControlPage* page);
    /// The page of the first tab whose caption is exactly the text; nothing when no tab has it.
    void SetActivePage(const char* caption);
    /// Walks the tabs, from the last to the first when `forward` is set, and activates the page of the tab that follows
    /// `page`'s own, or of the one before it when `page`'s comes last; the walk's first when `page` has no tab here,
    /// and no page when there is no other.
    void AutoSetNewPage(CPageControlPage* page, bool forward);
    /// The first tab that stands for the page, or null.
    [[nodiscard]] CPageControlHeaderItem* GetHeaderItem(const CPageControlPage* page) const;
    [[nodiscard]] CPageControlPage* GetActivePage() const { return m_pActivePage.Get(); }

    using CBaseControl::Create;
    /// A page control made by the manager, filling `parent`; null when it cannot be made.
    static CPageControl* Create(CBaseControl* parent);

    /// The strip of tabs.
    TWeakRef<CHeader> im_checked;

private:
    TWeakRef<CPageControlPage> m_pActivePage;
};
