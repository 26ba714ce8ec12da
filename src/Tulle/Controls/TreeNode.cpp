#include "Tulle/Controls/TreeNode.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/PropSystem/Reflection.h"

namespace
{

constexpr int DefaultItemHeight = 18;
/// How far each level sits right of its parent's row.
constexpr int LevelIndent = 8;
/// The width of a node that lies in nothing.
constexpr int DetachedWidth = 200;

} // namespace

void CTreeNode::Register()
{
    RegisterClass<CTreeNode>(Palette::None, ClassFlag::Control)
        .Property<&Self::tree_node_flags>("tree_node_flags")
        .Property<&Self::check_state>("check_state");
}

CTreeNode::CTreeNode()
{
    size = {180, DefaultItemHeight};
    text.align = {};
    draw_flags.Clear({EControlDraw::Border, EControlDraw::Header, EControlDraw::WindowContent});
    draw_flags.Set(EControlDraw::SwapCaptionAndText);
}

int CTreeNode::InitInstance()
{
    if (const int result = CBaseControl::InitInstance())
        return result;
    m_pDrawObject = CreateChild<CTreeNodeDrawObject>(this);
    CTreeNodeDrawObject* row = m_pDrawObject;
    if (!row)
        return -1;
    row->AlignByHand(TAlign::Top);
    return 0;
}

CTreeNode* CTreeNode::AddNode(const char* caption)
{
    CTreeNode* node = CreateChild<CTreeNode>(this);
    if (!node)
        return nullptr;
    if (caption)
        node->caption.text = caption;
    node->m_pParentNode = this;
    return node;
}

int CTreeNode::NodesCount() const
{
    return CountChildsOf<CTreeNode>(*this);
}

CTreeNode* CTreeNode::FirstNode() const
{
    return FirstChildOf<CTreeNode>(*this);
}

CTreeNode* CTreeNode::LastNode() const
{
    return FirstChildOf<CTreeNode>(*this, EChildOrder::LastToFirst);
}

CTreeView* CTreeNode::GetTreeView(int* depth) const
{
    const TPlaceAbove& above = PlaceAbove();
    CTreeView* view = above.m_pTreeView;
    if (depth)
        *depth = view ? above.m_nTreeViewSteps - 1 : above.m_nStepsWalked;
    return view;
}

int CTreeNode::GetDefaultItemHeight()
{
    const CTreeView* view = PlaceAbove().m_pTreeView;
    return view && view->forseh_item_height != -1 ? view->forseh_item_height : DefaultItemHeight;
}

// What lies above. Every node asks for it each frame, and the walk up through the casts would cost most of the
// frame of a large tree.

THandlerResult CTreeNode::ChangeParentNotification(CBaseEvent* event)
{
    m_Above.m_bKnown = false;
    return CBaseControl::ChangeParentNotification(event);
}

bool CTreeNode::IsPlaceAboveKept() const
{
    if (!m_Above.m_bKnown)
        return false;
    const CBaseControl* holder = m_Above.m_pHolder;
    const CBaseControl* view = m_Above.m_pTreeView;
    if (!holder || !view)
        return false;
    // A detached ancestor tells nobody below it: the chain is walked by its pointers alone.
    const CBaseControl* up = this;
    for (int step = 1; step <= m_Above.m_nTreeViewSteps; ++step)
    {
        up = up->parent;
        if (!up || (step == m_Above.m_nHolderSteps && up != holder))
            return false;
    }
    return up == view;
}

const CTreeNode::TPlaceAbove& CTreeNode::PlaceAbove() const
{
    if (IsPlaceAboveKept())
        return m_Above;

    TPlaceAbove found;
    CBaseControl* holder = nullptr;
    int step = 0;
    for (CBaseControl* up = parent; up; up = up->parent)
    {
        ++step;
        if (!holder && !Cast<CTreeNode>(up))
        {
            holder = up;
            found.m_nHolderSteps = step;
        }
        // Nodes are no tree views, so the nearest one is the holder or above it.
        if (auto* view = holder ? Cast<CTreeView>(up) : nullptr)
        {
            found.m_pTreeView = view;
            found.m_nTreeViewSteps = step;
            break;
        }
    }
    if (!holder)
        found.m_nHolderSteps = step;
    found.m_pHolder = holder;
    found.m_nStepsWalked = step;
    found.m_bKnown = found.m_pTreeView.Get() != nullptr;
    m_Above = std::move(found);
    return m_Above;
}

