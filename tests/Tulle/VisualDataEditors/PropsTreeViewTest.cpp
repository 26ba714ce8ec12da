/*
 * Checks the property tree from the inside: which rows and column texts it builds for one object
 * or several, when it reads values again, and where it places the editor of the selected row.
 * Single objects go in through SelectObject with their type, lists through Show, and the first
 * level has to be opened before there are rows to look up by path. Other tests destroy shown
 * objects, or the tree itself from within its own events, and check that the selection lists
 * shrink and typed text is committed before the owner is told. Time passes only through frames, so
 * anything that depends on a refresh has to run enough of them.
 */
#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrolledControl.h"
#include "tests/Tulle/VisualDataEditors/PropsTreeTest.h"

#include <algorithm>

namespace
{

using Texts = std::vector<std::string>;

/// Destroys the tree when it hears from it.
class CDoomsayer : public CObjWithProps
{
public:
    void OnTree(CBaseControl* tree) { g_pGUIManager->DestroyControl(tree); }
    // The selection event hands over the node and not the tree, so the tree is reached through the
    // node.
    void OnNode(CTreeNode* node) { g_pGUIManager->DestroyControl(node->GetTreeView()); }
};

class PropsTree : public PropsTreeTest
{
protected:
    // Makes a new lamp at each call and shows it as a single object with its type, not as a list;
    // an earlier lamp stays alive but is no longer shown.
    CLamp* ShowLamp()
    {
        auto* lamp = Make<CLamp>();
        tree->SelectObject(lamp, g_pTypesList->FindVariableType("CLamp"));
        OpenRoot();
        return lamp;
    }

    /// Whether the current editor lies on the screen exactly over the node's row, in the Value column.
    void ExpectEditorOver(std::string_view path)
    {
        CUncknownVarEditorControl* editor = Editor();
        ASSERT_NE(editor, nullptr);
        CTreeNodeDrawObject* row = Node(path)->GetDrawObject();
        // The horizontal place comes from the Value column and the vertical one from the row, both
        // in screen coordinates, because the editor, the column and the row need not share a
        // parent. The path has to name an existing node.
        EXPECT_EQ(ScreenOf(*editor), TPoint2D(ScreenOf(*tree->m_pValueColumn).x, ScreenOf(*row).y)) << path;
        EXPECT_EQ(editor->size.y, row->size.y);
    }

