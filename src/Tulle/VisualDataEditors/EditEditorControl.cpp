/*
 * Wraps a single edit as the editor registered for string values. GetStringValue hands out the
 * edit's own text, and each key press goes to CommitOrRevert, whose result is passed back as the
 * answer to the event.
 */
#include "Tulle/VisualDataEditors/EditEditorControl.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"

void CEditEditorControl::Register()
{
    RegisterClass<CEditEditorControl>(Palette::None, ClassFlag::Control);
    RegisterVarEditorControl(EBaseKind::String, ClassName);
}

int CEditEditorControl::InitInstance()
{
    if (const int result = CUncknownVarEditorControl::InitInstance())
        return result;
    CEdit* edit = CreateChild<CEdit>(this);
    if (!edit)
        return -1;
    // Derived editors reach the edit through this reference once the method has returned 0, as
    // CImageEditorControl does.
    m_pEdit = edit;
    edit->SetWindowAlign(TAlign::Client);
    edit->Bind<EV_THIS_CONTROL_KEY_PRESS, &CEditEditorControl::OnComboBoxKeyPress>(this, "OnComboBoxKeyPress");
    TypingReplacesIn(*edit);
    return 0;
}

XStr& CEditEditorControl::GetStringValue()
{
    return TextOf(m_pEdit.Get());
}

void CEditEditorControl::SetFocus(bool focus)
{
    FocusOn(m_pEdit.Get(), focus);
}

THandlerResult CEditEditorControl::OnComboBoxKeyPress(CKeyboardEvent* event)
{
    return CommitOrRevert(event);
}
