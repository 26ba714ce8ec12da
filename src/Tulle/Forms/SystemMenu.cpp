/*
 * Fills a form's pop-up menu with its commands and tells the form which item was chosen.
 * `InitInstance` adds the items once the base menu is ready. `MenuItemClick` lets the base menu
 * act first and then calls `owner_form`.
 */
#include "Tulle/Forms/SystemMenu.h"

#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/Forms/FormCommand.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/PropSystem/Reflection.h"

void CSystemMenu::Register()
{
    RegisterClass<CSystemMenu>(Palette::None, ClassFlag::Control);
}

CSystemMenu::CSystemMenu()
{
    size.x = 100;
}

int CSystemMenu::InitInstance()
{
    // A result other than 0 ends here, before any item is added.
    if (const int result = CPopUpMenu::InitInstance())
        return result;

    mi_normalize = AddItem("Normalize", FormCommand::Normalize);
    mi_move = AddItem("Move", FormCommand::Move);
    mi_resize = AddItem("Resize", FormCommand::Resize);
    mi_minimize = AddItem("Minimize", FormCommand::Minimize);
    mi_maximize = AddItem("Maximize", FormCommand::Maximize);
    mi_separator = AddItem("-", EV_NONE);
    mi_close = AddItem("Close", FormCommand::Close);
    SetHidden({mi_move, mi_resize});
    return 0;
}

THandlerResult CSystemMenu::MenuItemClick(CMouseEvent* event)
{
    const TControlWatch self(this);
    // Taken before the base call, which may destroy the clicked item; the watch then gives null
    // and the form is not called.
    const TControlWatch clicked(event ? event->cn_mouse_clicked_at : nullptr);
    const THandlerResult result = CPopUpMenu::MenuItemClick(event);
    if (self.Lost() || !owner_form)
        return result;
    if (!event || !event->cn_mouse_clicked_at)
        return THandlerResult::NotHandled;
    if (auto* item = Cast<CMenuItem>(clicked.Get()))
        owner_form->SystemMenuMenuItemClick(item);
    return result;
}
