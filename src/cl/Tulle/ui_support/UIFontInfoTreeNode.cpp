/*
 * Shows one font as a tree row whose value is the font's own name field, and builds the rows
 * beneath it only when they are first wanted. A placeholder child, added at creation, makes the
 * row expandable and also marks that its details are not built yet. Expansion swaps it for the
 * scale and file name rows. Removal is left to the Fonts node above, which destroys this row
 * before the font that it points into.
 */
#include "cl/Tulle/ui_support/UIFontInfoTreeNode.h"

#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"
#include "cl/Tulle/ui_support/UIFontsInfoTreeNode.h"
#include "cl/hud/UIFont.h"

namespace
{
constexpr TColor32 ButtonColor = 0xFF00007F;
} // namespace

void CUIFontInfoTreeNode::Register()
{
    RegisterClass<CUIFontInfoTreeNode>();
}

int CUIFontInfoTreeNode::InitInstance()
{
    if (const int result = CDefaultVarTreeNode::InitInstance())
        return result;
    m_pRemoveButton =
        inspector::AddImageRowButton<&Self::HandleMouseClick>(*this, inspector::MinusImage, ButtonColor, "OnClick");
    if (!m_pRemoveButton || !inspector::AddDummy(*this))
        return -1;
    m_ColumnTexts.Add("XString");
    m_ColumnTexts.Add("");
    return 0;
}

void CUIFontInfoTreeNode::Think()
{
    // Taken anew before each base step, because `m_pFont` is set only after the node is made and
    // is nulled before the node is destroyed.
    m_pValue = m_pFont ? &m_pFont->NameField() : nullptr;
    CDefaultVarTreeNode::Think();
}

void CUIFontInfoTreeNode::Expand()
{
    const TControlWatch self(this);
    // Comes before the tree's own expansion, so that the real rows are there when the node opens.
    // Building them can cost the node its life, hence the watch.
    HandleExpanding();
    if (!self.Lost())
        CTreeNode::Expand();
}

void CUIFontInfoTreeNode::HandleExpanding()
{
    // No placeholder means that the rows were built before, so closing and opening the node again
    // does not double them.
    if (!inspector::HasDummy(*this))
        return;
    RemoveChilds(CTreeNode::ClassName);
    auto* scale = CreateChild<CDefaultVarTreeNode>(this);
    m_pScaleNode = scale;
    if (!scale)
        return;
    scale->caption.text = "Scale";
    scale->m_ColumnTexts.Add("float");
    scale->m_ColumnTexts.Add("?");
    // Points into the font itself, so this row must go before the font does. `RemoveFont` keeps
    // that order.
    scale->m_pValue = m_pFont ? &m_pFont->ScaleField() : nullptr;

    if (auto* file = CreateChild<CTreeNode>(this))
    {
        file->caption.text = "file name";
        file->m_ColumnTexts.Add("XString");
        file->m_ColumnTexts.Add(m_pFont ? m_pFont->GetFileName() : "invalid");
    }
}

THandlerResult CUIFontInfoTreeNode::HandleMouseClick(CMouseEvent* event)
{
    if (!inspector::ClickedWith(event, EMouseButton::Left))
        return THandlerResult::NotHandled;
    // The button works only while the row lies directly under a Fonts node.
    auto* fonts = Cast<CUIFontsInfoTreeNode>(parent);
    if (!fonts || !inspector::ClickedOn(event, m_pRemoveButton))
        return THandlerResult::NotHandled;
    // This node goes with the font.
    fonts->RemoveFont(m_pFont);
    // No member may be read here, since the call above may have destroyed this node.
    return THandlerResult::Handled;
}
