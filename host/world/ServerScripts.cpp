// What the level's scripts may ask of the server, and the table `saved`, whose values a saved game keeps.
// Positions are millimetres, as in the level's file times a thousand.

#include "host/services/Engine.h"
#include "host/world/Server.h"

#include <lua.hpp>

#include <algorithm>
#include <cstring>

namespace host
{

// Each call is a plain C function for Lua: its arguments lie on the stack from index 1, and it
// returns how many results it pushed. A luaL_check function or luaL_error that fails raises a
// script error and doesn't come back, so what follows one can count on good arguments.
struct CServer::TScriptCalls
{
    // Upvalue 1 is the pointer that StartScripts binds to the functions. A function registered
    // without it can't use this, and the server must be alive whenever a script calls.
    static CServer& Server(lua_State* state)
    {
        return *static_cast<CServer*>(lua_touserdata(state, lua_upvalueindex(1)));
    }

    static XVec3 CheckPoint(lua_State* state, int first)
    {
        return {static_cast<float>(luaL_checknumber(state, first)),
                static_cast<float>(luaL_checknumber(state, first + 1)),
                static_cast<float>(luaL_checknumber(state, first + 2))};
    }

    // Returns the count of what it pushed, so that a call can return its result directly.
    static int PushPoint(lua_State* state, const XVec3& point)
    {
        for (const float coordinate : {point.x, point.y, point.z})
            lua_pushnumber(state, coordinate);
        return 3;
    }

    /// SetObjective(key, x, y, z): the objective's message, and the compass's mark on the place.
    static int SetObjective(lua_State* state)
    {
        const char* const key = luaL_checkstring(state, 1);
        // The point is read before the server is called, so a bad coordinate raises its error with
        // the objective unchanged.
        Server(state).SetObjective(key, CheckPoint(state, 2));
        return 0;
    }

    /// Say(key, speaker): a line of dialogue, from the entity that speaks it.
    static int Say(lua_State* state)
    {
        const char* const key = luaL_checkstring(state, 1);
        const lua_Integer speaker = luaL_checkinteger(state, 2);
        CServer& server = Server(state);
        luaL_argcheck(state, speaker <= INT32_MAX && server.FindEntity(static_cast<int>(speaker)), 2, "no speaker");
        server.Say(key, static_cast<int>(speaker));
        return 0;
    }

    /// OpenGate(): the gate lets the player through, on to the next map.
    static int OpenGate(lua_State* state)
    {
        Server(state).m_State.gateOpen = true;
        return 0;
    }

    static int GiveKey(lua_State* state)
    {
        Server(state).m_State.player.hasKey = true;
        return 0;
    }

    static int TakeKey(lua_State* state)
    {
        Server(state).m_State.player.hasKey = false;
        return 0;
    }

    static int HasKey(lua_State* state)
    {
        lua_pushboolean(state, Server(state).m_State.player.hasKey);
        return 1;
    }

    /// PositionOf(kind): where the first thing of the kind lies, or nil when there is none.
    static int PositionOf(lua_State* state)
    {
        // A name that is no kind is a mistake in the script and raises an error. A known kind of
        // which the world holds nothing is an ordinary answer, nil.
        const std::optional<EThing> kind = FindThing(luaL_checkstring(state, 1));
        luaL_argcheck(state, kind.has_value(), 1, "no kind of thing");
        const std::vector<TThing>& things = Server(state).m_State.things;
        const auto thing = std::ranges::find(things, *kind, &TThing::kind);
        // With no results, "local x, y, z = PositionOf(kind)" leaves all three nil.
        if (thing == things.end())
            return 0;
        return PushPoint(state, thing->origin);
    }

    static int ExitPosition(lua_State* state) { return PushPoint(state, Server(state).m_Level.exit); }

    /// saved.NAME, nil for one that the scripts have not kept.
    static int GetSaved(lua_State* state)
    {
        const std::map<std::string, TScriptValue>& values = Server(state).m_State.savedValues;
        // The type is tested first because lua_tostring also turns numbers into text: saved[1]
        // would otherwise find what is kept as saved["1"].
        const auto value = lua_type(state, 2) == LUA_TSTRING ? values.find(lua_tostring(state, 2)) : values.end();
        if (value == values.end())
            return 0;
        PushScriptValue(state, value->second);
        return 1;
    }

