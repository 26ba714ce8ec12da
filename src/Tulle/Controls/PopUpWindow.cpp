/*
 * Gives a floating window its defaults and passes requests to open and close on to the desk top.
 * `PopUp` and `ClosePopUp` do nothing without one, and `PopUpOpend` and `PopUpClosed` report the
 * outcome to the bound handlers. Each `Think` lays the content out again through `ReBildItems`,
 * which is empty here and left to subclasses.
 */
#include "Tulle/Controls/PopUpWindow.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Color.h"

#include <algorithm>

void CPopUpWindow::Register()
{
    RegisterClass<CPopUpWindow>(Palette::None, ClassFlag::Control)
        .Event<EV_OPEN_POP_UP>("OnOpenPopUp")
        .Event<EV_CLOSE_POP_UP>("OnClosePopUp");
}

CPopUpWindow::CPopUpWindow()
{
    draw_flags.Clear(EControlDraw::Header);
    ChangeDrawFlags({EControlDraw::ScreenPositioned, EControlDraw::DrawApart});
    abilities.Set(EControlAbility::Popup);
    size = {200, 200};
    // The colour set by the base is kept, and only its alpha is raised to full.
    window_color = WithAlpha(window_color, 0xFF);
}

void CPopUpWindow::ReBildItems()
{
    // The window has no content of its own to lay out.
}

int CPopUpWindow::PopUpGetItemsCount(bool) const
{
    const CControlsList* children = GetChilds();
    if (!children)
        return 0;
    return static_cast<int>(
        std::ranges::count_if(*children, [this](const CBaseControl* child) { return !IsCommonWindow(child); }));
}

void CPopUpWindow::ClosePopUp()
{
    if (CDeskTop* deskTop = GetDeskTop(true))
        deskTop->ClosePopUp(this);
}

void CPopUpWindow::PopUp(TPoint2D point, CPopUpWindow* parent)
{
    if (CDeskTop* deskTop = GetDeskTop(true))
        deskTop->PopUp(this, point, parent);
}

bool CPopUpWindow::CanClosePopUp(CBaseControl* control) const
{
    return control && control != this && !control->HasParentWindow(this);
}

void CPopUpWindow::PopUpOpend()
{
    Raise(*this, EV_OPEN_POP_UP, static_cast<CBaseControl*>(this));
}

void CPopUpWindow::PopUpClosed()
{
    Raise(*this, EV_CLOSE_POP_UP, static_cast<CBaseControl*>(this));
}

void CPopUpWindow::Think()
{
    const TControlWatch self(this);
    CScrolledControl::Think();
    // The base's step may destroy the window, so it is laid out only when it is still there.
    if (!self.Lost())
        ReBildItems();
}
