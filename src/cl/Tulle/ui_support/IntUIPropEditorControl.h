#pragma once

#include "cl/Tulle/ui_support/TextLikeUIPropEditorControl.h"

/// An integer property, shown in a spin edit; every change of the spin value is written at once.
class CIntUIPropEditorControl : public CTextLikeUIPropEditorControl
{
    REFLECTED_CLASS(CIntUIPropEditorControl, CUnknownUIPropEditorControl);

    CIntUIPropEditorControl();

    /// Then the spin edit's value-changed notice bound to `OnValueChanged`.
    int InitInstance() override;
    /// Writes the property.
    void OnValueChanged(CBaseControl* sender);
};
