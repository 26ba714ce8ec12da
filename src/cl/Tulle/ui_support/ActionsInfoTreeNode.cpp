/*
 * Shows a transition's list of actions as a branch of the inspector's tree, with a child row per
 * action and the count in the caption. The children are built at the first opening; after that,
 * AddAction and RemoveAction keep rows, list and caption in step. The list pointer is set from
 * outside, and without it the node stays as InitInstance left it. The rows hold plain pointers to
 * the actions, so a row must go before its action does.
 */
#include "cl/Tulle/ui_support/ActionsInfoTreeNode.h"

#include "Tulle/Controls/ImageButton.h"
#include "Tulle/EventSystem/Events.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/ActionInfoTreeNode.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/NodeRowParts.h"
#include "cl/ui/base/Transition.h"

namespace
{
constexpr int ButtonWidth = 14;
} // namespace

void CActionsInfoTreeNode::Register()
{
    RegisterClass<CActionsInfoTreeNode>(Palette::None, ClassFlag::Control);
}

int CActionsInfoTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    caption.text = "Actions";
    if (!inspector::AddDummy(*this))
        return -1;
    CImageButton* add = inspector::AddRowButton(*this, "textures/gui/im_plus", ButtonWidth);
    if (!add)
        return -1;
    m_pAddButton = add;
    add->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnClick>(this, "OnClick");
    return 0;
}

void CActionsInfoTreeNode::Expand()
{
    BildExpansion();
    CTreeNode::Expand();
}

void CActionsInfoTreeNode::BildExpansion()
{
    // With no list the placeholder is left in place, so a later opening can still build the rows.
    if (!m_pActions || !inspector::TakeDummy(*this))
        return;
    RemoveChilds(CTreeNode::ClassName);
    // AddAction refreshes the caption as well, but for an empty list the loop never runs, and this
    // call is what gives "Actions [0]".
    UpdateCaption();
    for (CAction* action : *m_pActions)
        AddAction(action);
}

void CActionsInfoTreeNode::UpdateCaption()
{
    if (!m_pActions)
        return;
    CStaticString<32> text;
    text.Format("Actions [%d]", m_pActions->Count());
    caption.text = text.c_str();
}

THandlerResult CActionsInfoTreeNode::OnClick(CMouseEvent* event)
{
    // A click elsewhere is reported as not handled.
    if (!event || !m_pAddButton || event->cn_mouse_clicked_at != m_pAddButton.Get())
        return THandlerResult::NotHandled;
    HandleAddItem();
    return THandlerResult::Handled;
}

void CActionsInfoTreeNode::HandleAddItem()
{
    if (!m_pActions)
        return;
    CAction* action = m_pActions->AllocateItem();
    if (!action)
        return;
    // A new action starts as a control entry, so its row puts the typed name in use directly.
    action->m_bControlEntry = true;
    if (m_pActions->AddItem(action) < 0)
    {
        // The list did not take the item, so it is given back here; nothing else refers to it.
        void* lost = action;
        m_pActions->FreeItem(lost);
        return;
    }
    AddAction(action);
    // The row just made is the last child and is brought to the front of the branch.
    inspector::MoveLastToFront(*this);
}

void CActionsInfoTreeNode::AddAction(CAction* action)
{
    if (!action)
        return;
    if (auto* node = CreateChild<CActionInfoTreeNode>(this))
        node->m_pAction = action;
    UpdateCaption();
}

void CActionsInfoTreeNode::RemoveAction(CAction* action)
{
    if (!m_pActions || !action || !inspector::BeforeModelChange(*this))
        return;
    // Rows first: they and their modifiers nodes point into the action that RemoveItem takes away.
    // The caption comes last, so that removing one of 3 shows "Actions [2]".
    inspector::DestroyChildNodes<CActionInfoTreeNode>(
        *this, [action](const CActionInfoTreeNode& node) { return node.m_pAction == action; });
    m_pActions->RemoveItem(action);
    UpdateCaption();
}
