#pragma once

#include "Tulle/Forms/BaseForm.h"

#include <cstdint>

/// How a dialog ended.
enum class EDialogResult : int32_t
{
    Ok = 0,
    Cancel = 1,
    Help = 2,
};

/// A form meant to be shown modally, which tells how it ended to the one handler that the code that opened it binds:
///
///     dialog->Bind<EV_DIALOG_NOTIFICATION, &CMyForm::OnFileChosen>(this, "OnFileChosen");
///
/// where `void CMyForm::OnFileChosen(CBaseDialog* dialog, int result)`. Form scripts cannot bind it. It starts hidden,
/// stands in desk top coordinates, is one of the toolkit's own tools, and is neither minimized, maximized nor
/// normalized. Showing it does not wait: the outcome comes later, through the handler or the dialog's closing.
class CBaseDialog : public CBaseForm
{
    REFLECTED_CLASS(CBaseDialog, CBaseForm);

    /// 500 by 400, opaque, sizeable, not scrolled with its parent.
    CBaseDialog();

    /// Then hides the window-state items of the system menu and the window-state caption buttons: only close stays.
    int InitInstance() override;

    /// Calls the bound handler, if any, with this dialog and the result. The dialog stays as it is: the handler closes
    /// it or not.
    virtual void ExecuteDialogNotification(EDialogResult result);
};
