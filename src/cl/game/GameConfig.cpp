/*
 * Keeps the game's configuration variables in two ordered groups, client and server, and carries
 * them between memory and a text file. Load fills the groups and Save writes them back in the same
 * layout, while the methods of CClEntManager list, look up and change single variables.
 * SetConfigVariable changes only variables that a loaded file has named and adds none. A changed
 * client variable is also passed on to the engine as a command.
 */
#include "cl/game/GameConfig.h"

#include "shared/engine/Commands.h"
#include "shared/platform/Files.h"
#include "shared/system/Print.h"
#include "shared/system/Script.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace
{

using GameConfigVar = CClEntManager::GameConfigVar;

// Reads pairs of name and value up to the closing brace. An empty name ends the group too, so that
// a file that lacks the brace cannot keep the loop running.
void ReadGroup(CScript& script, CGameConfig::Group& group)
{
    script.SkipToken("{");
    for (;;)
    {
        char name[TShortText::MaxLength() + 1];
        script.GetSpecific(name);
        if (name[0] == '}' || name[0] == '\0')
            return;
        group.push_back({name, script.GetString()});
    }
}

/// The file's own lines end in CR LF. A value goes as it is, so that it reads back the same.
bool WriteText(platform::CFile& file, std::string_view text)
{
    return file.Write(text.data(), text.size());
}

// Stops at the first write that fails, and the false travels up through Save to its caller.
bool WriteGroup(platform::CFile& file, const char* name, const CGameConfig::Group& group)
{
    const auto writeVariable = [&](const GameConfigVar& variable) {
        return WriteText(file, Va("\t\t%s\t\"%s\"\r\n", variable.m_Name, variable.m_Value));
    };
    return WriteText(file, Va("\t%s\r\n\t{\r\n", name)) && std::ranges::all_of(group, writeVariable) &&
           WriteText(file, "\t}\r\n");
}

// Of several variables with the same name the first is found, as ReadGroup does not merge them.
// The pointer leads into the group's own storage and is void once the group is cleared or grows.
GameConfigVar* Find(CGameConfig::Group& group, const char* name)
{
    const auto found = std::ranges::find_if(group, [&](const GameConfigVar& each) { return each.m_Name == name; });
    return found == group.end() ? nullptr : &*found;
}

// A name "a" with the value "1" is sent as update_cfg_var (a) (1). If either text cannot stand
// between parentheses nothing is sent, though the caller still stores the value.
void TellEngine(const TShortText& name, const TShortText& value)
{
    if (IsSafeCommandArgument(name, EArgumentForm::Parenthesised) &&
        IsSafeCommandArgument(value, EArgumentForm::Parenthesised))
        gm->pCommands->Execute(Va("update_cfg_var (%s) (%s)", name, value), EExecute::Deferred);
}

} // namespace

bool CGameConfig::Load(const char* file)
{
    Clear();
    CScript script;
    if (!script.OpenFile(file, EMemoryTag::Client))
        return false;

    // A group is read as soon as it is met, so nothing in it can be taken for the name of the other.
    bool hasClient = false;
    // Each flag is raised by the first group of its name, so a later group of that name is not
    // added to it.
    bool hasServer = false;
    while (!script.IsEnd())
    {
        const CScript::TToken token = script.GetToken();
        if (token == "client" && !std::exchange(hasClient, true))
            ReadGroup(script, m_Client);
        else if (token == "server" && !std::exchange(hasServer, true))
            ReadGroup(script, m_Server);
    }

    // With nothing left to read, this has the script report the missing group.
    if (!hasClient || !hasServer)
        script.SkipToken(hasClient ? "server" : "client");
    // A missing group is reported but is no failure; only a file that cannot be opened gives
    // false.
    return true;
}

bool CGameConfig::Save(const char* path) const
{
    platform::CFile file;
    // Close is the last link of the chain, so a file that fails on closing counts as not saved.
    return file.Create(path) && WriteText(file, "game_config\r\n{\r\n") && WriteGroup(file, "client", m_Client) &&
           WriteText(file, "\r\n") && WriteGroup(file, "server", m_Server) && WriteText(file, "}\r\n") && file.Close();
}

void CGameConfig::Clear()
{
    m_Client.clear();
    m_Server.clear();
}

void CClEntManager::LoadGameConfig(const char* file)
{
    // No file name is a valid request for an empty configuration and prints nothing.
    if (ViewOf(file).empty())
        m_pConfig->Clear();
    else if (!m_pConfig->Load(file))
        ConPrintf("Can't open game config file");
}

void CClEntManager::SaveGameConfig(const char* file) const
{
    if (!m_pConfig->Save(Str_GetFullSetupPath(file)))
        Errorf(EErrorLevel::Warning, "Can't save game config file '%s'", file);
}

int CClEntManager::GetNumConfigVariables(const EConfigVariableType& type) const
{
    return static_cast<int>((*m_pConfig)[type].size());
}

bool CClEntManager::GetConfigVariable(const EConfigVariableType& type, const int& index, TShortText& name,
                                      TShortText& value) const
{
    if (index < 0 || index >= GetNumConfigVariables(type))
        return false;
    const GameConfigVar& variable = (*m_pConfig)[type][index];
    name = variable.m_Name;
    value = variable.m_Value;
    return true;
}

const char* CClEntManager::GetConfigVariableValue(const EConfigVariableType& type, const char* name) const
{
    const GameConfigVar* const variable = Find((*m_pConfig)[type], name);
    // The text belongs to the variable, so the pointer should not be kept across a change of the
    // configuration.
    return variable ? variable->m_Value.c_str() : nullptr;
}

int CClEntManager::FindConfigVariable(EConfigVariableType type, const char* name) const
{
    CGameConfig::Group& group = (*m_pConfig)[type];
    const GameConfigVar* const variable = Find(group, name);
    // Find returns an element of this very group, so its distance from the start is the index that
    // GetConfigVariable takes.
    return variable ? static_cast<int>(variable - group.data()) : -1;
}

void CClEntManager::SetConfigVariable(const char* name, const char* value)
{
    // The client group is searched first and wins when both groups hold the name.
    GameConfigVar* const clientVariable = Find((*m_pConfig)[EConfigVariableType::Client], name);
    GameConfigVar* const variable =
        clientVariable ? clientVariable : Find((*m_pConfig)[EConfigVariableType::Server], name);
    if (!variable)
        return;

    const TShortText newValue = value;
    // WriteGroup puts the value between double quotes, so one inside it would end the value early
    // when the file is read again.
    if (newValue.View().find('"') != std::string_view::npos)
        return Errorf(EErrorLevel::Warning, "Game config variable '%s' can't hold a double quote", name);

    // Has to come before the assignment below, as it compares with the old value. Server
    // variables, unchanged values and changes during the load of the start scene are not sent.
    if (clientVariable && variable->m_Value != value && !IsLoadingStartScene())
        TellEngine(variable->m_Name, newValue);
    variable->m_Value = newValue;
}
