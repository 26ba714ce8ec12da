#pragma once

#include "shared/engine/GameState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct lua_State;
struct lua_Debug;

namespace host
{

class CFiles;

/// What a script may hand the engine to keep: a truth value, a whole number, a number or a text.
using TScriptValue = std::variant<bool, int64_t, double, std::string>;

void PushScriptValue(lua_State* state, const TScriptValue& value);

/// Where the debugger holds a script: the line, counted from 1, and the file as the file system names it.
struct TScriptPlace
{
    int line = 0;
    std::string file;
};

/// The script machine, Lua 5.4, and its debugger. Each call of a script runs in a coroutine of its own, which a
/// breakpoint or a step holds where it is until the debugger lets it go on. A file's own lines run as it loads, and
/// never stop.
class CScripts
{
public:
    explicit CScripts(const CFiles& files) : m_Files(files) {}
    CScripts(const CScripts&) = delete;
    CScripts& operator=(const CScripts&) = delete;
    ~CScripts() { Stop(); }

    /// A fresh machine with the libraries that a level's scripts use, whose `math.random` follows the seed. The
    /// breakpoints stay.
    void Start(uint32_t seed = 0);
    /// Drops the machine, and a script that it holds.
    void Stop();
    /// Null between `Stop` and `Start`.
    lua_State* GetState() const { return m_pState; }

    /// Runs a file of the game's. False, with a warning, when it is missing or fails.
    bool Load(const std::string& path);
    /// Calls the global function, if a script has defined one, in a coroutine of its own. It may be held.
    void Call(const char* function, std::initializer_list<TScriptValue> arguments = {});
    /// Goes on with the script that the debugger has let go. It may stop again.
    void RunOn();
    /// Where a script stopped, once, for the engine to tell the module.
    std::optional<TScriptPlace> TakeNewBreak();
    /// Where the held script stands; null while none is held.
    const TScriptPlace* GetBreak() const;

    // ScriptDebugger.cpp: the debugger's operations, which the world object hands on from the module.
    void AddBreakpoint(int line, const char* file);
    void StepOver();
    void Continue();
    const char* GetWatchValue(const char* expression);
    const TLuaBreakpointList& GetBreakpoints() const { return m_List; }
    size_t GetBreakpointCount() const { return m_Breakpoints.size(); }
    /// Drops the breakpoints added after the first `count`.
    void DropBreakpointsAfter(size_t count);
    bool IsInBreak() const { return m_Held && !m_Held->letGo; }

private:
    /// A coroutine that a break holds.
    struct THeld
    {
        lua_State* thread = nullptr;
        int reference = 0; ///< keeps the thread
        TScriptPlace place;
        int depth = 0; ///< of the stopped function's calls
        int scope = 0; ///< the table of what the stopped function sees, for watches
        bool announced = false;
        bool letGo = false;
    };

    /// A step over: the coroutine stops at the next line at this depth or less.
    struct TStep
    {
        lua_State* thread = nullptr;
        int depth = 0;
    };

    struct TBreakpoint
    {
        int line = 0;
        std::string match; ///< of the file, as `MatchOf` gives it
    };

    void Resume(lua_State* thread, int reference, int arguments);

    // ScriptDebugger.cpp
    static void Hook(lua_State* thread, lua_Debug* record);
    void OnLine(lua_State* thread, lua_Debug* record);
    bool ShouldStop(lua_State* thread, const lua_Debug& record);
    void Hold(lua_State* thread, const lua_Debug& record);
    void Release();
    /// Line events only where they are needed.
    void PrepareHook(lua_State* thread) const;
    /// The same for two names of one file.
    std::string MatchOf(std::string_view file) const;
    void LinkBreakpoints();

    const CFiles& m_Files;
    lua_State* m_pState = nullptr;
    /// The coroutine that is running, where a break may stop it.
    lua_State* m_pRunning = nullptr;
    std::optional<THeld> m_Held;
    std::optional<TStep> m_Step;
    /// A file loaded: the source name that Lua reports, and its match.
    using TSource = std::pair<std::string, std::string>;
    std::vector<TSource> m_Sources;

    std::vector<TBreakpoint> m_Breakpoints;
    std::vector<TLuaBreakpoint> m_Entries;
    TLuaBreakpointList m_List;
    std::string m_sWatch;
};

} // namespace host
