#pragma once

#include "Tulle/VisualDataEditors/ComboBoxVarEditorControl.h"

class CForm;

/// A text variable that names a control of a menu form: a combo box whose list offers the names of the form's
/// controls when it opens, and holds one empty item while closed.
class CSelectControlNameEditorControl : public CComboBoxVarEditorControl
{
    REFLECTED_CLASS(CSelectControlNameEditorControl, CComboBoxVarEditorControl);

    /// The base's, then an opaque list and the list's bindings.
    int InitInstance() override;

    /// Fills the list with the names of the form's controls.
    void OnOpenPopUp(CBaseControl* sender);
    void OnClosePopUp(CBaseControl* sender);
    /// Tells the parents; the choice reaches the variable through the combo box's own commit.
    void OnSelect(CBaseControl* sender);
    /// Leaves one empty item in the list.
    void ClearCash();

    /// Whose controls the list offers; owned by the form manager, set by the owner each time it shows the editor.
    CForm* m_pForm = nullptr;
};
