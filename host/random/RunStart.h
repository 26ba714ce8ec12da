#pragma once
// What a run began with, kept so that it can be put back before the run plays its first frames again.

#include "host/services/Engine.h"
#include "host/services/KeptSavedGames.h"

#include <map>
#include <string>
#include <string_view>

namespace host
{
class CProgram;
}

namespace host::randomplayer
{

/// What the player's doings can change of the engine and the module, as it was when a run began, so that the run can
/// play its last frames from where it played its first: the console's variables, the game's rules, the weather, the
/// key bindings, the scripts' breakpoints, the saved games of the names it saves under, the console shown or not, the
/// pointer, and the level.
/// What the desk top's menus switch (Design Mode, Reduce Gamma) every stretch's closing switches off.
class CRunStart
{
public:
    explicit CRunStart(CProgram& program);

    /// Leaves the level, before all the rest is put back: a user chooses the game's mode out of a level, at the main
    /// menu.
    void LeaveLevel() const;
    /// Puts all of it back as a user would, by the console where a command does it, and starts the level anew.
    void Restore() const;

private:
    /// The module's record of the weather falling, a bit for each kind; the weather itself follows its commands.
    static constexpr const char* WeatherVariable = "cl_fx_weather";
    struct TWeatherKind
    {
        const char* command;
        int bit;
    };
    static constexpr TWeatherKind WeatherKinds[] = {{"fx_rain", 1}, {"fx_snow", 2}, {"fx_dust", 4}};

    /// The variables that commands set, and those that follow what the module does, are put back by their commands.
    static bool IsRestoredByValue(std::string_view name);

    static void Tell(const std::string& what);

    void RestoreRules() const;

    /// Every kind that was not falling is switched off, also one that a loaded game brought back: a command that
    /// finds its kind as asked does nothing.
    void RestoreWeather() const;

    /// A variable registered since is given its registered value, which it had when it was first used.
    void RestoreVariables() const;

    /// The three forms, for the module may write one of them alone.
    static bool IsSameValue(const CVar& one, const CVar& other);

    CProgram& m_Program;
    CEngine& m_Engine;
    std::string m_Map;
    std::string m_Rules;
    int m_nWeather;
    std::map<std::string, CVar, std::less<>> m_Variables;
    CInput::TBindings m_Bindings;
    size_t m_nBreakpoints;
    CKeptSavedGames m_SavedGames;
    bool m_bConsoleShown;
    platform::TPointerPosition m_Pointer;
};

} // namespace host::randomplayer
