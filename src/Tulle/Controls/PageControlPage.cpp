/*
 * Ties a page to the page control it lies in and keeps a tab for it in that control's header. A
 * change of the page's own parent arrives in `ChangeParentNotification` and runs
 * `UpdatePageControl`, which first takes the page out of the old control and then makes a tab if
 * none came along. Page and tab refer to each other weakly, so either may go first. Calls on the
 * way may destroy the page, so it is watched before its members are used again.
 */
#include "Tulle/Controls/PageControlPage.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/PageControlHeaderItem.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/PropSystem/Reflection.h"

namespace
{

/// The tab that an event names under the pointer, or null.
CPageControlHeaderItem* TabUnderMouse(const CMouseEvent* event)
{
    return event ? Cast<CPageControlHeaderItem>(event->cn_mouse_clicked_at) : nullptr;
}

} // namespace

void CPageControlPage::Register()
{
    RegisterClass<CPageControlPage>(Palette::None, ClassFlag::Control);
}

CPageControlPage::CPageControlPage()
{
    align = TAlign::Client;
    draw_flags.Clear({EControlDraw::Border, EControlDraw::Header, EControlDraw::DoFillAlpha});
    ChangeState(EControlState::Minimized);
}

CPageControlPage::~CPageControlPage()
{
    DestroyHeaderItem();
}

void CPageControlPage::ThisControlGoing()
{
    DestroyHeaderItem();
    CBaseControl::ThisControlGoing();
}

void CPageControlPage::DestroyHeaderItem()
{
    CPageControlHeaderItem* tab = m_pHeaderItem;
    // The link is cleared before the tab is touched, so that a second call, such as the
    // destructor's after `ThisControlGoing`, finds null and returns.
    m_pHeaderItem = nullptr;
    if (!tab)
        return;
    const TControlWatch watch(tab);
    tab->SetParent(nullptr);
    // Leaving the header may already have destroyed the tab, and it must not be destroyed twice.
    if (!watch.Lost())
        TControlDestroyer()(tab);
}

THandlerResult CPageControlPage::ChangeParentNotification(CBaseEvent* event)
{
    CBaseControl::ChangeParentNotification(event);
    if (IsSender(event, this))
        UpdatePageControl();
    return THandlerResult::Handled;
}

THandlerResult CPageControlPage::HandleHeaderItemMouseClick(CMouseEvent* event)
{
    CPageControl* pageControl = m_pPageControl;
    CPageControlHeaderItem* tab = TabUnderMouse(event);
    if (!pageControl || !tab)
        return THandlerResult::NotHandled;
    // The page activated is the one of the tab under the pointer, which need not be the page that
    // handles the event.
    pageControl->SetActivePage(tab->GetPage());
    return THandlerResult::Handled;
}

THandlerResult CPageControlPage::OnPageHeaderItemMouseDown(CMouseEvent* event)
{
    CPageControl* pageControl = m_pPageControl;
    if (!TabUnderMouse(event) || !pageControl || !IsOnlyButton(event->butons, EMouseButton::Left))
        return THandlerResult::NotHandled;
    pageControl->SetActivePage(this);
    return THandlerResult::Handled;
}

void CPageControlPage::UpdatePageControl()
{
    auto* next = Cast<CPageControl>(parent);
    if (CPageControl* old = m_pPageControl)
    {
        // A parent reported again changes nothing, and the tab keeps its place in the header.
        if (old == next)
            return;
        const TControlWatch self(this);
        LeavePageControl(*old, next);
        if (self.Lost())
            return;
    }
    m_pPageControl = next;
    // A tab that came along from the old control is kept; without one the page gets a new tab.
    if (next && !m_pHeaderItem)
        MakeHeaderItem(*next);
}

// A page that moves hands the active state on to the page on the right of its tab, or on the left of the last tab, and
// arrives minimized, with its tab last in the new control's header; the tab is destroyed when the page goes to a parent
// that is no page control.
void CPageControlPage::LeavePageControl(CPageControl& old, CPageControl* next)
{
    const TControlWatch self(this);
    const TControlWatch left(&old);
    if (old.GetActivePage() == this)
    {
        old.AutoSetNewPage(this, false);
        if (self.Lost())
            return;
    }
    ChangeState(EControlState::Minimized);
    ChildExtentChanged();
    m_pPageControl = nullptr;

    CPageControlHeaderItem* tab = m_pHeaderItem;
    // A page without a link to its tab asks the old control for it, provided that the control
    // outlived the change of its active page.
    if (!tab && !left.Lost())
        tab = old.GetHeaderItem(this);
    if (!tab)
        return;
    tab->state_flags.Clear(EControlState::Selected);
    // Without a next control, or with one that has no header, the tab has nowhere to go and is
    // destroyed below.
    CHeader* header = next ? next->im_checked.Get() : nullptr;
    if (header)
    {
        tab->SetParent(header);
        return;
    }
    m_pHeaderItem = nullptr;
    TControlDestroyer()(tab);
}

void CPageControlPage::MakeHeaderItem(CPageControl& pageControl)
{
    CHeader* header = pageControl.im_checked;
    CPageControlHeaderItem* tab = header ? CreateChild<CPageControlHeaderItem>(header) : nullptr;
    if (!tab)
        return;
    tab->Bind<EV_THIS_CONTROL_MOUSE_DOWN, &CPageControlPage::OnPageHeaderItemMouseDown>(this);
    // The back link leads the click handler from the tab under the pointer to its page.
    tab->m_pPage = this;
    m_pHeaderItem = tab;
}
