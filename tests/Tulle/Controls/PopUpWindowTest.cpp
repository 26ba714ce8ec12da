/*
 * Checks how a pop-up window opens, closes and is registered, with each notice it gives caught as
 * a line of text in the fixture's log. A test makes its pop-ups under the desk top, calls `PopUp`,
 * `ClosePopUp` or `CloseAll`, then compares the hidden flag, the desk top's list of open pop-ups
 * and the logged lines. Taking the lines also empties the log, so each comparison covers just the
 * calls made since the last one. One test builds a pop-up with no desk top above it, to show that
 * neither call then has an effect.
 */
#include "Tulle/Controls/PopUpWindow.h"
#include "Tulle/Controls/PopUpsList.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "tests/Tulle/Controls/PopUpTest.h"

namespace
{

class PopUps : public PopUpTest
{
protected:
    CPopUpWindow* MakeWatched(const char* name, CBaseControl* parent = nullptr)
    {
        auto* popUp = Make<CPopUpWindow>(name, parent);
        // A failed creation has already been reported by `Make`, so null is passed on for the
        // caller to meet.
        if (popUp)
            log.Watch(*popUp);
        return popUp;
    }
};

TEST_F(PopUps, APopUpStartsVisibleOpaqueAndApartWithTheEventsOfOpeningAndClosing)
{
    const CPopUpWindow* popUp = Make<CPopUpWindow>("probe");
    EXPECT_EQ(popUp->draw_flags.ToBits(), 0x818Du) << "no header; screen placed and drawn apart";
    EXPECT_EQ(popUp->abilities.ToBits(), 0x4201C00u);
    EXPECT_EQ(popUp->size, TPoint2D(200, 200));
    EXPECT_EQ(popUp->window_color, 0xFF404040u);
    EXPECT_TRUE(IsOpen(*popUp));
    EXPECT_EQ(popUp->PopUpGetItemsCount(), 0) << "the scroll parts are no items";
    // The pointer is const for the checks, but a parent has to be writable to take a child, hence
    // the cast.
    Make<CBaseControl>("item", const_cast<CPopUpWindow*>(popUp));
    EXPECT_EQ(popUp->PopUpGetItemsCount(), 1);

    const CClassInfo& info = *g_pClassInfo<CPopUpWindow>;
    EXPECT_EQ(info.GetParent()->GetName(), "CScrolledControl");
    EXPECT_EQ(info.m_dwClassFlags, 0x2u);
    EXPECT_EQ(info.m_pCategory, nullptr);
    EXPECT_TRUE(info.GetOwnProperties().empty());
    // Stops the test here on a wrong count, because the table below reads records 0 and 1
    // directly.
    ASSERT_EQ(info.m_HandlersInfo.size(), 2u);
    for (const auto& [record, code, event, handler] :
         {std::tuple(info.m_HandlersInfo[0], EV_OPEN_POP_UP, "EV_OPEN_POP_UP", "OnOpenPopUp"),
          std::tuple(info.m_HandlersInfo[1], EV_CLOSE_POP_UP, "EV_CLOSE_POP_UP", "OnClosePopUp")})
    {
        EXPECT_EQ(record.m_nCode, code);
        EXPECT_STREQ(record.m_pEventName, event);
        EXPECT_STREQ(record.m_pHandlerName, handler);
        EXPECT_STREQ(record.m_pPrototype, "void %s( CBaseControl * pControl )");
        EXPECT_STREQ(record.m_pPfnType, "PFN_CONTROL_NOTIFICATION");
    }
}

TEST_F(PopUps, APressClosesAPopUpOnlyFromOutsideIt)
{
    CPopUpWindow* popUp = Make<CPopUpWindow>("probe");
    CBaseControl* inside = Make<CBaseControl>("inside", popUp);
    CBaseControl* deeper = Make<CBaseControl>("deeper", inside);
    CBaseControl* elsewhere = Make<CBaseControl>("elsewhere");
    // `deeper` is two levels down, so the answer has to come from the whole chain of parents and
    // not just the direct one. A null control closes nothing, while the desk top, though it is the
    // pop-up's own parent, counts as outside.
    for (const auto& [control, closes] : {std::pair<CBaseControl*, bool>(nullptr, false),
                                          {popUp, false},
                                          {inside, false},
                                          {deeper, false},
                                          {elsewhere, true},
                                          {&DeskTop(), true}})
        EXPECT_EQ(popUp->CanClosePopUp(control), closes) << CMenuLog::NameOf(control);
}

TEST_F(PopUps, OpeningPlacesThePopUpInsideTheDeskTopTowardsTheRightAndTheBottomAndTellsItsHandler)
{
    CPopUpWindow* popUp = MakeWatched("probe");
    struct TCase
    {
        TPoint2D at;
        TPoint2D placed;
    };
    // The pop-up is 200 by 200 on a desk top of 640 by 480, so the furthest corner that fits is
    // (440, 280). Opening at x 590 would reach 790 and is pulled back to 440; y 400 would reach
    // 600 and becomes 280. Only the right and bottom edges are kept: x -30 stays as given.
    for (const TCase& row : {TCase{{100, 50}, {100, 50}}, TCase{{640 - 50, 0}, {440, 0}}, TCase{{-30, 400}, {-30, 280}},
                             TCase{{700, 700}, {440, 280}}})
    {
        SCOPED_TRACE(Va("at (%d, %d)", row.at.x, row.at.y));
        // The same pop-up goes through every row, so the later rows also show that a closed one
        // can be opened again.
        popUp->PopUp(row.at, nullptr);
        EXPECT_EQ(popUp->pos, row.placed);
        EXPECT_TRUE(IsOpen(*popUp));
        EXPECT_EQ(OpenPopUps(), std::vector<CPopUpWindow*>{popUp});
        popUp->ClosePopUp();
        EXPECT_FALSE(IsOpen(*popUp));
        EXPECT_TRUE(OpenPopUps().empty());
        EXPECT_EQ(log.Take(), (std::vector<std::string>{"open probe", "close probe"}));
    }

    popUp->ClosePopUp();
    EXPECT_FALSE(IsOpen(*popUp));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"close probe"}) << "a closed pop-up tells of closing again";
}

