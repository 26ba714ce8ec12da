#pragma once

#include "Tulle/VisualDataEditors/EditEditorControl.h"

/// The text editor under a name of its own, for the palette and for the editors built on it. The registry never
/// chooses it for a type: the text editor registered before it serves the strings.
class CStringEditorControl : public CEditEditorControl
{
    REFLECTED_CLASS(CStringEditorControl, CEditEditorControl);
};
