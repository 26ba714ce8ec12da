/*
 * Registers the form and sets its look and close behaviour once the base has built its parts.
 */
#include "Tulle/Forms/EditorForm.h"

#include "Tulle/PropSystem/Reflection.h"

void CEditorForm::Register()
{
    RegisterClass<CEditorForm>(Palette::Forms, ClassFlag::Control);
}

CEditorForm::CEditorForm()
{
    abilities.Set(EControlAbility::SystemControl);
}

int CEditorForm::InitInstance()
{
    if (const int result = CMainForm::InitInstance())
        return result;
    // Reached only when the base succeeded; otherwise its code is returned and these settings are
    // not applied.
    align = TAlign::Client;
    abilities.Set(EControlAbility::SystemControl);
    close_action = TBaseFormCloseAction::Hide;
    draw_flags.Clear({EControlDraw::Border, EControlDraw::Header, EControlDraw::DoFillAlpha});
    return 0;
}
