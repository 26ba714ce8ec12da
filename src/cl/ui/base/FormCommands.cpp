/*
 * Carries out one script command of a form. CForm::ExecuteCommand builds a short-lived CExecution,
 * which copies and splits the command's arguments, and Run turns the command code into an
 * EInstructionResult; codes without a case in Run go on to Perform, and those without one there
 * end as NotHandled. CForm::RunBlock uses the result to move the program counter, to leave the
 * block in place until the next pass, or to stop it. A waiting command is executed again on later
 * passes and tells its first run by m_nExecutions, which RunBlock raises after the command
 * returns.
 */
#include "cl/ui/base/Form.h"

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/ui/base/ScriptWords.h"
#include "shared/engine/Commands.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/GameRules.h"
#include "shared/engine/Main.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"
#include "shared/templates/JoinedText.h"

#include <algorithm>
#include <functional>

namespace
{

using enum EInstructionResult;

// The body of a condition is the single command after it. With the program counter at 4, a
// condition that holds moves to 5, and one that fails moves to 6.
constexpr EInstructionResult Condition(bool holds)
{
    return holds ? Next : SkipNext;
}

/// One execution of a command of the menus' script language.
class CExecution
{
public:
    // m_Words is built from m_Arguments, not from the command's own text, so m_Arguments has to
    // stay declared above m_Words: members are initialised in the order of their declaration.
    CExecution(CForm& form, const CEvCommand& command)
        : m_Form(form), m_Command(command), m_Arguments(command.m_Arguments), m_Words(m_Arguments.c_str())
    {
    }

    EInstructionResult Run() const;

private:
    /// The commands that neither wait nor test. False for any other.
    bool Perform() const;

    /// The property that two words name, the first of them at `elementWord`. A missing one is reported.
    CProperty* PropertyAt(int elementWord) const { return Property(m_Words[elementWord], m_Words[elementWord + 1]); }
    CProperty* Property(const char* element, const char* name) const;
    /// The property of the same element that a comparison's third word names, if it names one.
    const CProperty* ComparedProperty() const { return m_Form.FindProperty(m_Words[0], m_Words[2], true); }
    bool IsFirstExecution() const { return m_Command.m_nExecutions == 0; }

    // Looks up the name among the form's transitions, then that index among the running ones.
    // CForm::NotFound means the transition is not running now.
    int TransitionSlot() const { return m_Form.FindRunningSlot(m_Form.FindTransition(m_Words[0])); }
    EInstructionResult WaitTransition() const { return TransitionSlot() != CForm::NotFound ? Wait : Next; }
    bool StartTransition() const;
    EInstructionResult RunWaitTransition() const;

    // Passes the whole argument text on, block name included. A block that is already running
    // starts over, and that block may be the one this command belongs to.
    void StartBlock() const { m_Form.StartExecutionBlock(EEvent::DirectExec, m_Words[0], m_Arguments, true); }
    EInstructionResult CallBlock() const;
    void StartCase() const;

    template <typename Compare>
    EInstructionResult IfNumber(Compare compare) const;
    EInstructionResult IfText(bool equal) const;
    EInstructionResult IfVariable(bool equal) const;
    EInstructionResult IfConfigVariable(bool equal) const;

    void ChangeProperty() const;
    void StepProperty(int step) const;
    void CopyProperty() const;
    void SetPropertyFrom(const char* value) const;
    void ActivateGameConfigForm() const;

