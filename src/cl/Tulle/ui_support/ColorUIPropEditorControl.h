#pragma once

#include "cl/Tulle/ui_support/TextLikeUIPropEditorControl.h"

/// A colour property, shown as its number with the toolkit's colour picker.
class CColorUIPropEditorControl : public CTextLikeUIPropEditorControl
{
    REFLECTED_CLASS(CColorUIPropEditorControl, CUnknownUIPropEditorControl);

    CColorUIPropEditorControl();
};
