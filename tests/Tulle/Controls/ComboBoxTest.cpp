/*
 * Checks a combo box as an edit field with a button and a pop-up list of items. The first fixture
 * calls the combo box directly or sends it single events, and runs a frame by MegaThink where a
 * result depends on one. The second puts it on the desk top and drives it with pointer and key
 * input, frame by frame, so that opening, highlighting and closing go through the real pop-up
 * handling. Both write the notifications to a log that Take() reads and empties, so each check
 * sees just what was told since the one before.
 */
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/PropSystem/Types/VariableType.h"
#include "shared/system/Format.h"
#include "tests/Tulle/Controls/ListControlsTest.h"
#include "tests/Tulle/Forms/FormTest.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace
{

/// Writes down the combo box's notifications: "select A" for a chosen control, "select nothing" for none, "open" for
/// the opened list with the combo box itself as its argument.
class CComboLog : public CListLog
{
public:
    void OnOpen(CBaseControl* control)
    {
        // The cast proves that the argument is a combo box; anything else adds its name to the
        // line, and the comparison with a plain "open" then fails.
        lines.push_back(Cast<CComboBox>(control) ? "open" : "open " + NameOf(control));
    }

    void Watch(CComboBox& combo)
    {
        combo.Bind<EV_THIS_CONTROL_ITEM_SELECTED, &CComboLog::OnSelect>(this);
        combo.Bind<EV_OPEN_POP_UP, &CComboLog::OnOpen>(this);
    }
};

std::vector<std::string> Captions(const CComboBox& combo)
{
    // Goes through ItemsCount() and GetItem() instead of the list's children, so check boxes and
    // scroll parts never show up among the captions.
    std::vector<std::string> captions;
    for (int index = 0; index < combo.ItemsCount(); ++index)
        captions.emplace_back(combo.GetItem(index)->caption.text.View());
    return captions;
}

std::string TextOf(const CComboBox& combo)
{
    return std::string(combo.text.text.View());
}

class ComboBox : public ListControlsTest
{
protected:
    CComboBox* MakeCombo(std::initializer_list<const char*> captions, TComboBoxFlags flags = {})
    {
        auto* combo = Make<CComboBox>();
        // The flags are set before the first item comes, so that a sorted box has AlphaSort from
        // its first AddItem() on. The log is bound last and holds only what the test itself brings
        // about.
        combo->combo_box_flags = flags;
        for (const char* caption : captions)
            combo->AddItem(caption);
        comboLog.Watch(*combo);
        return combo;
    }

    // Sends a wheel turn straight to the combo box, with no desk top to find the control under the
    // pointer; that is why sender, target and clicked control are all filled in here. A positive
    // turn is a turn up.
    static THandlerResult Wheel(CComboBox& combo, int turn)
    {
        CMouseEvent event;
        event.event_code = EV_THIS_CONTROL_MOUSE_WHEEL;
        event.sender = event.target = event.cn_mouse_clicked_at = &combo;
        event.wheel = {turn, 0};
        return g_pEventsList->SendEvent(event);
    }

    CComboLog comboLog;
};

TEST_F(ComboBox, ItIsAnEditWithAButtonAndAHiddenListOfItems)
{
    EXPECT_EQ(RegistrationOf("CComboBox"), TRegistration({"CEdit",
                                                          "Standart",
                                                          {"bt_popup CImageButton*", "popup CComboBoxPopUpWindow*",
                                                           "combo_box_flags TComboBoxFlags"}}));
    EXPECT_EQ(EventOf("CComboBox", EV_THIS_CONTROL_ITEM_SELECTED),
              "EV_THIS_CONTROL_ITEM_SELECTED, OnItemSelected, void %s( CBaseControl * pControl ), "
              "PFN_CONTROL_NOTIFICATION");
    EXPECT_EQ(RegistrationOf("CComboBoxPopUpWindow"), TRegistration({"CPopUpWindow", "", {"max_height int"}}));
    EXPECT_EQ(RegistrationOf("CComboBoxPopUpWindowItem"), TRegistration({"CBaseControl", "", {}}));
    const CBaseVariableType* flags = g_pTypesList->FindVariableType("TComboBoxFlags");
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->GetSize(), 4);

    CComboBox* combo = MakeCombo({"one"});
    CImageButton* button = combo->bt_popup;
    CComboBoxPopUpWindow* list = combo->popup;
    ASSERT_TRUE(button && list);
    EXPECT_EQ(button->parent, combo);
    EXPECT_EQ(button->align, TAlign::Right);
    EXPECT_EQ(button->size.x, 14);
    EXPECT_FALSE(button->abilities.Has(EControlAbility::AllowDblClick)) << "its clicks come at once";
    EXPECT_TRUE(button->im_default->Loaded());
    EXPECT_EQ(list->parent, combo);
    EXPECT_EQ(list->GetComboBox(), combo);
    EXPECT_EQ(list->max_height, 180);
    // The path leads through the popup pointer to a property of the list. A result of 0 means that
    // the value was written, and the list's own max_height shows it.
    EXPECT_EQ(combo->SetPropertyValue("popup.max_height", XStr("90")), 0) << "the list's path in form files";
    EXPECT_EQ(list->max_height, 90);
    EXPECT_FALSE(combo->IsPopUpOpend());

    const CComboBoxPopUpWindowItem* item = combo->GetItem(0);
    EXPECT_EQ(item->parent, list);
    EXPECT_EQ(item->size, TPoint2D(200, 18));
    EXPECT_EQ(item->draw_flags.ToBits(), 0x11Cu);
    EXPECT_EQ(item->abilities.ToBits(), 0x4000100u);
}

