/*
 * Registers the panel in the standard palette and sets the defaults that distinguish it from a
 * scrolled control.
 */
#include "Tulle/Controls/Panel.h"

#include "Tulle/PropSystem/Reflection.h"

void CPanel::Register()
{
    RegisterClass<CPanel>(Palette::Standart, ClassFlag::Control);
}

CPanel::CPanel()
{
    draw_flags.Clear(EControlDraw::Header);
    draw_flags.Set(EControlDraw::SwapCaptionAndText);
    size = {200, 40};
    abilities.Set(EControlAbility::NoAcceptFocus);
}
