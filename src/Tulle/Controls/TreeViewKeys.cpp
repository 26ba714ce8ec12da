// The tree view's keys: the arrows move the selection through the nodes as they are shown, and Tab, Delete and
// Insert rename, delete and add nodes where the key actions allow it.

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "shared/system/RunError.h"

namespace
{

constexpr const char* ReportSource = "Tulle/Controls/TreeView";

/// The last node that an expanded node shows at the bottom of its subtree.
CTreeNode* LastShownNode(CTreeNode* node)
{
    while (node->IsExpanded())
    {
        CTreeNode* last = node->LastNode();
        if (!last)
            break;
        node = last;
    }
    return node;
}

} // namespace

THandlerResult CTreeView::ThisControlKeyPress(CKeyboardEvent* event)
{
    const TControlWatch self(this);
    HandleKeyPressEvent(event);
    if (!self.Lost())
        CBaseControl::ThisControlKeyPress(event);
    return THandlerResult::Handled;
}

THandlerResult CTreeView::SomeControlKeyPress(CKeyboardEvent* event)
{
    const TControlWatch self(this);
    HandleKeyPressEvent(event);
    if (self.Lost())
        return THandlerResult::Handled;
    return CBaseControl::SomeControlKeyPress(event);
}

/// The shift keys are not read.
THandlerResult CTreeView::HandleKeyPressEvent(CKeyboardEvent* event)
{
    if (!event)
        return THandlerResult::NotHandled;
    switch (event->key)
    {
    case Key::Left:
        return TV_Key_Left();
    case Key::Right:
        return TV_Key_Right();
    case Key::Up:
        return TV_Key_Up();
    case Key::Down:
        return TV_Key_Down();
    case Key::Tab:
        if (!m_dwKeyActionFlags.Has(ETreeKeyAction::ReName))
            return THandlerResult::NotHandled;
        HandleReNameRequest();
        return THandlerResult::Handled;
    case Key::Delete:
        if (!m_dwKeyActionFlags.Has(ETreeKeyAction::Delete) || !m_pSelectedNode)
            return THandlerResult::NotHandled;
        HandleDeleteSelectedItems();
        return THandlerResult::Handled;
    case Key::Insert:
        if (!m_dwKeyActionFlags.Has(ETreeKeyAction::Insert))
            return THandlerResult::NotHandled;
        HandleItemsInsertion();
        return THandlerResult::Handled;
    default:
        return THandlerResult::NotHandled;
    }
}

/// Collapses an expanded node, else goes to its parent node. The root, collapsed, stays where it is.
THandlerResult CTreeView::TV_Key_Left()
{
    CTreeNode* selected = NodeForArrow();
    if (!selected)
        return THandlerResult::Handled;
    CBaseControl* above = selected->parent;
    if (!above)
        return THandlerResult::Handled;
    if (selected->IsExpanded())
    {
        selected->Collapse();
        return THandlerResult::Handled;
    }
    if (Cast<CTreeView>(above) || selected == root)
        return THandlerResult::Handled;
    auto* parentNode = Cast<CTreeNode>(above);
    if (!parentNode)
    {
        ReportRunError("illegal parent", ReportSource);
        return THandlerResult::Handled;
    }
    SelectNode(parentNode, true);
    return THandlerResult::Handled;
}

/// Expands a node with child nodes, also when it is expanded, and goes to the first of them as the expanding left it.
THandlerResult CTreeView::TV_Key_Right()
{
    CTreeNode* selected = NodeForArrow();
    if (!selected)
        return THandlerResult::Handled;
    if (!selected->FirstNode())
        return THandlerResult::Handled;
    const TControlWatch self(this);
    const TControlWatch watched(selected);
    selected->Expand();
    if (self.Lost() || watched.Lost())
        return THandlerResult::Handled;
    if (CTreeNode* first = selected->FirstNode())
        SelectNode(first, true);
    return THandlerResult::Handled;
}

/// The node shown above: the previous sibling's last shown descendant, or the parent node. Hidden nodes count.
THandlerResult CTreeView::TV_Key_Up()
{
    CTreeNode* selected = NodeForArrow();
    if (!selected)
        return THandlerResult::Handled;
    CBaseControl* above = selected->parent;
    if (!above)
        return THandlerResult::Handled;
    if (above == this)
    {
        SelectNode(root, true);
        return THandlerResult::Handled;
    }
    if (CTreeNode* previous = NeighbourChildOf<CTreeNode>(*above, selected, -1))
        SelectNode(LastShownNode(previous), true);
    else if (auto* parentNode = Cast<CTreeNode>(above))
        SelectNode(parentNode, true);
    else
        SelectNode(root, true);
    return THandlerResult::Handled;
}

/// The node shown below: the first child node of an expanded node, else the next sibling of the node or of its
/// nearest ancestor node that has one. Hidden nodes count.
THandlerResult CTreeView::TV_Key_Down()
{
    CTreeNode* selected = NodeForArrow();
    if (!selected)
        return THandlerResult::Handled;
    if (selected->IsExpanded())
    {
        if (CTreeNode* first = selected->FirstNode())
            SelectNode(first, true);
        return THandlerResult::Handled;
    }
    for (CBaseControl* at = selected; at->parent;)
    {
        if (CTreeNode* next = NeighbourChildOf<CTreeNode>(*at->parent, at, +1))
        {
            SelectNode(next, true);
            return THandlerResult::Handled;
        }
        at = at->parent;
        if (!Cast<CTreeNode>(at))
            break;
    }
    return THandlerResult::Handled;
}

CTreeNode* CTreeView::NodeForArrow()
{
    CTreeNode* selected = m_pSelectedNode;
    if (!selected)
        SelectNode(root, true);
    return selected;
}

void CTreeView::HandleReNameRequest()
{
    CTreeNode* selected = m_pSelectedNode;
    if (selected && CanReNameItem(selected))
        BeginReNameNode(selected);
}

void CTreeView::HandleDeleteSelectedItems()
{
    CTreeNode* selected = m_pSelectedNode;
    if (!selected || selected == root)
        return;
    const TControlWatch self(this);
    const TControlWatch doomed(selected);
    Raise(*this, EV_TREE_NODE_DELETING, selected);
    if (self.Lost() || doomed.Lost() || !g_pGUIManager)
        return;
    const bool focused = HasFocusIn(*selected);
    g_pGUIManager->DestroyControl(selected);
    if (focused && !self.Lost())
        SetFocus(true);
}

/// The new node is a sibling of the selected node at the end of its level, or a child of the root when the selected
/// node was not added under another.
void CTreeView::HandleItemsInsertion()
{
    CTreeNode* anchor = m_pSelectedNode ? m_pSelectedNode.Get() : root.Get();
    CTreeNode* under = anchor && anchor->GetParentNode() ? anchor->GetParentNode() : root.Get();
    CTreeNode* added = under ? under->AddNode(nullptr) : nullptr;
    Raise(*this, EV_TREE_NODE_ADDED, added);
}
