#pragma once

#include "cl/Tulle/ui_support/TextLikeUIPropEditorControl.h"

/// An image property, shown as its name with the toolkit's image picker.
class CImageUIPropEditorControl : public CTextLikeUIPropEditorControl
{
    REFLECTED_CLASS(CImageUIPropEditorControl, CUnknownUIPropEditorControl);

    CImageUIPropEditorControl();
};
