/*
 * Shows selections to the events list box and checks what it lists or, when it lists nothing,
 * which message it gives. The selection is handed over as an untyped pointer list, so the box has
 * to judge for itself whether the entry is a known object with a class. Each outcome shows in two
 * places that must agree: the items in the client and the box's own text.
 */
#include "Tulle/GUIEditor/EventsListBox.h"
#include "Tulle/Controls/ListItem.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "tests/Tulle/GUIEditor/InspectorTest.h"

namespace
{

class EventsList : public InspectorTest
{
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        list = Make<CEventsListBox>();
        Frame();
    }

    // Collects the captions in child order, passing over children of the client that are not list
    // items.
    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        for (const CBaseControl* child : *list->ctrl_client->GetChilds())
        {
            if (const auto* item = Cast<CListItem>(child))
                items.emplace_back(item->caption.text.View());
        }
        return items;
    }

    CEventsListBox* list = nullptr;
};

/// An object that is not a toolkit object at all.
struct TPlain
{
    int value = 0;
};

} // namespace

TEST_F(EventsList, ListsTheEventsOfOneObjectInTheOrderOfTheEventsPage)
{
    CButton* button = MakeButton("btOk");
    const TSelection selection({button});
    list->SelectionChanged(&selection);

    EXPECT_EQ(Items(), (std::vector<std::string>{"OnSetFocus", "OnLostFocus", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                                                 "OnMouseClick", "OnMouseDblClick", "OnMouseWheel", "OnKeyDown",
                                                 "OnKeyPress", "OnKeyUp", "OnCreated", "OnAnyObjectDestroying"}));
    EXPECT_EQ(list->text.text, "");
}

TEST_F(EventsList, SaysWhyItListsNothing)
{
    CButton* first = MakeButton("First");
    CButton* second = MakeButton("Second");
    // A selection that fills the list. It is shown again before each case, so an empty list
    // afterwards proves that the case cleared it.
    const TSelection some({first});
    list->SelectionChanged(&some);
    ASSERT_FALSE(Items().empty());

    TPlain plain;
    TPointerList<CObjWithProps> unknown;
    // Called through the base class, which takes the bare address: a TPlain is no CObjWithProps.
    unknown.CAdvList::AddItem(&plain);
    TPlain described;
    // Registered but with a null class, so it gets past the check that ends in "invalid object"
    // and fails at the next one.
    g_pObjectsList->RegisterObject(&described, nullptr);
    TPointerList<CObjWithProps> classless;
    classless.CAdvList::AddItem(&described);
    const TSelection none({});
    const TSelection two({first, second});
    const struct
    {
        const CAdvList* selection;
        const char* text;
    } cases[] = {{&none, "no selection"},
                 {nullptr, "no selection"},
                 {&two, "not supported"},
                 {&unknown, "invalid object"},
                 {&classless, "NULL class info"}};
    for (const auto& [selection, text] : cases)
    {
        list->SelectionChanged(&some);
        list->SelectionChanged(selection);
        EXPECT_EQ(list->text.text, text);
        EXPECT_TRUE(Items().empty()) << text;
    }
    // The object is a local, so its registration must end before it does.
    g_pObjectsList->UnRegisterObject(&described);
}

TEST_F(EventsList, AnObjectThatHasGoneIsInvalid)
{
    CButton* button = MakeButton("btOk");
    // Made while the button exists and shown after it is gone: the answer is the same as for an
    // object that was never registered.
    const TSelection selection({button});
    g_pGUIManager->DestroyControl(button);
    list->SelectionChanged(&selection);
    EXPECT_EQ(list->text.text, "invalid object");
    EXPECT_TRUE(Items().empty());
}
