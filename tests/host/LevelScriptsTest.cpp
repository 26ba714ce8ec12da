// What the level's scripts may call, and the table `saved`, in the demo's running level.

#include "shared/system/Format.h"
#include "tests/host/RunningGame.h"

#include <lua.hpp>

using namespace host;

// Each test plays the demo level anew and looks at it from two sides: Run and Values go through
// its Lua machine, World reads the server's state that the calls have changed.
class LevelScriptsTest : public testing::Test
{
protected:
    LevelScriptsTest() : game(TEngineSettings{m_Documents.GetPath(), GetDemoDataFolders()})
    {
        // When this returns, the level's own script has given its objective, which the first test
        // finds among the saved values.
        game.Play({"devmap demo"});
    }

    /// Runs a chunk in the level's machine: its error, or "" when it has none.
    std::string Run(const std::string& code)
    {
        lua_State* const state = game.engine.scripts.GetState();
        if (luaL_dostring(state, code.c_str()) == LUA_OK)
            return "";
        // Copied before the pop: the text belongs to Lua, which may collect it once it is off the
        // stack.
        std::string error = lua_tostring(state, -1);
        lua_pop(state, 1);
        return error;
    }

    /// The values as `tostring` has them, a blank between two.
    std::string Values(const std::string& expressions)
    {
        // table.pack keeps the number of values in t.n, so a nil among them is not lost. Each
        // value is turned into text first, since table.concat takes neither nil nor booleans, and
        // the result comes back through the global `shown`.
        EXPECT_EQ(Run("local t = table.pack(" + expressions +
                      ") for i = 1, t.n do t[i] = tostring(t[i]) end "
                      "shown = table.concat(t, ' ')"),
                  "");
        lua_State* const state = game.engine.scripts.GetState();
        lua_getglobal(state, "shown");
        std::string text = lua_tostring(state, -1);
        lua_pop(state, 1);
        return text;
    }

    TWorldState& World() { return game.session->GetServer()->GetState(); }

private:
    // Declared ahead of game, so the folder is there when the constructor passes its path on, and
    // is removed only after the game has ended.
    CTemporaryFolder m_Documents;

protected:
    TRunningGame game;
};

TEST_F(LevelScriptsTest, SavedKeepsWhatAGameCanHoldAndRefusesTheRest)
{
    EXPECT_EQ(Run("saved.found = true saved.count = 3 saved.share = 0.5 saved.note = 'the desk' "
                  "saved.gone = 1 saved.gone = nil"),
              "");
    // With the objective that the demo's own script has given.
    const std::map<std::string, TScriptValue> expected = {{"count", int64_t{3}},
                                                          {"found", true},
                                                          {"note", std::string("the desk")},
                                                          {"objective", std::string("key")},
                                                          {"share", 0.5}};
    EXPECT_EQ(World().savedValues, expected);
    EXPECT_EQ(Values("saved.count, math.type(saved.count), saved.note, saved.missing"), "3 integer the desk nil");

    // The lengths are one above the limits, 260 for 259 and 128 for 127. 1 << 60 is an integer to
    // Lua and is refused all the same. The last row starts with five values held, so 251 more fit
    // and i = 252 raises the error; it leaves the table full, and a row after it would find no
    // room.
    const std::pair<std::string, std::string> refused[] = {
        {"saved.t = {}", "only truth values, numbers and texts"},
        {"saved.f = print", "only truth values, numbers and texts"},
        {"saved.big = 1 << 60", "only truth values, numbers and texts"},
        {"saved.long = string.rep('x', 260)", "of at most 259 bytes"},
        {"saved[1] = 1", "a name of at most 127 bytes"},
        {"saved[string.rep('n', 128)] = 1", "a name of at most 127 bytes"},
        {"for i = 1, 300 do saved['v' .. i] = i end", "no room beside 256 values"},
    };
    for (const auto& [code, error] : refused)
        EXPECT_NE(Run(code).find(error), std::string::npos) << code;
    EXPECT_EQ(std::ssize(World().savedValues), TWorldState::MaxSavedValues);
    EXPECT_EQ(Values("saved.count, saved.long"), "3 nil");
}

TEST_F(LevelScriptsTest, CallsReadTheLevelAndCheckTheirArguments)
{
    // Three separate values, not a table; the ".0" shows that they reach Lua as floats.
    EXPECT_EQ(Values("PositionOf('key')"), "23000.0 800.0 -4400.0");
    EXPECT_EQ(Values("ExitPosition()"), "54000.0 0.0 0.0");
    // No value at all rather than nil, which would show as "nil": t.n is 0 and the joined text is
    // empty.
    EXPECT_EQ(Values("PositionOf('rocket')"), "");
    EXPECT_EQ(Values("HasKey()"), "false");
    EXPECT_EQ(Run("GiveKey()"), "");
    EXPECT_TRUE(World().player.hasKey);
    EXPECT_EQ(Run("TakeKey()"), "");
    EXPECT_FALSE(World().player.hasKey);

    const std::pair<std::string, std::string> refused[] = {
        {"PositionOf('cheese')", "no kind of thing"},
        {"Say('dialog_greeting', 999)", "no speaker"},
        {"SetObjective('objective_key', 1, 2)", "number expected"},
    };
    for (const auto& [code, error] : refused)
        EXPECT_NE(Run(code).find(error), std::string::npos) << code;
}
