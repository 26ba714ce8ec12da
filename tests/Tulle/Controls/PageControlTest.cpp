/*
 * Checks a tabbed page control from three sides: its registration and parts, the order in which
 * its pages gain and lose the active state, and the pointer on its tabs. Most tests build a
 * control through the `PageControl` fixture, whose log is bound to the select and deselect events,
 * and compare the lines taken from that log with the expected sequence. Tab captions and widths
 * are brought up to date by a frame, so tests that rely on them call `MegaThink` or `Frame` first.
 * The last fixture sends presses and releases through the desk top instead of calling the control.
 */
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/PageControlHeaderItem.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/GUIManager.h"
#include "tests/Tulle/Controls/ListControlsTest.h"
#include "tests/Tulle/Forms/FormTest.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

/// "select One" and "deselect One" as the page control tells of its pages, each with the page that is active then.
class CPageLog : public CListLog
{
public:
    // A later call replaces the control that is asked for its active page, while the earlier
    // control stays bound. With two watched controls the name in brackets would come from the last
    // one watched.
    void Watch(CPageControl& pageControl)
    {
        m_pPageControl = &pageControl;
        pageControl.Bind<EV_THIS_CONTROL_SELECT_ITEM, &CPageLog::OnActivate>(this);
        pageControl.Bind<EV_THIS_CONTROL_DESELECT_ITEM, &CPageLog::OnDeActivate>(this);
    }

    void OnActivate(CPageControlPage* page) { Tell("select ", page); }
    void OnDeActivate(CPageControlPage* page) { Tell("deselect ", page); }

private:
    // Repeats the work of the base class's `Write`, which is private there: store the line, then
    // call `then`.
    void Tell(const char* what, CBaseControl* page)
    {
        // The active page is asked for at the moment of the call, so a line also records how far
        // the switch has come: "deselect One (One)" means that One was still active when it was
        // told. Through the weak reference, a control that is already gone reads as "none".
        const CPageControl* pageControl = m_pPageControl.Get();
        const CPageControlPage* active = pageControl ? pageControl->GetActivePage() : nullptr;
        lines.push_back(what + NameOf(page) + " (" + (active ? NameOf(active) : "none") + ")");
        if (then)
            then(lines.back());
    }

    TWeakRef<CPageControl> m_pPageControl;
};

// Besides giving the answer, it checks that the tab's Selected state agrees with it. A shown page
// that has no tab therefore fails here, and a test of such a page has to read the Minimized flag
// itself.
bool IsShown(const CPageControlPage& page)
{
    const CPageControlHeaderItem* tab = page.GetHeaderItem();
    const bool shown = !page.state_flags.Has(EControlState::Minimized);
    EXPECT_EQ(tab && tab->state_flags.Has(EControlState::Selected), shown) << "the tab stands out with its page";
    return shown;
}

/// The captions of the tabs, from the left.
std::vector<std::string> Tabs(const CPageControl& pageControl)
{
    std::vector<std::string> tabs;
    // Reads the caption of the page, not of the tab, so the result is right even before a frame
    // has passed the caption on. Each child of the header must be a tab that still has its page,
    // as both are used without a check.
    for (const CBaseControl* tab : *pageControl.im_checked->GetChilds())
        tabs.emplace_back(Cast<CPageControlHeaderItem>(tab)->GetPage()->caption.text.View());
    return tabs;
}

class PageControl : public ListControlsTest
{
protected:
    CPageControl* MakePageControl(CBaseControl* parent = nullptr)
    {
        auto* pageControl = Make<CPageControl>(parent);
        pages.Watch(*pageControl);
        return pageControl;
    }

    CPageLog pages;
};

