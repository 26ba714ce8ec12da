#include "Tulle/GUIEditor/EventsInfo.h"

#include "tests/Tulle/GUIEditor/GUIEditorTest.h"

namespace
{

class EventBindings : public GUIEditorTest
{
protected:
    void SetUp() override
    {
        GUIEditorTest::SetUp();
        events.Clear();
    }
};

TEST_F(EventBindings, ALookUpCreatesOnlyWhenAskedAndOnceForAnObjectAndEvent)
{
    EXPECT_EQ(events.FindInfo(button, "OnMouseClick", false), nullptr);
    EXPECT_TRUE(events.IsEmpty());

    TEventInfoStruct1* made = events.FindInfo(button, "OnMouseClick", true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_sEventName, "OnMouseClick");
    EXPECT_TRUE(made->m_sHandlerName.IsEmpty());
    EXPECT_EQ(events.FindInfo(button, "OnMouseClick", true), made);
    ASSERT_EQ(events.Count(), 1);
    EXPECT_EQ(events.FindByObject(button)->m_Handlers.Count(), 1);

    // Names are matched byte for byte.
    EXPECT_EQ(events.FindInfo(button, "onMouseClick", false), nullptr);
    EXPECT_EQ(events.FindByObject(button)->m_Handlers.FindByEventName("OnMouseClick"), made);
}

TEST_F(EventBindings, ObjectsOfTheSameNameKeepRecordsOfTheirOwnInTheOrderMade)
{
    panel->SetObjectIDs("btOk");
    events.FindInfo(button, "OnMouseClick", true)->m_sHandlerName = "First";
    events.FindInfo(panel, "OnMouseClick", true)->m_sHandlerName = "Second";
    ASSERT_EQ(events.Count(), 2);
    EXPECT_EQ(events.GetItem(0)->GetObject(), button);
    EXPECT_EQ(events.GetItem(1)->GetObject(), panel);
    EXPECT_EQ(events.FindInfo(panel, "OnMouseClick", false)->m_sHandlerName, "Second");
}

TEST_F(EventBindings, RemovingTheLastBindingOfAnObjectRemovesItsRecord)
{
    events.FindInfo(button, "OnMouseClick", true);
    events.FindInfo(button, "OnMouseDown", true);
    EXPECT_EQ(events.RemoveBinding(button, "OnMouseClick"), 0);
    EXPECT_NE(events.FindByObject(button), nullptr);
    EXPECT_EQ(events.RemoveBinding(button, "OnMouseClick"), -1);
    EXPECT_EQ(events.RemoveBinding(button, "OnMouseDown"), 0);
    EXPECT_EQ(events.FindByObject(button), nullptr);
    EXPECT_TRUE(events.IsEmpty());
}

TEST_F(EventBindings, ADestroyedObjectsRecordIsFoundNoMoreAndIsTakenAwayAsStale)
{
    events.FindInfo(panel, "OnMouseClick", true);
    events.FindInfo(button, "OnMouseClick", true);
    const void* address = button;
    g_pGUIManager->DestroyControl(button);

    ASSERT_EQ(events.Count(), 2);
    const TEventInfoStruct2& record = *events.GetItem(1);
    EXPECT_TRUE(record.IsStale());
    EXPECT_EQ(record.GetObject(), nullptr);
    EXPECT_EQ(record.GetAddress(), address);
    EXPECT_FALSE(events.GetItem(0)->IsStale());
    EXPECT_EQ(events.FindByObject(static_cast<const CObjWithProps*>(address)), nullptr);

    events.RemoveStale();
    ASSERT_EQ(events.Count(), 1);
    EXPECT_EQ(events.GetItem(0)->GetObject(), panel);
}

TEST_F(EventBindings, AnObjectsRecordsGoByItsAddressWithAllTheirBindings)
{
    events.FindInfo(button, "OnMouseClick", true);
    events.AppendNew()->SetObject(button); // As a script with two blocks for one control gives.
    events.FindInfo(panel, "OnMouseClick", true);
    EXPECT_EQ(events.RemoveObject(button), 0);
    ASSERT_EQ(events.Count(), 1);
    EXPECT_EQ(events.GetItem(0)->GetObject(), panel);
    EXPECT_EQ(events.RemoveObject(button), -1);
}

TEST_F(EventBindings, CopiesHoldBindingsOfTheirOwn)
{
    events.FindInfo(button, "OnMouseClick", true)->m_sHandlerName = "OnOkClick";
    CEventsInfo copy;
    copy = events;
    events.FindInfo(button, "OnMouseClick", false)->m_sHandlerName = "Changed";
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.FindInfo(button, "OnMouseClick", false)->m_sHandlerName, "OnOkClick");
}

TEST(HandlerNames, OnlyThoseWithoutAQuoteOrALineBreakCanBeStored)
{
    for (const auto& [name, storable] : std::initializer_list<std::pair<const char*, bool>>{{"btOkOnMouseClick", true},
                                                                                            {"", true},
                                                                                            {"with space", true},
                                                                                            {"say\"hi", false},
                                                                                            {"two\nlines", false},
                                                                                            {"two\rlines", false}})
        EXPECT_EQ(IsStorableHandlerName(name), storable) << name;
}

} // namespace