    static TPoint2D ScreenOf(CBaseControl& control)
    {
        TPoint2D corner;
        // ClientToScreen changes the point it is given, so the result is read from the same
        // variable.
        control.ClientToScreen(corner);
        return corner;
    }
};

TEST_F(PropsTree, ItIsAnInspectorOfThreeColumnsOfWhichTypeIsHidden)
{
    const CClassInfo* info = g_pTypesList->FindClassInfo("CPropsTreeView");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CTreeView");
    EXPECT_STREQ(info->m_pCategory, "Visual Data Editors");
    EXPECT_TRUE(info->GetOwnProperties().empty());
    EXPECT_EQ(tree->m_dwSafeCheckFlags, 3u);

    const CHeaderItem* name = tree->m_pNameColumn;
    const CHeaderItem* type = tree->m_pTypeColumn;
    const CHeaderItem* value = tree->m_pValueColumn;
    ASSERT_TRUE(name && type && value);
    EXPECT_EQ(name->caption.text, "Name");
    EXPECT_EQ(name->size.x, 120);
    EXPECT_EQ(type->caption.text, "Type");
    EXPECT_TRUE(type->state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(value->caption.text, "Value");
    EXPECT_EQ(value->align, TAlign::Client);
    // Value starts right after the 120 of Name, so the hidden Type column takes up no room.
    EXPECT_EQ(value->pos.x, name->pos.x + 120);
    EXPECT_EQ(tree->root->NodesCount(), 0) << "nothing shown";
}

TEST_F(PropsTree, OneObjectShowsItsOwnPropertiesFirstThenItsParentsButNeverTheHiddenOnes)
{
    auto* lamp = Make<CLamp>();
    lamp->shade = TShade::Blue;
    lamp->parts = {EPart::Alpha, EPart::Gamma};
    lamp->label = "desk";
    tree->SelectObject(lamp, g_pTypesList->FindVariableType("CLamp"));
    // Until a node is opened, this one placeholder child stands for its contents; a node without
    // it has nothing to open.
    EXPECT_EQ(Rows(), Texts{"?dummy?"});
    EXPECT_FALSE(tree->root->IsExpanded()) << "the owner opens the first level";

    OpenRoot();
    const Texts rows = Rows();
    // Guards the range below, which reads nine rows: the lamp's eight visible properties, then pos
    // as the first inherited one.
    ASSERT_GT(rows.size(), 9u);
    EXPECT_EQ(Texts(rows.begin(), rows.begin() + 9),
              (Texts{"shade", "parts", "gain", "label", "bulb", "twin", "spot", "volts", "pos"}));
    for (const char* hidden : {"secret", "top_left", "mouse_pointer", "border_draw_flags"})
        EXPECT_EQ(std::ranges::count(rows, hidden), 0) << hidden;

    EXPECT_EQ(Columns("shade"), (Texts{"TShade", "blue"}));
    // A set is shown by the names registered for its bits, so 0x1 and 0x4 read as alpha and gamma.
    EXPECT_EQ(Columns("parts"), (Texts{"TParts", "( alpha, gamma )"}));
    EXPECT_EQ(Columns("gain"), (Texts{"float", "0.000000"}));
    EXPECT_EQ(Columns("label"), (Texts{"XStr", "desk"}));
    // The type name given when the property was registered wins over the type of the C++ field,
    // which is XStr.
    EXPECT_EQ(Columns("bulb"), (Texts{"file_name", ""}));
    EXPECT_EQ(Columns("twin"), (Texts{"CLamp*", "NULL"}));
    EXPECT_EQ(Rows("twin"), Texts{}) << "a null pointer cannot open";
    EXPECT_EQ(Columns("spot"), (Texts{"TPoint2D", "TPoint2D"}));
    EXPECT_EQ(Rows("spot"), Texts{"?dummy?"});
    // TVolts is a name without a registered type. The row still shows the name, but its value
    // cannot be turned into text.
    EXPECT_EQ(Columns("volts"), (Texts{"TVolts", "*unknown*"})) << "the refresh after the opening reads the type";
    EXPECT_EQ(Rows("volts"), Texts{});

    // What the frame drew on the rows: the name, then the value.
    EXPECT_EQ(DrawnRow("shade"), "shadeblue");
    EXPECT_EQ(DrawnRow("twin"), "twinNULL");
}

TEST_F(PropsTree, AStructureOpensIntoItsMembersAndAPointerThatIsSetOpensToo)
{
    CLamp* lamp = ShowLamp();
    lamp->spot = {3, 4};
    auto* other = Make<CLamp>();
    other->label = "other";
    lamp->twin = other;
    // Pointers are followed when the nodes are made.
    tree->SelectObject(lamp, g_pTypesList->FindVariableType("CLamp"));
    OpenRoot();

    // Expanding only asks for the members; the frames that follow put x and y in place of the
    // placeholder.
    Node("spot")->Expand();
    Frames(2);
    EXPECT_EQ(Rows("spot"), (Texts{"x", "y"}));
    EXPECT_EQ(Columns("spot.y"), (Texts{"int", "4"}));

    // A pointer that is set shows its type name as its value, where a null one shows NULL.
    EXPECT_EQ(Columns("twin"), (Texts{"CLamp*", "CLamp*"}));
    Node("twin")->Expand();
    Frames(2);
    EXPECT_EQ(Columns("twin.label"), (Texts{"XStr", "other"}));
    EXPECT_EQ(Rows("twin.twin"), Texts{}) << "the other lamp has no twin";
}

TEST_F(PropsTree, TwoClassesShowWhatBothHaveWithOneTypeTextInTheFirstOnesOrder)
{
    auto* button = Make<CButton>();
    auto* item = Make<CMenuItem>();
    button->tag = 3;
    item->tag = 5;
    button->hint = item->hint = "same";
    Show({button, item});

    const Texts rows = Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "event_code");
    // Properties that only one of the two classes has are left out; those that both inherit, such
    // as pos, appear once.
    for (const char* own : {"sub_menu", "menu_item_flags", "image_id"})
        EXPECT_EQ(std::ranges::count(rows, own), 0) << own;
    EXPECT_EQ(std::ranges::count(rows, "pos"), 1);
    // The tags 3 and 5 differ, so a question mark stands for the value, while the equal hints are
    // shown as they are.
    EXPECT_EQ(Columns("tag"), (Texts{"int", "?"}));
    EXPECT_EQ(Columns("hint"), (Texts{"XStr", "same"}));
    EXPECT_EQ(Columns("event_code"), (Texts{"TEventCode", "-1"}));

    // The same two again change nothing; in the other order they are shown anew.
    const TControlWatch kept(Node("tag"));
    Show({button, item});
    EXPECT_FALSE(kept.Lost());
    Show({item, button});
    EXPECT_TRUE(kept.Lost());
}

TEST_F(PropsTree, TheSelectedPropertyStaysSelectedWithItsEditorFromObjectToObject)
{
    ShowLamp();
    // Opened but not on the way to the selected row. It serves as the counterpart to spot: after
    // the change of object only the path to the selected property is opened again, and pos is
    // closed.
    Node("pos")->Expand();
    Node("spot")->Expand();
    Frames(2);
    ClickRow("spot.x");
    // This remembered path, not the node, carries the selection over, since the nodes are made
    // anew for the next object.
    EXPECT_EQ(tree->m_OpenPath, "spot.x");
    ASSERT_NE(Editor(), nullptr);
    Frame();
    ExpectEditorOver("spot.x");

    auto* next = Make<CLamp>();
    next->spot = {8, 9};
    tree->SelectObject(next, g_pTypesList->FindVariableType("CLamp"));
    Frames(2);
    EXPECT_EQ(tree->GetSelectedNode(), Node("spot.x"));
    ASSERT_NE(Editor(), nullptr);
    // The editor now shows the new lamp's 8, so it was refilled and does not keep the text of the
    // first lamp.
    EXPECT_EQ(Editor()->GetStringValue(), "8");
    EXPECT_EQ(Editor()->m_PropPath, "spot.x");
    ExpectEditorOver("spot.x");
    EXPECT_FALSE(Node("pos")->IsExpanded());
    EXPECT_EQ(Rows("pos"), Texts{"?dummy?"});

    // The root's row is no property: no editor, and nothing to open again.
    ClickAt(CentreOf(*tree->root->GetDrawObject()));
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(tree->m_OpenPath, "");
}

TEST_F(PropsTree, AnotherKindOfTypeLeavesTheNodesToShowUnknownAndNoTypeEmptiesTheTree)
{
    ShowLamp();
    ASSERT_GT(tree->root->NodesCount(), 1);
    // The type int has no properties to build rows from, so the old nodes stay; the refresh within
    // these 60 frames then finds no value for them.
    tree->SelectObject(Make<CLamp>(), g_pTypesList->FindVariableType("int"));
    Frames(60);
    EXPECT_EQ(Columns("shade"), (Texts{"TShade", "*unknown*"}));

    tree->SelectObject(nullptr, nullptr);
    EXPECT_EQ(Rows(), Texts{"?dummy?"});
    // Opening removes the placeholder, and with no object shown nothing takes its place.
    OpenRoot();
    EXPECT_EQ(Rows(), Texts{});
}

TEST_F(PropsTree, TheValuesAreReadAgainOnceASecondWhileTheTreeIsDrawn)
{
    CLamp* lamp = ShowLamp();
    lamp->label = "later";
    Frames(40);
    EXPECT_EQ(Columns("label"), (Texts{"XStr", ""})) << "800 ms";
    // Together 52 frames of 20 ms, or 1040 ms, which is just past the second.
    Frames(12);
    EXPECT_EQ(Columns("label"), (Texts{"XStr", "later"}));
}

TEST_F(PropsTree, AShownControlThatIsDestroyedLeavesTheTree)
{
    auto* first = Make<CButton>();
    auto* second = Make<CButton>();
    auto* third = Make<CButton>();
    Show({first, second, third});
    ClickRow("tag");

    // Told by its owner: the nodes collapse.
    tree->ObjectDestroyed(first);
    EXPECT_EQ(tree->m_Selection.Count(), 2);
    EXPECT_EQ(Rows(), Texts{"?dummy?"});
    EXPECT_EQ(Editor(), nullptr);

    // Told of it as an object on its way out: the list shrinks, the nodes stay.
    OpenRoot();
    ClickRow("tag");
    // The event is built by hand and second is still alive, so this tests the tree's answer to the
    // announcement alone.
    CBaseEvent destroying;
    destroying.event_code = EV_OBJECT_DESTROYING;
    destroying.sender = destroying.target = second;
    tree->AnyObjectOnDestroying(&destroying);
    EXPECT_EQ(tree->m_Selection.Count(), 1);
    EXPECT_NE(Node("tag"), nullptr);

    // Not told at all: the next refresh drops it before it reads anything.
    tree->m_Selection.AddItem(second);
    g_pGUIManager->DestroyControl(second);
    third->tag = 12;
    Frames(60);
    EXPECT_EQ(tree->m_Selection.Count(), 1);
    // The editor keeps a selection list of its own, which has to shrink along with the tree's;
    // otherwise a later commit would still reach for the destroyed button.
    EXPECT_EQ(Editor()->m_Selection.Count(), 1);
    EXPECT_EQ(Columns("tag"), (Texts{"int", "12"}));
}

TEST_F(PropsTree, AnObjectThatLeavesTheListLeavesTheEditorTooAndTheUntypedTextOfTheOthersIsNotWritten)
{
    auto* first = Make<CButton>();
    auto* second = Make<CButton>();
    auto* third = Make<CButton>();
    first->hint = "one";
    second->hint = "two";
    third->hint = "three";
    Show({first, second, third});
    ClickRow("hint");
    ASSERT_NE(Editor(), nullptr);
    ASSERT_EQ(Editor()->GetStringValue(), "") << "the values differ";

    CBaseEvent destroying;
    destroying.event_code = EV_OBJECT_DESTROYING;
    // Only announced as leaving, never destroyed here, which is why its hint can still be read at
    // the end.
    destroying.sender = destroying.target = second;
    tree->AnyObjectOnDestroying(&destroying);
    EXPECT_EQ(Editor()->m_Selection.Count(), 2);

    g_pGUIManager->DestroyControl(third);
    Frames(60);
    EXPECT_EQ(tree->m_Selection.Count(), 1);
    EXPECT_EQ(Editor()->m_Selection.Count(), 1);
    // Selecting another row closes the hint editor. It was empty because the hints differed, and
    // only first is left in its list, so a commit without typing would turn "one" into an empty
    // text.
    ClickRow("tag");
    EXPECT_EQ(first->hint, "one") << "moving on wrote nobody's typing";
    EXPECT_EQ(second->hint, "two");
}

TEST_F(PropsTree, TheEditorFollowsItsRowWhenTheClientScrollsAndLeavesRoomForTheBar)
{
    // Much lower than the fixture's 430, so the rows do not fit and the vertical bar appears.
    tree->size = {300, 120};
    ShowLamp();
    Frames(3);
    CScrolledControl* client = tree->client_ctrl;
    const CScrollBar* bar = client->vert_sb;
    ASSERT_FALSE(bar->state_flags.Has(EControlState::Hidden)) << "more rows than room";

    ClickRow("parts");
    ExpectEditorOver("parts");
    EXPECT_EQ(Editor()->size.x, tree->m_pValueColumn->size.x - 2 - bar->size.x);

    // Scrolls the client directly, without any event from the pointer. The editor has to catch up
    // within the next frames, or it would miss its row by the scrolled distance.
    client->top_left.y = 18;
    Frames(2);
    ExpectEditorOver("parts");
}

TEST_F(PropsTree, WhatTheEditorTellsGoesToTheTreesOwnerWithTheTree)
{
    CLamp* lamp = ShowLamp();
    ClickRow("label");
    ASSERT_NE(Editor(), nullptr);
    // The listener receives the tree and not the editor, so an owner need not know the editors,
    // which change from row to row.
    EXPECT_EQ(heard.shown, std::vector<CBaseControl*>{tree});
    ClickEditor();
    Type("lit");
    Press(Key::Enter);
    EXPECT_EQ(lamp->label, "lit");
    EXPECT_EQ(heard.written, std::vector<CBaseControl*>{tree});
}

TEST_F(PropsTree, MovingOnCommitsTheTypedTextAndTheFocusGoesToTheNextEditor)
{
    CLamp* lamp = ShowLamp();
    ClickRow("label");
    ClickEditor();
    Type("typed");
    // No Enter was pressed: leaving the row is what commits the text.
    ClickRow("gain");
    EXPECT_EQ(lamp->label, "typed");
    EXPECT_FALSE(tree->m_bVECHadFocus) << "the click on the row took the focus";

    // An arrow that the editor leaves alone moves the tree's selection, and the keys stay in the next editor.
    ClickEditor();
    // The focus lies on a control inside the editor, so the test asks for the parent and does not
    // compare with the editor itself.
    ASSERT_TRUE(g_pDeskTop->active_control->HasParentWindow(Editor()));
    // Gain comes just before label in the tree, so one step down selects label.
    Press(Key::Down);
    EXPECT_EQ(tree->GetSelectedNode(), Node("label"));
    EXPECT_TRUE(tree->m_bVECHadFocus);
    EXPECT_TRUE(g_pDeskTop->active_control->HasParentWindow(Editor()));
    EXPECT_EQ(Editor()->m_PropPath, "label");
    // The gain editor had the keys but nothing was typed, so passing through it leaves the 0
    // alone.
    EXPECT_EQ(lamp->gain, 0.0f);
    EXPECT_EQ(lamp->label, "typed");
}

TEST_F(PropsTree, TheNextEditorThatKeepsTheKeysHasItsWholeValueSelected)
{
    CLamp* lamp = ShowLamp();
    lamp->label = "old";
    ClickRow("gain");
    ClickEditor();
    // The keys pass from the editor of gain to that of label without a click. Its text has to be
    // selected whole all the same, or the typing would be added to "old".
    Press(Key::Down);
    ASSERT_EQ(Editor()->m_PropPath, "label");
    Frames(1);
    Type("new");
    Press(Key::Enter);
    EXPECT_EQ(lamp->label, "new");
}

TEST_F(PropsTree, AnOwnerMayDestroyTheTreeWhenItIsToldOfACommitOrOfASelection)
{
    CDoomsayer doom;
    CLamp* lamp = ShowLamp();
    ClickRow("label");
    ClickEditor();
    Type("last");
    tree->Bind<EV_VDE_EDITOR_TO_VALUE, &CDoomsayer::OnTree>(&doom);
    const TControlWatch watch(tree);
    // The click commits "last" to the label, and the owner destroys the tree while that same click
    // is still being handled. Whatever the tree does after the event has to cope with being gone.
    ClickRow("gain");
    EXPECT_TRUE(watch.Lost());
    // The value reaches the lamp before the owner is told, so it survives the end of the tree.
    EXPECT_EQ(lamp->label, "last");

    // The fixture's pointer refers to the destroyed tree, so a new one takes its place, at the
    // same position and size as in SetUp, before ShowLamp and ClickRow use it again.
    tree = Make<CPropsTreeView>();
    tree->pos = {100, 40};
    tree->size = {300, 430};
    Frame();
    ShowLamp();
    // The second case ends the tree one event later: no text is waiting to be committed, and the
    // selection of the row is what the owner answers.
    tree->Bind<EV_THIS_CONTROL_SELECT_ITEM, &CDoomsayer::OnNode>(&doom);
    const TControlWatch second(tree);
    ClickRow("gain");
    EXPECT_TRUE(second.Lost());
}

TEST_F(PropsTree, AnObjectAndAListAtOnceAreReportedAndTheEditorIsMadeAllTheSame)
{
    CLamp* lamp = ShowLamp();
    // ShowLamp has set a single object; adding to the list as well creates a state that neither
    // SelectObject nor Show produces by itself.
    tree->m_Selection.AddItem(lamp);
    ClickRow("label");
    ExpectProblem("Invalid Selecteion detected");
    EXPECT_NE(Editor(), nullptr);
}

} // namespace
