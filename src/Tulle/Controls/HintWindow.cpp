/*
 * Turns a base control into a hint by overriding its defaults; only the height and the alpha
 * change, so inherited width and colour remain.
 */
#include "Tulle/Controls/HintWindow.h"

#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Color.h"

void CHintWindow::Register()
{
    RegisterClass<CHintWindow>(Palette::None, ClassFlag::Control);
}

CHintWindow::CHintWindow()
{
    draw_flags.Clear(EControlDraw::Header);
    draw_flags.Set(EControlDraw::DrawApart);
    size.y = 22;
    border_size = 1;
    window_color = WithAlpha(window_color, 0xFF);
    text.align.horz = TAlign::Center;
}