TEST_F(PageControl, ItIsAStripOfTabsOverPagesThatAreBornMinimized)
{
    EXPECT_EQ(RegistrationOf("CPageControl"), TRegistration({"CBaseControl", "Additional", {"im_checked CHeader*"}}));
    EXPECT_EQ(RegistrationOf("CPageControlPage"), TRegistration({"CBaseControl", "", {}}));
    EXPECT_EQ(RegistrationOf("CPageControlHeaderItem"), TRegistration({"CHeaderItem", "", {}}));
    for (const auto& [code, event] :
         {std::pair(EV_THIS_CONTROL_SELECT_ITEM, "EV_THIS_CONTROL_SELECT_ITEM, OnActivatePage"),
          std::pair(EV_THIS_CONTROL_DESELECT_ITEM, "EV_THIS_CONTROL_DESELECT_ITEM, OnDeActivatePage")})
        EXPECT_EQ(EventOf("CPageControl", code),
                  std::string(event) + ", void %s( CPageControlPage * pPage ), PFN_PAGE_CONTROL_PAGE_NOTIFICATION");

    CPageControl* pageControl = MakePageControl();
    EXPECT_EQ(pageControl->size, TPoint2D(200, 400));
    EXPECT_EQ(pageControl->draw_flags.ToBits(), 0x10Du);
    CHeader* header = pageControl->im_checked;
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->parent, pageControl);
    EXPECT_EQ(pageControl->SetPropertyValue("im_checked.tag", XStr("7")), 0) << "the header's path in form files";
    EXPECT_EQ(header->tag, 7);

    CPageControlPage* page = pageControl->AddItem("One", false);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parent, pageControl);
    EXPECT_EQ(page->align, TAlign::Client);
    EXPECT_EQ(page->draw_flags.ToBits(), 0xCu);
    EXPECT_EQ(page->GetPageControl(), pageControl);
    CPageControlHeaderItem* tab = page->GetHeaderItem();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->parent, header);
    EXPECT_EQ(tab->GetPage(), page);
    EXPECT_EQ(tab->mouse_pointer, TMousePointerID::DefHand);
    EXPECT_EQ(pageControl->GetHeaderItem(page), tab);
    EXPECT_EQ(header->GetHeadaerSection(0), tab) << "a tab is a section of the header";

    // Made by name, without `AddItem`, so nothing has activated it; One, by contrast, became
    // active when it was added.
    auto* loose = Make<CPageControlPage>();
    EXPECT_TRUE(loose->state_flags.Has(EControlState::Minimized));
    EXPECT_EQ(loose->GetHeaderItem(), nullptr) << "a page without a page control has no tab";
    // One is already the active page, so this and the direct calls below test the answer given for
    // a press, not a switch of pages.
    EXPECT_EQ(ListControlsTest::Send(*tab, EV_THIS_CONTROL_MOUSE_DOWN, 1, tab), THandlerResult::Handled);
    CMouseEvent onTab;
    onTab.sender = onTab.target = onTab.cn_mouse_clicked_at = tab;
    onTab.butons = 1;
    EXPECT_EQ(page->HandleHeaderItemMouseClick(&onTab), THandlerResult::Handled);
    EXPECT_EQ(page->OnPageHeaderItemMouseDown(&onTab), THandlerResult::Handled);
    EXPECT_EQ(loose->HandleHeaderItemMouseClick(&onTab), THandlerResult::NotHandled) << "it has no page control";
    EXPECT_EQ(loose->OnPageHeaderItemMouseDown(&onTab), THandlerResult::NotHandled);
    EXPECT_EQ(page->HandleHeaderItemMouseClick(nullptr), THandlerResult::NotHandled);

    CPageControl* filling = CPageControl::Create(loose);
    ASSERT_NE(filling, nullptr);
    EXPECT_EQ(filling->parent, loose);
    EXPECT_EQ(filling->align, TAlign::Client);
}

