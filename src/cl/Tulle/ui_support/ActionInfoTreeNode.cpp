/*
 * Shows one action as a row of the inspector's tree and lets the user rename, switch or remove it.
 * The action arrives after InitInstance, from the actions node that creates the row, so the
 * methods that use it test for null. Think points the inherited value row at the action's name as
 * read and keeps caption and toggle up to date. Both buttons report to OnClick, and removal goes
 * through the parent, which destroys the node before the action.
 */
#include "cl/Tulle/ui_support/ActionInfoTreeNode.h"

#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/EventSystem/Events.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/RendererWrapper/Image.h"
#include "cl/Tulle/ui_support/ActionModifiersTreeNode.h"
#include "cl/Tulle/ui_support/ActionsInfoTreeNode.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/NodeRowParts.h"
#include "cl/ui/base/Transition.h"

namespace
{
constexpr int ButtonWidth = 14;
constexpr TPoint2D ToggleSize{14, 14};
constexpr int ToggleTop = 2;
constexpr int ToggleInset = 2;

const char* KindCaption(const CAction& action)
{
    return action.m_bControlEntry ? "action" : "element";
}
} // namespace

void CActionInfoTreeNode::Register()
{
    RegisterClass<CActionInfoTreeNode>(Palette::None, ClassFlag::Control);
}

int CActionInfoTreeNode::InitInstance()
{
    if (const int result = CDefaultVarTreeNode::InitInstance())
        return result;
    caption.text = "Action";
    m_ColumnTexts.Add("_ui_control_");
    m_ColumnTexts.Add("");
    // The placeholder child stands in for the modifiers until BildExpansion takes it.
    if (!inspector::AddDummy(*this))
        return -1;

    CImageButton* remove = inspector::AddRowButton(*this, "textures/gui/im_minus", ButtonWidth);
    if (!remove)
        return -1;
    m_pRemoveButton = remove;
    remove->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnClick>(this, "OnClick");

    tree_node_flags.Set(ETreeNodeFlag::ShowCheck);
    m_pVarType = g_pTypesList ? g_pTypesList->FindVariableType("XString") : nullptr;

    // The toggle has no alignment because Think places it by hand, at the right end of the name
    // column.
    CImageButton* toggle = inspector::AddRowButton(*this, "textures/GUI/chb_im_checked_1", ToggleSize.x, TAlign::None);
    if (!toggle)
        return -1;
    m_pKindToggle = toggle;
    if (toggle->im_pressed)
    {
        toggle->im_pressed->LoadFromFile("textures/GUI/chb_im_unchecked_1");
        toggle->im_pressed->align = {.horz = TAlign::Client, .vert = TAlign::Client};
    }
    toggle->abilities.Set({EControlAbility::UpDown, EControlAbility::UpNextClick, EControlAbility::CanClick});
    toggle->SetWindowSize(ToggleSize);
    toggle->SetWindowPosition({toggle->pos.x, ToggleTop});
    toggle->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnClick>(this, "OnClick");
    return 0;
}

void CActionInfoTreeNode::Think()
{
    if (m_pAction)
    {
        // An action names its control as it stands: what the editor writes is the name in use at once. An element's
        // name is worked out from the transition's parameters when the transition starts.
        if (m_pAction->m_bControlEntry)
        {
            m_pAction->m_Element = m_pAction->m_ElementAsRead.c_str();
            // The transition reads the name in every frame, whatever shows the node.
            KeepAwake();
        }
        // Set for both kinds: the user edits the name as read, and never the one worked out from
        // it.
        m_pValue = &m_pAction->m_ElementAsRead;
    }
    // The base step may destroy this node, so no member is touched after it until the watch has
    // been asked.
    const TControlWatch self(this);
    CDefaultVarTreeNode::Think();
    if (self.Lost() || !m_pAction || state_flags.Has(NotShown))
        return;

    caption.text = KindCaption(*m_pAction);
    const CTreeView* tree = GetTreeView();
    CHeaderItem* nameColumn = tree && tree->header ? tree->header->GetHeadaerSection(0) : nullptr;
    CImageButton* toggle = m_pKindToggle.Get();
    CBaseControl* row = GetDrawObject();
    if (!nameColumn || !toggle || !row)
        return;
    // The header and the row are different controls, so the column's right edge is taken to screen
    // coordinates and from there into the row's.
    TPoint2D edge{nameColumn->size.x, 0};
    nameColumn->ClientToScreen(edge);
    row->ScreenToClient(edge);
    // With the edge at 200 in the row, the toggle goes to 200 - 2 - 14 = 184; its top stays where
    // InitInstance put it.
    toggle->SetWindowPosition({edge.x - ToggleInset - toggle->size.x, toggle->pos.y});
}

void CActionInfoTreeNode::Expand()
{
    BildExpansion();
    CTreeNode::Expand();
}

void CActionInfoTreeNode::BildExpansion()
{
    // The action is tested first, so a node expanded without one keeps its placeholder and can
    // still build its child later.
    if (!m_pAction || !inspector::TakeDummy(*this))
        return;
    RemoveChilds(CTreeNode::ClassName);
    if (auto* modifiers = CreateChild<CActionModifiersTreeNode>(this))
        modifiers->m_pAction = m_pAction;
}

THandlerResult CActionInfoTreeNode::OnClick(CMouseEvent* event)
{
    const CBaseControl* clicked = event ? event->cn_mouse_clicked_at : nullptr;
    if (clicked && clicked == m_pRemoveButton.Get())
    {
        // This node goes with the action: nothing of it is touched afterwards.
        HandleSelfRemove();
        return THandlerResult::Handled;
    }
    if (clicked && clicked == m_pKindToggle.Get())
    {
        // Changing the flag is enough: Think picks the new caption and starts or stops copying the
        // name, and the modifiers node shows its type box while the flag is off.
        if (m_pAction)
            m_pAction->m_bControlEntry = !m_pAction->m_bControlEntry;
        return THandlerResult::Handled;
    }
    return THandlerResult::NotHandled;
}

void CActionInfoTreeNode::HandleSelfRemove()
{
    // Under any other kind of parent the cast gives null and nothing is removed.
    auto* actions = Cast<CActionsInfoTreeNode>(parent);
    if (actions && m_pAction)
        actions->RemoveAction(m_pAction);
}
