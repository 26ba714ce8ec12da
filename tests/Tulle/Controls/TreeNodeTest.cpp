/*
 * Checks tree views, their nodes and the events between them. The view holds a scrolled client,
 * the client holds the root node, and a node holds its row beside its child nodes; tree view,
 * depth and row height depend on that chain of parents. Expanding, selecting and checking are told
 * to handlers that log lines in nodes, and Take empties the log so that the next step starts
 * fresh. Several tests set nodes.then, which runs during a notification, to change or destroy
 * things in the middle of a selection.
 */
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/PropSystem/Types/VariableType.h"
#include "tests/Tulle/Controls/TreeViewTest.h"

namespace
{

using TreeNodes = TreeViewTest;
using Lines = std::vector<std::string>;

TEST_F(TreeNodes, ATreeViewIsAScrolledClientHoldingTheRootUnderAHeader)
{
    const CTreeView* view = MakeTree();
    // Compared as whole bit sets, so a flag too many fails as surely as one missing.
    EXPECT_EQ(view->draw_flags.ToBits(), 0x10Du) << "no header band";
    ASSERT_TRUE(view->client_ctrl && view->header && view->root);
    EXPECT_EQ(Childs(*view), std::vector<CBaseControl*>({view->client_ctrl, view->header}));
    EXPECT_EQ(view->m_dwKeyActionFlags.ToBits(), 0u);
    EXPECT_EQ(view->forseh_item_height, -1);

    CScrolledControl& client = *view->client_ctrl;
    EXPECT_EQ(client.align, TAlign::Client);
    EXPECT_EQ(client.draw_flags.ToBits(), 0x0Cu);
    EXPECT_TRUE(client.abilities.Has(EControlAbility::SkipHitTest));
    EXPECT_EQ(client.GetScrollStep().y, 18);
    // Inside the border of 2, below the header's 22.
    EXPECT_EQ(view->header->size, TPoint2D(196, 22));
    EXPECT_EQ(client.pos, TPoint2D(0, 22));
    // The heights add up to the whole control: 134 for the client, 22 for the header and twice the
    // border of 2 make 160.
    EXPECT_EQ(client.size, TPoint2D(196, 134));

    const CTreeNode& root = *view->root;
    // The root's parent is the client and not the view, so the way up to the view has one more
    // step than the nodes alone suggest.
    EXPECT_EQ(root.parent, &client);
    EXPECT_EQ(root.GetParentNode(), nullptr);
    EXPECT_EQ(root.draw_flags.ToBits(), 0x118u) << "the node draws nothing; its row and children do";
    EXPECT_EQ(root.size, TPoint2D(196, 18));
    const CTreeNodeDrawObject* row = root.GetDrawObject();
    ASSERT_NE(row, nullptr);
    // The row is an ordinary child in the same list as the child nodes and comes first, so code
    // that walks a node's children has to tell the two apart.
    EXPECT_EQ(root.GetChilds()->GetItem(0), row);
    EXPECT_EQ(row->align, TAlign::Top);
    EXPECT_EQ(row->border_size, 1);
    EXPECT_EQ(row->draw_flags.ToBits(), 0x1Du);
    EXPECT_EQ(row->size, TPoint2D(196, 18));
    EXPECT_EQ(row->GetNode(), &root);
    EXPECT_EQ(row->GetTreeView(), view);

    struct TImage
    {
        const CImage* image;
        const char* file;
        TPoint2D size;
        TColor32 color;
    };
    for (const TImage& expected :
         {TImage{view->im_plus.get(), "textures/GUI/im_plus", {12, 12}, 0xFFFFFFFF},
          TImage{view->im_minus.get(), "textures/GUI/im_minus", {12, 12}, 0xFFFFFFFF},
          TImage{view->im_checked.get(), "textures/GUI/chb_im_checked_2", {12, 12}, 0xF77F7FF7},
          TImage{view->im_unchecked.get(), "textures/GUI/chb_im_unchecked_1", {12, 12}, 0xF77F7FF7},
          TImage{view->im_grayed.get(), "", {8, 8}, 0xF77F7FF7}})
    {
        SCOPED_TRACE(expected.file);
        ASSERT_NE(expected.image, nullptr);
        EXPECT_EQ(expected.image->file_name.View(), expected.file);
        // An image is expected to be loaded exactly where the table gives a file name.
        EXPECT_EQ(expected.image->Loaded(), *expected.file != '\0');
        EXPECT_EQ(expected.image->size, expected.size);
        EXPECT_EQ(expected.image->color, expected.color);
        EXPECT_EQ(expected.image->m_nImageID, 0x1000);
    }
}

TEST_F(TreeNodes, TheClassesRegisterTheirPropertiesTheNodeFlagsAndTheSelectionEvents)
{
    EXPECT_EQ(RegistrationOf("CTreeNodeDrawObject"), TRegistration({"CBaseControl", "", {}}));
    EXPECT_EQ(RegistrationOf("CTreeNode"),
              TRegistration({"CBaseControl", "", {"tree_node_flags TTreeNodeFlags", "check_state TCheckBoxState"}}));
    EXPECT_EQ(RegistrationOf("CTreeView"),
              TRegistration({"CBaseControl",
                             "Additional",
                             {"root CTreeNode*", "im_plus CImage*", "im_minus CImage*", "header CHeader*",
                              "client_ctrl CScrolledControl*", "im_checked CImage*", "im_unchecked CImage*",
                              "im_grayed CImage*", "forseh_item_height int"}}));
    EXPECT_EQ(
        EventOf("CTreeView", EV_THIS_CONTROL_SELECT_ITEM),
        "EV_THIS_CONTROL_SELECT_ITEM, OnSelectNode, void %s( CTreeNode * pNode ), PFN_TREE_VIEW_NODE_NOTIFICATION");
    EXPECT_EQ(EventOf("CTreeView", EV_THIS_CONTROL_DESELECT_ITEM),
              "EV_THIS_CONTROL_DESELECT_ITEM, OnDeSelectNode, void %s( CTreeNode * pNode ), "
              "PFN_TREE_VIEW_NODE_NOTIFICATION");
    EXPECT_EQ(EventOf("CTreeView", EV_TREE_NODE_EXPANDED), "none") << "bound by code only";

    CTreeNode* node = MakeTree()->root->AddNode("A");
    // A bracketed list sets several flags at once, here 1 and 4. The next assignment replaces the
    // set instead of adding to it: the result is 2, not 7.
    ASSERT_EQ(node->SetPropertyValue("tree_node_flags", XStr("(allow_grayed;dont_clip_if_no_items)")), 0);
    EXPECT_EQ(node->tree_node_flags.ToBits(), 5u);
    ASSERT_EQ(node->SetPropertyValue("tree_node_flags", XStr("show_check")), 0);
    EXPECT_EQ(node->tree_node_flags.ToBits(), 2u);
    ASSERT_EQ(node->SetPropertyValue("check_state", XStr("grayed")), 0);
    EXPECT_EQ(node->check_state, TCheckBoxState::Grayed);
}

TEST_F(TreeNodes, NodesAddedUnderNodesKnowTheirParentNodeTreeViewDepthAndRowHeight)
{
    CTreeView* view = MakeTree();
    CTreeNode* root = view->root;
    CTreeNode* a = root->AddNode("A");
    CTreeNode* unnamed = root->AddNode(nullptr);
    CTreeNode* a1 = a->AddNode("A1");
    // A child by its parent pointer alone: GetParentNode gives null for it, yet NodesCount of `a`
    // includes it, so the two do not rest on the same link.
    auto* made = Make<CTreeNode>(a); // Not by AddNode.
    made->state_flags.Set(EControlState::Hidden);

    EXPECT_EQ(a->GetParentNode(), root);
    EXPECT_EQ(a1->GetParentNode(), a);
    EXPECT_EQ(made->GetParentNode(), nullptr);
    EXPECT_TRUE(unnamed->caption.text.IsEmpty());
    // The root is 196 wide and each level below it loses 8: 196 - 8 - 8 = 180.
    EXPECT_EQ(a1->size, TPoint2D(180, 18));
    EXPECT_EQ(a1->text.align.horz, TAlign::None);
    EXPECT_EQ(root->NodesCount(), 2) << "the row is no node";
    EXPECT_EQ(a->NodesCount(), 2) << "a hidden node counts";
    EXPECT_EQ(a1->NodesCount(), 0);
    EXPECT_EQ(a1->GetDrawObject()->GetTreeView(), view) << "the row found the tree once its node had a parent";

    int depth = -1;
    // The depth counts the ancestors passed before the tree view is met. For the root that is the
    // client alone; `a` adds the root, and A1 adds `a`.
    for (const auto& [node, expected] : {std::pair(root, 1), std::pair(a, 2), std::pair(a1, 3)})
    {
        EXPECT_EQ(node->GetTreeView(&depth), view);
        EXPECT_EQ(depth, expected) << node->caption.text.c_str();
    }
    auto* loose = Make<CTreeNode>(Make<CBaseControl>());
    // With no tree view above, the walk ends at the top and still reports how many ancestors it
    // passed.
    EXPECT_EQ(loose->GetTreeView(&depth), nullptr);
    EXPECT_EQ(depth, 1) << "the ancestors walked";
    EXPECT_EQ(loose->GetDefaultItemHeight(), 18);

    EXPECT_EQ(a1->GetDefaultItemHeight(), 18);
    // The initial -1 leaves the default of 18 in force; a height set on the view takes effect at
    // the next question, without a layout.
    view->forseh_item_height = 24;
    EXPECT_EQ(a1->GetDefaultItemHeight(), 24);
    // `a` is opened before the frames run so that the layout reaches A1 as well.
    a->Expand();
    Frames(*view);
    EXPECT_EQ(root->GetDrawObject()->size.y, 24) << "the root's row by the tree view";
    EXPECT_EQ(a->GetDrawObject()->size.y, 24) << "every other row by its parent's layout";
    EXPECT_EQ(a1->GetDrawObject()->size.y, 24);
    EXPECT_EQ(a1->size.y, 24);
}

// A node two levels down follows its parent node into another tree, out of any tree and into a plain control: its
// tree view, depth, row height and width are those of where it is now.
TEST_F(TreeNodes, ANodeDeepDownKnowsTheTreeItHasBeenMovedTo)
{
    // The two trees differ in width and in row height, so a value left over from the wrong one
    // shows up in the checks.
    CTreeView* first = MakeTree();
    first->forseh_item_height = 24;
    CTreeView* second = MakeTree({300, 160});
    second->forseh_item_height = 30;
    CTreeNode* moved = first->root->AddNode("N");
    CTreeNode* deep = moved->AddNode("D");
    int depth = -1;
    EXPECT_EQ(deep->GetTreeView(&depth), first);
    EXPECT_EQ(deep->GetDefaultItemHeight(), 24);

    // The move is made on the parent node alone. Nothing is called on the node below it, which
    // must still answer for its new place.
    moved->SetParent(second->root);
    Frames(*second);
    EXPECT_EQ(deep->GetTreeView(&depth), second);
    EXPECT_EQ(depth, 3);
    // The root's width less 8 for each of the two levels, and the second tree's row height of 30
    // in place of the first's 24.
    EXPECT_EQ(deep->size, TPoint2D(second->root->size.x - 2 * 8, 30)) << "laid out in the second tree";

    moved->SetParent(nullptr);
    EXPECT_EQ(deep->GetTreeView(&depth), nullptr) << "a detached node tells nobody below it";
    // The one ancestor left is the detached node itself.
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(deep->GetDefaultItemHeight(), 18);

    auto* plain = Make<CBaseControl>();
    plain->size = {120, 90};
    moved->SetParent(plain);
    EXPECT_EQ(deep->GetTreeView(&depth), nullptr);
    // The detached node and the plain control: two ancestors, neither of them a tree view.
    EXPECT_EQ(depth, 2);
    Frames(*plain);
    TRect2D client;
    plain->GetWindowClientRect(client, ClientRect::Client);
    // Outside a tree no root sets the width. It comes from the plain control's client area, less
    // the moved node's own offset and the 8 of one more level; the row height falls back to 18.
    EXPECT_EQ(deep->size, TPoint2D(client.Width() - moved->pos.x - 8, 18)) << "as wide as the control leaves it";

    moved->SetParent(first->root);
    EXPECT_EQ(deep->GetTreeView(&depth), first);
    EXPECT_EQ(deep->GetDefaultItemHeight(), 24);

    // The control that holds a node moves from a plain control into a tree view inside the same tree: as many steps
    // up to the holder and to the outer tree as before, and yet the nearer tree is now the inner one.
    auto* holder = Make<CBaseControl>(Make<CBaseControl>(first));
    CTreeNode* held = Make<CTreeNode>(holder);
    EXPECT_EQ(held->GetTreeView(&depth), first);
    // The holder and the plain control lie between the node and the first tree.
    EXPECT_EQ(depth, 2);
    second->SetParent(first);
    holder->SetParent(second);
    // The chain is now holder, second, first. The outer tree still has two ancestors before it, so
    // an answer remembered by the holder and that distance would look valid and still be wrong;
    // the search has to stop at the nearest tree view.
    EXPECT_EQ(held->GetTreeView(&depth), second);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(held->GetDefaultItemHeight(), 30);
}

TEST_F(TreeNodes, ExpandingAndCollapsingTellTheTreeViewEachTime)
{
    CTreeView* view = MakeThreeLevels();
    CTreeNode* a = Node(*view, "A");
    // The second call changes nothing in the node and is told all the same. Handlers may therefore
    // hear an expand for a node that is already open.
    a->Expand();
    a->Expand();
    EXPECT_TRUE(a->IsExpanded());
    a->Collapse();
    EXPECT_FALSE(a->IsExpanded());
    EXPECT_EQ(nodes.Take(), Lines({"expand A", "expand A", "collapse A"}));

    auto* loose = Make<CTreeNode>();
    loose->Expand();
    EXPECT_TRUE(loose->IsExpanded()) << "without a tree view, only the bit";
    EXPECT_TRUE(nodes.Take().empty());
}

TEST_F(TreeNodes, TheSelectionIsOneNodeOrNoneAndEachChangeIsTold)
{
    CTreeView* view = MakeThreeLevels();
    CTreeNode* a = Node(*view, "A");
    CTreeNode* b = Node(*view, "B");
    // The second argument asks for scrolling; the selection and its events are the same either
    // way.
    view->SelectNode(a, false);
    EXPECT_EQ(nodes.Take(), Lines({"select A"}));
    EXPECT_TRUE(a->state_flags.Has(EControlState::Selected));
    view->SelectNode(a, true);
    EXPECT_TRUE(nodes.Take().empty()) << "the selected node again";

    // The deselect handler hears the old node while it still shows selected.
    nodes.then = [&](const std::string& line) {
        if (line == "deselect A")
            EXPECT_TRUE(a->state_flags.Has(EControlState::Selected));
    };
    b->Select();
    EXPECT_EQ(nodes.Take(), Lines({"deselect A", "select B"}));
    EXPECT_FALSE(a->state_flags.Has(EControlState::Selected));
    EXPECT_TRUE(b->state_flags.Has(EControlState::Selected));

    a->DeSelect();
    EXPECT_TRUE(nodes.Take().empty()) << "A is not the selected node";
    b->DeSelect();
    // Giving up the selection is told in two steps, the old node first and then a select with no
    // node, so a handler of the select event has to accept null.
    EXPECT_EQ(nodes.Take(), Lines({"deselect B", "select nothing"}));
    EXPECT_EQ(view->GetSelectedNode(), nullptr);
    EXPECT_FALSE(b->state_flags.Has(EControlState::Selected));

    // A deselect handler that selects the node itself leaves only the select to follow.
    view->SelectNode(a, false);
    nodes.Take();
    // Lets the handler step in once. A is still the selected node while its deselect is told, so
    // the inner call tells it again, and without this guard that would go on without end.
    bool once = true;
    nodes.then = [&](const std::string& line) {
        if (line == "deselect A" && std::exchange(once, false))
            view->SelectNode(b, false);
    };
    view->SelectNode(b, false);
    // The outer call tells the deselect, the inner one tells it a second time and selects B, and
    // the outer one then finishes with its own select. Each select is told although B was already
    // selected by the second.
    EXPECT_EQ(nodes.Take(), Lines({"deselect A", "deselect A", "select B", "select B"}));
    EXPECT_FALSE(a->state_flags.Has(EControlState::Selected));
    EXPECT_EQ(Selected(*view), "B");

    // One that destroys the node to be selected selects nothing.
    CTreeNode* c = Node(*view, "C");
    // The node to be selected dies after the call has begun, so SelectNode must find out that its
    // own argument is gone before it marks or reports it.
    nodes.then = [&](const std::string& line) {
        if (line == "deselect B")
            g_pGUIManager->DestroyControl(c);
    };
    view->SelectNode(c, false);
    EXPECT_EQ(nodes.Take(), Lines({"deselect B", "select nothing"}));
    EXPECT_EQ(view->GetSelectedNode(), nullptr);

    // One that destroys the tree view ends it.
    view->SelectNode(a, false);
    // Here the view itself goes while its SelectNode is still running, which must then return
    // without touching any member.
    nodes.then = [&](const std::string& line) {
        if (line == "deselect A")
            g_pGUIManager->DestroyControl(view);
    };
    // Taken before the call, because afterwards neither the view nor its nodes may be used, and
    // the watch is what can still be asked.
    const TControlWatch watch(b);
    view->SelectNode(b, false);
    EXPECT_TRUE(watch.Lost());
}

TEST_F(TreeNodes, ACollapseCheckSelectsTheNodeWhenItHoldsTheSelection)
{
    CTreeView* view = MakeThreeLevels();
    view->SelectNode(Node(*view, "A2a"), false);
    // B lies elsewhere in the tree, and A2a is the selected node itself, which does not count as
    // holding the selection. Null is accepted and does nothing.
    for (const char* other : {"B", "A2a"})
        view->CollapseCheck(Node(*view, other));
    view->CollapseCheck(nullptr);
    EXPECT_EQ(Selected(*view), "A2a") << "neither holds it";
    // A has the selected node below it, so the selection moves up to A, where it stays visible
    // once A is closed.
    view->CollapseCheck(Node(*view, "A"));
    EXPECT_EQ(Selected(*view), "A");
}

TEST_F(TreeNodes, SelectingWithScrollingBringsTheNodeToAnEdgeOfTheClient)
{
    // 226 less twice the border of 2 and the header's 22 leaves 200, round enough to follow the
    // numbers below.
    CTreeView* view = MakeTree({200, 226}); // A client 200 high.
    CTreeNode* root = view->root;
    for (int i = 0; i < 30; ++i)
        root->AddNode("N");
    root->Expand();
    Frames(*view);
    CScrolledControl& client = *view->client_ctrl;
    ASSERT_EQ(client.size.y, 200);
    CTreeNode* node = root->LastNode();
    CTreeNode* other = root->FirstNode();

    // The node where it lies in the root, whatever the scrolling: p is its place in the content.
    struct TStep
    {
        int p;
        int offset;
        bool scroll;
        int scrolled;
    };
    // A node is 18 high. At 500 its bottom is at 518, past the client's 200, so the offset becomes
    // 518 - 200 = 318 whatever it was. At 250 the same rule gives 268 - 200 = 68, though the node
    // was in view at offset 100. At 100 and 150 the bottom lies within 200: the offset drops to
    // 100 when the node is above the view, and stays at 68 when it is not.
    for (const TStep& step : {
             TStep{500, 400, true, 318}, // Its bottom below the client's height: at the bottom edge.
             TStep{100, 318, true, 100}, // Above the view: at the top edge.
             TStep{250, 100, true,
                   68},                // Shown already, but below the first screenful: at the bottom edge all the same.
             TStep{150, 68, true, 68}, // Within the first screenful and shown.
             TStep{500, 0, false, 0},
         })
    {
        SCOPED_TRACE(step.p);
        // Place and offset are written straight into the fields. No frame runs before the check,
        // since a layout would put the node back in its row.
        node->pos.y = step.p;
        client.top_left.y = step.offset;
        // Selecting another node first makes the next call a real change, as it would otherwise
        // find the node selected from the step before.
        view->SelectNode(other, false);
        view->SelectNode(node, step.scroll);
        EXPECT_EQ(client.top_left.y, step.scrolled);
    }
    EXPECT_EQ(client.top_left.x, 0);
}

TEST_F(TreeNodes, TheCheckStateStepsThroughGrayedOnlyWhenTheNodeAllowsIt)
{
    CTreeView* view = MakeThreeLevels();
    CTreeNode* a = Node(*view, "A");
    struct TStep
    {
        TTreeNodeFlags flags;
        int from;
        int to;
    };
    // Without AllowGrayed the state goes 0, 1, 0, and a node already at 2 goes to 0. With it the
    // round is 0, 1, 2, 0, and a value beyond the round, such as 7, also comes back to 0.
    for (const TStep& step : {TStep{{}, 0, 1}, TStep{{}, 1, 0}, TStep{{}, 2, 0},
                              TStep{ETreeNodeFlag::AllowGrayed, 0, 1}, TStep{ETreeNodeFlag::AllowGrayed, 1, 2},
                              TStep{ETreeNodeFlag::AllowGrayed, 2, 0}, TStep{ETreeNodeFlag::AllowGrayed, 7, 0}})
    {
        a->tree_node_flags = step.flags;
        a->check_state = static_cast<TCheckBoxState>(step.from);
        // The call itself advances the state and then tells the handlers, so they hear the new
        // value; a caller must not step the state beforehand.
        view->NodeCheckStateChanged(a);
        EXPECT_EQ(static_cast<int>(a->check_state), step.to) << step.from;
        EXPECT_EQ(nodes.Take(), Lines({"check A " + std::to_string(step.to)}));
    }
}

TEST_F(TreeNodes, ClearingKeepsTheRootAndDropsASelectionBelowItSilently)
{
    CTreeView* view = MakeThreeLevels();
    CTreeNode* root = view->root;
    view->SelectNode(Node(*view, "A2a"), false);
    nodes.Take();
    // The selected node is destroyed along with the others, and no handler hears of it. Code that
    // follows the selection by events alone will not notice a clearing.
    view->Clear();
    EXPECT_EQ(view->GetSelectedNode(), nullptr);
    EXPECT_TRUE(nodes.Take().empty()) << "no deselect";
    EXPECT_EQ(view->root, root);
    // The root's row is a child as well, and clearing has to spare it.
    EXPECT_EQ(Childs(*root), std::vector<CBaseControl*>({root->GetDrawObject()}));

    root->AddNode("D");
    view->SelectNode(root, false);
    // The root outlives the clearing, so a selection on it stays.
    view->ClearNodes();
    EXPECT_EQ(root->NodesCount(), 0);
    EXPECT_EQ(Selected(*view), "Root");

    // Its parts that go are forgotten.
    g_pGUIManager->DestroyControl(view->client_ctrl);
    EXPECT_EQ(view->client_ctrl, nullptr);
    EXPECT_EQ(view->root, nullptr);
    EXPECT_EQ(view->GetSelectedNode(), nullptr);
    // These three calls have no check after them: getting through them without a root or a client
    // is the test.
    view->Clear();
    Frames(*view);
    Draw(*view);
}

TEST_F(TreeNodes, TheHostMakesTheFiveImagesAnew)
{
    CTreeView* view = MakeTree();
    // One image is missing beforehand, so the handler has to make it from nothing as well as
    // replace those that exist.
    view->im_plus.reset();
    // Kept for comparing addresses; the image behind it is not read after the event.
    const CImage* minus = view->im_minus.get();
    CBaseEvent event;
    event.event_code = EV_RECREATE_IMAGES;
    event.sender = event.target = view;
    EXPECT_EQ(g_pEventsList->SendEvent(event), THandlerResult::Handled);
    EXPECT_NE(view->im_minus.get(), minus);
    EXPECT_TRUE(view->im_minus->Loaded());
    EXPECT_EQ(view->im_minus->size, TPoint2D(12, 12));
    ASSERT_NE(view->im_plus, nullptr);
    EXPECT_NE(view->im_grayed, nullptr);
}

} // namespace