TEST_F(PageControl, TheOldPageHearsFirstAndTheNewPageLast)
{
    CPageControl* pageControl = MakePageControl();
    CPageControlPage* one = pageControl->AddItem("One", false);
    CPageControlPage* two = pageControl->AddItem("Two", false);
    EXPECT_EQ(pages.Take(), std::vector<std::string>({"select One (One)"})) << "the first page whatever it is asked";
    EXPECT_TRUE(IsShown(*one));
    EXPECT_FALSE(IsShown(*two));

    // The brackets prove the order: One is still active when its deselect is told, and Three is
    // already active when its select is told.
    CPageControlPage* three = pageControl->AddItem("Three", true);
    EXPECT_EQ(pages.Take(), std::vector<std::string>({"deselect One (One)", "select Three (Three)"}));
    EXPECT_FALSE(IsShown(*one));
    EXPECT_TRUE(IsShown(*three));
    EXPECT_EQ(Tabs(*pageControl), std::vector<std::string>({"One", "Two", "Three"}));

    pageControl->SetActivePage(three);
    EXPECT_TRUE(pages.Take().empty());
    // The cast picks the overload that takes a page; a bare `nullptr` would fit the caption
    // overload as well. Clearing the active page gives a deselect with no select after it.
    pageControl->SetActivePage(static_cast<CPageControlPage*>(nullptr));
    EXPECT_EQ(pages.Take(), std::vector<std::string>({"deselect Three (Three)"}));
    EXPECT_EQ(pageControl->GetActivePage(), nullptr);
    EXPECT_FALSE(IsShown(*three));

    // By the tab's caption, which follows the page's from the next frame.
    pageControl->MegaThink();
    // The frame just before has put "Two" on the tab. In the loop "two" then fails on its case,
    // "Second" because the tab has not yet heard of the new caption, and null matches no tab. No
    // page is active here, so a wrong match would show up as a select line.
    two->caption.text = "Second";
    for (const char* caption : {"two", "Second", static_cast<const char*>(nullptr)})
        pageControl->SetActivePage(caption);
    EXPECT_EQ(pages.Take(), std::vector<std::string>());
    pageControl->MegaThink();
    pageControl->SetActivePage("Second");
    EXPECT_EQ(pages.Take(), std::vector<std::string>({"select Second (Second)"}));
    pageControl->AddItem("One", false);
    pageControl->MegaThink();
    pageControl->SetActivePage("One");
    EXPECT_EQ(pageControl->GetActivePage(), one) << "the first of two with the caption";
}

TEST_F(PageControl, ATabIsTwelvePixelsWiderThanItsCaptionFromTheNextFrame)
{
    CPageControl* pageControl = MakePageControl();
    CPageControlPage* named = pageControl->AddItem("Page", false);
    CPageControlPage* unnamed = pageControl->AddItem(nullptr, false);
    CPageControlHeaderItem& tab = *named->GetHeaderItem();
    // The width of a new tab until a frame has measured its caption; the tab without a caption
    // keeps it afterwards.
    EXPECT_EQ(tab.size.x, 80);
    pageControl->MegaThink();
    EXPECT_EQ(tab.caption.text, "Page");
    // A caption 30 pixels wide, for example, would give a tab of 42.
    EXPECT_EQ(tab.size.x, Wrapper().GetTextSize(nullptr, "Page").x + 12);
    EXPECT_EQ(unnamed->GetHeaderItem()->size.x, 80);

    named->caption.text = "A longer caption";
    pageControl->MegaThink();
    EXPECT_EQ(tab.size.x, Wrapper().GetTextSize(nullptr, "A longer caption").x + 12);
    EXPECT_EQ(unnamed->GetHeaderItem()->pos.x, tab.size.x) << "the next tab moves along";

    CHeader& header = *pageControl->im_checked;
    tab.SetAlign(TAlign::None);
    // The result is dropped on purpose. Asking before the tab changes its width lets the last
    // check catch an extent remembered from this moment, by comparing it with one walked afresh.
    static_cast<void>(header.GetChildExtent());
    named->caption.text = "Page";
    pageControl->MegaThink();
    EXPECT_EQ(header.GetChildExtent(), header.WalkChildExtent()) << "a tab set free covers the header as it now is";
}

TEST_F(PageControl, APageGoesWithItsTabAndATabAloneLeavesItsPage)
{
    CPageControl* pageControl = MakePageControl();
    CPageControlPage* one = pageControl->AddItem("One", false);
    CPageControlPage* two = pageControl->AddItem("Two", false);
    pages.Take();

    // Destroying the active page leaves no page active: Two does not take over, unlike when the
    // active page is moved to another parent.
    g_pGUIManager->DestroyControl(one);
    EXPECT_EQ(pageControl->GetActivePage(), nullptr);
    EXPECT_TRUE(pages.Take().empty()) << "the destroyed page is not told of";
    EXPECT_EQ(Tabs(*pageControl), std::vector<std::string>({"Two"}));

    g_pGUIManager->DestroyControl(two->GetHeaderItem());
    EXPECT_EQ(two->GetHeaderItem(), nullptr);
    // A page without a tab can still be activated through its pointer. The flag is read directly
    // because `IsShown` expects a shown page to have a tab.
    pageControl->SetActivePage(two);
    EXPECT_FALSE(two->state_flags.Has(EControlState::Minimized));
    EXPECT_EQ(pages.Take(), std::vector<std::string>({"select Two (Two)"}));

    // Nothing is made without the manager.
    auto manager = std::move(g_pGUIManager);
    // The call asks for activation too, so the check after the manager is back also shows that a
    // failed `AddItem` leaves the active page alone.
    EXPECT_EQ(pageControl->AddItem("Three", true), nullptr);
    g_pGUIManager = std::move(manager);
    EXPECT_EQ(pageControl->GetActivePage(), two);
}

