// Form files as the game reads them. After a fault the reader does not look for the end of the entry: the enclosing
// level goes on with the next token, which usually ends the reading.

#include "cl/ui/base/Form.h"

#include "cl/ui/FormManager.h"
#include "shared/system/FileReplacement.h"
#include "shared/system/Memory.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/Script.h"

namespace
{

/// The tokens of a body in braces, up to its "}" or the end of the text.
class CBody
{
public:
    explicit CBody(CScript& script) : m_Script(script) {}

    /// False at the body's end.
    bool Next(CScript::TToken& token)
    {
        while (!m_Script.IsEnd())
        {
            token = m_Script.GetToken();
            if (token != "{")
            {
                m_bClosed = token == "}";
                return !m_bClosed;
            }
        }
        return false;
    }

    /// Whether the body has ended at its "}", rather than with the text.
    bool IsClosed() const { return m_bClosed; }

private:
    CScript& m_Script;
    bool m_bClosed = false;
};

/// What the reader passes over, with its place. It counts as a problem, so that a tool's Save keeps the file's bytes,
/// which the form no longer holds.
void ReportPassedOver(const CScript& script, const char* what)
{
    Logf(ELogLevel::Warning, "CForm::ReadScript : UI form %s, line %d: %s, and is passed over", script.GetName(),
         script.GetFileLine(), what);
}

/// Tells of text after the "}" that ended the form: the first one at form level ends it, be it the last one of the
/// file or one too many in the middle.
void ReportTextAfterForm(const CScript& script, const char* path)
{
    if (const int line = script.GetNextTokenLine())
    {
        Logf(ELogLevel::Error,
             "CForm::ReadScript : UI form %s, line %d: '}' ends the form, and what follows from line %d on is not read",
             path, script.GetFileLine(), line);
    }
}

float ReadDuration(CScript& script, const CTransition& transition)
{
    const CScript::TToken token = script.GetToken();
    const float duration = ParseFloat(token.View());
    if (!ParseTypedFloat(token.View()))
    {
        Logf(
            ELogLevel::Warning,
            "CForm::ReadScript : UI form %s, line %d: '%s' is not a duration of the transition '%s', which reads as %f",
            script.GetName(), script.GetFileLine(), token.c_str(), transition.m_Name, duration);
    }
    return duration;
}

/// A property like the one that a line of an "action" section names, which stands in `line` of the script's file.
std::unique_ptr<CProperty> MakeControlProperty(const CControl& control, const char* name, const CTransition& transition,
                                               const CScript& script, int line)
{
    if (const CProperty* property = control.m_Props.FindProperty(name))
        return property->Clone();

    Logf(ELogLevel::Error,
         "CForm::AddAction : control '%s' has no property '%s' (transition '%s') (UI form %s, line %d)",
         control.GetName(), name, transition.m_Name.c_str(), script.GetName(), line);
    return nullptr;
}

/// The property that a line of an "element" section declares, whose type stands in `line` of the script's file.
std::unique_ptr<CProperty> MakeElementProperty(const char* element, const char* type, const char* name,
                                               const CTransition& transition, const CScript& script, int line)
{
    std::unique_ptr<CProperty> property = CProperty::Create(type, name);
    if (!property)
    {
        Logf(ELogLevel::Error,
             "CForm::AddAction : can't create property '%s' of type '%s' for element '%s' in transition '%s' (UI form "
             "%s, line %d)",
             name, type, element, transition.m_Name.c_str(), script.GetName(), line);
    }
    return property;
}

} // namespace

void CForm::ReadScript(const char* path)
{
    CScript script;
    if (!script.OpenFile(path, EMemoryTag::Temporary))
        return Logf(ELogLevel::Error, "CForm::ReadScript : Can't open UI form %s", path);

    // What a problem reported while reading leaves out is kept when a tool writes the form back.
    const int problems = g_nProblemsReported;
    if (const int line = LineOfFirstNul(script.GetText()))
        Logf(ELogLevel::Error, "CForm::ReadScript : UI form %s holds a NUL byte in line %d, read as a blank", path,
             line);
    ReadEntries(script, path);
    NoteFileRead(path, g_nProblemsReported == problems);
}

