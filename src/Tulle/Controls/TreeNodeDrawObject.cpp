#include "Tulle/Controls/TreeNodeDrawObject.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"

namespace
{

/// The sign area where no sign image is drawn, and the check box's where there is no check image.
constexpr int DefaultMarkWidth = 12;
/// What a sign takes beyond its image.
constexpr int SignGap = 4;
/// What stands between the check box and the caption under a header section.
constexpr int CheckGap = 2;
/// How far right of its section's left edge a column text begins.
constexpr int ColumnIndent = 4;

int WidthOr(const CImage* image, int otherwise)
{
    return image ? image->size.x : otherwise;
}

/// The sign of the node's state, when it has child nodes.
const CImage* SignOf(const CTreeNode& node, const CTreeView& view)
{
    if (!node.FirstNode())
        return nullptr;
    return node.IsExpanded() ? view.im_minus.get() : view.im_plus.get();
}

const CImage* CheckImageOf(const CTreeNode& node, const CTreeView& view)
{
    switch (node.check_state)
    {
    case TCheckBoxState::Unchecked:
        return view.im_unchecked.get();
    case TCheckBoxState::Checked:
        return view.im_checked.get();
    case TCheckBoxState::Grayed:
        return view.im_grayed.get();
    }
    return nullptr;
}

void ToggleExpanded(CTreeNode& node)
{
    if (node.IsExpanded())
        node.Collapse();
    else
        node.Expand();
}

/// Where the parts of a row lie in its client area, left to right.
struct TRowParts
{
    int m_nTextLeft = 0;        ///< The area of the texts begins here.
    int m_nFirstColumnLeft = 0; ///< The caption begins here under header section 0.
};

/// The texts of a row, one a column: the caption, then the column texts, each under its header section. Sections are
/// measured from the root's left edge, so the row's indentation from the root comes off them.
void DrawColumns(CTreeNodeDrawObject& row, const CTreeNode& node, const CTreeView& view, const TRowParts& parts,
                 TRect2D area, const TRect2D& visible, TPoint2D clientCorner, CRendererWrapper& wrapper)
{
    constexpr TPoint2D RowPressedShift{0, 2};

    const int columns = node.m_ColumnTexts.Count() + 1;
    const bool useSections = !(node.tree_node_flags.Has(ETreeNodeFlag::DontClipIfNoItems) && columns == 1);
    const CHeader* header = useSections ? view.header.Get() : nullptr;
    CTreeNode* root = view.root;
    const int indent = ScreenOrigin(row).x - (root ? ScreenOrigin(*root).x : 0);
    const bool pressed =
        row.abilities.Has(EControlAbility::CanClick) && row.state_flags.Has(EControlState::MousePressed);
    const TPoint2D shift = pressed ? RowPressedShift : TPoint2D();
    const XStr& caption = row.draw_flags.Has(EControlDraw::SwapCaptionAndText) ? node.caption.text : node.text.text;

    area.left = parts.m_nTextLeft;
    for (int column = 0; column < columns; ++column)
    {
        const XStr* shown = column == 0 ? &caption : node.m_ColumnTexts.GetItem(column - 1);
        if (!shown || shown->IsEmpty())
            continue;
        TRect2D cell = area;
        if (const CHeaderItem* section = header ? header->GetHeadaerSection(column) : nullptr)
        {
            if (section->state_flags.Has(NotShown))
                continue;
            cell.left = column == 0 ? parts.m_nFirstColumnLeft : section->pos.x - indent + ColumnIndent;
            cell.right = column == 0 ? section->size.x - indent : cell.left + section->size.x;
        }
        cell.Move(clientCorner);
        TRect2D part = cell;
        if (!part.Limit(visible).IsValid())
            continue;
        wrapper.SetDeltaOffset(cell.TopLeft());
        wrapper.SetClipRect(part, false);
        wrapper.DrawTextRect(TRect2D::At({}, cell.Size()), shift, &node.caption, shown->c_str());
    }
}

} // namespace

void CTreeNodeDrawObject::Register()
{
    RegisterClass<CTreeNodeDrawObject>(Palette::None, ClassFlag::Control);
}

CTreeNodeDrawObject::CTreeNodeDrawObject()
{
    draw_flags.Clear({EControlDraw::Header, EControlDraw::DoFillAlpha});
    draw_flags.Set(EControlDraw::SwapCaptionAndText);
    border_size = 1;
    size = {180, 18};
    text.align = {};
}

// The node and the tree view.

void CTreeNodeDrawObject::SetParent(CBaseControl* newParent)
{
    CBaseControl::SetParent(newParent);
    m_pNode = nullptr;
    m_pTreeView = nullptr;
    if (auto* node = Cast<CTreeNode>(newParent))
    {
        m_pNode = node;
        m_pTreeView = FindParentOf<CTreeView>(*node);
    }
}

