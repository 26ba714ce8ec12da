/*
 * Drives the property tree with pointer and keys over a live button and menu item, and checks the
 * objects' fields as well as what the tree shows. The usual path is Show to fill the tree,
 * ClickRow to open a row's editor, ClickEditor to give it the keys, then Type and Enter to write
 * into the shown objects. Results are read back from the objects, the editor's text, the drawn
 * rows and the writes recorded in heard. Several tests leave out ClickEditor on purpose, because
 * they depend on the editor still having the keys from an earlier step.
 */
#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/VisualDataEditors/IntVarEditorControl.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"
#include "Tulle/VisualDataEditors/SpinPopUpWindow.h"
#include "tests/Tulle/VisualDataEditors/PropsTreeTest.h"

#include <map>

namespace
{

/// The property tree over a button and a menu item, as the inspector of the form editor shows them.
class PropsTreeOnDeskTop : public PropsTreeTest
{
protected:
    void SetUp() override
    {
        PropsTreeTest::SetUp();
        button = Make<CButton>();
        item = Make<CMenuItem>();
    }

    /// Every property's text, down to the members of the structures.
    static std::map<std::string, std::string> Everything(CObjWithProps& object)
    {
        std::map<std::string, std::string> values;
        Gather(object, *object.GetClassInfoA(), "", values);
        return values;
    }

    // Walks the properties recursively and stores one text for each leaf under its dotted path. A
    // structure is not stored itself: one named pos with a member x ends up as "pos.x". Pointers
    // are stored as their text and not followed, so objects that point at each other cannot make
    // the walk endless.
    static void Gather(CObjWithProps& object, const CClassInfo& info, const std::string& prefix,
                       std::map<std::string, std::string>& values)
    {
        info.ForEachProperty([&](const TPropertyInfoRec& record) {
            const std::string path = prefix + record.m_pName;
            const CBaseVariableType* type = record.FindType();
            if (type && type->GetClassInfoA() && !record.IsPointer())
                Gather(object, *type->GetClassInfoA(), path + ".", values);
            else
                values[path] = Value(object, path.c_str());
            return 0;
        });
    }

    /// Selects each row in turn with the arrow key, from the first to the last.
    void BrowseAllRows()
    {
        // The click selects the first row, so a tree of n rows needs n - 1 presses of Down to
        // reach the last one.
        ClickRow(Rows().front());
        for (size_t row = 1; row < Rows().size(); ++row)
            Press(Key::Down);
        // At 20 ms a frame this is 1200 ms, long enough for the once-a-second reading of the
        // values to happen as well.
        Frames(60);
    }

    CButton* button = nullptr;
    CMenuItem* item = nullptr;
};

TEST_F(PropsTreeOnDeskTop, BrowsingTheRowsOfAButtonOrAMenuItemChangesNothing)
{
    // Both values are set before the snapshots, so an editor that wrote back a zero or an empty
    // set would show in the comparison.
    button->tag = 4;
    item->menu_item_flags.Set(EMenuItemFlag::ShowCheck);
    for (CBaseControl* shown : {static_cast<CBaseControl*>(button), static_cast<CBaseControl*>(item)})
    {
        const auto before = Everything(*shown);
        tree->SelectObject(shown, g_pTypesList->FindVariableType(shown->GetClassInfoA()->GetName().View()));
        OpenRoot();
        BrowseAllRows();
        // Proves that the arrow key got through to the last row; had an editor swallowed it, the
        // comparison below would cover fewer editors than it seems to.
        EXPECT_EQ(tree->GetSelectedNode(), Node(Rows().back())) << shown->GetClassInfoA()->GetName().c_str();
        EXPECT_EQ(Everything(*shown), before) << shown->GetClassInfoA()->GetName().c_str();
    }
    // Catches what the comparison cannot: a write of the value that was already there.
    EXPECT_TRUE(heard.written.empty());
    EXPECT_FALSE(heard.shown.empty());
}

TEST_F(PropsTreeOnDeskTop, ATypedEventCodeReachesTheButtonAndTheMenuItem)
{
    Show({button, item});
    ClickRow("event_code");
    ASSERT_NE(Cast<CIntVarEditorControl>(Editor()), nullptr);
    EXPECT_EQ(Editor()->GetStringValue(), "-1");

    ClickEditor();
    Erase();
    Type("42");
    Press(Key::Enter);
    EXPECT_EQ(button->event_code, 42);
    EXPECT_EQ(item->event_code, 42);
    // One entry for two objects: a commit is announced once, not once for each object written.
    EXPECT_EQ(heard.written, std::vector<CBaseControl*>{tree});
    Frames(60);
    EXPECT_EQ(Columns("event_code"), (std::vector<std::string>{"TEventCode", "42"}));
}

TEST_F(PropsTreeOnDeskTop, IntegersThatDifferAreKeptWhenTheRowIsPassedAndTakeWhatIsTyped)
{
    button->tag = 3;
    item->tag = 5;
    Show({button, item});
    // DrawnRow gives caption and value without blanks, so "tag?" is the caption tag and the
    // question mark that stands for differing values.
    EXPECT_EQ(DrawnRow("tag"), "tag?");

    ClickRow("tag");
    EXPECT_EQ(Editor()->GetStringValue(), "");
    // The editor is opened and left twice while empty. If leaving it counted as a commit, the
    // empty text would go to both objects and the 3 and the 5 would be lost.
    ClickRow("hint");
    ClickRow("tag");
    ClickRow("border_size");
    Frames(60);
    EXPECT_EQ(button->tag, 3);
    EXPECT_EQ(item->tag, 5);
    EXPECT_EQ(DrawnRow("tag"), "tag?");

    ClickRow("tag");
    ClickEditor();
    Type("7");
    Press(Key::Enter);
    EXPECT_EQ(button->tag, 7);
    EXPECT_EQ(item->tag, 7);
    ClickRow("hint");
    Frames(60);
    EXPECT_EQ(DrawnRow("tag"), "tag7");
}

} // namespace

