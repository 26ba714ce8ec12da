#pragma once

#include "Tulle/VisualDataEditors/EditEditorControl.h"

/// Edits a `float` as text: Enter writes what reads as a number, with a full stop or a comma, and Escape shows the
/// values again.
class CFloatVarEditorControl : public CEditEditorControl
{
    REFLECTED_CLASS(CFloatVarEditorControl, CEditEditorControl);
};
