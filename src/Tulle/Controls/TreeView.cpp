/*
 * Builds the tree from a scrolled client holding the root node, a column header and five images,
 * then tracks one selected node and passes on what happens to nodes as events. A selection change
 * goes through SelectNode, which tells of the old node, moves the flag and the weak reference,
 * scrolls if asked, and last tells of the new one. Handlers run inside these steps and may select
 * again or destroy things, so pointers are checked again after the deselect event. Until
 * InitInstance has run, clearing and scrolling find no root or client and do nothing.
 */
#include "Tulle/Controls/TreeView.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/PropSystem/Reflection.h"

namespace
{

/// The arrows' step of the client, a row of the default height.
constexpr int ScrollStep = 18;
constexpr TPoint2D MarkSize{12, 12};
constexpr TPoint2D GrayedSize{8, 8};
constexpr TColor32 SignColor = 0xFFFFFFFF;
constexpr TColor32 CheckTint = 0xF77F7FF7;

/// Destroys the nodes under the root, last to first; its row stays.
void RemoveNodes(CTreeNode* root)
{
    if (root)
        root->RemoveChilds(CTreeNode::ClassName);
}

} // namespace

void CTreeView::Register()
{
    RegisterSet<ETreeNodeFlag>({{"allow_grayed", ETreeNodeFlag::AllowGrayed},
                                {"show_check", ETreeNodeFlag::ShowCheck},
                                {"dont_clip_if_no_items", ETreeNodeFlag::DontClipIfNoItems}});
    RegisterClass<CTreeView>(Palette::Additional, ClassFlag::Control)
        .Property<&Self::root>("root")
        .Property<&Self::im_plus>("im_plus")
        .Property<&Self::im_minus>("im_minus")
        .Property<&Self::header>("header")
        .Property<&Self::client_ctrl>("client_ctrl")
        .Property<&Self::im_checked>("im_checked")
        .Property<&Self::im_unchecked>("im_unchecked")
        .Property<&Self::im_grayed>("im_grayed")
        .Property<&Self::forseh_item_height>("forseh_item_height")
        .Event<EV_THIS_CONTROL_SELECT_ITEM>("OnSelectNode", TreeNodePrototype)
        .Event<EV_THIS_CONTROL_DESELECT_ITEM>("OnDeSelectNode", TreeNodePrototype);
}

CTreeView::CTreeView()
{
    draw_flags.Clear(EControlDraw::Header);
}

void CTreeView::ThisControlGoing()
{
    // EndReNameNode leaves the editor without a parent for the next rename, so no row would take
    // it along and it is destroyed here. One still laid on a row is left to that row.
    CBaseControl* editor = m_pReNameEditor;
    if (editor && !editor->parent && g_pGUIManager)
        g_pGUIManager->DestroyControl(editor);
    CBaseControl::ThisControlGoing();
}

int CTreeView::InitInstance()
{
    if (const int result = CBaseControl::InitInstance())
        return result;

    client_ctrl = CreateChild<CScrolledControl>(this);
    CScrolledControl* client = client_ctrl;
    if (!client)
        return -1;
    client->AlignByHand(TAlign::Client);
    client->draw_flags.Clear({EControlDraw::Border, EControlDraw::Header, EControlDraw::DoFillAlpha});
    client->abilities.Set(EControlAbility::SkipHitTest);
    client->GetScrollStep().y = ScrollStep;

    root = CreateChild<CTreeNode>(client);
    if (!root)
        return -1;

    im_plus = CreateSizedImage("textures/GUI/im_plus", MarkSize, SignColor);
    if (!im_plus)
        return -1;
    im_minus = CreateSizedImage("textures/GUI/im_minus", MarkSize, SignColor);
    if (!im_minus)
        return -1;
    header = CreateChild<CHeader>(this);
    if (!header)
        return -1;
    im_checked = CreateSizedImage("textures/GUI/chb_im_checked_2", MarkSize, CheckTint);
    if (!im_checked)
        return -1;
    im_unchecked = CreateSizedImage("textures/GUI/chb_im_unchecked_1", MarkSize, CheckTint);
    if (!im_unchecked)
        return -1;
    im_grayed = CreateSizedImage("", GrayedSize, CheckTint);
    return im_grayed ? 0 : -1;
}

THandlerResult CTreeView::ThisControlReCreateImages(CBaseEvent* event)
{
    CBaseControl::ThisControlReCreateImages(event);
    // An image added to InitInstance has to be listed here too, or it is not made anew with the
    // others.
    ReCreateImages(im_plus, im_minus, im_checked, im_unchecked, im_grayed);
    return THandlerResult::Handled;
}

