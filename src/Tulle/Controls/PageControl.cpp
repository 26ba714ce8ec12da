/*
 * Keeps a set of pages of which at most one is active, with a strip of tabs to match.
 * SetActivePage is the centre: AddItem, the choice by caption and AutoSetNewPage all end in it,
 * and it alone changes m_pActivePage. It reports the page that loses the state before the one that
 * gains it. Bound handlers run inside these calls and may destroy the control or a page, so
 * TControlWatch objects guard what is used afterwards.
 */
#include "Tulle/Controls/PageControl.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/PageControlHeaderItem.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/PropSystem/Reflection.h"

#include <algorithm>
#include <optional>

namespace
{

constexpr THandlerPrototype PagePrototype{"void %s( CPageControlPage * pPage )", "PFN_PAGE_CONTROL_PAGE_NOTIFICATION"};

/// The page shows with its tab inverted, or is minimized with its tab plain.
void ShowActive(CPageControlPage& page, bool active)
{
    // The tab is optional: a page without one is still shown or minimized.
    page.ChangeState(EControlState::Minimized, !active);
    if (CPageControlHeaderItem* tab = page.GetHeaderItem())
        tab->state_flags.Set(EControlState::Selected, active);
}

} // namespace

void CPageControl::Register()
{
    RegisterClass<CPageControl>(Palette::Additional, ClassFlag::Control)
        .Property<&Self::im_checked>("im_checked")
        .Event<EV_THIS_CONTROL_SELECT_ITEM>("OnActivatePage", PagePrototype)
        .Event<EV_THIS_CONTROL_DESELECT_ITEM>("OnDeActivatePage", PagePrototype);
}

CPageControl::CPageControl()
{
    size = {200, 400};
    draw_flags.Clear(EControlDraw::Header);
}

int CPageControl::InitInstance()
{
    // A failure of the base is passed on before the strip is made.
    if (const int result = CBaseControl::InitInstance())
        return result;
    im_checked = CreateChild<CHeader>(this);
    return im_checked ? 0 : -1;
}

void CPageControl::ActivatePage(CPageControlPage* page)
{
    // Leaves the tab's highlight and m_pActivePage alone; SetActivePage takes care of those.
    if (page)
        page->ChangeState(EControlState::Minimized, false);
    Raise(*this, EV_THIS_CONTROL_SELECT_ITEM, static_cast<CObjWithProps*>(page));
}

void CPageControl::DeAcivatePage(CPageControlPage* page)
{
    if (page)
        page->ChangeState(EControlState::Minimized);
    Raise(*this, EV_THIS_CONTROL_DESELECT_ITEM, static_cast<CObjWithProps*>(page));
}

CPageControlPage* CPageControl::AddItem(const char* caption, bool activate)
{
    if (!g_pGUIManager)
        return nullptr;
    CPageControlPage* page = CreateChild<CPageControlPage>(this);
    if (!page)
        return nullptr;
    // The link and the caption are set before the activation below, so the handlers it calls find
    // them in place.
    page->m_pPageControl = this;
    page->ChangeState(EControlState::Minimized);
    if (caption)
        page->caption.text = caption;
    const TControlWatch made(page);
    if (activate || !GetActivePage())
        SetActivePage(page);
    // Null when a handler called by the activation destroyed the new page.
    return static_cast<CPageControlPage*>(made.Get());
}

void CPageControl::SetActivePage(CPageControlPage* page)
{
    CPageControlPage* old = GetActivePage();
    // Also covers null while no page is active, so no handler is called.
    if (page == old)
        return;
    const TControlWatch self(this);
    const TControlWatch next(page);
    if (old)
    {
        const TControlWatch leaving(old);
        // While the handler runs, m_pActivePage still names the old page.
        DeAcivatePage(old);
        if (self.Lost())
            return;
        if (!leaving.Lost())
            ShowActive(*old, false);
    }
    // Null if the handler destroyed the next page. Then no page is active, and nothing more is
    // reported.
    m_pActivePage = static_cast<CPageControlPage*>(next.Get());
    if (!page || next.Lost())
        return;
    ShowActive(*page, true);
    ActivatePage(page);
}

void CPageControl::SetActivePage(const char* caption)
{
    const CHeader* header = im_checked;
    if (!caption || !header)
        return;
    // The search goes by the tabs' captions, which follow their pages' captions only when the tabs
    // think.
    if (auto* tab =
            Cast<CPageControlHeaderItem>(header->FindWindowByCaption(caption, CPageControlHeaderItem::ClassName)))
        SetActivePage(tab->GetPage());
}

void CPageControl::AutoSetNewPage(CPageControlPage* page, bool forward)
{
    // The other pages in the walk's order, and where the page's own tab stands among them.
    TaggedVector<CPageControlPage*, EMemoryTag::Toolkit> others;
    std::optional<size_t> own;
    if (const CHeader* header = im_checked)
    {
        const EChildOrder order = forward ? EChildOrder::LastToFirst : EChildOrder::FirstToLast;
        for (CPageControlHeaderItem& tab : TChildsOf<CPageControlHeaderItem>(*header, order))
        {
            CPageControlPage* other = tab.GetPage();
            if (!other)
                continue;
            // The size of the list at this moment is the index of the page that will follow the
            // own tab. Later tabs for the same page do not move it.
            if (other != page)
                others.push_back(other);
            else if (!own)
                own = others.size();
        }
    }
    CPageControlPage* chosen = nullptr;
    // With tabs A, B, C and `forward`, the walk is C, B, A. For B the others are C, A and own is
    // 1, which gives A. For A they are C, B and own is 2, limited to 1, which gives B.
    if (!others.empty())
        chosen = others[own ? std::min(*own, others.size() - 1) : 0];
    // Null here deactivates the present page and leaves none active.
    SetActivePage(chosen);
}

CPageControlHeaderItem* CPageControl::GetHeaderItem(const CPageControlPage* page) const
{
    const CHeader* header = im_checked;
    if (!header || !header->GetChilds())
        return nullptr;
    for (CBaseControl* child : *header->GetChilds())
    {
        if (auto* tab = Cast<CPageControlHeaderItem>(child); tab && tab->GetPage() == page)
            return tab;
    }
    return nullptr;
}

CPageControl* CPageControl::Create(CBaseControl* parent)
{
    CPageControl* made = CreateChild<CPageControl>(nullptr);
    if (!made)
        return nullptr;
    // Aligned before it gets its parent, so it enters the parent already set to fill it.
    made->AlignByHand(TAlign::Client);
    const TControlWatch watch(made);
    made->SetParent(parent);
    // Null if the control did not survive being given its parent.
    return static_cast<CPageControl*>(watch.Get());
}