    CForm& m_Form;
    const CEvCommand& m_Command;
    /// A copy, since a command that restarts its own block rewrites its arguments.
    CStaticString<128, char> m_Arguments;
    CScriptWords m_Words;
};

void SaveGameConfig()
{
    const CGameRules* info = gm->GAME_GetMapInfo();
    if (info && !info->m_sGameConfig.IsEmpty())
        g_pCEM->SaveGameConfig(info->m_sGameConfig.c_str());
}

EInstructionResult CExecution::Run() const
{
    switch (m_Command.m_Command)
    {
    case EEventCommand::EndBlock:
        return EndBlock;
    case EEventCommand::WaitTransition:
        return WaitTransition();
    case EEventCommand::RunWaitTransition:
        return RunWaitTransition();
    case EEventCommand::CallBlock:
        return CallBlock();
    case EEventCommand::IfPropEq:
        return IfNumber(std::equal_to{});
    case EEventCommand::IfPropNeq:
        return IfNumber(std::not_equal_to{});
    case EEventCommand::IfPropLess:
        return IfNumber(std::less{});
    case EEventCommand::IfPropGreater:
        return IfNumber(std::greater{});
    case EEventCommand::IfPropEqS:
        return IfText(true);
    case EEventCommand::IfPropNeqS:
        return IfText(false);
    case EEventCommand::IfVarEq:
        return IfVariable(true);
    case EEventCommand::IfVarNeq:
        return IfVariable(false);
    case EEventCommand::IfConfigVarEq:
        return IfConfigVariable(true);
    case EEventCommand::IfConfigVarNeq:
        return IfConfigVariable(false);
    default:
        return Perform() ? Next : NotHandled;
    }
}

bool CExecution::Perform() const
{
    switch (m_Command.m_Command)
    {
    case EEventCommand::ActivateForm:
        g_pFM->Activate(m_Words[0]);
        break;
    case EEventCommand::PushForm:
        g_pFM->AddNext(g_pFM->GetCurrentIndex());
        break;
    case EEventCommand::CloseForm:
        g_pFM->Activate(nullptr);
        break;
    case EEventCommand::Execute:
        gm->pCommands->Execute(m_Arguments.c_str(), EExecute::Menu);
        break;

    case EEventCommand::RunTransition:
        StartTransition();
        break;
    case EEventCommand::StopTransition:
        m_Form.StopTransition(TransitionSlot());
        break;
    case EEventCommand::RunBlock:
        StartBlock();
        break;
    case EEventCommand::OnProp:
        StartCase();
        break;

    case EEventCommand::ChangeProp:
        ChangeProperty();
        break;
    case EEventCommand::IncProp:
        StepProperty(1);
        break;
    case EEventCommand::DecProp:
        StepProperty(-1);
        break;
    case EEventCommand::CopyProp:
        CopyProperty();
        break;

    case EEventCommand::SetVar:
        gm->pCvars->SetString(m_Words[0], m_Words[1], ECVarSet::Forced);
        break;
    case EEventCommand::SetVarProp:
        // Here the variable is word 0 and the property words 1 and 2; SetPropVar puts the property
        // first and the variable in word 2.
        if (const CProperty* property = PropertyAt(1))
            gm->pCvars->SetString(m_Words[0], property->GetAnsi(), ECVarSet::Forced);
        break;
    case EEventCommand::SetPropVar:
        // Find tells a missing variable from one with empty text: null leaves the property as it
        // is, empty text is written to it.
        SetPropertyFrom(gm->pCvars->Find(m_Words[2]) ? gm->pCvars->GetString(m_Words[2]) : nullptr);
        break;

    case EEventCommand::Commit:
        m_Form.OnCommit();
        break;
    case EEventCommand::ResetToDefaults:
        m_Form.PostToControls(UIE_RESETTODEFAULTS);
        break;
    case EEventCommand::RereadSettingsCvars:
        m_Form.PostToControls(UIE_REREADCVARS);
        break;
    case EEventCommand::UpdateFormData:
        g_pFM->ModifyFormData(m_Command, &CForm::UpdateFormData);
        break;
    case EEventCommand::ApplyFormData:
        g_pFM->ModifyFormData(m_Command, &CForm::OnCommit);
        break;

    case EEventCommand::ActivateGameConfigForm:
        ActivateGameConfigForm();
        break;
    case EEventCommand::SaveGameConfig:
        SaveGameConfig();
        break;
    case EEventCommand::SetConfigVar:
        if (const CProperty* property = PropertyAt(0))
            g_pCEM->SetConfigVariable(m_Words[2], property->GetAnsi());
        break;
    case EEventCommand::SetPropFromConfigVar:
        SetPropertyFrom(FindConfigValue(m_Words[2]));
        break;

    default:
        return false;
    }
    return true;
}

CProperty* CExecution::Property(const char* element, const char* name) const
{
    CProperty* property = m_Form.FindProperty(element, name, true);
    if (!property)
        ConPrintf("CForm::ExecuteCommand : There's no property '%s' or control '%s'", name, element);
    return property;
}

bool CExecution::StartTransition() const
{
    const int index = m_Form.FindTransition(m_Words[0]);
    if (index == CForm::NotFound)
    {
        ConPrintf("CForm::ExecuteCommand : can't start transition '%s'", m_Arguments.c_str());
        return false;
    }
    m_Form.StartTransition(index, m_Arguments);
    return true;
}

EInstructionResult CExecution::RunWaitTransition() const
{
    // With a count of 0 the transition is started and the command waits. On later passes the count
    // is above 0, so the slot is checked instead, and the command waits until the slot is gone.
    // Without the count the transition would start anew on each pass and the block would stay
    // here.
    if (!IsFirstExecution() && m_Form.FindTransition(m_Words[0]) != CForm::NotFound)
        return WaitTransition();
    return StartTransition() ? Wait : Next;
}

EInstructionResult CExecution::CallBlock() const
{
    // The called block is started once and then polled through m_bRunning. The first run returns
    // Wait regardless, so the caller resumes on a later pass at the earliest, however short the
    // called block is.
    if (IsFirstExecution())
    {
        StartBlock();
        return Wait;
    }
    const CCommandBlock* called = m_Form.m_Blocks[m_Form.FindBlock(EEvent::DirectExec, m_Words[0])];
    return called && called->m_bRunning ? Wait : Next;
}

void CExecution::StartCase() const
{
    // The third word is only there to be read by people.
    constexpr int FirstCaseWord = 3;

    const CProperty* property = PropertyAt(0);
    if (!property)
        return;

    const int value = property->GetN();
    // With the words "menu page x a b c" there are 6 words and 3 cases: value 0 starts block a,
    // value 2 starts block c, and value 3 or -1 just prints the warning. Fewer than three words
    // make the number of cases negative, which ends in the warning too.
    const int cases = m_Words.Count() - FirstCaseWord;
    if (value >= 0 && value < cases)
        m_Form.StartExecutionBlock(EEvent::DirectExec, m_Words[FirstCaseWord + value], {}, true);
    else
        ConPrintf("WARNING: value of property '%s' (%d) exceeds number of cases (%d)", m_Words[1], value, cases);
}

// A condition that cannot be tested, for want of its property or console variable, lets its body run.

template <typename Compare>
EInstructionResult CExecution::IfNumber(Compare compare) const
{
    const CProperty* property = PropertyAt(0);
    if (!property)
        return Next;

    // The third word is tried as a property name first and as a number second: "menu index count"
    // compares with menu's property count if it has one, otherwise the word is parsed as a number,
    // as in "menu index 3".
    const CProperty* other = ComparedProperty();
    return Condition(compare(property->GetN(), other ? other->GetN() : ParseInt(m_Words[2])));
}

EInstructionResult CExecution::IfText(bool equal) const
{
    const CProperty* property = PropertyAt(0);
    if (!property)
        return Next;

    const CProperty* other = ComparedProperty();
    const std::string_view text = property->GetAnsi();
    // Comparing the outcome with the flag lets one method serve both commands: for two different
    // texts the inner test is false, which fails when equal is true and holds when it is false.
    // The match is exact, so upper and lower case differ.
    return Condition((text == (other ? other->GetAnsi() : m_Words[2])) == equal);
}

EInstructionResult CExecution::IfVariable(bool equal) const
{
    const CVar* variable = gm->pCvars->Find(m_Words[0]);
    if (!variable)
    {
        ConPrintf("CForm::ExecuteCommand : There's no CVar '%s'", m_Words[0]);
        return Next;
    }
    return Condition((std::string_view(variable->GetString()) == m_Words[1]) == equal);
}

/// A configuration variable that does not exist equals nothing.
EInstructionResult CExecution::IfConfigVariable(bool equal) const
{
    const char* value = FindConfigValue(m_Words[0]);
    // With no value the inner test is false, so IfConfigVarEq skips its body and IfConfigVarNeq
    // runs it. IfVariable differs: a missing console variable runs the body of both.
    return Condition((value && std::string_view(value) == m_Words[1]) == equal);
}

void CExecution::ChangeProperty() const
{
    CProperty* property = PropertyAt(0);
    if (!property)
        return;

    if (!std::string_view(m_Words[2]).starts_with("$gamemode_name"))
        property->SetS(Str_UTF8ToWideChar(m_Words[2]));
    else if (const CGameRules* info = gm->GAME_GetMapInfo())
        property->SetS(Str_UTF8ToWideChar(info->m_sTitle.c_str()));
}

void CExecution::StepProperty(int step) const
{
    CProperty* property = PropertyAt(0);
    if (!property)
        return;

    // The sum is made in 64 bits, so stepping 2147483647 up gives 2147483648 and the comparison
    // with a limit still works.
    int64_t value = int64_t{property->GetN()} + step;
    if (m_Words.Count() > 2)
    {
        // The third word names another property of the same element as the limit: an upper one for
        // steps up, a lower one for steps down. With value 5 and limit 5, a step up gives 6 and is
        // cut back to 5. A limit that is named but missing leaves the property unchanged.
        const CProperty* limit = Property(m_Words[0], m_Words[2]);
        if (!limit)
            return;
        value = step > 0 ? std::min<int64_t>(value, limit->GetN()) : std::max<int64_t>(value, limit->GetN());
    }
    property->SetN(static_cast<int32_t>(value));
}

void CExecution::CopyProperty() const
{
    CProperty* target = PropertyAt(0);
    // The source is looked up only when the target exists, so at most one of the two is reported
    // missing.
    if (const CProperty* source = target ? PropertyAt(2) : nullptr)
        target->CopyValue(*source);
}

/// `value` is null when its variable does not exist.
void CExecution::SetPropertyFrom(const char* value) const
{
    // Looked up before the value is tested, so a missing property is reported even when there is
    // no value to write.
    CProperty* property = PropertyAt(0);
    if (property && value)
        property->SetAnsi(value);
}

void CExecution::ActivateGameConfigForm() const
{
    const CGameRules* info = gm->GAME_GetMapInfo();
    if (!info || !g_game_cur_rules)
        return;

    CStaticString<128, char> name;
    // With current rules "dm" and the word "server" the name becomes "dm_server_game_config_form".
    // A word other than "server" goes into the name the same way but takes the client form below.
    for (const char* piece : {g_game_cur_rules->GetString(), "_", m_Words[0], "_game_config_form"})
        AppendIfFits(name, piece);
    const bool server = std::string_view(m_Words[0]) == "server";
    g_pFM->ActivateCustomForm(name.c_str(), (server ? info->m_sServerForm : info->m_sClientForm).c_str());
}

} // namespace

EInstructionResult CForm::ExecuteCommand(const CEvCommand& command)
{
    return CExecution(*this, command).Run();
}