void CForm::ReadEntries(CScript& script, const char* path)
{
    CBody entries(script);
    for (CScript::TToken word; entries.Next(word);)
    {
        if (word == "form")
            continue;

        const int line = script.GetFileLine();
        bool closed = true;
        if (word == "transition")
            closed = AddTransition(script);
        else if (word == "block")
            closed = AddBlock(script);
        else if (word == "font")
            closed = AddFont(script);
        else if (CProperty* property = m_Props.FindProperty(word.c_str(), true))
            property->Load(script);
        else if (CControl* control = g_pFM->CreateControl(word.c_str(), script.GetToken().c_str(), this))
            closed = control->ReadScript(script);
        else
            return Logf(ELogLevel::Error,
                        "CForm::ReadScript( %s ) : can't create control of type '%s' (UI form %s, line %d), and what "
                        "follows is not read",
                        GetName(), word.c_str(), path, line);

        // A file cut short would otherwise pass for a whole one, with only its last value amiss.
        if (!closed && script.IsEnd())
        {
            return Logf(ELogLevel::Error, "CForm::ReadScript : UI form %s ends inside the entry '%s' of line %d", path,
                        word.c_str(), line);
        }
    }
    if (entries.IsClosed())
        ReportTextAfterForm(script, path);
}

bool CForm::AddFont(CScript& script)
{
    auto font = MakeUnique<CUIFont>(EMemoryTag::General, script.GetToken().c_str());
    const bool closed = font->ReadScript(script);
    m_Fonts.Add(std::move(font));
    return closed;
}

bool CForm::AddBlock(CScript& script)
{
    const CScript::TToken eventName = script.GetToken();
    const int eventLine = script.GetFileLine();
    auto block = MakeUnique<CCommandBlock>(EMemoryTag::General);
    block->m_Event = EventFromString(eventName);
    block->m_Element = script.GetToken();
    if (block->m_Event == EEvent::None)
    {
        Logf(ELogLevel::Error, "Incorrect block type '%s' in form '%s' (UI form %s, line %d)", eventName.c_str(),
             GetName(), script.GetName(), eventLine);
        return false;
    }

    CBody body(script);
    for (CScript::TToken word; body.Next(word);)
    {
        const EEventCommand command = CommandFromString(word);
        if (command == EEventCommand::None)
        {
            Logf(ELogLevel::Error, "Incorrect command '%s' in form '%s' (UI form %s, line %d)", word.c_str(), GetName(),
                 script.GetName(), script.GetFileLine());
            return false;
        }
        block->m_Commands.Emplace(command)->m_ArgumentsAsRead = script.GetLine();
    }
    m_Blocks.Add(std::move(block));
    return body.IsClosed();
}

bool CForm::AddTransition(CScript& script)
{
    auto transition = MakeUnique<CTransition>(EMemoryTag::General);
    transition->m_Name = script.GetToken();
    CBody body(script);
    for (CScript::TToken word; body.Next(word);)
    {
        if (word == "duration")
            transition->m_fDuration = ReadDuration(script, *transition);
        else if (word == "action" || word == "element")
            AddAction(script.GetToken().c_str(), *transition, word == "action", script);
        else
            ReportPassedOver(script, Va("'%s' is no part of the transition '%s'", word.c_str(), transition->m_Name));
    }
    m_Transitions.Add(std::move(transition));
    return body.IsClosed();
}

void CForm::AddAction(const char* name, CTransition& transition, bool isAction, CScript& script)
{
    const CControl* control = isAction ? FindControl(false, name) : nullptr;
    if (isAction && !control)
    {
        return Logf(ELogLevel::Error,
                    "CForm::AddAction : control '%s' is not defined in form (transition '%s') (UI form %s, line %d)",
                    name, transition.m_Name.c_str(), script.GetName(), script.GetFileLine());
    }

    auto action = MakeUnique<CAction>(EMemoryTag::General);
    action->m_bControlEntry = isAction;
    action->m_Element = action->m_ElementAsRead = name;
    CBody body(script);
    for (CScript::TToken word; body.Next(word);)
    {
        const int line = script.GetFileLine();
        const auto model =
            control ? MakeControlProperty(*control, word.c_str(), transition, script, line)
                    : MakeElementProperty(name, word.c_str(), script.GetToken().c_str(), transition, script, line);
        if (!model)
            return;
        action->m_From.AddObject(model->Clone()).Load(script);
        action->m_To.AddObject(model->Clone()).Load(script);
    }
    transition.m_Actions.Add(std::move(action));
}