TEST_F(PageControl, APageDestroyedDuringADispatchTakesItsTabAtOnce)
{
    CPageControl* pageControl = MakePageControl();
    CPageControlPage* one = pageControl->AddItem("One", false);
    pageControl->AddItem("Two", false);
    const TControlWatch tab(one->GetHeaderItem());
    // Lives to the end of the test, so the destruction and both checks happen while the dispatch
    // is still open.
    const TDispatchScope dispatch;
    g_pGUIManager->DestroyControl(one);
    // Has to stop the test on failure, since `Tabs` would go on to read the page of a tab that
    // outlived it.
    ASSERT_TRUE(tab.Lost());
    EXPECT_EQ(Tabs(*pageControl), std::vector<std::string>({"Two"}));
}

TEST_F(PageControl, AMovedPageHandsTheActiveStateOnAndTakesItsTabAlong)
{
    CPageControl* from = MakePageControl();
    // Made without `Watch`, so its own events, such as the one for Other, stay out of the log.
    CPageControl* to = Make<CPageControl>();
    CPageControlPage* one = from->AddItem("One", false);
    from->AddItem("Two", false);
    CPageControlPage* three = from->AddItem("Three", true);
    to->AddItem("Other", false);
    from->MegaThink();
    to->MegaThink();
    pages.Take();

    // Three is the last tab, so the active state goes left to Two. In its new home Other is
    // already active, and Three arrives minimized.
    three->SetParent(to);
    EXPECT_EQ(pages.Take(), std::vector<std::string>({"deselect Three (Three)", "select Two (Two)"}));
    EXPECT_EQ(three->GetPageControl(), to);
    EXPECT_FALSE(IsShown(*three));
    EXPECT_EQ(Tabs(*from), std::vector<std::string>({"One", "Two"}));
    EXPECT_EQ(Tabs(*to), std::vector<std::string>({"Other", "Three"}));
    // No frame has run since the move, so the tab in the new strip must already carry the caption
    // that the earlier frame gave it.
    to->SetActivePage("Three");
    EXPECT_EQ(to->GetActivePage(), three);

    auto* plain = Make<CBaseControl>();
    one->SetParent(plain);
    EXPECT_EQ(one->GetPageControl(), nullptr);
    EXPECT_EQ(one->GetHeaderItem(), nullptr) << "outside a page control a page has no tab";
    EXPECT_EQ(Tabs(*from), std::vector<std::string>({"Two"}));
    EXPECT_TRUE(pages.Take().empty()) << "it was not active";
}

TEST_F(PageControl, TheActiveStateGoesToTheNeighbourOfTheTabThatLeaves)
{
    struct TRow
    {
        const char* active;
        const char* then;
    };
    // A moving page hands it on to the right, or to the left from the last tab.
    for (const TRow& row : {TRow{"A", "B"}, TRow{"B", "C"}, TRow{"D", "C"}})
    {
        SCOPED_TRACE(row.active);
        CPageControl* pageControl = MakePageControl();
        for (const char* caption : {"A", "B", "C", "D"})
            pageControl->AddItem(caption, false);
        // Needed before the activation by caption, which compares with the captions on the tabs.
        pageControl->MegaThink();
        pageControl->SetActivePage(row.active);
        CPageControlPage* leaving = pageControl->GetActivePage();
        leaving->SetParent(Make<CPageControl>());
        ASSERT_NE(pageControl->GetActivePage(), nullptr);
        EXPECT_EQ(pageControl->GetActivePage()->caption.text, row.then);
    }

    // The walk from the last tab settles on the left, or on the right from the first tab; without a tab of the page,
    // on the walk's first.
    CPageControl* pageControl = MakePageControl();
    CPageControlPage* a = pageControl->AddItem("A", false);
    CPageControlPage* b = pageControl->AddItem("B", false);
    CPageControlPage* c = pageControl->AddItem("C", false);
    for (const auto& [page, forward, then] :
         {std::tuple(b, true, a), {a, true, b}, {b, false, c}, {static_cast<CPageControlPage*>(nullptr), true, c}})
    {
        // The expected results fit a walk C, B, A for `true`: after B comes A; after A comes
        // nothing, so B, the one before it, is taken; with no page to look for, C is. For `false`
        // the walk is A, B, C, and C follows B.
        pageControl->AutoSetNewPage(page, forward);
        EXPECT_EQ(pageControl->GetActivePage(), then);
    }
    g_pGUIManager->DestroyControl(b);
    g_pGUIManager->DestroyControl(c);
    // Only A is left, and the page to be replaced is not chosen as its own successor.
    pageControl->AutoSetNewPage(a, true);
    EXPECT_EQ(pageControl->GetActivePage(), nullptr) << "no other page";
}

