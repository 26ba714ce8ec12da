/*
 * Starts and stops a block of script commands and prepares their arguments. Nothing is executed
 * here: a start rewinds the block, clears the commands' run counts and fills in the parameters,
 * and the running flag tells the form to carry on from there.
 */
#include "cl/ui/base/CommandBlock.h"

#include "cl/ui/base/ScriptWords.h"
#include "shared/system/Format.h"
#include "shared/templates/JoinedText.h"

namespace
{

const char* Substitute(const char* word, const CScriptWords& parameters, const char* element)
{
    if (std::string_view(word) == "$elem")
        return element;

    const std::optional<int> number = ParseParameterReference(word);
    if (!number)
        return word;
    // Numbers count from 0, so "$2" needs three parameters and is reported when there are two.
    if (*number >= parameters.Count())
        ReportScriptFault(Va("Incorrect parameter number '%d' in block for '%s'", *number, element));
    return parameters[*number];
}

} // namespace

void CCommandBlock::Start(std::string_view parameters)
{
    m_Parameters = parameters;
    m_nProgramCounter = 0;
    m_bRunning = true;
    for (CEvCommand* command : m_Commands)
        command->m_nExecutions = 0;
    SubstituteParams();
}

void CCommandBlock::Stop()
{
    m_bRunning = false;
    m_nProgramCounter = 0;
}

void CCommandBlock::SubstituteParams()
{
    const CScriptWords parameters(m_Parameters.c_str());
    for (CEvCommand* command : m_Commands)
    {
        // Working from the text as read keeps the "$" words for the next start, which may bring
        // other parameters.
        const CScriptWords words(command->m_ArgumentsAsRead.c_str());
        command->m_Arguments.Clear();
        for (int i = 0; i < words.Count(); ++i)
        {
            if (i > 0)
                AppendIfFits(command->m_Arguments, " ");
            AppendIfFits(command->m_Arguments, Substitute(words[i], parameters, m_Element.c_str()));
        }
    }
}
