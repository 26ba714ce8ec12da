/*
 * Checks how the desk top places, lists and closes pop-ups, and when it shows and hides a hint.
 * Pop-ups made by the fixture start hidden and report their opening and closing to a shared log,
 * which can also destroy them from inside the handler. Open reads the desk top's own list, first
 * opened first, so a test can compare what was told with what is still listed. Hints wait on the
 * clock, which the tests move with Frame.
 */
#include "Tulle/Controls/HintWindow.h"
#include "Tulle/Controls/PopUpMenu.h"
#include "tests/Tulle/DeskTop/DeskTopTest.h"

namespace
{

/// Writes down its pop-ups' open and close events.
class CPopUpLog : public CObjWithProps
{
public:
    void OnOpen(CBaseControl* popUp) { Write("open ", popUp); }
    void OnClose(CBaseControl* popUp) { Write("close ", popUp); }

    // Hands the lines over and leaves the log empty, so each check sees what came since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    bool destroys = false; ///< Each pop-up that it is told of.

private:
    void Write(const char* what, CBaseControl* popUp)
    {
        // The name is read before the pop-up is destroyed. Afterwards `popUp` must not be touched.
        lines.push_back(what + std::string(popUp->GetObjectIDs().c_str()));
        if (destroys)
            g_pGUIManager->DestroyControl(popUp);
    }
};

class DeskTopPopUps : public DeskTopTest
{
protected:
    /// A closed pop-up of 100 by 100, under `parent` or the desk top.
    CPopUpWindow* PopUpWindow(const char* name, CBaseControl* parent = nullptr)
    {
        auto* popUp = Make<CPopUpWindow>(parent);
        popUp->SetObjectIDs(name);
        popUp->size = {100, 100};
        popUp->state_flags.Set(EControlState::Hidden);
        popUp->Bind<EV_OPEN_POP_UP, &CPopUpLog::OnOpen>(&log);
        popUp->Bind<EV_CLOSE_POP_UP, &CPopUpLog::OnClose>(&log);
        return popUp;
    }

    std::vector<CPopUpWindow*> Open() const
    {
        return {deskTop->m_PopUps.popups.begin(), deskTop->m_PopUps.popups.end()};
    }

    static bool IsShown(const CBaseControl* control) { return !control->state_flags.Has(EControlState::Hidden); }

    CHintWindow& Hint() const { return *deskTop->m_PopUps.hint_window.Get(); }

    CPopUpLog log;
};

} // namespace

TEST_F(DeskTopPopUps, APopUpOpensInFrontKeptInsideTowardsTheRightAndTheBottom)
{
    CPopUpWindow* popUp = PopUpWindow("menu");
    CPopUpWindow* other = PopUpWindow("other");
    // At 630 the right edge would be at 730, so x is pulled back to 640 - 100 = 540. The 20 fits
    // and stays.
    deskTop->PopUp(popUp, {630, 20}, other);
    EXPECT_EQ(popUp->pos, TPoint2D(540, 20));
    EXPECT_TRUE(IsShown(popUp));
    EXPECT_EQ(Childs(*deskTop).back(), popUp);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"open menu"});
    EXPECT_EQ(Open(), std::vector{popUp});

    // Opened again while still open: it moves and tells of its opening once more, but gets no
    // second entry. Here 470 becomes 480 - 100 = 380.
    deskTop->PopUp(popUp, {-30, 470}, nullptr);
    EXPECT_EQ(popUp->pos, TPoint2D(-30, 380)) << "nothing keeps it off the left";
    EXPECT_EQ(Open(), std::vector{popUp}) << "listed once";
    EXPECT_EQ(deskTop->GetTopPopUp(), popUp);

    deskTop->ClosePopUp(popUp);
    EXPECT_FALSE(IsShown(popUp));
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(deskTop->HasActivePopUps());
    EXPECT_EQ(deskTop->GetTopPopUp(), nullptr);
    deskTop->ClosePopUp(popUp);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"open menu", "close menu", "close menu"}))
        << "closing a closed pop-up tells again";
    // Null is accepted by both calls and does nothing that the test would have to undo.
    deskTop->PopUp(nullptr, {}, nullptr);
    deskTop->ClosePopUp(nullptr);
}

TEST_F(DeskTopPopUps, APressElsewhereClosesTheChainFromTheFirstOpened)
{
    CPopUpWindow* menu = PopUpWindow("menu");
    CPopUpWindow* sub = PopUpWindow("sub", menu);
    deskTop->PopUp(menu, {100, 100}, nullptr);
    // Chained to the menu both as its child and by the last argument, so a press on either counts
    // as inside the chain.
    deskTop->PopUp(sub, {200, 100}, menu);
    log.Take();

    Press({150, 150});
    Press({250, 150});
    EXPECT_EQ(Open(), (std::vector{menu, sub})) << "a press on either closes nothing here";
    EXPECT_TRUE(log.Take().empty());

    // The first opened closes alone: a pop-up menu takes its sub-menus with it.
    Press({500, 400});
    EXPECT_EQ(Open(), std::vector{sub});
    EXPECT_EQ(log.Take(), std::vector<std::string>{"close menu"});
    // The sub-menu stayed listed after the first press, so it takes a second one outside to close
    // it.
    Press({500, 400});
    EXPECT_TRUE(Open().empty());
}

