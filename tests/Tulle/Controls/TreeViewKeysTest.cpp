/*
 * Drives the tree view by key presses and checks three things after them: which node is selected,
 * which lines the node log holds, and which controls still exist. The tests share one pattern:
 * build the open tree, set the key action flags a key needs, press it, then take the log, which
 * empties it for the next step. The rename tests add a second target, since Tab goes to the tree
 * while Enter and Escape go to the editor. Controls that a step may destroy are held through
 * TControlWatch, because a plain pointer to them could dangle.
 */
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/PropSystem/Reflection.h"
#include "tests/Tulle/Controls/TreeViewTest.h"

namespace
{

/// Asks for an editor of another class than the one it is given.
class CButtonRenamingTree : public CTreeView
{
    REFLECTED_CLASS(CButtonRenamingTree, CTreeView);

    const char* GetNodeReNameClassName(CTreeNode*) override { return "CButton"; }
};

void CButtonRenamingTree::Register()
{
    RegisterClass<CButtonRenamingTree>(Palette::None, ClassFlag::Control);
}

using Lines = std::vector<std::string>;

// Keys reach the tree in two ways here: PressKey is the ordinary press, while PassOn builds the
// event that a row hands upwards, so both routes can be compared on the same open tree.
class TreeKeys : public TreeViewTest
{
protected:
    /// The three levels with the root and A expanded: Root, A, A1, A2 (A2a below it, collapsed), B (B1), C.
    CTreeView* MakeOpenTree()
    {
        CTreeView* view = MakeThreeLevels();
        view->root->Expand();
        Node(*view, "A")->Expand();
        Frames(*view);
        // Drops whatever building and expanding reported, so that the first Take of a test holds
        // just what its own keys caused.
        nodes.Take();
        return view;
    }