/// Measured from the holder, not from the parent node, which lays itself out only after its children have, so that a
/// node deep in the tree has its width in the same frame as the top one and its row's right end stays inside it.
int CTreeNode::AvailableWidth() const
{
    const TPlaceAbove& above = PlaceAbove();
    int left = 0;
    const CBaseControl* up = this;
    for (int step = 0; step < above.m_nHolderSteps; ++step, up = up->parent)
        left += up->pos.x;
    CBaseControl* holder = above.m_pHolder;
    if (!holder)
        return DetachedWidth - left;
    TRect2D area;
    holder->GetWindowClientRect(area, ClientRect::Client);
    int width = area.Width() - left;
    if (holder == above.m_pTreeView.Get())
        width -= holder->border_size;
    return width;
}

// Expanding, and the selection.

void CTreeNode::Expand()
{
    m_dwExpandedFlags.Set(ETreeNodeState::Expanded);
    if (CTreeView* view = FindParentOf<CTreeView>(*this))
        view->OnExpanding(this);
}

void CTreeNode::Collapse()
{
    m_dwExpandedFlags.Clear(ETreeNodeState::Expanded);
    if (CTreeView* view = FindParentOf<CTreeView>(*this))
        view->OnCollapsing(this);
}

void CTreeNode::Select()
{
    const CTreeNodeDrawObject* row = m_pDrawObject;
    if (CTreeView* view = row ? row->GetTreeView() : nullptr)
        view->SelectNode(this, true);
}

void CTreeNode::DeSelect()
{
    const CTreeNodeDrawObject* row = m_pDrawObject;
    CTreeView* view = row ? row->GetTreeView() : nullptr;
    if (view && view->GetSelectedNode() == this)
        view->SelectNode(nullptr, true);
}

THandlerResult CTreeNode::ThisControlMouseDown(CMouseEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseDown(event);
    if (self.Lost())
        return THandlerResult::Handled;
    const CTreeNodeDrawObject* row = m_pDrawObject;
    CTreeView* view = row ? row->GetTreeView() : nullptr;
    if (view && view->GetSelectedNode() != this)
        view->SelectNode(this, false);
    return THandlerResult::Handled;
}

// Layout.

void CTreeNode::Think()
{
    CBaseControl::Think();
    ReBildItems();
}

/// Sizes and places are written as they are: the layout runs every frame, and tells nobody.
void CTreeNode::ReBildItems()
{
    const CControlsList* children = GetChilds();
    if (!children)
        return;

    const int height = GetDefaultItemHeight();
    const CTreeNodeDrawObject* row = m_pDrawObject;
    const bool rowShown = row && !row->state_flags.Has(NotShown);
    const int width = AvailableWidth();
    int y = rowShown ? height : 0;
    const int indent = rowShown ? LevelIndent : 0;
    for (CBaseControl* child : *children)
    {
        // The row is never a node: a cast that fails walks the whole class chain.
        auto* node = child != row ? Cast<CTreeNode>(child) : nullptr;
        if (!node || node->state_flags.Has(NotShown))
            continue;
        if (CTreeNodeDrawObject* childRow = node->m_pDrawObject; childRow && height != DefaultItemHeight)
            childRow->PlaceByHand(childRow->pos, {childRow->size.x, height});
        node->PlaceByHand({indent, y}, node->size);
        y += node->size.y;
    }

    PlaceByHand(pos, {width, IsExpanded() ? y : height});
    if (CTreeNodeDrawObject* ownRow = m_pDrawObject)
        ownRow->PlaceByHand(ownRow->pos, {width, ownRow->size.y});
}
