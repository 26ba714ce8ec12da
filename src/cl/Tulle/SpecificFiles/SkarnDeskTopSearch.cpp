// The search by text: the dialog asks, and the current form's controls that hold the text are selected.

#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "cl/Tulle/SpecificFiles/ShiftState.h"
#include "cl/Tulle/SpecificFiles/UISearchControlByTextDialog.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/Control.h"
#include "shared/platform/CodePage.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <string_view>

namespace
{

using CDialog = CUISearchControlByTextDialog;

/// Two characters of the ANSI code page, whatever their case.
bool SameLetter(char a, char b)
{
    char pair[] = {a, b};
    platform::LowerAnsi(pair);
    return pair[0] == pair[1];
}

/// Whether the search text stands anywhere in the candidate, whatever the case. An empty text stands nowhere.
bool Holds(std::string_view candidate, std::string_view text)
{
    if (text.empty() || candidate.size() < text.size())
        return false;
    return std::search(candidate.begin(), candidate.end(), text.begin(), text.end(), SameLetter) != candidate.end();
}

/// Whether any value of the control's current properties holds the text; with `textsOnly`, of its texts alone.
bool AnyPropertyHolds(const CControl& control, std::string_view text, bool textsOnly)
{
    return std::ranges::any_of(control.m_Props, [&](const auto& property) {
        return (!textsOnly || property->GetType() == EPROPERTY_TYPE::Text) && Holds(property->GetAnsi(), text);
    });
}

/// Whether the control holds the text where the scope looks: its name, its type's name or its property values.
bool IsHit(const CControl& control, std::string_view text, std::string_view scope)
{
    if (scope == Str_WideCharToMBCS(CDialog::NamesScope))
        return Holds(control.GetName(), text);
    if (scope == Str_WideCharToMBCS(CDialog::TypesScope))
        return Holds(ViewOf(control.GetTypeName()), text);
    return AnyPropertyHolds(control, text, scope == Str_WideCharToMBCS(CDialog::TextPropertiesScope));
}

} // namespace

THandlerResult CSkarnDeskTop::HandleEditSearchClick(CBaseEvent*)
{
    if (!m_pSearchDialog && g_pGUIManager)
        m_pSearchDialog = CreateChild<CUISearchControlByTextDialog>(this);
    CUISearchControlByTextDialog* dialog = m_pSearchDialog;
    if (!dialog)
        return THandlerResult::NotHandled;

    const TControlWatch watch(dialog);
    dialog->ShowModal(nullptr);
    if (watch.Lost())
        return THandlerResult::Handled;
    dialog->DeskTopCenter();
    if (CComboBox* textBox = dialog->m_pTextBox)
        textBox->SetFocus(true);
    return THandlerResult::Handled;
}

void CSkarnDeskTop::HandleSearchItemsByTextClick()
{
    CUISearchControlByTextDialog* dialog = m_pSearchDialog;
    const CForm* form = g_pFM ? g_pFM->GetCurrentForm() : nullptr;
    if (!dialog || !form)
        return;

    const uint32_t shift = GetShiftState();
    const XStr text = dialog->GetSearchText();
    const XStr scope = dialog->GetScope();

    TPointerList<CControl> hits;
    if (!text.IsEmpty())
    {
        for (CControl* control : form->m_Controls)
        {
            if (IsHit(*control, text.View(), scope.View()))
                hits.AddItem(control);
        }
    }

    const bool toggles = ShiftState::IsCtrlHeld(shift);
    if (!toggles && !ShiftState::IsShiftHeld(shift))
        m_SelectedControls.Clear();
    for (CControl* hit : hits)
    {
        if (hit->m_bCompanion)
            continue;
        if (!m_SelectedControls.Contains(hit))
            m_SelectedControls.AddItem(hit);
        else if (toggles)
            m_SelectedControls.RemoveItem(hit);
    }

    dialog->CloseWindow();
    if (hits.Count() == 0)
    {
        xMessageBox(nullptr, Str_WideCharToMBCS(u"Не найдено ни одного элемента\nудовлетворяющего запросу."),
                    Str_WideCharToMBCS(u"Информация"), 0);
    }
}
