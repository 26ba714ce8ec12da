/*
 * Exercises the list that binds handler names to the events of objects: looking up with and
 * without creating, removing by binding and by object, stale records, copying, and which handler
 * names can be stored. A record stands for one object and holds its bindings, so the tests check
 * both levels, the count of records and the handlers inside them. The last fixture test drives two
 * lists through a long mixed sequence of changes and compares their look-ups with a plain walk,
 * which guards whatever means the list uses to find a record.
 */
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

// With false a miss gives null and leaves the list empty; with true it adds the record and a
// binding whose handler name is empty. The second creating call must give the same pointer, so one
// record with one handler remains.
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
    // With the panel's ID set to "btOk", a list that matched by name could mix up the two
    // controls. Look-up goes by the object itself, so two records result, in the order of the
    // calls that made them.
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
    // Here 0 reports a removal and -1 that no such binding was there. The record outlives the
    // first removal because OnMouseDown is still bound, and goes with the second.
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
    // Taken before the control is destroyed, since afterwards the address serves for comparison
    // and look-up, not for reaching the object.
    const void* address = button;
    g_pGUIManager->DestroyControl(button);

    // Destroying the control does not shorten the list. Its record stays at index 1 with the old
    // address but a null object, and a look-up by that address must not find it.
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
    // AddRecord appends without looking for an existing record, so the button now has two and the
    // list holds three with the panel's. RemoveObject has to take both, leaving one.
    events.AddRecord(button); // As a script with two blocks for one control gives.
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
    // The original is changed after the copy was made: if the two lists shared their bindings, the
    // copy would read "Changed" too.
    events.FindInfo(button, "OnMouseClick", false)->m_sHandlerName = "Changed";
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.FindInfo(button, "OnMouseClick", false)->m_sHandlerName, "OnOkClick");
}

/// The first record of the object, found by walking the list from the front.
const TEventInfoStruct2* FirstRecordOf(const CEventsInfo& events, const CObjWithProps* object)
{
    for (const TEventInfoStruct2* record : events)
    {
        // A stale record gives a null object, so the walk passes over it, as the look-up must.
        if (record->GetObject() == object)
            return record;
    }
    return nullptr;
}

TEST_F(EventBindings, RecordsAreFoundAsAWalkFromTheFrontFindsThemThroughEveryChangeOfTheList)
{
    // A pool of bound controls, some destroyed and made again along the way; every change that the list allows is
    // made in a fixed pseudo-random order, and after each the look-up of every control ever made is checked.
    std::vector<CBaseControl*> pool;
    // Keeps the addresses of destroyed controls as well, so the look-ups also cover objects whose
    // records have gone stale. They are compared, not dereferenced here.
    std::vector<const CObjWithProps*> ever;
    for (int made = 0; made < 6; ++made)
        ever.push_back(pool.emplace_back(Make<CButton>(panel)));
    const char* const eventNames[] = {"OnMouseClick", "OnMouseDown"};
    CEventsInfo other;
    uint32_t seed = 20240;
    // The seed wraps at 32 bits and the result comes from its upper 16, as the low bits of such a
    // generator repeat quickly. The first call turns 20240 into 1318631945, which divided by 65536
    // is 20120, and 20120 % 6 picks pool[2]. The fixed seed makes a failing step repeatable.
    const auto next = [&](uint32_t range) {
        seed = seed * 1103515245 + 12345;
        return seed / 65536 % range;
    };

    for (int step = 0; step < 600; ++step)
    {
        CBaseControl* control = pool[next(static_cast<uint32_t>(pool.size()))];
        const char* event = eventNames[next(2)];
        // The bounds below are running totals out of 100: 0 to 39 binds, 40 to 47 adds a record
        // even if the control has one, and so on, up to 92 to 99, a look-up that must not create.
        const uint32_t change = next(100);
        if (change < 40)
            events.FindInfo(control, event, true)->m_sHandlerName = Va("On%d", step);
        else if (change < 48)
            events.AddRecord(control)->m_Handlers.AppendNew()->m_sEventName = event;
        else if (change < 60)
            events.RemoveBinding(control, event);
        else if (change < 66)
            events.RemoveObject(control);
        else if (change < 72)
            other.FindInfo(control, event, true);
        else if (change < 75)
            events.TakeItemsFrom(other);
        else if (change < 80)
        {
            // Gone without a word to the list, which keeps its records as stale.
            CBaseControl* made = Make<CButton>(panel);
            // The replacement is made while the old control still lives, so the two cannot share
            // an address, and the pool holds live controls again before the next step picks one.
            std::ranges::replace(pool, control, made);
            g_pGUIManager->DestroyControl(control);
            ever.push_back(made);
        }
        else if (change < 84)
            events.RemoveStale();
        else if (change < 87)
            events = CEventsInfo(other);
        else if (change < 90)
            other = events;
        else if (change < 92)
            events.Clear();
        else
            events.FindInfo(control, event, false);

        for (const CObjWithProps* object : ever)
        {
            for (const CEventsInfo* list : {&events, &other})
                ASSERT_EQ(list->FindByObject(object), FirstRecordOf(*list, object)) << "step " << step;
        }
    }
    other.Clear();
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
