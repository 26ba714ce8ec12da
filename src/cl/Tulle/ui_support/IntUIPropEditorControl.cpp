/*
 * Adds one thing to the text-like editor: a change notice from the inner editor goes straight to
 * EditorToValue, so the property follows without a separate confirmation.
 */
#include "cl/Tulle/ui_support/IntUIPropEditorControl.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"

void CIntUIPropEditorControl::Register()
{
    RegisterClass<CIntUIPropEditorControl>(Palette::None, ClassFlag::Control);
}

CIntUIPropEditorControl::CIntUIPropEditorControl() : CTextLikeUIPropEditorControl("CIntVarEditorControl", true) {}

int CIntUIPropEditorControl::InitInstance()
{
    if (const int result = CTextLikeUIPropEditorControl::InitInstance())
        return result;
    // The inner editor is looked for only after the base class has set itself up. Without one
    // nothing is bound, and the result is still 0.
    if (CUncknownVarEditorControl* inner = m_pInnerEditor.Get())
        inner->Bind<EV_VALUE_CHANGED, &CIntUIPropEditorControl::OnValueChanged>(this);
    return 0;
}

void CIntUIPropEditorControl::OnValueChanged(CBaseControl*)
{
    EditorToValue();
}
