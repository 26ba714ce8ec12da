/*
 * Makes a narrow strip that starts hidden and holds a vertical scroll bar cut down to track and
 * thumb, which the owner reaches through `scroll_bar` to bind its change event.
 */
#include "Tulle/VisualDataEditors/SpinPopUpWindow.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Color.h"

void CSpinPopUpWindow::Register()
{
    RegisterClass<CSpinPopUpWindow>(Palette::None, ClassFlag::Control);
}

CSpinPopUpWindow::CSpinPopUpWindow()
{
    size = {8, 200};
    draw_flags.Clear(EControlDraw::DoFillAlpha);
    ChangeState(EControlState::Hidden); // Until the spin edit opens it.
}

int CSpinPopUpWindow::InitInstance()
{
    CPopUpWindow::InitInstance();
    CScrollBar* bar = CreateChild<CScrollBar>(this);
    if (!bar)
        return -1;
    scroll_bar = bar;
    bar->SetAlign(TAlign::Client);
    bar->SetKind(TScrollBarKind::Vert);
    // The window's own `DoFillAlpha` is cleared, so the bar's colour is given full alpha.
    bar->window_color = WithAlpha(bar->window_color, 0xFF);
    bar->draw_flags.Clear(EControlDraw::Border);
    DestroyPart(bar->less);
    DestroyPart(bar->more);
    // The thumb and its image may each be missing, so both are tested.
    if (CScrollButton* thumb = bar->scroller.Get(); thumb && thumb->im_default)
        thumb->im_default->Clear();
    return 0;
}
