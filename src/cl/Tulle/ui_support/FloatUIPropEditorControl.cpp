/*
 * Registers the number editor and hands its base class the name of the inner editor control.
 */
#include "cl/Tulle/ui_support/FloatUIPropEditorControl.h"

#include "Tulle/PropSystem/Reflection.h"

void CFloatUIPropEditorControl::Register()
{
    RegisterClass<CFloatUIPropEditorControl>(Palette::None, ClassFlag::Control);
}

CFloatUIPropEditorControl::CFloatUIPropEditorControl() : CTextLikeUIPropEditorControl("CFloatVarEditorControl", false)
{
}
