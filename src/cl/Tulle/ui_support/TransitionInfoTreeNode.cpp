/*
 * Shows one transition as a row whose duration, arguments and actions are built as child rows at
 * the first expansion. Its buttons act on the model: removal is handed to the parent section,
 * while copying is done here and puts the new entry into both the section's list and its child
 * nodes. Whoever creates the node must set m_pTransition, since expanding, removing and copying
 * all depend on it.
 */
#include "cl/Tulle/ui_support/TransitionInfoTreeNode.h"

#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/EventSystem/Events.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/ActionsInfoTreeNode.h"
#include "cl/Tulle/ui_support/DefaultVarTreeNode.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"
#include "cl/Tulle/ui_support/NodeRowParts.h"
#include "cl/Tulle/ui_support/TransitionsInfoTreeNode.h"
#include "cl/ui/base/Transition.h"

namespace
{
constexpr TColor32 RowColor = 0xFF7F007F;
constexpr TColor32 ButtonColor = 0xFF007F00;
constexpr int ButtonWidth = 14;
/// Longer names stay as they are when copied: the copy's "1" would not fit.
constexpr int LongestCopiedName = 125;

// The variable goes in untyped, so type must name what it really points to, and it must outlive
// the row's use of it.
CDefaultVarTreeNode* AddValueRow(CTreeNode& parent, const char* caption, const char* type, const char* value,
                                 void* variable)
{
    auto* row = CreateChild<CDefaultVarTreeNode>(&parent);
    if (!row)
        return nullptr;
    row->caption.text = caption;
    row->m_ColumnTexts.Add(type);
    row->m_ColumnTexts.Add(value);
    row->m_pValue = variable;
    return row;
}
} // namespace

void CTransitionInfoTreeNode::Register()
{
    RegisterClass<CTransitionInfoTreeNode>(Palette::None, ClassFlag::Control);
}

CTransitionInfoTreeNode::CTransitionInfoTreeNode()
{
    tree_node_flags.Set(ETreeNodeFlag::ShowCheck);
}

int CTransitionInfoTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    if (!inspector::AddDummy(*this))
        return -1;
    GetDrawObject()->window_color = RowColor;

    CImageButton* remove = inspector::AddRowButton(*this, "textures/gui/im_minus", ButtonWidth);
    if (!remove)
        return -1;
    m_pRemoveButton = remove;
    // The bits are added to the button's own colour: 0xFF400000 would become 0xFF407F00.
    remove->window_color = remove->window_color | ButtonColor;
    remove->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnRemoveClick>(this, "OnRemoveClick");

    CImageButton* copy = inspector::AddRowButton(*this, nullptr, ButtonWidth, TAlign::Left);
    if (!copy)
        return -1;
    m_pCopyButton = copy;
    copy->window_color = copy->window_color | ButtonColor;
    copy->caption.text = "C";
    copy->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnCopyClick>(this, "OnCopyClick");

    abilities.Set(EControlAbility::BackAlignDirection);
    return 0;
}

void CTransitionInfoTreeNode::Think()
{
    const TControlWatch self(this);
    CTreeNode::Think();
    if (self.Lost())
        return;
    if (!state_flags.Has(NotShown) && m_pTransition && m_ColumnTexts.Count() > 1)
        inspector::SetColumnText(*this, 1, m_pTransition->m_Name.c_str());
    // The height is taken from the width after the base's layout, which keeps the button square.
    if (CImageButton* copy = m_pCopyButton.Get())
        copy->SetWindowSize({copy->size.x, copy->size.x});
}

void CTransitionInfoTreeNode::Expand()
{
    BildExpansion();
    CTreeNode::Expand();
}

void CTransitionInfoTreeNode::BildExpansion()
{
    if (!inspector::TakeDummy(*this))
        return;
    RemoveChilds(CTreeNode::ClassName);
    // The placeholder is used up by now, so a row expanded without a transition is not filled by a
    // later expansion.
    if (!m_pTransition)
        return;

    CStaticString<32> duration;
    // Six decimals are written: 0.5 becomes 0.500000.
    duration.Format("%f", m_pTransition->m_fDuration);
    if (!AddValueRow(*this, "Duration", "float", duration.c_str(), &m_pTransition->m_fDuration))
        return;
    if (!AddValueRow(*this, "Args", "XString", m_pTransition->m_Parameters.c_str(), &m_pTransition->m_Parameters))
        return;
    if (auto* actions = CreateChild<CActionsInfoTreeNode>(this))
        actions->m_pActions = &m_pTransition->m_Actions;
}

THandlerResult CTransitionInfoTreeNode::OnRemoveClick(CMouseEvent* event)
{
    if (!event || !m_pRemoveButton || event->cn_mouse_clicked_at != m_pRemoveButton.Get())
        return THandlerResult::NotHandled;
    // This node goes with the transition: nothing of it is touched afterwards.
    HandleSelfRemove();
    return THandlerResult::Handled;
}

THandlerResult CTransitionInfoTreeNode::OnCopyClick(CMouseEvent*)
{
    HandleSelfCopy();
    return THandlerResult::Handled;
}

void CTransitionInfoTreeNode::HandleSelfRemove()
{
    // Removal goes through the section, which holds the list; under a parent of another class the
    // click changes nothing.
    auto* section = Cast<CTransitionsInfoTreeNode>(parent);
    if (section && m_pTransition)
        section->RemoveTransition(m_pTransition);
}

void CTransitionInfoTreeNode::HandleSelfCopy()
{
    auto* section = Cast<CTransitionsInfoTreeNode>(parent);
    TTransitionsList* list = section ? section->m_pTransitions : nullptr;
    if (!list || !m_pTransition)
        return;
    CTransition* const source = m_pTransition;
    const TControlWatch self(this);
    // Editors are committed and running transitions stopped before the list shifts. The helper
    // checks the node before it stops them, so the second check covers the stop itself.
    if (!inspector::BeforeModelChange(*this, true) || self.Lost())
        return;

    // The node is made before the model entry, so a failure here leaves the list unchanged; if the
    // entry then fails, the node is destroyed again.
    auto* copyNode = CreateChild<CTransitionInfoTreeNode>(section);
    if (!copyNode)
        return;
    // Think refreshes column 1 only if it exists, so both texts are added empty.
    copyNode->m_ColumnTexts.Add("");
    copyNode->m_ColumnTexts.Add("");
    inspector::MoveLastBefore(*section, *this);

    CTransition* copy = list->AllocateItem();
    if (!copy)
    {
        g_pGUIManager->DestroyControl(copyNode);
        return;
    }
    copyNode->m_pTransition = copy;
    const int at = list->IndexOf(source);
    // The copy goes in front of its source, as its node did: A, B, C with B copied gives A, B1, B,
    // C. If the source is not found in the list, the copy goes to the end.
    list->InsertItem(at < 0 ? list->Count() : at, copy);

    copy->m_Name = source->m_Name.c_str();
    copy->m_fStartTime = source->m_fStartTime;
    copy->m_fDuration = source->m_fDuration;
    copy->m_Parameters = source->m_Parameters.c_str();
    copy->m_Actions = source->m_Actions;
    // "Open" becomes "Open1"; a name of 125 characters still gets the digit, while one of 126 is
    // left equal to its source's.
    if (copy->m_Name.Length() <= LongestCopiedName)
        copy->m_Name.Append("1");
}
