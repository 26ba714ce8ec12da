// What a run began with, and putting it back.
#include "host/random/RunStart.h"

#include "host/Program.h"
#include "host/random/Vocabulary.h"
#include "host/services/PutBack.h"
#include "shared/engine/ConsoleDevice.h"
#include "shared/platform/SystemNames.h"
#include "shared/system/Format.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host::randomplayer
{

CRunStart::CRunStart(CProgram& program)
    : m_Program(program), m_Engine(program.GetEngine()), m_Map(m_Engine.variables.GetString("sv_map")),
      m_Rules(m_Engine.variables.GetString("g_game_cur_rules")), m_nWeather(m_Engine.variables.GetInt(WeatherVariable)),
      m_Bindings(m_Engine.input.GetBindings()), m_nBreakpoints(m_Engine.scripts.GetBreakpointCount()),
      m_SavedGames(platform::SystemPath(Str_GetFullSetupPath("saves/")), Saves),
      m_bConsoleShown(program.GetClient().GetAPI().pConsole->GetShowState()), m_Pointer(m_Engine.windows.m_Pointer)
{
    // Values are copied, as the run goes on to change the originals. A variable without a
    // registered value is left out here and in RestoreVariables alike.
    for (const auto& [name, entry] : m_Engine.variables.GetAll())
    {
        if (entry.initial && IsRestoredByValue(name))
            m_Variables.emplace(name, entry.value);
    }
}

void CRunStart::LeaveLevel() const
{
    m_Program.Execute("shutdown");
}

void CRunStart::Restore() const
{
    // Rules and weather go by commands, so the variables are written after them, and a value that
    // those commands touch still ends as it was. The level starts last, with everything else in
    // place.
    RestoreRules();
    RestoreWeather();
    RestoreVariables();
    for (const std::string& line : m_SavedGames.PutBack())
        Tell(line);
    // Compared by key, command and console flag, so that bindings are set and told of only when
    // one of them differs.
    if (m_Engine.input.GetBindings().size() != m_Bindings.size() ||
        !std::ranges::equal(m_Engine.input.GetBindings(), m_Bindings, [](const auto& now, const auto& then) {
            return now.first == then.first && now.second.command == then.second.command &&
                   now.second.inConsole == then.second.inConsole;
        }))
    {
        Tell("the key bindings put back");
        m_Engine.input.SetBindings(m_Bindings);
    }
    if (m_Engine.scripts.GetBreakpointCount() != m_nBreakpoints)
    {
        Tell(Va("%zu breakpoints taken away", m_Engine.scripts.GetBreakpointCount() - m_nBreakpoints));
        m_Engine.scripts.DropBreakpointsAfter(m_nBreakpoints);
    }
    // The same command shows and hides the console, so it may be sent only when the state differs;
    // sent regardless, it would undo a state that is already right.
    if (m_Program.GetClient().GetAPI().pConsole->GetShowState() != m_bConsoleShown)
        m_Program.Execute("console_showhide");
    m_Engine.windows.m_Pointer = m_Pointer;
    Tell(Va("the level %s begun anew", m_Map.empty() ? "-" : m_Map.c_str()));
    // With no map at the run's start there is no level to begin, and the player stays out of one.
    if (!m_Map.empty())
        m_Program.Execute(Va("devmap %s", m_Map.c_str()));
}

// The constructor and RestoreVariables must both ask this. A name left out only when saving would
// be taken for one registered since, and be set to its registered value.
bool CRunStart::IsRestoredByValue(std::string_view name)
{
    return name != WeatherVariable && name != "g_game_cur_rules";
}

void CRunStart::Tell(const std::string& what)
{
    std::fprintf(stderr, "the run's start: %s\n", what.c_str());
}

void CRunStart::RestoreRules() const
{
    if (m_Rules == m_Engine.variables.GetString("g_game_cur_rules"))
        return;
    Tell(Va("the rules %s again", m_Rules.c_str()));
    m_Program.Execute(Va("changemode %s", m_Rules.c_str()));
}

void CRunStart::RestoreWeather() const
{
    const int falling = m_Engine.variables.GetInt(WeatherVariable);
    for (const TWeatherKind& kind : WeatherKinds)
    {
        const bool wasOn = (m_nWeather & kind.bit) != 0;
        // Only a change is told, but the command is sent for each kind. With 5 kept and 6 falling,
        // rain 1 and snow 0 are told, while dust 1 is sent silently.
        if (wasOn != ((falling & kind.bit) != 0))
            Tell(Va("%s %d again", kind.command, wasOn));
        m_Program.Execute(Va("%s %d", kind.command, wasOn));
    }
}

void CRunStart::RestoreVariables() const
{
    for (const auto& [name, entry] : m_Engine.variables.GetAll())
    {
        if (!entry.initial || !IsRestoredByValue(name))
            continue;
        const auto then = m_Variables.find(name);
        // The value kept at the start wins over the registered one, which serves only for names
        // that were not there then.
        const CVar& value = then != m_Variables.end() ? then->second : *entry.initial;
        CVar* const variable = m_Engine.variables.Find(name.c_str());
        if (IsSameValue(*variable, value))
            continue;
        Tell(DescribePutBack(name, value, *variable));
        // All three forms are written straight into the variable, text, float and integer, since
        // IsSameValue compares each and one left behind would count as a difference next time.
        std::ranges::copy(value.m_szValue, variable->m_szValue);
        variable->m_fValue = value.m_fValue;
        variable->m_nValue = value.m_nValue;
    }
}

bool CRunStart::IsSameValue(const CVar& one, const CVar& other)
{
    // NaN is unequal even to itself, so without the second test a variable holding it would be put
    // back and told of at every Restore.
    return std::string_view(one.GetString()) == other.GetString() && one.m_nValue == other.m_nValue &&
           (one.m_fValue == other.m_fValue || (std::isnan(one.m_fValue) && std::isnan(other.m_fValue)));
}

} // namespace host::randomplayer