TEST_F(PageControl, AHandlerMayDestroyThePageControlOrEitherPage)
{
    for (int doomed = 0; doomed < 3; ++doomed)
    {
        SCOPED_TRACE(doomed);
        CPageControl* pageControl = MakePageControl();
        CPageControlPage* one = pageControl->AddItem("One", false);
        CPageControlPage* two = pageControl->AddItem("Two", false);
        // In turn the control itself, the page being left and the page being entered.
        CBaseControl* victims[] = {pageControl, one, two};
        const TControlWatch watch(victims[doomed]);
        // Set after both pages are added, so it first runs on the deselect of One, in the middle
        // of `SetActivePage`. The watch keeps a later line from destroying the victim twice.
        pages.then = [&](const std::string&) {
            if (!watch.Lost())
                g_pGUIManager->DestroyControl(watch.Get());
        };
        pageControl->SetActivePage(two);
        // The handler holds references to locals of this pass, so it must be gone before the pass
        // ends.
        pages.then = nullptr;
        EXPECT_TRUE(watch.Lost());
        pages.Take();
    }
}

/// Pages switched by the pointer on their tabs.
class PageControlOnDeskTop : public DeskTopFormTest
{
protected:
    // Runs frames until more than the double click time has gone by, so that a click held back in
    // case a second one follows is delivered too. With a limit of 100 ms and frames of 10 ms it
    // would run 11 frames.
    void ReleaseAt(TPoint2D point, uint32_t buttons)
    {
        DeskTop().HI_MouseUp(point, buttons);
        for (uint32_t waited = 0; waited <= g_dwMouseDblClickTime; waited += FrameMs)
            Frame();
    }
};

TEST_F(PageControlOnDeskTop, ALeftPressOnATabActivatesItsPageAtOnceAndAnyClickAfterwards)
{
    auto* pageControl = Make<CPageControl>();
    pageControl->pos = {50, 50};
    pageControl->size = {300, 200};
    CPageControlPage* one = pageControl->AddItem("One", false);
    CPageControlPage* two = pageControl->AddItem("Two", false);
    CPageControlPage* three = pageControl->AddItem("Three", false);
    Frame();
    Frame();
    // Out of 300 by 200, that is 4 pixels less in width and 26 less in height.
    EXPECT_EQ(one->size, TPoint2D(296, 174)) << "the active page fills what the tabs leave";

    const TPoint2D second = CentreOf(*two->GetHeaderItem());
    PointTo(second);
    // The button is still down at the check below, so the switch cannot have come from a click.
    DeskTop().HI_MouseDown(second, 1);
    Frame();
    EXPECT_EQ(pageControl->GetActivePage(), two) << "on the press";
    ReleaseAt(second, 1);
    EXPECT_TRUE(IsShown(*two));
    EXPECT_FALSE(IsShown(*one));

    const TPoint2D third = CentreOf(*three->GetHeaderItem());
    PointTo(third);
    // Button 2 takes the other path: the press leaves Two active, and the page changes during the
    // frames that `ReleaseAt` runs.
    DeskTop().HI_MouseDown(third, 2);
    Frame();
    EXPECT_EQ(pageControl->GetActivePage(), two) << "not on a right press";
    ReleaseAt(third, 2);
    EXPECT_EQ(pageControl->GetActivePage(), three) << "but on its click";
    EXPECT_EQ(three->size, TPoint2D(296, 174));
}

} // namespace