TEST_F(DeskTopPopUps, APressOnAnUnrelatedPopUpClosesItAndThoseBelowIt)
{
    CPopUpWindow* first = PopUpWindow("first");
    CPopUpWindow* second = PopUpWindow("second");
    CPopUpWindow* third = PopUpWindow("third");
    deskTop->PopUp(first, {0, 100}, nullptr);
    deskTop->PopUp(second, {200, 100}, nullptr);
    deskTop->PopUp(third, {400, 100}, nullptr);
    log.Take();

    Press({450, 150});
    EXPECT_EQ(Open(), (std::vector{first, second, third})) << "on the one opened last";
    // Hits the middle one. It closes first and then the one opened before it; the third, opened
    // later, is left alone.
    Press({250, 150});
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"close second", "close first"}));
    EXPECT_EQ(Open(), std::vector{third});
}

TEST_F(DeskTopPopUps, APressThatOnePopUpRefusesClosesNothing)
{
    auto* menu = Make<CPopUpMenu>();
    auto* other = PopUpWindow("other");
    deskTop->PopUp(other, {300, 300}, nullptr);
    deskTop->PopUp(menu, {100, 100}, nullptr);
    // A menu selected in design mode refuses to close. The press is outside both pop-ups, and the
    // other one, though opened first and willing, stays open as well.
    menu->state_flags.Set(EControlState::SelectedInDesignMode);
    g_dwDeskTopStateFlags = EDeskTopState::DesignMode;
    Press({600, 50});
    g_dwDeskTopStateFlags = {};
    EXPECT_EQ(Open(), (std::vector<CPopUpWindow*>{other, menu}));
}

TEST_F(DeskTopPopUps, AHandlerMayDestroyThePopUpItIsToldOf)
{
    log.destroys = true;
    for (const bool opening : {true, false})
    {
        CPopUpWindow* popUp = PopUpWindow(opening ? "opening" : "closing");
        const TControlWatch watch(popUp);
        // The first round destroys the pop-up in its open handler. The second lets it open and
        // destroys it in its close handler, which is why the flag is set again before the close.
        log.destroys = opening;
        deskTop->PopUp(popUp, {10, 10}, nullptr);
        log.destroys = true;
        if (!watch.Lost())
            deskTop->ClosePopUp(popUp);
        EXPECT_TRUE(watch.Lost());
        EXPECT_TRUE(Open().empty()) << "no entry stays behind";
    }

    log.destroys = false;
    CPopUpWindow* listed = PopUpWindow("listed");
    deskTop->PopUp(listed, {10, 10}, nullptr);
    // Destroyed from outside, without being closed first: its entry must go with it.
    g_pGUIManager->DestroyControl(listed);
    EXPECT_TRUE(Open().empty());
}

TEST_F(DeskTopPopUps, AHintShowsAfterTheRestOfASecond)
{
    CProbe* control = Probe("hinted", nullptr, {100, 100, 200, 200});
    control->abilities.Set(EControlAbility::AllowHint);
    control->hint = "Tip";
    Move({150, 150});
    // One millisecond short of the wait. The next frame brings it to 999 + 1 = 1000, and the hint
    // shows.
    Frame(999);
    EXPECT_FALSE(IsShown(&Hint()));
    Frame(1);
    EXPECT_TRUE(IsShown(&Hint()));
    EXPECT_EQ(Hint().pos, TPoint2D(175, 150)) << "25 right of the pointer";
    EXPECT_STREQ(Hint().text.text.c_str(), "Tip");

    // A single pixel is enough to hide the hint, and the full 1000 ms are counted anew from here.
    Move({151, 150});
    EXPECT_FALSE(IsShown(&Hint())) << "a move hides it and starts the wait again";
    Frame(999);
    EXPECT_FALSE(IsShown(&Hint()));
    Frame(1);
    Press({151, 150});
    EXPECT_FALSE(IsShown(&Hint()));

    control->hint = "";
    // Twice the usual wait, so the hint stays away for its empty text and not for lack of time.
    Frame(2000);
    EXPECT_FALSE(IsShown(&Hint())) << "an empty hint shows nothing";
}

TEST_F(DeskTopPopUps, AHintNearTheEdgeEndsTwoBordersInsideTheDeskTop)
{
    CProbe* control = Probe("hinted", nullptr, {0, 0, 640, 480});
    control->abilities.Set(EControlAbility::AllowHint);
    control->hint = "Tip";
    Hint().size = {120, 22};
    TPoint2D point{600, 470};
    // Called directly, with no wait. The point is corrected in place: the caller's variable
    // afterwards holds where the hint was put, x being 640 - 120 = 520 less two borders, y 480 -
    // 22 = 458 less the same.
    deskTop->ShowHint(control, point);
    const int inside = 2 * deskTop->border_size;
    EXPECT_EQ(point, TPoint2D(640 - 120 - inside, 480 - 22 - inside));
    EXPECT_EQ(Hint().pos, point);
    deskTop->AbortHint();
    EXPECT_FALSE(IsShown(&Hint()));
}