namespace
{

TEST_F(PropsTreeOnDeskTop, WhatIsTypedTakesThePlaceOfTheValueAndTheCaretKeysMoveWithinIt)
{
    button->tag = 123;
    button->hint = "old";
    Show({button});

    ClickRow("tag");
    ClickEditor();
    Type("7");
    Press(Key::Enter);
    EXPECT_EQ(button->tag, 7) << "the click that gave the editor the keys selected its whole text";

    ClickEditor();
    Press(Key::End);
    Type("5");
    Press(Key::Enter);
    EXPECT_EQ(button->tag, 75) << "a click into the editor that has the keys places the caret";

    // Home and one step right put the caret between the digits of 75, so the 0 makes 705.
    Press(Key::Home);
    Press(Key::Right);
    Type("0");
    Press(Key::Enter);
    EXPECT_EQ(button->tag, 705);

    ClickRow("hint");
    ClickEditor();
    Type("new");
    Press(Key::Enter);
    EXPECT_EQ(button->hint, "new") << "the text editor alike";
    // Escape shows the stored value again, selected whole, so x replaces "new" instead of being
    // added to it.
    Press(Key::Escape);
    Frames(1);
    Type("x");
    Press(Key::Enter);
    EXPECT_EQ(button->hint, "x") << "the values shown again are selected whole";
}

TEST_F(PropsTreeOnDeskTop, AnEditorLeftOnItsRowForAnotherObjectIsAsIfJustOpenedThere)
{
    auto* other = Make<CButton>();
    button->tag = 12;
    other->tag = 345;
    Show({button});
    ClickRow("tag");
    ClickEditor();
    Type("7");
    Press(Key::Enter);
    ASSERT_EQ(button->tag, 7);

    // Typed into at once, the editor shown anew takes what is typed in place of the value.
    Show({other});
    ASSERT_EQ(Editor()->GetStringValue(), "345");

    // No click comes first: the editor kept the keys while the tree changed objects. With 345
    // selected whole, the 8 replaces it.
    Type("8");
    Press(Key::Enter);
    EXPECT_EQ(other->tag, 8);

    // The two clicks that open a row leave the whole value selected; the click after them places the caret.
    Show({button});
    ClickEditor();
    ClickEditor();
    Type("9");
    Press(Key::Enter);
    EXPECT_EQ(button->tag, 9);
    ClickEditor();
    Press(Key::End);
    Type("1");
    Press(Key::Enter);
    EXPECT_EQ(button->tag, 91);

    // Once typed into, the editor is no longer a fresh one: a click places the caret.
    Show({other});
    // The 4 replaces the 8 shown for this object and the 2 goes in after it, which gives 42. The
    // button is no longer shown and keeps its 91.
    Type("4");
    ClickEditor();
    Press(Key::End);
    Type("2");
    Press(Key::Enter);
    EXPECT_EQ(other->tag, 42);
    EXPECT_EQ(button->tag, 91);

    // Without the keys, as after a pick in a view, the editor shows its new text wholly selected.
    button->tag = 12345;
    // Moves the keys from the editor to the tree, so the next Show refills an editor without
    // focus.
    tree->SetFocus(true);
    Show({button});
    Frame();
    const auto* typed = FirstChildOf<CEdit>(*Editor());
    ASSERT_NE(typed, nullptr);
    XStr selected;
    // The editor last held "42"; a selection that kept that length would return "12" here.
    typed->GetSelection(selected);
    EXPECT_EQ(selected.View(), "12345") << "not as much of it as the old text had";
}

TEST_F(PropsTreeOnDeskTop, ARowShowsWhatItsEditorWroteAtOnceAndAnOwnersWriteOnRequest)
{
    button->tag = 3;
    Show({button});
    ClickRow("tag");
    ClickEditor();
    Type("64");
    Press(Key::Enter);
    // A single frame, far short of the one-second refresh, so the drawn 64 can only come from the
    // commit itself.
    Frame();
    EXPECT_EQ(DrawnRow("tag"), "tag64");

    // A write straight into the field tells the tree nothing; ShowValues makes it read the value
    // without waiting for the refresh.
    button->tag = 12345;
    tree->ShowValues();
    Frame();
    EXPECT_EQ(DrawnRow("tag"), "tag12345");
    EXPECT_EQ(Editor()->GetStringValue(), "12345");
    Type("7");
    Press(Key::Enter);
    EXPECT_EQ(button->tag, 7) << "the value shown anew is wholly replaced";
}

TEST_F(PropsTreeOnDeskTop, ARightPressOnTheArrowsOfTheEventCodeOpensItsPopUp)
{
    Show({button});
    ClickRow("event_code");
    auto* editor = Cast<CIntVarEditorControl>(Editor());
    ASSERT_NE(editor, nullptr);
    Frames(3);
    CSpinEdit64* spin = editor->m_pSpinEdit.Get();
    ASSERT_NE(spin, nullptr);
    const TPoint2D at = CentreOf(*spin->ib_up);
    PointTo(at);
    DeskTop().HI_MouseDown(at, 2);
    Frame();
    // Checked before the button is released, so it is the press that opens the pop-up.
    ASSERT_EQ(DeskTop().GetTopPopUp(), spin->popup.Get());
    EXPECT_FALSE(spin->popup->state_flags.Has(EControlState::Hidden));
    DeskTop().HI_MouseUp(at, 2);
}

} // namespace