    /// The key as a row of the tree passes it on, unhandled, to its ancestors.
    static THandlerResult PassOn(CTreeView& view, uint32_t key)
    {
        CKeyboardEvent event;
        event.event_code = EV_SOME_CONTROL_KEY_PRESS;
        // The tree is sender and target at once, so the event arrives at its own handlers without
        // a row having to take part.
        event.sender = event.target = &view;
        event.key = key;
        return g_pEventsList->SendEvent(event);
    }
};

TEST_F(TreeKeys, TheArrowsWalkTheNodesAsTheyAreShown)
{
    CTreeView* view = MakeOpenTree();
    // The steps form one continuous walk: each starts from the selection and expansion that the
    // one before it left, so inserting, removing or reordering a step changes what the later ones
    // must expect.
    struct TStep
    {
        uint32_t key;
        const char* selected;
        Lines told; ///< Besides the change of selection.
    };
    const char* before = "";
    for (const TStep& step : {
             TStep{Key::Down, "Root", {}}, // From no selection, the root.
             TStep{Key::Down, "A", {}},    // Into an expanded node.
             TStep{Key::Down, "A1", {}},
             TStep{Key::Down, "A2", {}},
             TStep{Key::Down, "B", {}}, // Out of A, collapsed, to the next sibling of its parent.
             TStep{Key::Up, "A2", {}},  // Into the previous sibling's last shown node.
             TStep{Key::Right, "A2a", {"expand A2"}},
             TStep{Key::Right, "A2a", {}}, // A leaf.
             TStep{Key::Down, "B", {}},    // Up two levels.
             TStep{Key::Up, "A2a", {}},    // The last shown node of the previous sibling, two levels down.
             TStep{Key::Up, "A2", {}},     // The parent of a first child.
             TStep{Key::Left, "A2", {"collapse A2"}},
             TStep{Key::Left, "A", {}},
             TStep{Key::Up, "Root", {}},
             TStep{Key::Up, "Root", {}}, // Nothing above the root.
             TStep{Key::Left, "Root", {"collapse Root"}},
             TStep{Key::Left, "Root", {}}, // Nor beside it: a collapsed root stays, and nothing is reported.
             TStep{Key::Down, "Root", {}}, // Its children are not shown.
             TStep{Key::Right, "A", {"expand Root"}},
             TStep{Key::Down, "A1", {}},
         })
    {
        SCOPED_TRACE(Va("%s after %s", step.selected, before));
        EXPECT_EQ(PressKey(*view, step.key), THandlerResult::Handled);
        Lines told = step.told;
        // Compared as text, since two equal captions need not share an address. The expected log
        // is the step's own lines, then the deselect, then the select: Right on the collapsed A2
        // gives "expand A2", "deselect A2", "select A2a". A step that keeps the selection expects
        // its own lines alone.
        if (step.selected != std::string_view(before))
        {
            if (*before)
                told.push_back(std::string("deselect ") + before);
            told.push_back(std::string("select ") + step.selected);
        }
        EXPECT_EQ(nodes.Take(), told);
        EXPECT_EQ(Selected(*view), step.selected);
        before = step.selected;
    }

    // The end of the tree, and a leaf that is marked expanded.
    view->SelectNode(Node(*view, "C"), true);
    // C has no children, so being marked expanded must not make Down or Right look for a first
    // child; and as the last child of the root it has no next sibling either.
    Node(*view, "C")->Expand();
    nodes.Take();
    for (const uint32_t key : {Key::Down, Key::Right})
        PressKey(*view, key);
    EXPECT_TRUE(nodes.Take().empty());

    // Hidden nodes are walked too.
    Node(*view, "A1")->state_flags.Set(EControlState::Hidden);
    view->SelectNode(Node(*view, "A"), true);
    PressKey(*view, Key::Down);
    EXPECT_EQ(Selected(*view), "A1");
}

TEST_F(TreeKeys, NodesThatLieOutsideTheNodeTreeStopTheWalk)
{
    CTreeView* view = MakeOpenTree();
    // This node is a child of the client control, next to the root and not under it. Left finds a
    // parent that is no node, reports a problem and keeps the selection, whereas Up still works
    // through the siblings within the client.
    auto* beside = Make<CTreeNode>(view->client_ctrl);
    beside->caption.text = "Beside";
    view->SelectNode(beside, false);
    PressKey(*view, Key::Left);
    ExpectProblem("illegal parent");
    EXPECT_EQ(Selected(*view), "Beside");
    PressKey(*view, Key::Up);
    EXPECT_EQ(Selected(*view), "C") << "the last shown node of the root, the previous node of the client";

    auto* top = Make<CTreeNode>(view);
    top->caption.text = "Top";
    view->SelectNode(top, false);
    PressKey(*view, Key::Left);
    EXPECT_EQ(Selected(*view), "Top") << "a node of the tree view itself has no parent node";
    PressKey(*view, Key::Up);
    EXPECT_EQ(Selected(*view), "Root");

    // With no parent there are neither siblings nor a level to go up to, so the three keys must
    // leave the selection as it is.
    auto* loose = Make<CTreeNode>();
    view->SelectNode(loose, false);
    for (const uint32_t key : {Key::Left, Key::Up, Key::Down})
        PressKey(*view, key);
    EXPECT_EQ(view->GetSelectedNode(), loose) << "a node without a parent goes nowhere";
}

TEST_F(TreeKeys, InsertAddsASiblingAtTheEndOfTheLevelOrAChildOfTheRoot)
{
    CTreeView* view = MakeOpenTree();
    CTreeNode* root = view->root;
    PressKey(*view, Key::Insert);
    // The three are A, B and C. The counts that follow build on this: 4 after the insert without a
    // selection, 5 after the one with the root selected.
    EXPECT_EQ(root->NodesCount(), 3) << "not without its key action";

    view->m_dwKeyActionFlags = ETreeKeyAction::Insert;
    PressKey(*view, Key::Insert);
    // The log line ends in a blank because the new node's caption is empty.
    EXPECT_EQ(nodes.Take(), Lines({"add "})) << "no selection: under the root";
    CTreeNode* added = root->LastNode();
    EXPECT_EQ(root->NodesCount(), 4);
    EXPECT_TRUE(added->caption.text.IsEmpty());
    EXPECT_EQ(added->GetParentNode(), root);

    view->SelectNode(root, false);
    PressKey(*view, Key::Insert);
    EXPECT_EQ(root->NodesCount(), 5) << "the root has no parent node";

    CTreeNode* a = Node(*view, "A");
    view->SelectNode(Node(*view, "A1"), false);
    nodes.Take();
    // The node is added although the result is NotHandled, so the return value of a passed-on key
    // does not tell whether the tree acted on it.
    EXPECT_EQ(PassOn(*view, Key::Insert), THandlerResult::NotHandled) << "what is bound on the tree decides";
    EXPECT_EQ(nodes.Take(), Lines({"add "}));
    // A had A1 and A2; the new sibling of A1 is the third and goes to the end, not directly after
    // A1. The selection stays on A1.
    ASSERT_EQ(a->NodesCount(), 3);
    EXPECT_EQ(a->LastNode()->GetParentNode(), a);
    EXPECT_FALSE(a->LastNode()->IsExpanded());
    EXPECT_FALSE(a->LastNode()->state_flags.Has(EControlState::Selected));
    EXPECT_EQ(Selected(*view), "A1");
}

TEST_F(TreeKeys, DeleteTellsAndDestroysTheSelectedNodeButNeverTheRoot)
{
    CTreeView* view = MakeOpenTree();
    CTreeNode* a2 = Node(*view, "A2");
    view->SelectNode(a2, false);
    nodes.Take();
    PressKey(*view, Key::Delete);
    EXPECT_TRUE(nodes.Take().empty()) << "not without its key action";

    view->m_dwKeyActionFlags = ETreeKeyAction::Delete;
    const TControlWatch doomed(a2);
    // Runs while the deletion is being reported and checks that the node still exists then, so a
    // handler may read its caption.
    nodes.then = [&](const std::string& line) { EXPECT_FALSE(doomed.Lost()) << line; };
    PressKey(*view, Key::Delete);
    nodes.then = nullptr;
    EXPECT_EQ(nodes.Take(), Lines({"delete A2"}));
    EXPECT_TRUE(doomed.Lost());
    // A2a was a child of A2 and goes with it.
    EXPECT_EQ(Node(*view, "A2a"), nullptr);
    EXPECT_EQ(view->GetSelectedNode(), nullptr) << "and no deselect";
    PressKey(*view, Key::Delete);
    EXPECT_TRUE(nodes.Take().empty()) << "nothing selected";

    view->SelectNode(view->root, false);
    nodes.Take();
    PressKey(*view, Key::Delete);
    EXPECT_TRUE(nodes.Take().empty());
    ASSERT_NE(view->root, nullptr);
    // Left collapses the root, which stays selected; Right then expands it again and moves to its
    // first child, A.
    for (const uint32_t key : {Key::Left, Key::Right})
        PressKey(*view, key);
    EXPECT_EQ(Selected(*view), "A") << "the keys go on from the root";

    // A handler that destroys the node itself leaves nothing to destroy.
    const TControlWatch a(Node(*view, "A"));
    view->Bind<EV_TREE_NODE_DELETING, &CNodeLog::OnSelect>(&nodes);
    // The node is fetched through the watch, and the key handling that follows has to notice that
    // it is already gone instead of destroying it a second time.
    nodes.then = [&](const std::string&) { g_pGUIManager->DestroyControl(a.Get()); };
    PressKey(*view, Key::Delete);
    EXPECT_TRUE(a.Lost());
}

class TreeReName : public TreeKeys
{
protected:
    /// The node renamed by Tab, with the editor holding its caption.
    CComboBox* BeginOn(CTreeView& view, std::string_view caption = "B")
    {
        // Replaces the whole set of flags, so a test that had allowed Delete gets renaming alone
        // after this call.
        view.m_dwKeyActionFlags = ETreeKeyAction::ReName;
        view.SelectNode(Node(view, caption), false);
        nodes.Take();
        PressKey(view, Key::Tab);
        auto* editor = Cast<CComboBox>(view.GetReNameEditor());
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is only
        // recorded here and callers that use the editor assert it themselves.
        EXPECT_NE(editor, nullptr);
        return editor;
    }
};

TEST_F(TreeReName, TabLaysAComboBoxOverTheRowAndEnterTakesItsText)
{
    CTreeView* view = MakeOpenTree();
    PressKey(*view, Key::Tab);
    EXPECT_EQ(view->GetReNameEditor(), nullptr) << "not without its key action";

    CComboBox* editor = BeginOn(*view);
    ASSERT_NE(editor, nullptr);
    CTreeNode* b = Node(*view, "B");
    EXPECT_EQ(editor->parent, b->GetDrawObject());
    EXPECT_EQ(editor->align, TAlign::Client);
    EXPECT_EQ(editor->text.text.View(), "B");
    EXPECT_TRUE(view->IsNodeReNameProcessing());
    // The alignment to the client takes effect when the frames lay the controls out, so the size
    // is checked after them. B's row is 188 by 18 with a border of 1, which leaves 186 by 16.
    Frames(*view);
    EXPECT_EQ(editor->size, b->GetDrawObject()->size - TPoint2D(2, 2)) << "the whole row inside its border";

    editor->text.text = "Bee";
    PressKey(*editor, Key::Enter);
    EXPECT_EQ(b->caption.text.View(), "Bee");
    EXPECT_EQ(nodes.Take(), Lines({"rename Bee"}));
    EXPECT_EQ(editor->parent, nullptr) << "detached, and kept for the next rename";
    EXPECT_FALSE(view->IsNodeReNameProcessing());
    EXPECT_FALSE(view->EndReNameNode(true));

    // The same pointer comes back: the detached editor is laid over the row again and filled with
    // the caption as it now stands.
    EXPECT_EQ(BeginOn(*view), editor);
    EXPECT_EQ(editor->text.text.View(), "Bee");
}

TEST_F(TreeReName, EscapeOrTheLossOfTheFocusLeavesTheCaption)
{
    CTreeView* view = MakeOpenTree();
    CComboBox* editor = BeginOn(*view);
    ASSERT_NE(editor, nullptr);
    editor->text.text = "Bee";
    PressKey(*editor, Key::Escape);
    EXPECT_EQ(Node(*view, "B")->caption.text.View(), "B");
    EXPECT_EQ(editor->parent, nullptr);
    EXPECT_TRUE(nodes.Take().empty());

    // Renaming another node while one is going on moves the editor; the first is not ended.
    BeginOn(*view);
    CTreeNode* c = Node(*view, "C");
    EXPECT_TRUE(view->BeginReNameNode(c));
    EXPECT_EQ(editor->parent, c->GetDrawObject());
    EXPECT_EQ(editor->text.text.View(), "C");
    view->OnAbortReName(editor);
    EXPECT_EQ(editor->parent, nullptr);
    // Both callbacks may arrive when no rename is going on; accepting then must neither change a
    // caption nor report one.
    view->OnAcceptReName(editor);
    EXPECT_TRUE(nodes.Take().empty()) << "no rename is going on";
}

TEST_F(TreeReName, ARenameThatTheRenamedHandlerBeginsElsewhereGoesOn)
{
    CTreeView* view = MakeOpenTree();
    CComboBox* editor = BeginOn(*view);
    ASSERT_NE(editor, nullptr);
    CTreeNode* b = Node(*view, "B");
    CTreeNode* c = Node(*view, "C");
    // Starts the rename of C from inside the report of B's, before the Enter that ended B's has
    // returned. The code that finishes B must therefore not detach the editor afterwards, as it
    // already belongs to C.
    nodes.then = [&](const std::string&) { EXPECT_TRUE(view->BeginReNameNode(c)); };
    editor->text.text = "Bee";
    PressKey(*editor, Key::Enter);
    // Cleared before the second Enter, which would otherwise begin renaming C once more and leave
    // the editor attached.
    nodes.then = nullptr;
    EXPECT_EQ(nodes.Take(), Lines({"rename Bee"}));
    EXPECT_EQ(b->caption.text.View(), "Bee");
    EXPECT_TRUE(view->IsNodeReNameProcessing());
    EXPECT_EQ(editor->parent, c->GetDrawObject());
    EXPECT_EQ(editor->text.text.View(), "C");

    editor->text.text = "Sea";
    PressKey(*editor, Key::Enter);
    EXPECT_EQ(nodes.Take(), Lines({"rename Sea"}));
    EXPECT_EQ(c->caption.text.View(), "Sea");
    EXPECT_EQ(editor->parent, nullptr);
}

TEST_F(TreeReName, AnEditorThatGoesIsForgottenAndOneLeftOverGoesWithTheTree)
{
    CTreeView* view = MakeOpenTree();
    // Neither the argument nor the selection names a node now, so there is nothing a rename could
    // begin on.
    view->SelectNode(nullptr, false);
    EXPECT_FALSE(view->BeginReNameNode(nullptr)) << "no node";

    CComboBox* editor = BeginOn(*view);
    const TControlWatch first(editor);
    view->m_dwKeyActionFlags = ETreeKeyAction::Delete;
    // The editor is a child of B's row during the rename, so deleting B destroys it too. The tree
    // must drop its pointer, or the next rename would reuse a destroyed control.
    PressKey(*view, Key::Delete);
    EXPECT_TRUE(first.Lost()) << "it went with the row";
    EXPECT_EQ(view->GetReNameEditor(), nullptr);
    EXPECT_FALSE(view->EndReNameNode(false));

    // B no longer exists, hence C. Escape then detaches the editor, so it has no parent that would
    // destroy it, and the tree itself has to.
    CComboBox* second = BeginOn(*view, "C");
    ASSERT_NE(second, nullptr);
    PressKey(*second, Key::Escape);
    const TControlWatch left(second);
    g_pGUIManager->DestroyControl(view);
    EXPECT_TRUE(left.Lost());
}

} // namespace

namespace
{

// The kept editor is reused only if it is of the class asked for. Here "CButton" is asked for and
// a combo box is made, so the check fails on the second rename and the old editor is replaced.
TEST_F(TreeReName, AnEditorOfAnotherClassThanTheOneAskedForIsMadeAnewEachTime)
{
    CButtonRenamingTree::Register();
    auto* view = Make<CButtonRenamingTree>();
    view->root->AddNode("B");
    CComboBox* first = BeginOn(*view);
    ASSERT_NE(first, nullptr);
    PressKey(*first, Key::Escape);
    const TControlWatch watch(first);
    CComboBox* second = BeginOn(*view);
    EXPECT_TRUE(watch.Lost()) << "a combo box is no button";
    EXPECT_NE(second, nullptr) << "and the new one is a combo box again";
}

} // namespace
