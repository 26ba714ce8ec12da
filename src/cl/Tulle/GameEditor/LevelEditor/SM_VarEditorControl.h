#pragma once

#include "Tulle/VisualDataEditors/FileNameVarEditorControl.h"

/// The file-name editor of an entity's sm file ("SM_file_name"), under a name of its own.
class CSM_VarEditorControl : public CFileNameVarEditorControl
{
    REFLECTED_CLASS(CSM_VarEditorControl, CFileNameVarEditorControl);
};
