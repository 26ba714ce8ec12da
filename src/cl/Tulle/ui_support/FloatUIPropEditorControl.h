#pragma once

#include "cl/Tulle/ui_support/TextLikeUIPropEditorControl.h"

/// A property shown as a fractional number.
class CFloatUIPropEditorControl : public CTextLikeUIPropEditorControl
{
    REFLECTED_CLASS(CFloatUIPropEditorControl, CUnknownUIPropEditorControl);

    CFloatUIPropEditorControl();
};