    /// saved.NAME = value: a truth value, a number or a text, which fit in a saved game; nil forgets it.
    static int SetSaved(lua_State* state)
    {
        size_t length = 0;
        const char* const name = lua_type(state, 2) == LUA_TSTRING ? lua_tolstring(state, 2, &length) : nullptr;
        // The length is compared with strlen to refuse a name with a zero byte inside. "a\0b" has
        // length 3 but strlen 1, and would be kept under the name "a".
        luaL_argcheck(state, name && length <= TWorldState::MaxSavedName && std::strlen(name) == length, 2,
                      "a name of at most 127 bytes");
        std::map<std::string, TScriptValue>& values = Server(state).m_State.savedValues;
        // This comes before the value is converted, as ToSaved has no form for nil. Forgetting an
        // unknown name does nothing.
        if (lua_isnil(state, 3))
        {
            values.erase(name);
            return 0;
        }

        const std::optional<TScriptValue> value = ToSaved(state, 3);
        if (!value)
            return luaL_error(state, "saved.%s: only truth values, numbers and texts of at most %d bytes are kept",
                              name, static_cast<int>(TWorldState::MaxSavedText));
        // The limit is on names, not on assignments: when the table is full, a name already in it
        // can still get a new value.
        if (!values.contains(name) && std::ssize(values) >= TWorldState::MaxSavedValues)
            return luaL_error(state, "saved.%s: no room beside %d values", name, TWorldState::MaxSavedValues);
        values.insert_or_assign(name, *value);
        return 0;
    }

    // Goes by the value's actual type, so the text "12" stays a text. An empty result means that
    // the value can't be kept; SetSaved makes a script error of it.
    static std::optional<TScriptValue> ToSaved(lua_State* state, int index)
    {
        size_t length = 0;
        switch (lua_type(state, index))
        {
        case LUA_TBOOLEAN:
            return lua_toboolean(state, index) != 0;
        case LUA_TNUMBER:
            // Lua's two kinds of number stay apart: 3 is kept as an integer and 3.0 as a
            // floating-point number. The bound below is for integers alone.
            if (!lua_isinteger(state, index))
                return lua_tonumber(state, index);
            if (const lua_Integer number = lua_tointeger(state, index);
                number >= -TWorldState::MaxSavedInteger && number <= TWorldState::MaxSavedInteger)
                return int64_t{number};
            return std::nullopt;
        case LUA_TSTRING:
            if (const char* const text = lua_tolstring(state, index, &length);
                length <= TWorldState::MaxSavedText && std::strlen(text) == length)
                return std::string(text, length);
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }
};

void CServer::StartScripts()
{
    static constexpr luaL_Reg Functions[] = {
        {"SetObjective", &TScriptCalls::SetObjective},
        {"Say", &TScriptCalls::Say},
        {"OpenGate", &TScriptCalls::OpenGate},
        {"GiveKey", &TScriptCalls::GiveKey},
        {"TakeKey", &TScriptCalls::TakeKey},
        {"HasKey", &TScriptCalls::HasKey},
        {"PositionOf", &TScriptCalls::PositionOf},
        {"ExitPosition", &TScriptCalls::ExitPosition},
        {nullptr, nullptr},
    };
    static constexpr luaL_Reg SavedTable[] = {
        {"__index", &TScriptCalls::GetSaved},
        {"__newindex", &TScriptCalls::SetSaved},
        {nullptr, nullptr},
    };

    // The functions and `saved` are registered before the level's files are loaded, so that code
    // which runs on loading finds them.
    CScripts& scripts = m_Engine.scripts;
    scripts.Start(m_State.dice);
    lua_State* const state = scripts.GetState();
    // Without a Lua state there is nothing to register with, and the level's scripts are not
    // loaded.
    if (!state)
        return;

    lua_pushglobaltable(state);
    lua_pushlightuserdata(state, this);
    // The pointer just pushed becomes the one upvalue of each function, and luaL_setfuncs pops it,
    // which leaves the table of globals on top.
    luaL_setfuncs(state, Functions, 1);
    // This table stays empty. Lua turns to __index and __newindex for keys that a table lacks, so
    // ordinary reads and writes of `saved` go on reaching GetSaved and SetSaved, even for a name
    // assigned before.
    lua_newtable(state);
    lua_createtable(state, 0, 2);
    lua_pushlightuserdata(state, this);
    luaL_setfuncs(state, SavedTable, 1);
    // Takes the metatable off the stack. The next two lines take off `saved` and the globals, and
    // the stack is as it was.
    lua_setmetatable(state, -2);
    lua_setfield(state, -2, "saved");
    lua_pop(state, 1);

    for (const std::string& file : m_Level.scripts)
        scripts.Load(file);
}

} // namespace host