TEST_F(ComboBox, ItemsCountAmongTheListsChildrenAndOnlyThereAfterTheListHasGone)
{
    CComboBox* combo = MakeCombo({"one", "two"});
    CComboBoxPopUpWindow* list = combo->popup;
    Make<CCheckBox>(list); // Not an item, as an editor's check boxes.
    CComboBoxPopUpWindowItem* three = combo->AddItem("three");
    CComboBoxPopUpWindowItem* untitled = combo->AddItem(nullptr);
    ASSERT_TRUE(three && untitled);
    EXPECT_TRUE(untitled->caption.text.IsEmpty());

    EXPECT_EQ(combo->ItemsCount(), 4);
    EXPECT_EQ(Captions(*combo), std::vector<std::string>({"one", "two", "three", ""}));
    // Indexes count items alone: the check box was made before "three", yet "three" has index 2,
    // right behind "one" and "two". An index out of range gives null, and a control that is no
    // item of this box gives -1.
    EXPECT_EQ(combo->ItemIndex(three), 2);
    EXPECT_EQ(combo->GetItem(4), nullptr);
    EXPECT_EQ(combo->GetItem(-1), nullptr);
    CComboBox* other = MakeCombo({"one"});
    EXPECT_EQ(combo->ItemIndex(other->GetItem(0)), -1);
    EXPECT_EQ(combo->ItemIndex(nullptr), -1);

    // With the list go all its items. The combo box's pointer to it reads null from then on, and
    // adding, counting, finding and opening must each cope with that: they return null, 0 or -1,
    // or do nothing.
    g_pGUIManager->DestroyControl(list);
    EXPECT_EQ(combo->popup.Get(), nullptr);
    EXPECT_EQ(combo->AddItem("four"), nullptr);
    EXPECT_EQ(combo->ItemsCount(), 0);
    EXPECT_EQ(combo->GetItem(0), nullptr);
    EXPECT_EQ(combo->ItemIndex(three), -1);
    combo->OpenPopUp();
    combo->ToggleDropDown();
    EXPECT_FALSE(combo->IsPopUpOpend());
}

