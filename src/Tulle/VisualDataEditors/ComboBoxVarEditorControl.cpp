/*
 * Builds a combo box that fills the editor and turns its events into the base editor's commits. A
 * chosen item goes straight to EditorToValue, while each key press goes to CommitOrRevert.
 * GetStringValue hands out the combo box's own text, so no second copy of it has to be kept in
 * step.
 */
#include "Tulle/VisualDataEditors/ComboBoxVarEditorControl.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Color.h"

void CComboBoxVarEditorControl::Register()
{
    RegisterClass<CComboBoxVarEditorControl>(Palette::None, ClassFlag::Control);
}

int CComboBoxVarEditorControl::InitInstance()
{
    if (const int result = CUncknownVarEditorControl::InitInstance())
        return result;
    CComboBox* combo = CreateChild<CComboBox>(this);
    if (!combo)
        return -1;
    m_pComboBox = combo;
    combo->SetWindowAlign(TAlign::Client);
    CComboBoxPopUpWindow* list = combo->popup.Get();
    // The combo box is already stored at this point, so failing here leaves an editor with a combo
    // box whose events are not bound.
    if (!list)
        return -1;
    list->abilities.Set(EControlAbility::SystemControl);
    list->window_color = WithAlpha(list->window_color, 0xFF);
    combo->Bind<EV_THIS_CONTROL_ITEM_SELECTED, &CComboBoxVarEditorControl::ComboBoxItemSelected>(this);
    combo->Bind<EV_THIS_CONTROL_KEY_PRESS, &CComboBoxVarEditorControl::OnComboBoxKeyPress>(this);
    return 0;
}

void CComboBoxVarEditorControl::SetFocus(bool focus)
{
    FocusOn(m_pComboBox.Get(), focus);
}

XStr& CComboBoxVarEditorControl::GetStringValue()
{
    return TextOf(m_pComboBox.Get());
}

void CComboBoxVarEditorControl::ComboBoxItemSelected(CBaseControl*)
{
    EditorToValue();
}

THandlerResult CComboBoxVarEditorControl::OnComboBoxKeyPress(CKeyboardEvent* event)
{
    return CommitOrRevert(event);
}
