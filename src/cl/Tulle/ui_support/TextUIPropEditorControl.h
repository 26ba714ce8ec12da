#pragma once

#include "cl/Tulle/ui_support/TextLikeUIPropEditorControl.h"

/// A property shown as a line of text.
class CTextUIPropEditorControl : public CTextLikeUIPropEditorControl
{
    REFLECTED_CLASS(CTextUIPropEditorControl, CUnknownUIPropEditorControl);

    CTextUIPropEditorControl();
};
