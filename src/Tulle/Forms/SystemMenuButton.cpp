/*
 * Passes a click on the caption icon straight to the parent form, whose result becomes this
 * handler's own.
 */
#include "Tulle/Forms/SystemMenuButton.h"

#include "Tulle/Forms/BaseForm.h"
#include "Tulle/PropSystem/Reflection.h"

void CSystemMenuButton::Register()
{
    RegisterClass<CSystemMenuButton>(Palette::None, ClassFlag::Control | ClassFlag::Internal);
}

THandlerResult CSystemMenuButton::ThisControlMouseClick(CMouseEvent* event)
{
    if (auto* form = Cast<CBaseForm>(parent))
        return form->HandleSysMenuMouseClick(event);
    return THandlerResult::Handled;
}
