/*
 * Sets up the shared text editor with a CEditEditorControl inside, whose text is not re-read.
 */
#include "cl/Tulle/ui_support/TextUIPropEditorControl.h"

#include "Tulle/PropSystem/Reflection.h"

void CTextUIPropEditorControl::Register()
{
    RegisterClass<CTextUIPropEditorControl>(Palette::None, ClassFlag::Control);
}

CTextUIPropEditorControl::CTextUIPropEditorControl() : CTextLikeUIPropEditorControl("CEditEditorControl", false) {}
