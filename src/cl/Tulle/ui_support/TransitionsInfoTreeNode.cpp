/*
 * Keeps one tree row for each transition in a form's list and changes list and rows together. A
 * left click on the plus button appends a transition and its row, Ctrl with a right click empties
 * both, and a single removal comes in through `RemoveTransition`. Rows are built on the first
 * expansion, and a dummy child stands in for them until then. Both removals keep one order:
 * deselect the rows, announce the change, destroy the rows, then take the items out of the list,
 * because each row holds a bare pointer to its transition.
 */
#include "cl/Tulle/ui_support/TransitionsInfoTreeNode.h"

#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/EventSystem/Events.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"
#include "cl/Tulle/ui_support/NodeRowParts.h"
#include "cl/Tulle/ui_support/TransitionInfoTreeNode.h"
#include "cl/ui/base/Transition.h"

namespace
{
constexpr TColor32 SectionColor = 0xFF007F00;
constexpr int ButtonWidth = 14;
} // namespace

void CTransitionsInfoTreeNode::Register()
{
    RegisterClass<CTransitionsInfoTreeNode>(Palette::None, ClassFlag::Control);
}

int CTransitionsInfoTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    if (!inspector::AddDummy(*this))
        return -1;
    caption.text = "Transitions";
    GetDrawObject()->window_color = SectionColor;

    CImageButton* add = inspector::AddRowButton(*this, "textures/gui/im_plus", ButtonWidth);
    if (!add)
        return -1;
    m_pAddButton = add;
    // The OR only adds the section colour's bits; those the button already had stay set.
    add->window_color = add->window_color | SectionColor;
    add->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnClick>(this, "OnClick");
    return 0;
}

void CTransitionsInfoTreeNode::Expand()
{
    BildExpansion();
    CTreeNode::Expand();
}

void CTransitionsInfoTreeNode::BildExpansion()
{
    // The list is tested first, so an expansion without one leaves the dummy in place and a later
    // expansion can still build the rows.
    if (!m_pTransitions || !inspector::TakeDummy(*this))
        return;
    // The plus button can add a row before the first expansion; without this the loop would give
    // that transition a second one.
    RemoveChilds(CTreeNode::ClassName);
    for (CTransition* transition : *m_pTransitions)
        AddTransition(transition);
}

THandlerResult CTransitionsInfoTreeNode::OnClick(CMouseEvent* event)
{
    if (!event || !m_pAddButton || event->cn_mouse_clicked_at != m_pAddButton.Get())
        return THandlerResult::NotHandled;
    if (inspector::ClickedWith(event, EMouseButton::Left))
        HandleAddItem();
    else if (inspector::IsCtrlRightClick(event->butons) && m_pTransitions)
    {
        const auto all = [](const CTransitionInfoTreeNode&) { return true; };
        // Deselecting runs handlers that can destroy this node, so the watch is asked before any
        // member is used again.
        const TControlWatch self(this);
        inspector::DeselectChildNodes<CTransitionInfoTreeNode>(*this, all);
        if (self.Lost() || !inspector::BeforeModelChange(*this, true))
            return THandlerResult::Handled;
        inspector::DestroyChildNodes<CTransitionInfoTreeNode>(*this, all);
        m_pTransitions->Clear();
    }
    return THandlerResult::Handled;
}

void CTransitionsInfoTreeNode::HandleAddItem()
{
    if (!m_pTransitions)
        return;
    CTransition* transition = m_pTransitions->AppendNew();
    if (!transition)
        return;
    AddTransition(transition);
    // `AddTransition` makes the row as the last child, while the user should see the newest one
    // first; the list itself keeps it at the end.
    inspector::MoveLastToFront(*this);
}

void CTransitionsInfoTreeNode::AddTransition(CTransition* transition)
{
    if (!transition)
        return;
    auto* node = CreateChild<CTransitionInfoTreeNode>(this);
    if (!node)
        return;
    node->m_pTransition = transition;
    // The texts follow the column order: the first falls to the hidden "Type" column, the second
    // to "Value".
    node->m_ColumnTexts.Add("XString");
    node->m_ColumnTexts.Add(transition->m_Name.c_str());
}

void CTransitionsInfoTreeNode::RemoveTransition(CTransition* transition)
{
    if (!m_pTransitions)
        return;
    // Rows are matched by the pointer they hold, so two transitions with the same name are told
    // apart.
    const auto shows = [transition](const CTransitionInfoTreeNode& node) { return node.m_pTransition == transition; };
    const TControlWatch self(this);
    inspector::DeselectChildNodes<CTransitionInfoTreeNode>(*this, shows);
    if (self.Lost() || !inspector::BeforeModelChange(*this, true))
        return;
    inspector::DestroyChildNodes<CTransitionInfoTreeNode>(*this, shows);
    m_pTransitions->RemoveItem(transition);
}
