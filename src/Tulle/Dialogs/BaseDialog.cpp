/*
 * Sets a form up as a dialog: the constructor gives it a size, abilities and the hidden state,
 * InitInstance takes away its window-state commands, and ExecuteDialogNotification passes the
 * outcome to the bound handler.
 */
#include "Tulle/Dialogs/BaseDialog.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/Forms/SystemButtonsList.h"
#include "Tulle/Forms/SystemMenu.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Color.h"

void CBaseDialog::Register()
{
    RegisterClass<CBaseDialog>(Palette::Dialogs, ClassFlag::Control);
}

CBaseDialog::CBaseDialog()
{
    size = {500, 400};
    // Sets the alpha bits alone; the color stays as the base class left it.
    window_color |= ColorAlphaMask;
    abilities.Set({EControlAbility::HorzSize, EControlAbility::VertSize, EControlAbility::StaticTop,
                   EControlAbility::StaticLeft, EControlAbility::SystemControl});
    ChangeState(EControlState::Hidden);
    ChangeDrawFlags(EControlDraw::ScreenPositioned);
}

int CBaseDialog::InitInstance()
{
    // A nonzero result is passed on at once, before the menu and buttons are touched. Either may
    // be missing afterwards.
    if (const int result = CBaseForm::InitInstance())
        return result;
    if (CSystemMenu* menu = sys_menu)
        SetHidden({menu->mi_normalize, menu->mi_minimize, menu->mi_maximize});
    if (sys_buttons)
    {
        for (const TSystemButtonID id :
             {TSystemButtonID::Normalize, TSystemButtonID::Maximize, TSystemButtonID::Minimize})
            sys_buttons->ShowButton(id, false);
    }
    return 0;
}

void CBaseDialog::ExecuteDialogNotification(EDialogResult result)
{
    Raise(*this, EV_DIALOG_NOTIFICATION, static_cast<CObjWithProps*>(this), result);
}
