/*
 * Makes a header's sections and finds them again by position. Sections are ordinary children, so
 * the child list is the only record of their order and number.
 */
#include "Tulle/Controls/Header.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/PropSystem/Reflection.h"

void CHeader::Register()
{
    RegisterClass<CHeader>(Palette::Additional, ClassFlag::Control);
}

CHeader::CHeader()
{
    size = {400, 22};
    align = TAlign::Top;
    draw_flags.Clear({EControlDraw::Border, EControlDraw::Header, EControlDraw::DoFillAlpha});
    abilities.Set({EControlAbility::NoAcceptFocus, EControlAbility::BackFindDirection});
}

CHeaderItem* CHeader::AddItem(const char* caption, int width)
{
    auto* section = CreatePart<CHeaderItem>();
    if (!section)
        return nullptr;
    if (caption)
        section->caption.text = caption;
    // The width is set before the parent, so the section joins the header at its final size; its
    // height stays as constructed.
    section->SizeByHand({width, section->size.y});
    section->SetParent(this);
    return section;
}

CHeaderItem* CHeader::GetHeadaerSection(int index) const
{
    if (index < 0 || !GetChilds())
        return nullptr;
    for (CBaseControl* child : *GetChilds())
    {
        auto* section = Cast<CHeaderItem>(child);
        // The index counts down only on sections, so children of other classes take no number.
        if (section && index-- == 0)
            return section;
    }
    return nullptr;
}
