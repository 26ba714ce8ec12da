/*
 * Drives the events tree as a user would, by clicks on check boxes and captions and by typing, and
 * compares the rows with the bindings stored behind them. Checking a row opens an editor with a
 * proposed name, but nothing is stored until the selection moves on, to another row or another
 * object. Many tests therefore choose an unrelated row, OnKeyPress, just to make the tree store
 * the edit. The binding list keeps its contents while the tree shows other objects or none.
 */
#include "Tulle/GUIEditor/EventsTreeView.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/VisualDataEditors/ComboBoxVarEditorControl.h"
#include "tests/Tulle/GUIEditor/InspectorTest.h"

namespace
{

using Lines = std::vector<std::string>;

/// What a button offers: the base control's events, then those of every object.
const Lines ButtonEvents = {"OnSetFocus",   "OnLostFocus",     "OnMouseDown",          "OnMouseMove", "OnMouseUp",
                            "OnMouseClick", "OnMouseDblClick", "OnMouseWheel",         "OnKeyDown",   "OnKeyPress",
                            "OnKeyUp",      "OnCreated",       "OnAnyObjectDestroying"};

/// An events tree of 300 by 360 at (100, 40): its client starts at (102, 64), the header's "Handler Name" section
/// 140 pixels in and 156 wide. The root's row is hidden, so the first event's row is the client's first 18 pixels.
class EventsTree : public InspectorTest
{
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        tree = Make<CEventsTreeView>();
        tree->pos = {100, 40};
        tree->size = {300, 360};
        btOk = MakeButton("btOk");
        Frame();
    }

    void Show(std::initializer_list<CObjWithProps*> objects)
    {
        // The selection ends with this call, so the tree has to work from what it took over in
        // SelectObjects once Show returns.
        const TSelection selection(objects);
        tree->SelectObjects(&selection);
        Frame();
        Frame();
    }

    CTreeNode& RowOf(std::string_view event)
    {
        CTreeNode* row = Row(*tree->root, event);
        EXPECT_NE(row, nullptr) << event;
        return *row;
    }

    // A click toggles the box, so Check on a row that is already bound unchecks it.
    void Check(std::string_view event) { ClickAt(CheckBoxOf(RowOf(event))); }
    // Selects the row without touching its check box. This is also the step that stores an edit
    // pending in the row selected before.
    void Choose(std::string_view event) { ClickAt(CaptionOf(RowOf(event))); }

    // The editor's own text by reference: tests assign to it to set a name without typing.
    XStr& EditorText() { return tree->GetEditor()->GetStringValue(); }
    bool EditorShown() { return !tree->GetEditor()->state_flags.Has(EControlState::Hidden); }

    /// The handler bound to the button's event; "-" when there is none.
    std::string Bound(std::string_view event, CObjWithProps* object = nullptr)
    {
        // Looks up without creating, so asking does not alter the bindings under test. A binding
        // with an empty handler gives "", which stays distinct from the "-" of no binding.
        const TEventInfoStruct1* binding = tree->GetEventsInfo().FindInfo(object ? object : btOk, event, false);
        return binding ? std::string(binding->m_sHandlerName.View()) : "-";
    }

    CEventsTreeView* tree = nullptr;
    CButton* btOk = nullptr;
};

} // namespace

TEST_F(EventsTree, ShowsEveryEventOfTheClassAndItsAncestorsUnbound)
{
    Show({btOk});

    EXPECT_EQ(tree->root->caption.text, "Selected 'CButton'");
    EXPECT_EQ(Captions(*tree->root), ButtonEvents);
    for (const std::string& event : ButtonEvents)
    {
        const CTreeNode& row = RowOf(event);
        EXPECT_TRUE(row.tree_node_flags.Has(ETreeNodeFlag::ShowCheck)) << event;
        EXPECT_EQ(row.check_state, TCheckBoxState::Unchecked) << event;
        // A row that was never bound shows "-" in its handler column.
        EXPECT_EQ(Column(row), "-") << event;
    }
    EXPECT_EQ(tree->m_pEventColumn->caption.text, "Event Name");
    EXPECT_EQ(tree->m_pEventColumn->size.x, 140);
    EXPECT_EQ(tree->m_pHandlerColumn->caption.text, "Handler Name");
    EXPECT_EQ(tree->m_pHandlerColumn->pos.x, 140);
    // The tree is 300 wide with a border of 2 on each side, leaving 296; the event column takes
    // 140 and this one the remaining 156.
    EXPECT_EQ(tree->m_pHandlerColumn->size.x, 156);
    EXPECT_FALSE(EditorShown());
}

