/*
 * Checks how the desk top's design state follows events: controls that go, forms that are cleared,
 * activated or deleted, and menu items that select or destroy. The fixture opens one form, fills
 * the selection directly or by simulated clicks, and sends events through the global events list
 * with the desk top as target. The tests then read the desk top's own fields, since the selection,
 * the size records, the hover and pop-up controls and the middle click's candidates hold plain
 * references that must go when a control does. A witness child records which codes are passed on
 * and in which order controls are destroyed.
 */
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/EventSystem/EventsList.h"
#include "cl/Tulle/SpecificFiles/SkarnDesignUIPopUp.h"
#include "tests/cl/Tulle/DesignModeTest.h"

namespace
{

/// A child of the desk top that writes down the codes that the desk top passes on to its children.
class CEventWitness : public CBaseControl
{
    REFLECTED_CLASS(CEventWitness, CBaseControl);

    // The code comes from the event when there is one, otherwise from the argument, as the event
    // may be null. Recording happens before the base class handles the event, so the lists show
    // arrival order whatever the base returns.
    THandlerResult FastProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags) override
    {
        heard.push_back(event ? event->event_code : code);
        if (event && code == EV_UI_CONTROL_DESTROYING)
            destroyed.push_back(static_cast<const CControl*>(event->sender));
        return CBaseControl::FastProcessEvent(event, code, flags);
    }

    std::vector<TEventCode> heard;
    // By the time a test reads these the controls are gone, so the pointers may be compared but
    // never followed.
    std::vector<const CControl*> destroyed; ///< The game controls that went, in order.
};

void CEventWitness::Register()
{
    RegisterClass<CEventWitness>(Palette::None, ClassFlag::Control);
}

class DesignEditorEvents : public DesignModeTest
{
protected:
    // Controls a (100 to 150) and b (120 to 170) overlap, so the point {130, 130} lies in both,
    // while c stands apart. The key_pair brings a second control, slot_button, which makes five
    // controls in the form.
    void SetUp() override
    {
        DesignModeTest::SetUp();
        CEventWitness::Register();
        Open(R"(text a { x 100 y 100 width 50 height 50 }
                text b { x 120 y 120 width 50 height 50 }
                text c { x 400 y 100 width 50 height 50 }
                key_pair slot { x 100 y 300 })");
    }

    // Adds to what is already selected; it does not clear first. The list is filled directly, so
    // UpdateSelState has to follow for the desk top to catch up, the size records included.
    void SelectAll(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            deskTop->m_SelectedControls.AddItem(&Control(name));
        deskTop->UpdateSelState(true);
    }

    /// An event sent to the desk top, from a game control or form as the menus send it, passed on to its children.
    void Tell(TEventCode code, void* sender) { Send(code, sender, EProcessEvent::UnsafeSender); }
    /// The same from what may be a toolkit object.
    void TellFrom(TEventCode code, void* sender) { Send(code, sender, {}); }

    // The child flag is set for both callers; they differ only in whether the sender is vouched
    // for. The tests check results straight after the call, so they rely on SendEvent handling the
    // event before it returns.
    void Send(TEventCode code, void* sender, TProcessEventFlags unsafe)
    {
        CBaseEvent event;
        event.event_code = code;
        event.sender = sender;
        event.target = deskTop;
        event.send_event_flags = TProcessEventFlags(EProcessEvent::SendToChilds) | unsafe;
        g_pEventsList->SendEvent(event);
    }

    // A bare item outside any pop-up. It stands for a control only once TagControl has tied it to
    // one.
    CMenuItem* Item() { return CreateChild<CMenuItem>(deskTop); }
};

} // namespace