TEST_F(PopUps, WithoutADeskTopNothingOpensOrClosesAndNothingIsTold)
{
    // Created through the manager and held by `owned`, since `Make` would put it under the desk
    // top.
    TControlPtr owned = g_pGUIManager->CreateControl(CPopUpWindow::ClassName);
    auto* popUp = Cast<CPopUpWindow>(owned.get());
    ASSERT_NE(popUp, nullptr);
    log.Watch(*popUp);
    // Before each call the flag is set to the opposite of what that call would leave, so an
    // unchanged flag proves that nothing was done.
    popUp->state_flags.Set(EControlState::Hidden);
    popUp->PopUp({10, 10}, nullptr);
    EXPECT_FALSE(IsOpen(*popUp));
    EXPECT_EQ(popUp->pos, TPoint2D());
    popUp->state_flags.Clear(EControlState::Hidden);
    popUp->ClosePopUp();
    EXPECT_TRUE(IsOpen(*popUp));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(OpenPopUps().empty());
}

TEST_F(PopUps, CloseAllClosesTheLastOpenedFirstAndLeavesNoneOpen)
{
    CPopUpWindow* first = MakeWatched("first");
    CPopUpWindow* second = MakeWatched("second");
    CPopUpWindow* third = MakeWatched("third");
    for (CPopUpWindow* popUp : {first, second, third})
        popUp->PopUp({}, nullptr);
    // Drops the three "open" lines, so that the comparison below sees closings alone.
    log.Take();

    DeskTop().m_PopUps.popups.CloseAll();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"close third", "close second", "close first"}));
    EXPECT_TRUE(OpenPopUps().empty());
    for (const CPopUpWindow* popUp : {first, second, third})
        EXPECT_FALSE(IsOpen(*popUp));
}

TEST_F(PopUps, CloseAllPassesOverAPopUpThatAHandlerDestroyed)
{
    CPopUpWindow* first = MakeWatched("first");
    CPopUpWindow* second = MakeWatched("second");
    CPopUpWindow* third = MakeWatched("third");
    for (CPopUpWindow* popUp : {first, second, third})
        popUp->PopUp({}, nullptr);
    log.Take();
    // `third` is closed first, so its handler runs while `second` is still open and waiting for
    // its turn in the same `CloseAll`.
    log.then = [&](const std::string& line) {
        if (line == "close third")
            g_pGUIManager->DestroyControl(second);
    };

    DeskTop().m_PopUps.popups.CloseAll();
    // There is no "close second" line, and `first` is still reached after the gap. `second` is a
    // dangling pointer from here on, so only the list is checked and not each pop-up's flag.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"close third", "close first"}));
    EXPECT_TRUE(OpenPopUps().empty());
}

} // namespace
