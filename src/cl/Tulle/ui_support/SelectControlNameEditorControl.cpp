/*
 * Offers a form's control names in a combo box, reading them anew at each opening. InitInstance
 * binds the list's open, close and select notices; opening fills the list from m_pForm, and
 * closing cuts it back to one empty item. The list thus follows controls that were renamed, or
 * another form that was set, between two openings.
 */
#include "cl/Tulle/ui_support/SelectControlNameEditorControl.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/ValueEditorKit.h"
#include "cl/ui/base/Form.h"
#include "shared/system/Color.h"

void CSelectControlNameEditorControl::Register()
{
    RegisterClass<CSelectControlNameEditorControl>(Palette::None, ClassFlag::Control);
}

int CSelectControlNameEditorControl::InitInstance()
{
    if (const int result = CComboBoxVarEditorControl::InitInstance())
        return result;
    CComboBox* combo = m_pComboBox.Get();
    // Without a combo box the editor still counts as made; it just has no list to bind.
    if (!combo)
        return 0;
    if (CComboBoxPopUpWindow* list = combo->popup.Get())
    {
        if (CScrollBar* bar = list->vert_sb.Get())
            bar->window_color = WithAlpha(bar->window_color, 0xFF);
        list->window_color = WithAlpha(list->window_color, 0xFF);
    }
    BindNameListPopUp<&CSelectControlNameEditorControl::OnOpenPopUp, &CSelectControlNameEditorControl::OnClosePopUp,
                      &CSelectControlNameEditorControl::OnSelect>(*combo, this);
    // Brings the list to its closed state before the first opening.
    ClearCash();
    return 0;
}

void CSelectControlNameEditorControl::OnOpenPopUp(CBaseControl*)
{
    CComboBox* combo = m_pComboBox.Get();
    // Without a form the list keeps its one empty item.
    if (!combo || !m_pForm)
        return;
    FillNameList(*combo, m_pForm->m_Controls, [](const CControl& control) { return control.GetName(); });
}

void CSelectControlNameEditorControl::OnClosePopUp(CBaseControl*)
{
    ClearCash();
}

void CSelectControlNameEditorControl::ClearCash()
{
    if (CComboBox* combo = m_pComboBox.Get())
        LeaveOneEmptyItem(*combo);
}

void CSelectControlNameEditorControl::OnSelect(CBaseControl*)
{
    SendEditorToValueToParents(*this);
}
