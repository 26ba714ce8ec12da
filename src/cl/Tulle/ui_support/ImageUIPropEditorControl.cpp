/*
 * Registers the image editor and hands its base class the name of the inner editor control.
 */
#include "cl/Tulle/ui_support/ImageUIPropEditorControl.h"

#include "Tulle/PropSystem/Reflection.h"

void CImageUIPropEditorControl::Register()
{
    RegisterClass<CImageUIPropEditorControl>(Palette::None, ClassFlag::Control);
}

CImageUIPropEditorControl::CImageUIPropEditorControl() : CTextLikeUIPropEditorControl("CImageEditorControl", true) {}
