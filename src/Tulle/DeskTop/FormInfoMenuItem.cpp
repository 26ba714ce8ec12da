/*
 * Keeps a menu entry's caption equal to its form's at each think; without a form the caption
 * stays.
 */
#include "Tulle/DeskTop/FormInfoMenuItem.h"

#include "Tulle/Forms/BaseForm.h"
#include "Tulle/PropSystem/Reflection.h"

void CFormInfoMenuItem::Register()
{
    RegisterClass<CFormInfoMenuItem>(Palette::None, ClassFlag::Control);
}

void CFormInfoMenuItem::Think()
{
    CMenuItem::Think();
    if (CBaseForm* shown = form)
        caption.text = shown->caption.text;
}
