#pragma once

#include "cl/Tulle/ui_support/UnknownUIPropEditorControl.h"

class CComboBox;
class CForm;
class CImageButton;

/// A font property: a read-only combo box whose list offers the names of one form's fonts when it opens, and holds
/// one empty item while closed; a browse button sits at its right end.
class CFontUIPropEditorControl : public CUnknownUIPropEditorControl
{
    REFLECTED_CLASS(CFontUIPropEditorControl, CUnknownUIPropEditorControl);

    /// Makes the combo box and the browse button; 0 with nothing made when the combo box cannot be made, -1 when the
    /// button cannot.
    int InitInstance() override;
    int ValueToEditor() override;
    int EditorToValue() override;
    void Clear() override;

    /// Fills the list with the form's fonts.
    void OnOpenPopUp(CBaseControl* sender);
    void OnClosePopUp(CBaseControl* sender);
    /// Writes the chosen font, then tells the parents.
    void OnSelect(CBaseControl* sender);
    /// Leaves one empty item in the list.
    void ClearCash();

    TWeakRef<CComboBox> m_pComboBox;
    TWeakRef<CImageButton> m_pBrowseButton;
    /// Whose fonts the list offers; owned by the form manager, set by the owner each time it shows the editor.
    CForm* m_pForm = nullptr;

protected:
    [[nodiscard]] CBaseControl* FocusPart() const override;
};
