#pragma once

#include "cl/Tulle/ui_support/UnknownUIPropEditorControl.h"

class CCheckBox;

/// A property that holds 0 or 1, shown as a check box captioned "False" or "True"; any other value greys the box,
/// and a grey box writes nothing.
class CBoolUIPropEditorControl : public CUnknownUIPropEditorControl
{
    REFLECTED_CLASS(CBoolUIPropEditorControl, CUnknownUIPropEditorControl);

    /// Makes the check box with its two images; -1 when it cannot be made.
    int InitInstance() override;
    int ValueToEditor() override;
    /// 0 also for a grey box, which writes nothing.
    int EditorToValue() override;
    /// Captions the box anew from its state.
    void Clear() override;

    /// Captions the box from its state: "False", "True", or for a grey box "? n ?" with the property's value.
    void UpdateText();
    /// Writes the property, then tells the parents.
    void OnCheckChange(CBaseControl* sender);

    TWeakRef<CCheckBox> m_pCheckBox;

protected:
    [[nodiscard]] CBaseControl* FocusPart() const override;
};