TEST_F(ComboBox, AlphaSortOrdersTheItemsByTheirBytesInOneStableSortOnTheNextFrame)
{
    struct TRow
    {
        std::initializer_list<const char*> added;
        TComboBoxFlags flags;
        std::vector<std::string> shown;
    };
    for (const TRow& row : {
             // Captions compare byte by byte, not by the rules of a language: "A" (0x41) comes
             // before "a" (0x61), "a" before the longer "ab", and 0xE9 after "z" (0x7A), which
             // holds only if bytes are compared as unsigned. The row without the flag keeps the
             // order of adding.
             TRow{{"b", "A", "a"}, EComboBoxFlag::AlphaSort, {"A", "a", "b"}},
             TRow{{"b", "A", "a"}, {}, {"b", "A", "a"}},
             TRow{{"z", "\xE9", "Z", "ab", "a", ""}, EComboBoxFlag::AlphaSort, {"", "Z", "a", "ab", "z", "\xE9"}},
         })
    {
        CComboBox* combo = MakeCombo(row.added, row.flags);
        combo->MegaThink();
        EXPECT_EQ(Captions(*combo), row.shown);
        EXPECT_FALSE(combo->popup->m_bNeedSort);
    }

    // Ties keep the order in which they came, and other children keep their places.
    CComboBox* combo = MakeCombo({"b", "x", "a"}, EComboBoxFlag::AlphaSort);
    CComboBoxPopUpWindow& list = *combo->popup;
    auto* box = Make<CCheckBox>(&list);
    // The items are now b, x, a, x, a. The earlier x, at index 1, gets tag 1 and the later one tag
    // 2, so that after the sort the tags at indexes 3 and 4 tell whether the two have changed
    // places.
    combo->AddItem("x")->tag = 2;
    combo->GetItem(1)->tag = 1;
    combo->AddItem("a");
    // The sort may only deal the items out anew among the places that items already hold; the
    // check box has to be found at this same index afterwards.
    const int boxAt = list.GetChilds()->FindItem(box);
    combo->MegaThink();
    EXPECT_EQ(Captions(*combo), std::vector<std::string>({"a", "a", "b", "x", "x"}));
    EXPECT_EQ(combo->GetItem(3)->tag, 1);
    EXPECT_EQ(combo->GetItem(4)->tag, 2);
    EXPECT_EQ(list.GetChilds()->FindItem(box), boxAt);

    // Once sorted, the items stay as they are until more come.
    combo->GetItem(0)->caption.text = "zz";
    combo->MegaThink();
    EXPECT_EQ(combo->GetItem(0)->caption.text, "zz");
    combo->AddItem("c");
    combo->MegaThink();
    EXPECT_EQ(Captions(*combo), std::vector<std::string>({"a", "b", "c", "x", "x", "zz"}));
}

TEST_F(ComboBox, TheListStacksItsItemsAndTakesTheirHeightUpToItsMaximum)
{
    CComboBox* combo = MakeCombo({"one", "two", "three"});
    CComboBoxPopUpWindow& list = *combo->popup;
    list.ReBildItems();
    // Three items of 18 make 54, and the border adds 4. The same 4 is missing from the items'
    // width: 200 less 4 is 196.
    EXPECT_EQ(list.size.y, 58);
    for (int index = 0; index < 3; ++index)
    {
        EXPECT_EQ(combo->GetItem(index)->pos, TPoint2D(0, 18 * index));
        EXPECT_EQ(combo->GetItem(index)->size, TPoint2D(196, 18)) << "as wide as the list inside its border";
    }

    for (int index = 3; index < 20; ++index)
        combo->AddItem(Va("%d", index));
    // Twenty items would need 360, so the height stops at the maximum of 180. The items are still
    // stacked at full length, the last one at 18 * 19 = 342, below the visible part.
    list.ReBildItems();
    EXPECT_EQ(list.size.y, 180);
    EXPECT_EQ(combo->GetItem(19)->pos.y, 18 * 19);
}

TEST_F(ComboBox, ChoosingAnItemTellsOfItOnceAndTheRememberedItemGetsItsCaptionBack)
{
    CComboBox* combo = MakeCombo({"one", "two", "three"});
    CComboBoxPopUpWindowItem* two = combo->GetItem(1);

    // Four calls of SetSelected() below tell of only two choices. Choosing the remembered item
    // again restores its caption without a notification, and SetSelected(nullptr) is told but does
    // not forget the item, so that choosing it afterwards is silent too.
    combo->SetSelected(two);
    EXPECT_EQ(TextOf(*combo), "two");
    EXPECT_EQ(combo->GetSelected(), two);
    combo->text.text = "typed over";
    combo->SetSelected(two);
    EXPECT_EQ(TextOf(*combo), "two") << "its caption once more";

    combo->SetSelected(nullptr);
    EXPECT_EQ(TextOf(*combo), "");
    EXPECT_EQ(combo->GetSelected(), two) << "still remembered";
    combo->SetSelected(two);
    EXPECT_EQ(TextOf(*combo), "two");
    EXPECT_EQ(comboLog.Take(), std::vector<std::string>({"select two", "select nothing"}));

    // Another control of the list is passed on alone; the combo box's own parts are refused.
    auto* box = Make<CCheckBox>(combo->popup);
    box->caption.text = "box";
    // A check box is no item: the handlers hear of it, while the text and the remembered item stay
    // at "two". The button and the list itself give no line in the log.
    combo->SelectedItem(box);
    combo->SelectedItem(combo->bt_popup);
    combo->SelectedItem(combo->popup);
    EXPECT_EQ(comboLog.Take(), std::vector<std::string>({"select box"}));
    EXPECT_EQ(TextOf(*combo), "two");
    EXPECT_EQ(combo->GetSelected(), two);

    // Choosing does not touch the list's highlight.
    EXPECT_EQ(combo->popup->GetSelectedItem(), nullptr);
    // Unlike SetSelected(nullptr), Clear() also forgets the remembered item, since the items
    // themselves go.
    combo->Clear();
    EXPECT_EQ(TextOf(*combo), "");
    EXPECT_EQ(combo->ItemsCount(), 0);
    EXPECT_EQ(combo->GetSelected(), nullptr);
    EXPECT_EQ(Childs(*combo->popup).size(), 4u) << "the check box and the scroll parts stay";
}

