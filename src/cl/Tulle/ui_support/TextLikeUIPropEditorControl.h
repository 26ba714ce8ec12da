#pragma once

#include "cl/Tulle/ui_support/UnknownUIPropEditorControl.h"

class CUncknownVarEditorControl;

/// What the five editors that show a property as a line of text share: a standard value editor that fills them,
/// whose text they fill and read back. Only the class of that editor, and whether it re-reads its text after a show,
/// differ between them.
class CTextLikeUIPropEditorControl : public CUnknownUIPropEditorControl
{
public:
    /// Makes the inner editor and binds its notices; 0 also when it cannot be made (the editor then shows nothing).
    int InitInstance() override;
    int ValueToEditor() override;
    int EditorToValue() override;
    void Clear() override;

    TWeakRef<CUncknownVarEditorControl> m_pInnerEditor;

protected:
    [[nodiscard]] CBaseControl* FocusPart() const override;

    /// `innerClass`: the class name of the standard editor made inside; `rereadsText`: whether it must take up a text
    /// written into it (a spin edit or a picker does, a line edit does not).
    CTextLikeUIPropEditorControl(const char* innerClass, bool rereadsText);

private:
    /// A text that the property refused gives way to what was shown.
    void ShowAgain(CUncknownVarEditorControl& inner);

    const char* m_pInnerClass;
    bool m_bRereadsText;
};
