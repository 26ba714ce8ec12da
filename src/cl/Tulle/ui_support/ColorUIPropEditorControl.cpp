#include "cl/Tulle/ui_support/ColorUIPropEditorControl.h"

#include "Tulle/PropSystem/Reflection.h"

void CColorUIPropEditorControl::Register()
{
    RegisterClass<CColorUIPropEditorControl>(Palette::None, ClassFlag::Control);
}

CColorUIPropEditorControl::CColorUIPropEditorControl() : CTextLikeUIPropEditorControl("CColorVarEditorControl", true) {}