TEST_F(ComboBox, UpAndDownStepFromTheRememberedItemAndStopAtEitherEnd)
{
    CComboBox* combo = MakeCombo({"one", "two", "three"});
    CComboBox* again = MakeCombo({"one", "two"});
    struct TRow
    {
        CComboBox* combo;
        uint32_t key;
        const char* text;
        std::vector<std::string> told;
    };
    for (const TRow& row : {
             // The rows build on each other, as each step starts from the item remembered by the
             // one before. With nothing remembered, Up and Down both choose the first item, which
             // is why the last row needs a box of its own. A step past either end chooses nothing
             // and tells nothing, but the key still counts as handled.
             TRow{combo, Key::Up, "one", {"select one"}},
             TRow{combo, Key::Up, "one", {}},
             TRow{combo, Key::Down, "two", {"select two"}},
             TRow{combo, Key::Down, "three", {"select three"}},
             TRow{combo, Key::Down, "three", {}},
             TRow{combo, Key::Up, "two", {"select two"}},
             TRow{again, Key::Down, "one", {"select one"}},
         })
    {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(PressKey(*row.combo, row.key), THandlerResult::Handled);
        EXPECT_EQ(TextOf(*row.combo), row.text);
        EXPECT_EQ(comboLog.Take(), row.told);
    }
    EXPECT_EQ(combo->popup->GetSelectedItem(), nullptr) << "stepping leaves the highlight";
}

TEST_F(ComboBox, ADropDownBoxTakesNoTypingButStepsWithTheWheel)
{
    CComboBox* chooser = MakeCombo({"one", "two", "three"}, EComboBoxFlag::DropDown);
    CComboBox* field = MakeCombo({"one", "two", "three"});
    for (CComboBox* combo : {chooser, field})
    {
        // Both boxes start on their last item, so that a turn up has somewhere to go. The key and
        // the frame that follow are the same for both, and only the DropDown flag can make the
        // difference.
        combo->SetSelected(combo->GetItem(2));
        PressKey(*combo, 'x');
        combo->MegaThink();
    }
    EXPECT_EQ(TextOf(*chooser), "three");
    EXPECT_FALSE(chooser->edit_flags.Has(EEditFlag::AllowCarret));
    EXPECT_EQ(TextOf(*field), "xthree");
    EXPECT_TRUE(field->edit_flags.Has(EEditFlag::AllowCarret));
    // Throws away the choices made while setting up, so that the last check sees the wheel's
    // alone.
    comboLog.Take();

    EXPECT_EQ(Wheel(*chooser, 120), THandlerResult::Handled);
    EXPECT_EQ(TextOf(*chooser), "two") << "a turn up goes up the list";
    Wheel(*chooser, -120);
    // A turn of 0 must not count as a turn either way: the log below holds one line for the turn
    // up and one for the turn down.
    Wheel(*chooser, 0);
    EXPECT_EQ(TextOf(*chooser), "three");
    Wheel(*field, 120);
    EXPECT_EQ(TextOf(*field), "xthree");
    EXPECT_EQ(comboLog.Take(), std::vector<std::string>({"select two", "select three"}));
}