TEST_F(DesignEditorEvents, AControlThatGoesIsForgottenWhereverDesignModeHeldIt)
{
    g_dwDeskTopStateFlags.Set(EDeskTopState::DesignMode);
    SelectAll({"a", "b"});
    // The middle click replaces the selection of a and b with b, the upper one, and leaves both as
    // candidates for the next click.
    ClickAt({130, 130}, Middle);
    ClickAt({130, 130}, Right); // the pop-up, whose entries stand for a and b
    CSkarnDesignUIPopUp* popUp = deskTop->m_pDesignPopUp;
    CControl& b = Control("b");
    ASSERT_EQ(deskTop->m_pPopUpControl, &b);
    ASSERT_EQ(deskTop->m_SelectorToggle.m_pCurrent, &b);
    // Set by hand, as no pointer move has happened that would make b the hovered control.
    deskTop->m_pHoverControl = &b;
    // Collected while both controls exist. The entries follow the form's order, a then b, and the
    // items outlive the control they stand for.
    std::vector<CMenuItem*> entries;
    for (CMenuItem& entry : TChildsOf<CMenuItem>(*popUp->mi_select->sub_menu))
        entries.push_back(&entry);
    ASSERT_EQ(entries.size(), 2u);

    popUp->ClosePopUp();
    g_pFM->DestroyControl(&b, nullptr);
    EXPECT_EQ(Selected(), std::vector<std::string>{}) << "b was the middle click's pick, which selects it alone";
    EXPECT_EQ(deskTop->m_PosSizeRecords.Count(), 0);
    EXPECT_EQ(deskTop->m_pPopUpControl, nullptr);
    EXPECT_EQ(deskTop->m_pHoverControl, nullptr);
    EXPECT_EQ(deskTop->m_SelectorToggle.m_pCurrent, nullptr);
    EXPECT_EQ(deskTop->m_SelectorToggle.m_Candidates.Count(), 1);
    EXPECT_TRUE(popUp->IsTagged(*entries[0]));
    EXPECT_FALSE(popUp->IsTagged(*entries[1])) << "no entry stands for b any more";

    ClickAt({130, 130}, Middle);
    EXPECT_EQ(Selected(), std::vector<std::string>{"a"}) << "the cycle starts anew";
    // The flags are a global, not part of the fixture, so the test takes its bit back.
    g_dwDeskTopStateFlags.Clear(EDeskTopState::DesignMode);
}

TEST_F(DesignEditorEvents, AFormClearedOrEmptiedDropsEveryControl)
{
    // Only the event is sent, so the controls themselves survive and the second round can select
    // them again.
    for (const TEventCode code : {EV_UI_FORM_CLEARED, EV_UI_FORM_CONTROLS_CLEARED})
    {
        SelectAll({"a", "c"});
        ClickAt({130, 130}, Middle);
        deskTop->m_pHoverControl = &Control("a");
        deskTop->m_pPopUpControl = &Control("a");
        Tell(code, &Form());
        EXPECT_TRUE(Selected().empty()) << code;
        EXPECT_EQ(deskTop->m_PosSizeRecords.Count(), 0);
        EXPECT_EQ(deskTop->m_pHoverControl, nullptr);
        EXPECT_EQ(deskTop->m_pPopUpControl, nullptr);
        EXPECT_TRUE(deskTop->m_SelectorToggle.m_Candidates.IsEmpty());
    }
    // This time the form is really emptied through its own Clear, with no event sent by hand.
    SelectAll({"a"});
    Form().Clear();
    EXPECT_TRUE(Selected().empty());
}

TEST_F(DesignEditorEvents, DestroyingTheSelectionTakesEveryControlAndTheKeySlotsButtons)
{
    SelectAll({"a", "slot", "c"});
    // The slot takes its button along, so this entry vanishes from the selection while the
    // selection is being worked through.
    deskTop->m_SelectedControls.AddItem(&Control("slot_button")); // as a search may find it
    CMenuItem* item = Item();
    TellFrom(EV_UI_DESTROY_CONTROL, item);
    EXPECT_TRUE(Selected().empty());
    // Of five controls a, c, slot and slot_button go, which leaves b.
    EXPECT_EQ(Form().m_Controls.Count(), 1);
    EXPECT_EQ(Form().FindControl(true, "b"), &Control("b"));
}

TEST_F(DesignEditorEvents, TheSelectionIsDestroyedFromItsLastEntry)
{
    auto* witness = CreateChild<CEventWitness>(deskTop);
    ASSERT_NE(witness, nullptr);
    // Taken before anything is destroyed, and in the reverse of the selection order a, c, b.
    const std::vector<const CControl*> expected{&Control("b"), &Control("c"), &Control("a")};
    SelectAll({"a", "c", "b"});
    TellFrom(EV_UI_DESTROY_CONTROL, Item());
    EXPECT_EQ(witness->destroyed, expected);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(DesignEditorEvents, AControlOfAnotherFormIsRefusedAndKeepsItsButton)
{
    // The same file under another name gives controls with equal names but different objects.
    // Loading does not activate, so Form() is still "design".
    CForm& other = g_pFM->LoadForm("other", "ui/design.form");
    CControl* slot = other.FindControl(false, "slot");
    ASSERT_NE(slot, nullptr);
    deskTop->m_SelectedControls.AddItem(slot);
    deskTop->m_SelectedControls.AddItem(&Control("c"));
    // Works from the end: c goes first, then the slot is refused. The refusal has to come before
    // the slot's button is touched, or the slot would stay without it.
    deskTop->DestroySelection();
    ExpectProblem("control not a child of form");
    EXPECT_EQ(Selected(), std::vector<std::string>{"slot"}) << "refused, so still selected";
    EXPECT_NE(other.FindControl(true, "slot_button"), nullptr);
    EXPECT_EQ(Form().FindControl(true, "c"), nullptr);
}

TEST_F(DesignEditorEvents, MenuItemsSelectAndDestroyTheControlsTheyStandFor)
{
    CSkarnDesignUIPopUp* popUp = deskTop->m_pDesignPopUp;
    CMenuItem* item = Item();
    popUp->TagControl(*item, &Control("a"));
    TellFrom(EV_UI_SELECT_CONTROL, item);
    popUp->TagControl(*item, &Control("c"));
    TellFrom(EV_UI_SELECT_CONTROL, item);
    EXPECT_EQ(Selected(), std::vector<std::string>{"c"});
    // Without Ctrl the second select replaced a with c; with it held, a is added behind c.
    Hold({EKey::LeftControl});
    popUp->TagControl(*item, &Control("a"));
    TellFrom(EV_UI_SELECT_CONTROL, item);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"c", "a"}));

    TellFrom(EV_UI_DESTROY_CONTROL, item);
    EXPECT_EQ(Selected(), std::vector<std::string>{"c"});
    EXPECT_EQ(Form().FindControl(true, "a"), nullptr);

    // The sender is not vouched for here, so its type has to be checked before it is used as an
    // item; null must be survived too.
    TellFrom(EV_UI_SELECT_CONTROL, &Control("b")); // not a menu item
    TellFrom(EV_UI_DESTROY_CONTROL, nullptr);
    EXPECT_EQ(Selected(), std::vector<std::string>{"c"});
}

