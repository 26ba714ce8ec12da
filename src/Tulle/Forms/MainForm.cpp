/*
 * Only registers the class as a control on the forms page.
 */
#include "Tulle/Forms/MainForm.h"

#include "Tulle/PropSystem/Reflection.h"

void CMainForm::Register()
{
    RegisterClass<CMainForm>(Palette::Forms, ClassFlag::Control);
}