TEST_F(ComboBox, AHandlerMayDestroyTheComboBoxThatTellsIt)
{
    CComboBox* combo = MakeCombo({"one", "two"});
    const TControlWatch watch(combo);
    // The log runs this for the line it has just been told, so the combo box goes while its own
    // key handling is still under way. The code behind the notification must not touch the box
    // again.
    comboLog.then = [&](const std::string&) { g_pGUIManager->DestroyControl(combo); };
    PressKey(*combo, Key::Down);
    EXPECT_TRUE(watch.Lost());
    EXPECT_EQ(comboLog.Take(), std::vector<std::string>({"select one"}));
}

/// A combo box at (100, 100) on the desk top, 200 by 20.
class ComboBoxOnDeskTop : public DeskTopFormTest
{
protected:
    CComboBox* MakeCombo(TComboBoxFlags flags = {})
    {
        auto* combo = Make<CComboBox>();
        combo->pos = {100, 100};
        combo->combo_box_flags = flags;
        log.Watch(*combo);
        return combo;
    }

    void Type(std::string_view chars)
    {
        for (const char c : chars)
        {
            // The cast keeps bytes above 0x7F from turning into negative key codes. Each character
            // gets a frame of its own.
            DeskTop().HI_KeyPress(static_cast<unsigned char>(c), 0);
            Frame();
        }
    }

    /// A press of the left button and its release a frame later, for a control whose clicks are not held back.
    void PressAt(TPoint2D point)
    {
        PointTo(point);
        DeskTop().HI_MouseDown(point, 1);
        Frame();
        DeskTop().HI_MouseUp(point, 1);
        Frame();
    }

    static bool IsOpen(const CComboBox& combo)
    {
        // The combo box's own answer and the desk top's list of open pop-ups have to agree before
        // the list counts as open.
        return combo.IsPopUpOpend() && DeskTop().m_PopUps.popups.Contains(combo.popup.Get());
    }

    CComboLog log;
};

TEST_F(ComboBoxOnDeskTop, AThousandItemsAreSortedThenATypedTextOpensOnItsItemAndAClickPicksAnother)
{
    CComboBox* combo = MakeCombo(EComboBoxFlag::AlphaSort);
    for (int added = 0; added < 1000; ++added)
        combo->AddItem(Va("item %03d", added * 7919 % 500))->tag = added; // Each caption twice.
    Frame();
    ASSERT_EQ(combo->ItemsCount(), 1000);
    for (int index = 0; index < 1000; index += 2)
    {
        const CComboBoxPopUpWindowItem* first = combo->GetItem(index);
        const CComboBoxPopUpWindowItem* second = combo->GetItem(index + 1);
        ASSERT_EQ(first->caption.text, Va("item %03d", index / 2));
        ASSERT_EQ(second->caption.text, first->caption.text);
        ASSERT_LT(first->tag, second->tag) << "ties keep their order";
    }

    // The click makes the combo box the active window, which the typed characters then go to.
    ClickAt(CentreOf(*combo));
    ASSERT_EQ(DeskTop().GetLastActiveWindow(), combo);
    Type("item 250");
    EXPECT_EQ(TextOf(*combo), "item 250");
    EXPECT_EQ(combo->GetSelected(), nullptr) << "typing chooses nothing";

    CComboBoxPopUpWindow& list = *combo->popup;
    PressAt(CentreOf(*combo->bt_popup));
    ASSERT_TRUE(IsOpen(*combo));
    EXPECT_EQ(log.Take(), std::vector<std::string>({"open"}));
    // The box is 20 high at y = 100, so the list begins at 120. It takes the box's width, and its
    // thousand items reach the maximum height.
    EXPECT_EQ(list.pos, TPoint2D(100, 120)) << "right under the combo box";
    EXPECT_EQ(list.size, TPoint2D(200, 180));
    ASSERT_NE(list.GetSelectedItem(), nullptr);
    // Every caption stands twice in the sorted list, so "item 250" is at indexes 500 and 501, and
    // the first of them is taken.
    EXPECT_EQ(list.GetSelectedItem(), combo->GetItem(500)) << "the first item with the typed text";
    EXPECT_TRUE(combo->GetItem(500)->state_flags.Has(EControlState::Selected));

    // The pointer moves the highlight; a click picks and closes.
    CComboBoxPopUpWindowItem& third = *combo->GetItem(2);
    PointTo(CentreOf(third));
    Frame();
    EXPECT_EQ(list.GetSelectedItem(), &third);
    EXPECT_FALSE(combo->GetItem(500)->state_flags.Has(EControlState::Selected));
    ClickAt(CentreOf(third));
    EXPECT_FALSE(IsOpen(*combo));
    EXPECT_EQ(TextOf(*combo), "item 001");
    EXPECT_EQ(combo->GetSelected(), &third);
    EXPECT_EQ(log.Take(), std::vector<std::string>({"select item 001"}));

    // Typed over, the next item follows the remembered one.
    ClickAt(CentreOf(*combo));
    Type("zz");
    DeskTop().HI_KeyPress(Key::Down, 0);
    Frame();
    // Index 3 has the same caption as index 2, so the text alone could not show that a step was
    // made. The remembered item does, and the notification comes because the control is another
    // one.
    EXPECT_EQ(TextOf(*combo), "item 001");
    EXPECT_EQ(combo->GetSelected(), combo->GetItem(3));
    EXPECT_EQ(log.Take(), std::vector<std::string>({"select item 001"}));
}

