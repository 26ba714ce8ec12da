/*
 * Shows one from and to pair of an action's modifiers, with a child row for either side. The
 * modifiers node above creates it, sets the two property pointers and calls HandleExpanding to
 * bind the rows at once; Think then repeats the binding and refreshes the texts. The node owns
 * neither property, and removing the pair is left to the parent, which also destroys the node.
 */
#include "cl/Tulle/ui_support/ActionModifierTreeNode.h"

#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/EventSystem/Events.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/ActionModifiersTreeNode.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"
#include "cl/Tulle/ui_support/NodeRowParts.h"
#include "cl/Tulle/ui_support/PropertyInfoTreeNode.h"
#include "cl/ui/base/Property.h"

namespace
{
constexpr int ButtonWidth = 16;

CPropertyInfoTreeNode* AddSide(CTreeNode& node, const char* caption)
{
    auto* side = CreateChild<CPropertyInfoTreeNode>(&node);
    if (!side)
        return nullptr;
    side->caption.text = caption;
    // ShowSide writes the type name into column 0, so the column texts must exist beforehand.
    side->m_ColumnTexts.Add("");
    side->m_ColumnTexts.Add("");
    return side;
}

/// The row follows its property: column 0 names the property's type.
void ShowSide(CPropertyInfoTreeNode* side, CProperty* property)
{
    if (!side)
        return;
    // A null property is passed on too, so that the row lets go of a pair its node no longer has.
    side->m_pProperty = property;
    if (property && side->m_ColumnTexts.Count() > 0)
    {
        const char* type = CProperty::GetTypeName(property->GetType());
        side->m_ColumnTexts.SetItem(0, type ? type : "");
    }
}
} // namespace

void CActionModifierTreeNode::Register()
{
    RegisterClass<CActionModifierTreeNode>(Palette::None, ClassFlag::Control);
}

int CActionModifierTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    CImageButton* remove = inspector::AddRowButton(*this, "textures/gui/im_minus", ButtonWidth);
    if (!remove)
        return -1;
    m_pRemoveButton = remove;
    remove->window_color = GetDrawObject()->window_color;
    remove->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnClick>(this, "OnClick");
    caption.text = "Modifier";
    m_pFromNode = AddSide(*this, "From");
    m_pToNode = AddSide(*this, "To");
    if (!m_pFromNode || !m_pToNode)
        return -1;
    m_ColumnTexts.Add("");
    m_ColumnTexts.Add("");
    return 0;
}

void CActionModifierTreeNode::Think()
{
    const TControlWatch self(this);
    CTreeNode::Think();
    // The base step may have destroyed the node, and then the members below are gone.
    if (self.Lost())
        return;
    // The plus button clones both sides from one property, so the name of the from side stands for
    // the pair. With half a pair the column is blank.
    if (m_ColumnTexts.Count() > 1)
        inspector::SetColumnText(*this, 1, m_pFrom && m_pTo ? m_pFrom->GetName() : "");
    ShowSide(m_pFromNode.Get(), m_pFrom);
    ShowSide(m_pToNode.Get(), m_pTo);
}

void CActionModifierTreeNode::Expand()
{
    HandleExpanding();
    CTreeNode::Expand();
}

void CActionModifierTreeNode::HandleExpanding()
{
    // The rows are weak references and may already be gone, so they are fetched and tested at each
    // use.
    if (CPropertyInfoTreeNode* from = m_pFromNode.Get())
        from->m_pProperty = m_pFrom;
    if (CPropertyInfoTreeNode* to = m_pToNode.Get())
        to->m_pProperty = m_pTo;
}

THandlerResult CActionModifierTreeNode::OnClick(CMouseEvent*)
{
    // This node goes with the pair: nothing of it is touched afterwards.
    HandleSelfRemove();
    return THandlerResult::Handled;
}

void CActionModifierTreeNode::HandleSelfRemove()
{
    // The pointers are passed by value, which matters: RemoveModifier clears this node's fields
    // while it still compares the remaining nodes with the pair.
    if (auto* modifiers = Cast<CActionModifiersTreeNode>(parent))
        modifiers->RemoveModifier(m_pFrom, m_pTo);
}
