/*
 * Checks the starting values of events, the registration of their classes and the table that maps
 * event codes to names. The class tests change the shared type list and class pointers, so they
 * note the old pointer or count first and compare afterwards. The table test uses a local table
 * and needs no fixture.
 */
#include "Tulle/EventSystem/Events.h"
#include "Tulle/EventSystem/RegistredEvents.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/support/ToolkitTest.h"

using Events = ToolkitTest;

TEST_F(Events, AFreshEventIsUnaddressedAndStopsAtItsFirstHandler)
{
    const CMouseEvent mouse;
    EXPECT_EQ(mouse.event_code, EV_NONE);
    EXPECT_EQ(mouse.sender, nullptr);
    EXPECT_EQ(mouse.target, nullptr);
    EXPECT_EQ(mouse.timer, 0u);
    // A new event carries InterruptIfHandled without being told to, so a sender that wants the
    // walk to go on has to replace the flags.
    EXPECT_EQ(mouse.send_event_flags, TProcessEventFlags(EProcessEvent::InterruptIfHandled));
    EXPECT_EQ(std::tuple(mouse.coords, mouse.wheel, mouse.butons), std::tuple(TPoint2D(), TPoint2D(), 0u));
    EXPECT_EQ(mouse.cn_mouse_clicked_at, nullptr);
}

TEST_F(Events, AClassRegisteredAgainTakesThePlaceOfTheFirst)
{
    const CClassInfo* first = g_pClassInfo<CBaseEvent>;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(g_pClassInfo<CKeyboardEvent>->GetClassPath(), "CBaseEvent@CKeyboardEvent");

    // The name clash is reported, yet the registration goes through: the class pointer moves to a
    // new record, which has its properties as well.
    CBaseEvent::Register();
    ExpectProblem("can not register class 'CBaseEvent' this name is already in use");
    EXPECT_NE(g_pClassInfo<CBaseEvent>, first);
    EXPECT_NE(g_pClassInfo<CBaseEvent>->FindPropRecByPropName("send_event_flags"), nullptr);
}

TEST_F(Events, AClassWithoutItsParentIsNotRegistered)
{
    const CClassInfo* mouse = g_pClassInfo<CMouseEvent>;
    const int types = g_pTypesList->Count();
    // Taking the parent's type away makes the next registration fail. The count ends exactly one
    // lower, so CMouseEvent added no type, and its class pointer still holds the earlier record.
    g_pTypesList->UnRegisterType("CBaseEvent");
    CMouseEvent::Register();
    ExpectProblem("can not register class 'CMouseEvent' because parent class 'CBaseEvent' undefined");
    EXPECT_EQ(g_pClassInfo<CMouseEvent>, mouse);
    EXPECT_EQ(g_pTypesList->Count(), types - 1);
}

TEST(RegistredEvents, TheLatestRecordOfACodeIsFound)
{
    CRegistredEvents events;
    EXPECT_EQ(events.FindEvent(EV_THIS_CREATED), nullptr);
    events.RegisterEvent(EV_THIS_CREATED, "first", nullptr);
    events.RegisterEvent(EV_MENU_ITEM_CLICK, "menu", nullptr);
    // One code is recorded twice with another code between, so the lookup must pass over the older
    // "first" and may not simply return the last record added.
    events.RegisterEvent(EV_THIS_CREATED, "second", nullptr);
    ASSERT_NE(events.FindEvent(EV_THIS_CREATED), nullptr);
    EXPECT_STREQ(events.FindEvent(EV_THIS_CREATED)->m_pszName, "second");
    EXPECT_EQ(events.FindEvent(EV_THIS_CONTROL_KEY_UP), nullptr);
}
