#pragma once

#include "Tulle/Controls/ImageButton.h"
#include "Tulle/VisualDataEditors/FileNameVarEditorControl.h"

class CXSAEditorForm;

/// The file-name editor of a sound entity's sample ("XSA_file_name"): a second button opens the sample dialog on the
/// sample, and a newly chosen file is precached so that the slot holds the engine's id of it.
class CXSA_VarEditorControl : public CFileNameVarEditorControl
{
    REFLECTED_CLASS(CXSA_VarEditorControl, CFileNameVarEditorControl);

    static constexpr const char* EditImage = "textures/gui/im_plus";

    /// Then the edit button at the right; -1 when it cannot be made.
    int InitInstance() override;
    /// The text into every edited slot; a file other than the entity's current sample gets its id in the first.
    int EditorToValue() override;

    /// The sample dialog on the first edited sample, modal over this editor's form. Handled.
    THandlerResult OnBtEditPorpertysClick(CMouseEvent* event);

    TWeakRef<CImageButton> m_pEditButton;
    TWeakRef<CXSAEditorForm> m_pSampleDialog;
};
