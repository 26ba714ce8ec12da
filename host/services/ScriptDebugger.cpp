// Breakpoints, stepping and watches, through Lua's line hook and its debug interface.

#include "host/services/Files.h"
#include "host/services/Scripts.h"
#include "shared/platform/SystemNames.h"
#include "shared/system/Text.h"

#include <lua.hpp>

#include <algorithm>

namespace host
{
namespace
{

/// Instructions that a watch may take before it is given up.
constexpr int WatchSteps = 1'000'000;

/// Of the calls on a coroutine's stack.
int Depth(lua_State* thread)
{
    lua_Debug frame;
    int depth = 0;
    while (lua_getstack(thread, depth, &frame))
        ++depth;
    return depth;
}

/// The `__index` of a watch's scope: a name that the stopped function sees, or else a global.
int LookUp(lua_State* state)
{
    lua_pushvalue(state, 2);
    const bool isSeen = lua_rawget(state, lua_upvalueindex(2)) != LUA_TNIL;
    lua_pushvalue(state, 2);
    if (isSeen)
        lua_rawget(state, lua_upvalueindex(1));
    else
        lua_gettable(state, lua_upvalueindex(3));
    return 1;
}

/// Collects into the tables `values` and `seen` what the function sees: its locals, later ones over earlier
/// ones of the same name, and then those of its upvalues that no local hides.
void CollectNames(lua_State* thread, lua_Debug& frame, int values, int seen)
{
    const auto keep = [&](const char* name) {
        lua_setfield(thread, values, name);
        lua_pushboolean(thread, 1);
        lua_setfield(thread, seen, name);
    };
    for (int n = 1; const char* name = lua_getlocal(thread, &frame, n); ++n)
    {
        if (*name == '(') // a temporary of the compiler's
            lua_pop(thread, 1);
        else
            keep(name);
    }

    lua_getinfo(thread, "f", &frame);
    const int function = lua_gettop(thread);
    for (int n = 1; const char* name = lua_getupvalue(thread, function, n); ++n)
    {
        if (lua_getfield(thread, seen, name) != LUA_TNIL)
            lua_pop(thread, 2);
        else
        {
            lua_pop(thread, 1);
            keep(name);
        }
    }
    lua_pop(thread, 1);
}

/// A table through which a watch sees what the function on top of the stack sees. Its reference in the registry.
int CaptureScope(lua_State* thread)
{
    lua_Debug frame;
    lua_getstack(thread, 0, &frame);
    lua_newtable(thread);
    const int values = lua_gettop(thread);
    lua_newtable(thread);
    const int seen = values + 1;
    CollectNames(thread, frame, values, seen);

    lua_newtable(thread);
    lua_createtable(thread, 0, 1);
    lua_pushvalue(thread, values);
    lua_pushvalue(thread, seen);
    if (lua_getfield(thread, seen, "_ENV") != LUA_TNIL)
        lua_getfield(thread, values, "_ENV");
    else
        lua_pushglobaltable(thread);
    lua_remove(thread, -2);
    lua_pushcclosure(thread, LookUp, 3);
    lua_setfield(thread, -2, "__index");
    lua_setmetatable(thread, -2);
    const int scope = luaL_ref(thread, LUA_REGISTRYINDEX);
    lua_pop(thread, 2);
    return scope;
}

/// Its arguments as one text: texts in quotes, the rest as `tostring` has them, a comma between two.
int Describe(lua_State* state)
{
    std::string text;
    for (int value = 1; value <= lua_gettop(state); ++value)
    {
        size_t length = 0;
        const bool isText = lua_type(state, value) == LUA_TSTRING;
        const char* const part = luaL_tolstring(state, value, &length);
        text.append(value > 1 ? ", " : "").append(isText ? "\"" : "").append(part, length).append(isText ? "\"" : "");
        lua_pop(state, 1);
    }
    lua_pushlstring(state, text.data(), text.size());
    return 1;
}

} // namespace

void CScripts::AddBreakpoint(int line, const char* file)
{
    if (line < 1 || !file || !*file)
        return;
    std::string match = MatchOf(file);
    if (std::ranges::any_of(m_Breakpoints, [&](const TBreakpoint& b) { return b.line == line && b.match == match; }))
        return;

    m_Breakpoints.push_back({line, std::move(match)});
    CopyText(m_Entries.emplace_back(TLuaBreakpoint{.m_nLine = line}).m_szFile, file);
    LinkBreakpoints();
}

void CScripts::DropBreakpointsAfter(size_t count)
{
    if (count >= m_Breakpoints.size())
        return;
    m_Breakpoints.resize(count);
    m_Entries.resize(count);
    LinkBreakpoints();
}

void CScripts::StepOver()
{
    if (!IsInBreak())
        return;
    m_Step = TStep{m_Held->thread, m_Held->depth};
    m_Held->letGo = true;
}

void CScripts::Continue()
{
    if (!IsInBreak())
        return;
    m_Step.reset();
    m_Held->letGo = true;
}

const char* CScripts::GetWatchValue(const char* expression)
{
    if (!IsInBreak() || !expression)
        return nullptr;
    // An empty row of a watch list asks for nothing, and shows nothing.
    if (std::ranges::all_of(std::string_view(expression), [](char c) { return IsSpace(c); }))
        return "";

    lua_State* const state = m_pState;
    const int top = lua_gettop(state);
    const std::string code = std::string("return ") + expression;
    lua_pushcfunction(state, Describe);
    bool isGood = luaL_loadbufferx(state, code.data(), code.size(), "=watch", "t") == LUA_OK;
    if (isGood)
    {
        lua_rawgeti(state, LUA_REGISTRYINDEX, m_Held->scope);
        lua_setupvalue(state, -2, 1);
        lua_sethook(state, Hook, LUA_MASKCOUNT, WatchSteps);
        isGood = lua_pcall(state, 0, LUA_MULTRET, 0) == LUA_OK && lua_gettop(state) > top + 1 &&
                 lua_pcall(state, lua_gettop(state) - top - 1, 1, 0) == LUA_OK;
        lua_sethook(state, nullptr, 0, 0);
    }
    if (isGood)
        m_sWatch = lua_tostring(state, -1);
    lua_settop(state, top);
    return isGood ? m_sWatch.c_str() : nullptr;
}

void CScripts::Hook(lua_State* thread, lua_Debug* record)
{
    if (record->event == LUA_HOOKCOUNT)
        luaL_error(thread, "the watch takes too long");
    else if (record->event == LUA_HOOKLINE)
        (*static_cast<CScripts**>(lua_getextraspace(thread)))->OnLine(thread, record);
}

/// One break at a time: while a script is held, a watch or another call runs through.
void CScripts::OnLine(lua_State* thread, lua_Debug* record)
{
    if (thread != m_pRunning || m_Held || !lua_isyieldable(thread))
        return;
    lua_getinfo(thread, "S", record);
    if (!ShouldStop(thread, *record))
        return;
    Hold(thread, *record);
    lua_yield(thread, 0);
}

bool CScripts::ShouldStop(lua_State* thread, const lua_Debug& record)
{
    if (m_Step && m_Step->thread == thread && Depth(thread) <= m_Step->depth)
        return true;
    if (std::ranges::none_of(m_Breakpoints, [&](const TBreakpoint& b) { return b.line == record.currentline; }))
        return false;

    const auto source = std::ranges::find(m_Sources, std::string_view(record.source), &TSource::first);
    return source != m_Sources.end() && std::ranges::any_of(m_Breakpoints, [&](const TBreakpoint& b) {
               return b.line == record.currentline && b.match == source->second;
           });
}

void CScripts::Hold(lua_State* thread, const lua_Debug& record)
{
    m_Step.reset();
    // The source of a file is its name after an '@'.
    const char* const file = *record.source == '@' ? record.source + 1 : record.short_src;
    m_Held = THeld{.thread = thread, .place = {record.currentline, file}, .depth = Depth(thread)};
    m_Held->scope = CaptureScope(thread);
}

void CScripts::Release()
{
    if (m_Held)
        luaL_unref(m_pState, LUA_REGISTRYINDEX, m_Held->scope);
    m_Held.reset();
}

void CScripts::PrepareHook(lua_State* thread) const
{
    lua_sethook(thread, Hook, m_Breakpoints.empty() && !m_Step ? 0 : LUA_MASKLINE, 0);
}

std::string CScripts::MatchOf(std::string_view file) const
{
    const std::optional<std::filesystem::path> found = m_Files.Locate(file);
    std::string match = found ? platform::GameName(found->lexically_normal().generic_u8string()) : std::string(file);
    std::ranges::replace(match, '\\', '/');
    std::ranges::transform(match, match.begin(), ToLower<char>);
    return match;
}

void CScripts::LinkBreakpoints()
{
    for (size_t entry = 0; entry < m_Entries.size(); ++entry)
        m_Entries[entry].m_nNext = entry + 1 < m_Entries.size() ? static_cast<int32_t>(entry + 1) : -1;
    m_List.m_nFirst = m_Entries.empty() ? -1 : 0;
    m_List.m_pBreakpoints = m_Entries.data();
}

} // namespace host