TEST_F(EventsTree, ACheckedRowProposesAHandlerThatTheNextSelectionStores)
{
    Show({btOk});
    Check("OnMouseClick");

    EXPECT_EQ(RowOf("OnMouseClick").check_state, TCheckBoxState::Checked);
    // The proposal is the object's name followed by the event's. It lives in the editor alone for
    // now: the next line finds no record for the button.
    EXPECT_EQ(EditorText(), "btOkOnMouseClick");
    EXPECT_EQ(tree->GetEventsInfo().FindByObject(btOk), nullptr);
    ASSERT_TRUE(EditorShown());
    // Over the sixth row's "Handler Name" cell, 2 pixels short of the section's right edge.
    EXPECT_EQ(tree->GetEditor()->pos, TPoint2D(140, 90));
    // OnMouseClick is the sixth event, so five rows of 18 pixels put the editor at y 90; its width
    // is 156 less the 2 pixels.
    EXPECT_EQ(tree->GetEditor()->size, TPoint2D(154, 18));

    Choose("OnKeyPress");

    EXPECT_EQ(Bound("OnMouseClick"), "btOkOnMouseClick");
    EXPECT_EQ(Column(RowOf("OnMouseClick")), "btOkOnMouseClick");
    EXPECT_EQ(RowOf("OnMouseClick").check_state, TCheckBoxState::Checked);
    EXPECT_FALSE(EditorShown());
}

TEST_F(EventsTree, TheEditedNameIsStoredAndShownAgainForTheSameObject)
{
    Show({btOk});
    Check("OnMouseClick");
    // The click gives the editor the keys, and End makes the caret's place independent of where
    // the click fell, so the X lands after the proposed name.
    ClickAt(ScreenOf(*tree->GetEditor(), {20, 9}));
    Press(Key::End);
    Type("X");
    Choose("OnKeyPress");
    Choose("OnMouseClick");

    EXPECT_EQ(EditorText(), "btOkOnMouseClickX");
    // The button lies right of the tree, which ends at x 400, so it does not cover the rows that
    // are clicked. Going to it and back makes the tree fill its rows from the stored bindings.
    CButton* other = MakeButton("Other", {520, 380});
    Show({other});
    EXPECT_EQ(Bound("OnMouseClick"), "btOkOnMouseClickX");
    Show({btOk});
    EXPECT_EQ(RowOf("OnMouseClick").check_state, TCheckBoxState::Checked);
    EXPECT_EQ(Column(RowOf("OnMouseClick")), "btOkOnMouseClickX");
}

TEST_F(EventsTree, AnEmptyHandlerIsStoredAndTheRowStaysChecked)
{
    Show({btOk});
    Check("OnMouseClick");
    // An empty name does not count as no binding: the record must exist, and its existence keeps
    // the row checked.
    EditorText() = "";
    Choose("OnKeyPress");

    ASSERT_NE(tree->GetEventsInfo().FindInfo(btOk, "OnMouseClick", false), nullptr);
    EXPECT_EQ(Bound("OnMouseClick"), "");
    EXPECT_EQ(RowOf("OnMouseClick").check_state, TCheckBoxState::Checked);
}

TEST_F(EventsTree, UncheckingTheOnlyBoundRowRemovesTheObjectsRecord)
{
    Show({btOk});
    Check("OnMouseClick");
    Choose("OnKeyPress");
    ASSERT_NE(tree->GetEventsInfo().FindByObject(btOk), nullptr);

    // Unchecking takes effect at once, with no change of row needed. The handler column then reads
    // "", not the "-" of a row never bound.
    Check("OnMouseClick");

    EXPECT_EQ(RowOf("OnMouseClick").check_state, TCheckBoxState::Unchecked);
    EXPECT_EQ(tree->GetEventsInfo().FindByObject(btOk), nullptr);
    EXPECT_EQ(Column(RowOf("OnMouseClick")), "");
}

TEST_F(EventsTree, AnUncheckedSelectedRowNeverShowsTheEditor)
{
    Show({btOk});
    // Selecting a row is not enough to edit it, and leaving it unchecked must not create a record.
    Choose("OnMouseDown");
    EXPECT_FALSE(EditorShown());
    Choose("OnKeyPress");
    EXPECT_EQ(tree->GetEventsInfo().FindByObject(btOk), nullptr);
}

