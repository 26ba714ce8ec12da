#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"

#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/SpecificFiles/ShiftState.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"

namespace
{

constexpr TColor32 RowColor = 0xFF7FC07F;
constexpr TColor32 SelectedRowColor = 0xFF1CC01C;
constexpr TColor32 ButtonColor = 0xFFC0C07F;

/// Moves the node one place among its parent's child nodes, up for a negative step; nothing at either end.
void MoveAmongNodes(CTreeNode& node, int step)
{
    CBaseControl* parent = node.parent;
    CControlsList* children = parent ? parent->GetChilds() : nullptr;
    CTreeNode* neighbour = parent ? NeighbourChildOf<CTreeNode>(*parent, &node, step) : nullptr;
    if (children && neighbour)
        children->MoveItem(children->FindItem(&node), children->FindItem(neighbour));
}

bool IsSelectedOnDeskTop(const CControl* control)
{
    const CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    return deskTop && control && deskTop->m_SelectedControls.Contains(control);
}

} // namespace

void CControlInfoTreeNode::Register()
{
    RegisterClass<CControlInfoTreeNode>();
}

int CControlInfoTreeNode::InitInstance()
{
    if (const int result = CProperyGroupInfoTreeNode::InitInstance())
        return result;
    inspector::SetRowColor(*this, RowColor);
    m_pDestroyButton =
        inspector::AddImageRowButton<&Self::OnClick>(*this, inspector::MinusImage, ButtonColor, "OnClick");
    m_pSelectButton = inspector::AddLetterRowButton<&Self::OnClick>(*this, "S", ButtonColor, "OnClick");
    m_pOrderButton = inspector::AddLetterRowButton<&Self::OnClick>(*this, "O", ButtonColor, "OnClick");
    return m_pDestroyButton && m_pSelectButton && m_pOrderButton ? 0 : -1;
}

void CControlInfoTreeNode::Think()
{
    inspector::ThinkThen(*this, [this] {
        inspector::SetRowColor(*this, IsSelectedOnDeskTop(m_pControl) ? SelectedRowColor : RowColor);
        // A control that has left its form is no more to be read.
        if (m_pForm && m_pControl && !m_pForm->HasControl(m_pControl))
            return;
        if (m_pControl && m_ColumnTexts.Count() > 1)
            inspector::SetColumnText(*this, 1, m_pControl->GetName());

        CTreeView* view = GetTreeView();
        CHeader* header = view ? view->header.Get() : nullptr;
        const CHeaderItem* section = header ? header->GetHeadaerSection(0) : nullptr;
        CImageButton* select = m_pSelectButton;
        CTreeNodeDrawObject* row = GetDrawObject();
        if (!section || !select || !row)
            return;
        TPoint2D edge{section->size.x, 0};
        view->ClientToScreen(edge);
        row->ScreenToClient(edge);
        select->PlaceByHand({edge.x - select->size.x - 2, select->pos.y}, select->size);
        if (CImageButton* order = m_pOrderButton)
            order->PlaceByHand({select->pos.x - select->size.x - 4, order->pos.y}, order->size);
    });
}

THandlerResult CControlInfoTreeNode::OnClick(CMouseEvent* event)
{
    if (!event || !event->sender)
        return THandlerResult::Handled;
    CControl* control = m_pControl;
    if (!control)
        return THandlerResult::Handled;
    CForm* form = m_pForm ? m_pForm : control->m_pForm;

    if (inspector::ClickedOn(event, m_pOrderButton))
    {
        // The tree lists the controls from the front of the drawing to its back: up the tree is later in the form.
        const bool up = inspector::ClickedWith(event, EMouseButton::Left);
        MoveAmongNodes(*this, up ? -1 : 1);
        if (form)
        {
            const int at = form->m_Controls.IndexOf(control);
            const int to = up ? at + 1 : at - 1;
            if (at < 0 || (to >= 0 && to < form->m_Controls.Count()))
                form->m_Controls.MoveItem(at, to);
        }
    }
    else if (inspector::ClickedOn(event, m_pDestroyButton))
    {
        // The form manager's notice destroys this node: nothing of it is touched after.
        control->DestroyingFromEditor();
        if (g_pFM)
            g_pFM->DestroyControl(control, form);
    }
    else if (inspector::ClickedOn(event, m_pSelectButton))
    {
        if (CSkarnDeskTop* deskTop = GetSkarnDeskTop())
            deskTop->DMSelectControl(control, !ShiftState::IsCtrlHeld(deskTop->GetShiftState()));
    }
    return THandlerResult::Handled;
}