void CTreeView::Think()
{
    if (CTreeNode* top = root)
    {
        // Position and width are handed back unchanged; only the height is set, before the base
        // step so that the step already works with it.
        if (CTreeNodeDrawObject* row = top->GetDrawObject())
            row->PlaceByHand(row->pos, {row->size.x, top->GetDefaultItemHeight()});
    }
    CBaseControl::Think();
}

void CTreeView::Clear()
{
    RemoveNodes(root);
}

void CTreeView::ClearNodes()
{
    RemoveNodes(root);
}

// The selection.

void CTreeView::SelectNode(CTreeNode* node, bool scroll)
{
    if (node == m_pSelectedNode)
        return;
    // The deselect handler may destroy the tree, the node to select or the node being left, so
    // each is watched.
    const TControlWatch self(this);
    const TControlWatch chosen(node);
    if (CTreeNode* previous = m_pSelectedNode)
    {
        const TControlWatch left(previous);
        ThisControlDeSelectItem(previous);
        if (self.Lost())
            return;
        // A destroyed target turns the call into clearing the selection.
        if (chosen.Lost())
            node = nullptr;
        // With A selected and B asked for, a handler that itself selects B has already moved the
        // flag and the reference, so only the select event is raised here, without scrolling.
        if (node == m_pSelectedNode)
        {
            ThisControlSelectItem(node);
            return;
        }
        // Cleared only after the handler, which still finds the old node selected.
        if (CBaseControl* still = left.Get())
            still->state_flags.Clear(EControlState::Selected);
    }

    // One that the deselect handler selected meanwhile is replaced too.
    if (CTreeNode* replaced = m_pSelectedNode)
        replaced->state_flags.Clear(EControlState::Selected);
    // Flag and reference are settled before the select event, which comes last so that nothing
    // here touches the tree after a handler may have destroyed it.
    m_pSelectedNode = node;
    if (node)
    {
        node->state_flags.Set(EControlState::Selected);
        if (scroll)
            ScrollIntoView(*node);
    }
    ThisControlSelectItem(node);
}

/// A node that ends below the first screenful is brought to the bottom edge, wherever the view is scrolled; one above
/// the view to the top edge. The offset is written as it is: the bars take it up in their next frame.
void CTreeView::ScrollIntoView(CTreeNode& node)
{
    CScrolledControl* client = client_ctrl;
    if (!client)
        return;

    const TPoint2D top = PlaceInContent(*client, node);
    TRect2D view;
    client->GetWindowClientRect(view, ClientRect::Client);
    int& offset = client->top_left.y;
    // For a view 100 high and a node 18 high at 200, the offset becomes 200 + 18 - 100 = 118. The
    // test for the top edge runs second so that a node taller than the view shows its top: one 150
    // high at 200 gives 250 here, then 200.
    if (top.y + node.size.y > view.Height())
        offset = top.y + node.size.y - view.Height();
    if (top.y < offset)
        offset = top.y;
}

void CTreeView::CollapseCheck(CTreeNode* node)
{
    const CTreeNode* selected = m_pSelectedNode;
    if (selected && selected->HasParentWindow(node))
        SelectNode(node, true);
}

// What the tree tells.

void CTreeView::ThisControlSelectItem(CTreeNode* node)
{
    Raise(*this, EV_THIS_CONTROL_SELECT_ITEM, node);
}

void CTreeView::ThisControlDeSelectItem(CTreeNode* node)
{
    Raise(*this, EV_THIS_CONTROL_DESELECT_ITEM, node);
}

void CTreeView::OnExpanding(CTreeNode* node)
{
    Raise(*this, EV_TREE_NODE_EXPANDED, node);
}

void CTreeView::OnCollapsing(CTreeNode* node)
{
    Raise(*this, EV_TREE_NODE_COLLAPSED, node);
}

/// Any value past the last state of the cycle starts it again.
void CTreeView::NodeCheckStateChanged(CTreeNode* node)
{
    if (!node)
        return;
    const int last = node->tree_node_flags.Has(ETreeNodeFlag::AllowGrayed) ? 2 : 1;
    const int next = static_cast<int>(node->check_state) + 1;
    // With grayed allowed the values go 0, 1, 2, 0; without it 0, 1, 0. A 2 on a node that does
    // not allow grayed gives 3, which is past 1, and so 0.
    node->check_state = static_cast<TCheckBoxState>(next > last ? 0 : next);
    Raise(*this, EV_THIS_CONTROL_CHECK_STATE_CHANGED, node);
}
