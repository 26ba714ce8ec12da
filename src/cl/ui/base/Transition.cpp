/*
 * Turns the element names of a transition into control names, by putting its parameters in for
 * words such as "$1".
 */
#include "cl/ui/base/Transition.h"

#include "cl/ui/base/ScriptWords.h"
#include "shared/system/Format.h"

void CTransition::SubstituteActions()
{
    const CScriptWords parameters(m_Parameters.c_str());
    for (CAction* action : m_Actions)
    {
        if (!action->m_bControlEntry)
            action->m_Element = SubstituteSingleAction(action->m_ElementAsRead.c_str(), parameters);
    }
}

const char* CTransition::SubstituteSingleAction(const char* text, const CScriptWords& parameters) const
{
    const std::optional<int> number = ParseParameterReference(text);
    if (!number)
        return text;
    // Parameters count from 0: with two of them "$2" is reported, and the element's name then
    // becomes empty.
    if (*number >= parameters.Count())
    {
        ReportScriptFault(
            Va("Incorrect parameter number %d ( '%s' ) in transition '%s'", *number, text, m_Name.c_str()));
    }
    return parameters[*number];
}
