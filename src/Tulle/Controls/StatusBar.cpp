#include "Tulle/Controls/StatusBar.h"

#include "Tulle/PropSystem/Reflection.h"

void CStatusBar::Register()
{
    RegisterClass<CStatusBar>(Palette::Additional, ClassFlag::Control);
}

/// No width of its own: the alignment gives it the parent's.
CStatusBar::CStatusBar()
{
    draw_flags.Clear(EControlDraw::Header);
    size = {0, 20};
    align = TAlign::Bottom;
}