THandlerResult CTreeNodeDrawObject::ChangeParentNotification(CBaseEvent* event)
{
    CBaseControl::ChangeParentNotification(event);
    CTreeNode* node = m_pNode;
    if (node && IsSender(event, node))
        m_pTreeView = FindParentOf<CTreeView>(*node);
    if (const CBaseControl* moved = SenderControl(event); moved && HasParentWindow(moved))
    {
        if (CTreeView* view = FindParentOf<CTreeView>(*this))
            m_pTreeView = view;
    }
    return THandlerResult::Handled;
}

// The mouse.

THandlerResult CTreeNodeDrawObject::ThisControlMouseDown(CMouseEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseDown(event);
    if (self.Lost() || !event || !IsOnlyButton(event->butons, EMouseButton::Left))
        return THandlerResult::Handled;
    CTreeNode* node = m_pNode;
    if (CTreeView* view = m_pTreeView; node && view)
        view->SelectNode(node, false);
    return THandlerResult::Handled;
}

THandlerResult CTreeNodeDrawObject::ThisControlMouseClick(CMouseEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseClick(event);
    if (self.Lost())
        return THandlerResult::Handled;
    return HandleMouseClick(event);
}

THandlerResult CTreeNodeDrawObject::ThisControlMouseDblClick(CMouseEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseDblClick(event);
    if (self.Lost() || !event || !IsOnlyButton(event->butons, EMouseButton::Left))
        return THandlerResult::Handled;
    if (CTreeNode* node = m_pNode)
        ToggleExpanded(*node);
    return THandlerResult::Handled;
}

/// The areas are those of the default pictures, whatever the node shows: a leaf's sign area takes clicks too.
THandlerResult CTreeNodeDrawObject::HandleMouseClick(CMouseEvent* event)
{
    if (!event)
        return THandlerResult::NotHandled;
    const CTreeView* view = m_pTreeView;
    const int x = event->coords.x;
    const int signWidth = WidthOr(view ? view->im_minus.get() : nullptr, DefaultMarkWidth) + SignGap;
    if (x < signWidth)
    {
        auto* node = Cast<CTreeNode>(parent);
        if (!node)
            return THandlerResult::NotHandled;
        ToggleExpanded(*node);
        return THandlerResult::Handled;
    }

    const int checkWidth = WidthOr(view ? view->im_unchecked.get() : nullptr, DefaultMarkWidth);
    if (x >= signWidth + checkWidth + CheckGap)
        return THandlerResult::NotHandled;
    const TControlWatch self(this);
    if (CTreeNode* node = m_pNode)
    {
        if (CTreeView* owner = FindParentOf<CTreeView>(*node))
            owner->NodeCheckStateChanged(node);
    }
    if (self.Lost())
        return THandlerResult::Handled;
    return Cast<CTreeNode>(parent) ? THandlerResult::Handled : THandlerResult::NotHandled;
}

// Drawing.

void CTreeNodeDrawObject::DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    if (!wrapper || !draw_flags.Has(EControlDraw::WindowContent))
        return;
    TRect2D area;
    GetWindowClientRect(area, ClientRect::Client);
    TRect2D visible = area;
    LocalRectToScreenRect(visible, origin);
    if (!visible.Limit(clip).IsValid())
        return;
    area.Normalize();

    const TPoint2D clientCorner = ScreenOrigin(*this) + ClientOrigin(*this);
    wrapper->SetDeltaOffset(clientCorner);
    wrapper->SetClipRect(visible, false);
    FillContent(*this, *wrapper, area);

    CTreeNode* node = m_pNode;
    const CTreeView* view = m_pTreeView;
    if (node)
        state_flags.Set(EControlState::Selected, node->state_flags.Has(EControlState::Selected));
    if (!node || !view)
        return;

    TRowParts parts;
    int signWidth = DefaultMarkWidth;
    if (const CImage* sign = SignOf(*node, *view))
    {
        wrapper->DrawImage(sign, {area.left, area.top, area.left + sign->size.x, area.bottom}, sign->color, WholeImage);
        signWidth = sign->size.x + SignGap;
    }
    parts.m_nTextLeft = area.left + signWidth;
    parts.m_nFirstColumnLeft = signWidth;

    if (const CImage* check =
            node->tree_node_flags.Has(ETreeNodeFlag::ShowCheck) ? CheckImageOf(*node, *view) : nullptr)
    {
        if (check->Loaded())
            wrapper->DrawImage(check, {signWidth, area.top, signWidth + check->size.x, area.bottom}, check->color,
                               WholeImage);
        parts.m_nTextLeft += check->size.x;
        parts.m_nFirstColumnLeft = signWidth + check->size.x + CheckGap;
    }

    DrawColumns(*this, *node, *view, parts, area, visible, clientCorner, *wrapper);

    if (state_flags.Has(EControlState::Selected))
    {
        wrapper->SetDeltaOffset({});
        wrapper->SetClipRect(visible, false);
        wrapper->InvertRect(visible);
    }
}
