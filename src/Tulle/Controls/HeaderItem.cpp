/*
 * Sets up one section of a header: left alignment places it beside its neighbours, and its width
 * can be changed while its height cannot.
 */
#include "Tulle/Controls/HeaderItem.h"

#include "Tulle/PropSystem/Reflection.h"

void CHeaderItem::Register()
{
    RegisterClass<CHeaderItem>(Palette::None, ClassFlag::Control);
}

CHeaderItem::CHeaderItem()
{
    size = {80, 20};
    align = TAlign::Left;
    draw_flags.Clear({EControlDraw::Header, EControlDraw::DoFillAlpha});
    draw_flags.Set(EControlDraw::SwapCaptionAndText);
    abilities.Set({EControlAbility::NoAcceptFocus, EControlAbility::HorzSize, EControlAbility::CanClick});
    caption.align.horz = TAlign::Center;
}
