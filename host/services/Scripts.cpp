/*
 * Runs Lua scripts in one state, with each engine call on a coroutine of its own so that a
 * breakpoint can suspend it. Start opens the state, Load runs a file's top level, and Call starts
 * a global function through Resume. A coroutine that stops at a break stays in m_Held until it is
 * let go, and RunOn then resumes it. Load and Call do nothing without a state.
 */
#include "host/services/Scripts.h"

#include "host/services/Files.h"
#include "shared/system/Print.h"

#include <lua.hpp>

#include <algorithm>
#include <utility>

namespace host
{
namespace
{

/// What a level's scripts may use. The rest reaches the disk and the system around the engine's file system.
constexpr luaL_Reg Libraries[] = {
    {LUA_GNAME, luaopen_base},        {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
    {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math},    {LUA_UTF8LIBNAME, luaopen_utf8},
};
constexpr const char* DiskFunctions[] = {"dofile", "loadfile"};

/// `load` of text only: Lua does not check a binary chunk, and a made-up one can break the machine.
int LoadText(lua_State* state)
{
    lua_settop(state, std::max(lua_gettop(state), 3)); // the environment, when given, stays the fourth
    lua_pushliteral(state, "t");
    lua_replace(state, 3);
    // The upvalue is Lua's own load. A missing environment stays missing, since load would take a
    // nil there for one that was given.
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

/// Prints its arguments on the console, a tab between two.
int Print(lua_State* state)
{
    std::string line;
    for (int argument = 1; argument <= lua_gettop(state); ++argument)
    {
        size_t length = 0;
        const char* const text = luaL_tolstring(state, argument, &length);
        line.append(argument > 1 ? "\t" : "").append(text, length);
        // Drops the text that luaL_tolstring pushed; otherwise the stack would grow each round and
        // the loop would never end.
        lua_pop(state, 1);
    }
    ConPrintf("%s", line.c_str());
    return 0;
}

/// The error object on top of the stack, as a warning.
void ReportError(lua_State* state)
{
    const char* const message = lua_tostring(state, -1);
    Errorf(EErrorLevel::Warning, "Script error: %s", message ? message : "(an error object that is no text)");
}

void OpenLibraries(lua_State* state)
{
    for (const luaL_Reg& library : Libraries)
    {
        luaL_requiref(state, library.name, library.func, 1);
        lua_pop(state, 1);
    }
    for (const char* name : DiskFunctions)
    {
        lua_pushnil(state);
        lua_setglobal(state, name);
    }
    // Fetched before the global is replaced, so that LoadText can still reach it.
    lua_getglobal(state, "load");
    lua_pushcclosure(state, LoadText, 1);
    lua_setglobal(state, "load");
    lua_register(state, "print", Print);
}

} // namespace

void PushScriptValue(lua_State* state, const TScriptValue& value)
{
    std::visit(
        [state](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                lua_pushboolean(state, v);
            else if constexpr (std::is_same_v<T, int64_t>)
                lua_pushinteger(state, v);
            else if constexpr (std::is_same_v<T, double>)
                lua_pushnumber(state, v);
            else
                lua_pushlstring(state, v.data(), v.size());
        },
        value);
}

void CScripts::Start(uint32_t seed)
{
    Stop();
    m_pState = luaL_newstate();
    if (!m_pState)
        return Errorf(EErrorLevel::Warning, "The script machine has no memory");
    *static_cast<CScripts**>(lua_getextraspace(m_pState)) = this;
    OpenLibraries(m_pState);

    // The same seed gives scripts the same run of random numbers.
    lua_getglobal(m_pState, LUA_MATHLIBNAME);
    lua_getfield(m_pState, -1, "randomseed");
    lua_pushinteger(m_pState, seed);
    lua_call(m_pState, 1, 0);
    lua_pop(m_pState, 1);
}

void CScripts::Stop()
{
    // The registry reference needs no release here, as closing the state frees the whole registry.
    m_Held.reset();
    m_Step.reset();
    m_Sources.clear();
    // The member is null before closing begins, so a finalizer that calls back into Load or Call
    // finds no state.
    if (m_pState)
        lua_close(std::exchange(m_pState, nullptr));
}

bool CScripts::Load(const std::string& path)
{
    if (!m_pState)
        return false;
    const std::optional<std::string> text = m_Files.ReadWhole(path);
    if (!text)
    {
        Errorf(EErrorLevel::Warning, "Can't read '%s'", path.c_str());
        return false;
    }
    const std::string source = '@' + path;
    if (luaL_loadbufferx(m_pState, text->data(), text->size(), source.c_str(), "t") != LUA_OK ||
        lua_pcall(m_pState, 0, 0, 0) != LUA_OK)
    {
        ReportError(m_pState);
        lua_pop(m_pState, 1);
        return false;
    }
    // ShouldStop finds a chunk by this source and compares the second form with the breakpoints'.
    // It is added only after the top level has run without error.
    m_Sources.emplace_back(source, MatchOf(path));
    return true;
}

void CScripts::Call(const char* function, std::initializer_list<TScriptValue> arguments)
{
    if (!m_pState)
        return;
    lua_State* const thread = lua_newthread(m_pState);
    // Takes the coroutine off the stack and keeps it from being collected until Resume or the
    // lines below release it.
    const int reference = luaL_ref(m_pState, LUA_REGISTRYINDEX);
    if (lua_getglobal(thread, function) != LUA_TFUNCTION)
        return luaL_unref(m_pState, LUA_REGISTRYINDEX, reference);

    for (const TScriptValue& argument : arguments)
        PushScriptValue(thread, argument);
    Resume(thread, reference, static_cast<int>(arguments.size()));
}

void CScripts::RunOn()
{
    if (!m_Held || !m_Held->letGo)
        return;
    // Copied first, as Release empties m_Held. That has to be empty before the coroutine runs, or
    // OnLine would pass over its next breakpoint.
    const THeld held = *m_Held;
    Release();
    Resume(held.thread, held.reference, 0);
}

std::optional<TScriptPlace> CScripts::TakeNewBreak()
{
    // The exchange marks the break as announced, so each one is returned once.
    if (!IsInBreak() || std::exchange(m_Held->announced, true))
        return std::nullopt;
    return m_Held->place;
}

const TScriptPlace* CScripts::GetBreak() const
{
    return IsInBreak() ? &m_Held->place : nullptr;
}

void CScripts::Resume(lua_State* thread, int reference, int arguments)
{
    // Set at each resume, as breakpoints or a step may have come or gone since the last.
    PrepareHook(thread);
    // A script may call the engine, which may call a script again. The outer coroutine is put back
    // afterwards, since OnLine stops only the running one.
    lua_State* const outer = std::exchange(m_pRunning, thread);
    int results = 0;
    const int status = lua_resume(thread, m_pState, arguments, &results);
    m_pRunning = outer;
    if (status == LUA_YIELD && m_Held && m_Held->thread == thread)
    {
        // The reference stays with the break, so the coroutine lives on until RunOn hands it back
        // here.
        m_Held->reference = reference;
        return;
    }

    if (status == LUA_YIELD)
        Errorf(EErrorLevel::Warning, "Script error: a call of the engine's may not yield");
    else if (status != LUA_OK)
    {
        ReportError(thread);
        // A failed call's to-be-closed variables are closed only now, and their closing may fail too.
        if (lua_resetthread(thread) != LUA_OK)
            ReportError(thread);
    }
    // A step that outlived its coroutine could stop a later one that gets the same address.
    if (m_Step && m_Step->thread == thread)
        m_Step.reset();
    luaL_unref(m_pState, LUA_REGISTRYINDEX, reference);
}

} // namespace host
