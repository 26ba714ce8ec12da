// The page control's commands in the design pop-up: choosing the active page and adding a page.

#include "Tulle/Controls/PageControl.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/DesignPopUp.h"
#include "Tulle/Controls/FreshNames.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/PageControlPage.h"

void CPageControl::UpdateDesignModePopUp(CDesignPopUp* popUp)
{
    CMenuItem* commands = popUp ? popUp->GetCustomItem() : nullptr;
    if (!commands)
        return;
    const TControlWatch self(this);
    TWeakRef<CMenuItem> activePage;
    for (const CPageControlPage& page : TChildsOf<CPageControlPage>(*this))
    {
        // Made with the first page, so a control without pages gets no such entry.
        if (!activePage)
            activePage = commands->AddItem("Active Page", EV_NONE);
        CMenuItem* under = activePage;
        // Adding an entry may destroy the parent entry or this control, so both are checked again
        // for each page.
        CMenuItem* entry = under && !self.Lost() ? under->AddItem(page.caption.text.c_str(), EV_NONE) : nullptr;
        // The entry carries only its caption. Of two pages captioned "Data", either entry
        // therefore activates the one whose tab comes first.
        if (entry)
            entry->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CPageControl::DesignModeSetActivePageMenuItemClickHandler>(this);
    }
    // The binding below needs a living control.
    if (self.Lost())
        return;
    if (CMenuItem* entry = commands->AddItem("New Page", EV_NONE))
        entry->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CPageControl::DesignModeNewPageMenuItemClickHandler>(this);
}

THandlerResult CPageControl::DesignModeSetActivePageMenuItemClickHandler(CMouseEvent* event)
{
    const CMenuItem* entry = SenderItem(event);
    if (!entry)
        return THandlerResult::NotHandled;
    SetActivePage(entry->caption.text.c_str());
    return THandlerResult::Handled;
}

THandlerResult CPageControl::DesignModeNewPageMenuItemClickHandler(CMouseEvent*)
{
    CPageControlPage* page = AddItem("", true);
    if (!page)
        return THandlerResult::NotHandled;
    // Set after the activation, so the handlers of AddItem saw the page without this caption. The
    // tab takes it over when it next thinks.
    page->caption.text = GiveFreshName(*page);
    return THandlerResult::Handled;
}

void CPageControlPage::UpdateDesignModePopUp(CDesignPopUp* popUp)
{
    // A page offers its control's commands as its own, and adds nothing while it belongs to none.
    if (CPageControl* pageControl = m_pPageControl)
        pageControl->UpdateDesignModePopUp(popUp);
}
