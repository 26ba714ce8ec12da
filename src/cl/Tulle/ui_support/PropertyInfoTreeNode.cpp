/*
 * Keeps one row in step with a live property by reading it again every frame while the row is
 * shown. Think updates the value text and makes, recolours or destroys the swatch to follow the
 * property's type. The swatch is flagged DrawApart, and DrawWindowChildWindows paints it itself
 * after the other children.
 */
#include "cl/Tulle/ui_support/PropertyInfoTreeNode.h"

#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"
#include "cl/ui/base/Property.h"

namespace
{
constexpr TColor32 RowColor = 0xFF7F7F0F;
constexpr int SwatchWidth = 30;
constexpr TColor32 Opaque = 0xFF000000;

/// A rectangle of the colour at the row's right end, which only its node draws.
CBaseControl* MakeSwatch(CTreeNode& node)
{
    auto* swatch = CreateChild<CBaseControl>(node.GetDrawObject());
    if (!swatch)
        return nullptr;
    swatch->SizeByHand({SwatchWidth, swatch->size.y});
    swatch->draw_flags.Set(EControlDraw::DrawApart);
    swatch->draw_flags.Clear({EControlDraw::Border, EControlDraw::Header});
    swatch->SetAlign(TAlign::Right);
    return swatch;
}

} // namespace

void CPropertyInfoTreeNode::Register()
{
    RegisterClass<CPropertyInfoTreeNode>();
}

int CPropertyInfoTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    inspector::SetRowColor(*this, RowColor);
    return 0;
}

void CPropertyInfoTreeNode::Think()
{
    if (!state_flags.Has(NotShown) && m_pProperty)
    {
        // Column 1 exists only once the creator has added both texts; SetItem would otherwise grow
        // the list.
        if (m_ColumnTexts.Count() > 1)
            inspector::SetColumnText(*this, 1, m_pProperty->GetAnsi());
        if (m_pProperty->GetType() == EPROPERTY_TYPE::Color)
        {
            if (!m_pColorSwatch)
                m_pColorSwatch = MakeSwatch(*this);
            // The alpha bits are forced on so that a see-through colour still shows: 0x00204060
            // becomes 0xFF204060.
            if (CBaseControl* swatch = m_pColorSwatch)
                swatch->window_color = static_cast<TColor32>(m_pProperty->GetN()) | Opaque;
        }
        else
        {
            DestroyPart(m_pColorSwatch);
        }
    }
    // The base step comes last, so nothing here touches the node after it.
    CTreeNode::Think();
}

THandlerResult CPropertyInfoTreeNode::ThisObjectOnLostFocus()
{
    if (m_pProperty && m_ColumnTexts.Count() > 1)
        m_ColumnTexts.SetItem(1, m_pProperty->GetAnsi());
    return CTreeNode::ThisObjectOnLostFocus();
}

void CPropertyInfoTreeNode::DrawWindowChildWindows(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    const TControlWatch self(this);
    CTreeNode::DrawWindowChildWindows(origin, clip, wrapper);
    // Drawing the children may destroy the node, and the swatch reference goes with it.
    if (self.Lost())
        return;
    if (CBaseControl* swatch = m_pColorSwatch; swatch && !swatch->state_flags.Has(NotShown))
        swatch->DrawToSurface({0, 0}, clip, wrapper);
}