TEST_F(EventsTree, SeveralObjectsOrNoneEmptyTheTreeAndKeepTheBindings)
{
    CButton* other = MakeButton("Other", {520, 380});
    Show({btOk});
    Check("OnMouseClick");

    // The edit is still pending here, so changing the selection has to store it for the button
    // before the tree drops its edited object.
    Show({btOk, other});
    EXPECT_EQ(tree->root->caption.text, "Multy Selection not supported");
    EXPECT_TRUE(Captions(*tree->root).empty());
    EXPECT_EQ(tree->GetEditedObject(), nullptr);
    EXPECT_FALSE(EditorShown());
    // The edit pending when the selection changed was stored.
    EXPECT_EQ(Bound("OnMouseClick"), "btOkOnMouseClick");

    Show({});
    EXPECT_EQ(tree->root->caption.text, "No Selection");
    // A null selection is treated like an empty one.
    tree->SelectObjects(nullptr);
    EXPECT_EQ(tree->root->caption.text, "No Selection");
    EXPECT_EQ(Bound("OnMouseClick"), "btOkOnMouseClick");
}

/// The owner passes on what it hears of a control being destroyed.
TEST_F(EventsTree, ADestroyedControlTakesItsBindingsAndEmptiesTheTreeWhenShown)
{
    CButton* other = MakeButton("Other", {520, 380});
    // The button btOk comes last, so it is the one shown when the other control goes.
    for (CButton* button : {other, btOk})
    {
        Show({button});
        Check("OnMouseClick");
        Choose("OnKeyPress");
    }
    ASSERT_NE(tree->GetEventsInfo().FindByObject(other), nullptr);

    // Told before the control is destroyed, while the pointer is still good. The other's record
    // goes, and the tree goes on showing btOk.
    tree->ObjectDestroying(other);
    g_pGUIManager->DestroyControl(other);
    EXPECT_EQ(tree->GetEventsInfo().Count(), 1);
    EXPECT_EQ(tree->root->caption.text, "Selected 'CButton'");

    // Here the call alone is checked: it removes the bindings and also empties the tree, as this
    // is the object shown.
    tree->ObjectDestroying(btOk);
    EXPECT_TRUE(tree->GetEventsInfo().IsEmpty());
    EXPECT_EQ(tree->root->caption.text, "No Selection");
    EXPECT_TRUE(Captions(*tree->root).empty());
    EXPECT_EQ(tree->GetEditedObject(), nullptr);
}

TEST_F(EventsTree, AHandlerNameThatTheScriptCouldNotHoldIsRefused)
{
    // Each character is tried alone on an unbound event. The refusal must also take back the check
    // mark, or the row would claim a binding that does not exist.
    for (const char* name : {"on\"Click", "on\nClick", "on\rClick"})
    {
        Show({btOk});
        Check("OnMouseClick");
        EditorText() = name;
        Choose("OnKeyPress");

        EXPECT_EQ(tree->GetEventsInfo().FindByObject(btOk), nullptr) << name;
        EXPECT_EQ(RowOf("OnMouseClick").check_state, TCheckBoxState::Unchecked) << name;
    }

    // Now the event is bound first, so the refused name has something to replace: the earlier
    // handler must remain in both the list and the row.
    Check("OnMouseClick");
    Choose("OnKeyPress");
    Choose("OnMouseClick");
    EditorText() = "bad\"name";
    Choose("OnKeyPress");
    EXPECT_EQ(Bound("OnMouseClick"), "btOkOnMouseClick");
    EXPECT_EQ(Column(RowOf("OnMouseClick")), "btOkOnMouseClick");
}

TEST_F(EventsTree, ReBuildShowsTheFirstObjectsRowsAndKeepsTheStatus)
{
    Show({btOk});
    Check("OnMouseClick");
    Choose("OnKeyPress");
    Show({});

    // Two entries would make SelectObjects refuse; ReBuild takes the first and fills the rows,
    // while the root's caption stays as the empty selection left it. With an empty selection,
    // further down, the rows stay as they are.
    tree->ReBuild(TSelection({btOk, btOk}));
    EXPECT_EQ(tree->root->caption.text, "No Selection");
    EXPECT_EQ(Captions(*tree->root), ButtonEvents);
    EXPECT_EQ(Column(RowOf("OnMouseClick")), "btOkOnMouseClick");
    tree->ReBuild(TSelection({}));
    EXPECT_EQ(Captions(*tree->root), ButtonEvents);
}
