#pragma once

#include "Tulle/Controls/TreeNode.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Controls/TreeView.h"
#include "tests/Tulle/Controls/ListControlsTest.h"

#include <string>
#include <vector>

/// Writes down what a tree view tells the handlers bound on it, a line a call: "select A", "deselect A", "expand A",
/// "collapse A", "check A 1" (with the new state), "rename A", "add " (with the new node's caption), "delete A".
class CNodeLog : public CListLog
{
public:
    void OnExpanded(CTreeNode* node) { Note("expand " + NameOf(node)); }
    void OnCollapsed(CTreeNode* node) { Note("collapse " + NameOf(node)); }
    void OnCheck(CTreeNode* node)
    {
        Note("check " + NameOf(node) + " " + std::to_string(static_cast<int>(node->check_state)));
    }
    void OnRenamed(CTreeNode* node) { Note("rename " + NameOf(node)); }
    void OnAdded(CTreeNode* node) { Note("add " + (node ? std::string(node->caption.text.c_str()) : "none")); }
    void OnDeleting(CTreeNode* node) { Note("delete " + NameOf(node)); }

    /// Hears every notification of the tree view.
    void Listen(CTreeView& view)
    {
        view.Bind<EV_THIS_CONTROL_SELECT_ITEM, &CNodeLog::OnSelect>(this);
        view.Bind<EV_THIS_CONTROL_DESELECT_ITEM, &CNodeLog::OnDeSelect>(this);
        view.Bind<EV_TREE_NODE_EXPANDED, &CNodeLog::OnExpanded>(this);
        view.Bind<EV_TREE_NODE_COLLAPSED, &CNodeLog::OnCollapsed>(this);
        view.Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CNodeLog::OnCheck>(this);
        view.Bind<EV_TREE_NODE_RENAMED, &CNodeLog::OnRenamed>(this);
        view.Bind<EV_TREE_NODE_ADDED, &CNodeLog::OnAdded>(this);
        view.Bind<EV_TREE_NODE_DELETING, &CNodeLog::OnDeleting>(this);
    }

private:
    void Note(const std::string& line)
    {
        lines.push_back(line);
        if (then)
            then(line);
    }
};

/// The node of the caption anywhere below `from`, or null.
inline CTreeNode* FindNode(const CBaseControl& from, std::string_view caption)
{
    for (CBaseControl* child : *from.GetChilds())
    {
        auto* node = Cast<CTreeNode>(child);
        if (!node)
            continue;
        if (node->caption.text.View() == caption)
            return node;
        if (CTreeNode* found = FindNode(*node, caption))
            return found;
    }
    return nullptr;
}

/// The root, or the node of the caption below it.
inline CTreeNode* FindNode(const CTreeView& view, std::string_view caption)
{
    if (view.root->caption.text.View() == caption)
        return view.root;
    return FindNode(*view.root, caption);
}

/// Tree views made by name, without a desk top.
class TreeViewTest : public ListControlsTest
{
protected:
    /// A tree view of the size at (0, 0) whose root is captioned "Root", with the log listening, laid out.
    CTreeView* MakeTree(TPoint2D size = {200, 160})
    {
        auto* view = Make<CTreeView>();
        view->size = size;
        view->root->caption.text = "Root";
        nodes.Listen(*view);
        Frames(*view);
        return view;
    }

    /// Root: A (A1, A2 (A2a)), B (B1), C; all collapsed.
    CTreeView* MakeThreeLevels(TPoint2D size = {200, 160})
    {
        CTreeView* view = MakeTree(size);
        CTreeNode* a = view->root->AddNode("A");
        a->AddNode("A1");
        a->AddNode("A2")->AddNode("A2a");
        view->root->AddNode("B")->AddNode("B1");
        view->root->AddNode("C");
        Frames(*view);
        return view;
    }

    /// Enough frames for the layout to settle: each level takes its width from the one above a frame later.
    static void Frames(CBaseControl& control)
    {
        for (int frame = 0; frame < 4; ++frame)
            control.MegaThink();
    }

    static CTreeNode* Node(const CTreeView& view, std::string_view caption) { return FindNode(view, caption); }

    static std::string Selected(const CTreeView& view)
    {
        const CTreeNode* node = view.GetSelectedNode();
        return node ? node->caption.text.c_str() : "";
    }

    CNodeLog nodes;
};
