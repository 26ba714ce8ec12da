/*
 * Splits console text into commands and looks each one up in the module's table, then the
 * engine's, then among the variables. Run handles a text at once, while Execute also records it
 * and may leave it for RunDeferred. A handler may call Run again, so the nested calls share
 * m_nDepth, which bounds them. Complete walks the same three sources in name order and keeps its
 * place in m_sCompletion between calls.
 */
#include "host/services/Commands.h"

#include "host/services/Output.h"
#include "host/services/Variables.h"
#include "shared/system/Format.h"
#include "shared/system/VarsContainer.h"

#include <algorithm>
#include <utility>

namespace host
{
namespace
{

/// Stops a command or a file that runs itself.
constexpr int MaxDepth = 32;

/// Quotes and parentheses protect a semicolon and the "//" that begins a comment, but not the line's end.
std::vector<std::string> SplitCommands(std::string_view text)
{
    // For example, echo "a;b"; set x (1;2) // note gives two commands, echo "a;b" and set x (1;2),
    // because only the second semicolon is unprotected.
    std::vector<std::string> commands(1);
    int depth = 0;
    bool quoted = false;
    // A comment is skipped to just before the line break, so that the loop's own step lands on the
    // break and ends the command there.
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        const bool isProtected = quoted || depth > 0;
        if (c == '\n' || c == '\r' || (c == ';' && !isProtected))
        {
            commands.emplace_back();
            // An unclosed quote or parenthesis ends with its line and can't swallow the next one.
            depth = 0;
            quoted = false;
        }
        else if (!isProtected && text.substr(i).starts_with("//"))
            i = std::min(text.find('\n', i), text.size()) - 1;
        else
        {
            commands.back() += c;
            // Inside parentheses a quote is plain text, inside quotes a parenthesis is, and a
            // stray closing parenthesis leaves the depth at 0.
            if (c == '"' && depth == 0)
                quoted = !quoted;
            else if (!quoted)
                depth = std::max(0, depth + (c == '(') - (c == ')'));
        }
    }
    return commands;
}

} // namespace

void CCommands::Add(std::string_view name, THandler handler)
{
    m_EngineCommands[std::string(name)] = {std::move(handler)};
}

void CCommands::AddCommand(const char* name, TCommandHandler handler, ECommandFlags flags, int)
{
    m_ModuleCommands[name] = {handler, flags};
}

void CCommands::RemoveModuleCommands()
{
    m_ModuleCommands.clear();
}

void CCommands::Execute(const char* text, EExecute mode)
{
    const std::string copy(ViewOf(text));
    m_Received.push_back({copy, mode});
    if (mode == EExecute::Deferred)
        m_Deferred.push_back(copy);
    else
        Run(copy);
}

bool CCommands::HasReceived(std::string_view text) const
{
    return std::ranges::count(m_Received, text, &TReceived::text) > 0;
}

void CCommands::RunDeferred()
{
    // The list is emptied before anything runs, so a command that defers another adds to a new
    // list and not to the one being walked.
    for (const std::string& text : std::exchange(m_Deferred, {}))
        Run(text);
}

bool CCommands::Run(std::string_view text)
{
    if (m_nDepth == MaxDepth)
    {
        m_Output.Report("Commands are nested too deeply");
        return false;
    }

    ++m_nDepth;
    // The remaining lines still run after an unknown one, which merely turns the result false.
    bool known = true;
    for (const std::string& line : SplitCommands(text))
        known &= RunOne(line);
    --m_nDepth;
    return known;
}

bool CCommands::RunOne(const std::string& line)
{
    const CVarsContainer args(line.c_str());
    if (args.Count() == 0)
        return true;

    const char* name = args.GetToken(0);
    // The module's table comes first, so its command hides an engine command of the same name, and
    // either hides a variable.
    for (const auto* table : {&m_ModuleCommands, &m_EngineCommands})
    {
        if (const TCommand* command = FindIn(*table, name))
        {
            // A copy, since a handler may change the tables.
            const THandler handler = command->handler;
            handler(args);
            return true;
        }
    }

    CVar* variable = m_Variables.Find(name);
    if (!variable)
        m_Output.Print(Va("Unknown command '%s'", name));
    else if (args.Count() == 1)
        m_Output.Print(Va("%s is \"%s\"", variable->m_pName, variable->GetString()));
    else
        variable->SetString(args.GetArgsFrom(1));
    return variable != nullptr;
}

const char* CCommands::Complete(const char* text, bool restart)
{
    if (restart)
        m_sCompletion.clear();

    const std::string* next = nullptr;
    const auto consider = [&](const auto& table) {
        // Each source offers its first match after the name given last, and the smallest offer
        // wins.
        const auto entry = std::find_if(table.upper_bound(m_sCompletion), table.end(),
                                        [&](const auto& e) { return StartsWithNoCase(e.first, text); });
        if (entry != table.end() && (!next || TNameLess()(entry->first, *next)))
            next = &entry->first;
    };
    consider(m_ModuleCommands);
    consider(m_EngineCommands);
    consider(m_Variables.GetAll());
    // The name is copied, so the result doesn't depend on the tables and lasts until the next
    // call. After a null the place is kept, and only a restart begins the walk again.
    return next ? (m_sCompletion = *next).c_str() : nullptr;
}

} // namespace host