TEST_F(DesignEditorEvents, AnItemWhoseControlHasGoneDestroysNothing)
{
    CSkarnDesignUIPopUp* popUp = deskTop->m_pDesignPopUp;
    CMenuItem* item = Item();
    popUp->TagControl(*item, &Control("a"));
    SelectAll({"b", "c"});
    g_pFM->DestroyControl(&Control("a"), nullptr);

    TellFrom(EV_UI_DESTROY_CONTROL, item);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"b", "c"})) << "it stood for a, not for the selection";
    TellFrom(EV_UI_SELECT_CONTROL, item);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"b", "c"}));

    // Tagged with null, an item stands for the whole selection. That is a different state from a
    // tag purged with its control, which must not fall back to the selection.
    CMenuItem* whole = Item();
    popUp->TagControl(*whole, nullptr);
    TellFrom(EV_UI_DESTROY_CONTROL, whole);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Form().FindControl(true, "b"), nullptr);
    EXPECT_EQ(Form().FindControl(true, "c"), nullptr);
}

TEST_F(DesignEditorEvents, AnInspectorsEditRereadsTheRecordsAndAnActivationEmptiesTheSelection)
{
    SelectAll({"a"});
    // Setting the property directly leaves the record at the old width of 50 until an edit is
    // reported.
    Control("a").SetInt("width", 70);
    TellFrom(EV_VDE_EDITOR_TO_VALUE, nullptr);
    EXPECT_EQ(deskTop->m_PosSizeRecords.Find(&Control("a"))->size.x, 50) << "no editor, nothing to do";
    TellFrom(EV_VDE_EDITOR_TO_VALUE, deskTop);
    EXPECT_EQ(deskTop->m_PosSizeRecords.Find(&Control("a"))->size.x, 70);

    Tell(EV_UI_FORM_ACTIVATED, &Form());
    EXPECT_TRUE(Selected().empty());
}

TEST_F(DesignEditorEvents, TheSearchIsNotPassedOnAndTheRestIs)
{
    auto* witness = CreateChild<CEventWitness>(deskTop);
    ASSERT_NE(witness, nullptr);
    witness->heard.clear(); // its own arrival
    // Four codes are sent and three are heard: the search by text stops at the desk top.
    for (const TEventCode code : {EV_UI_CONTROL_CREATED, EV_UI_FORM_CLEARED, EV_UI_SEARCH_BY_TEXT, EV_UI_FORM_LOADED})
        Tell(code, &Form());
    TellFrom(EV_UI_OPEN_SEARCH, deskTop);
    EXPECT_EQ(witness->heard, (std::vector<TEventCode>{EV_UI_CONTROL_CREATED, EV_UI_FORM_CLEARED, EV_UI_FORM_LOADED}))
        << "and the search dialog, which opens, takes its own";
    EXPECT_NE(deskTop->m_pSearchDialog.Get(), nullptr);
}

TEST_F(DesignEditorEvents, AFormThatIsDeletedTakesItsControlsOutOfDesignMode)
{
    SelectAll({"a", "c"});
    ClickAt({130, 130}, Middle);
    ASSERT_FALSE(deskTop->m_SelectorToggle.m_Candidates.IsEmpty());
    // Deletes the form itself, so a pointer kept in any of these lists would dangle by the time
    // Draw runs.
    g_pFM->RemoveTemporaryForms(); // as a level that starts does
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(deskTop->m_PosSizeRecords.Count(), 0);
    EXPECT_TRUE(deskTop->m_SelectorToggle.m_Candidates.IsEmpty());
    Draw(); // frames nothing that has gone
}
