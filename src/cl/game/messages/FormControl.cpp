// What a level's scripts ask of the menus.
#include "cl/game/ClEntManager.h"
#include "cl/game/messages/MessageState.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/Control.h"
#include "shared/system/Print.h"
#include "shared/system/Script.h"

namespace
{
/// The words are a property and a message key.
void SetFromMessage(const CClEntManager& manager, CPropertyOwner& owner, CScript& words)
{
    // The two tokens are read in separate statements, which fixes their order: property first,
    // then key.
    const CScript::TToken property = words.GetToken();
    const CScript::TToken key = words.GetToken();
    owner.SetText(property.c_str(), manager.GetMessageA(key.c_str()));
}

// An unknown form or control is ignored without a message.
void FillForm(const CClEntManager& manager, EFormControlActions action, const char* name, const char* argument)
{
    CForm* const form = g_pFM->FindForm(name);
    if (!form)
        return;

    CScript words;
    words.OpenMemoryLocation(argument ? argument : "");
    // A form's argument is "property key", a control's is "control property key". Looking up the
    // control uses up the first word, so SetFromMessage finds the same two words in both cases.
    if (action == EFormControlActions::SetFormProperty)
        SetFromMessage(manager, *form, words);
    else if (CControl* const control = form->FindControl(true, words.GetToken().c_str()))
        SetFromMessage(manager, *control, words);
}
} // namespace

void CClEntManager::FormControl(const EFormControlActions& action, const char* form, const char* argument)
{
    switch (action)
    {
    case EFormControlActions::Load:
        // Runs at once, even while a map is loading, and needs both strings.
        if (form && argument)
            g_pFM->LoadForm(form, argument);
        break;
    case EFormControlActions::Activate:
    case EFormControlActions::SetFormProperty:
    case EFormControlActions::SetControlProperty:
        // While a map loads or the forms are due to be closed, the request is put in a queue
        // instead of being carried out. Activate has no use for an argument, so an empty one is
        // stored.
        if (m_Level.m_bMapLoading || m_Level.m_bCloseFormsOnFrame)
            m_pMessages->m_FormActions.Push({action, form, action == EFormControlActions::Activate ? "" : argument});
        else if (action == EFormControlActions::Activate)
            g_pFM->Activate(form);
        else
            FillForm(*this, action, form, argument);
        break;
    default:
        Printf("WARN: Empty HUD control action parsed!");
        break;
    }
}

void CClEntManager::ShowMessageBox(const char* textKey, const char* titleKey)
{
    g_pFM->MessageBoxA(GetMessageA(textKey), GetMessageA(titleKey));
}