TEST_F(ComboBoxOnDeskTop, OnlyAPressOutsideTheBoxItsButtonAndItsListClosesIt)
{
    CComboBox* field = MakeCombo();
    field->AddItem("one");
    field->AddItem("two");
    Frame();

    PressAt(CentreOf(*field->bt_popup));
    ASSERT_TRUE(IsOpen(*field));
    ClickAt(CentreOf(*field));
    EXPECT_TRUE(IsOpen(*field)) << "the edit part neither closes nor toggles it";
    PressAt(CentreOf(*field->bt_popup));
    EXPECT_FALSE(IsOpen(*field)) << "the button toggles it";
    PressAt(CentreOf(*field->bt_popup));
    ASSERT_TRUE(IsOpen(*field));
    // This point is clear of the box, its button and its list. Closing tells nothing, so the log
    // holds only the two openings.
    PressAt({500, 400});
    EXPECT_FALSE(IsOpen(*field));
    EXPECT_EQ(log.Take(), std::vector<std::string>({"open", "open"}));

    CComboBox* chooser = MakeCombo(EComboBoxFlag::DropDown);
    // Moved down, as MakeCombo() puts each box at the same place and this one would lie over the
    // first.
    chooser->pos = {100, 300};
    chooser->AddItem("one");
    Frame();
    ClickAt(CentreOf(*chooser));
    EXPECT_TRUE(IsOpen(*chooser)) << "a click anywhere on a drop-down box";
    ClickAt(CentreOf(*chooser));
    EXPECT_FALSE(IsOpen(*chooser));
    PointTo(CentreOf(*chooser->bt_popup));
    DeskTop().HI_MouseDown(CentreOf(*chooser->bt_popup), 2);
    DeskTop().HI_MouseUp(CentreOf(*chooser->bt_popup), 2);
    Frame();
    EXPECT_FALSE(IsOpen(*chooser)) << "the right button does not open it";
}

TEST_F(ComboBoxOnDeskTop, AnEmptyListDoesNotOpen)
{
    CComboBox* combo = MakeCombo();
    combo->OpenPopUp();
    EXPECT_FALSE(IsOpen(*combo));
    combo->AddItem("one");
    // A list emptied by Clear() is refused like one that never had an item, by OpenPopUp() and
    // ToggleDropDown() alike, and neither tells of an opening.
    combo->Clear();
    combo->ToggleDropDown();
    EXPECT_FALSE(IsOpen(*combo));
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(ComboBoxOnDeskTop, OpeningHighlightsTheItemThatTheTextNames)
{
    CComboBox* combo = MakeCombo();
    for (const char* caption : {"one", "two", "two"})
        combo->AddItem(caption);
    // Of the two items named "two" the first is highlighted, at index 1. "three" names none, so
    // the highlight left by the row before must go: GetSelectedItem() is then null, for which
    // ItemIndex() gives -1. The list opens all the same.
    for (const auto& [text, highlighted] : {std::pair("two", 1), {"three", -1}, {"", -1}})
    {
        SCOPED_TRACE(text);
        combo->text.text = text;
        combo->OpenPopUp();
        ASSERT_TRUE(IsOpen(*combo));
        EXPECT_EQ(combo->ItemIndex(combo->popup->GetSelectedItem()), highlighted);
        combo->ClosePopUp();
        EXPECT_FALSE(IsOpen(*combo));
    }
}

} // namespace
