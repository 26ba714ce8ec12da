#include "host/services/Scripts.h"
#include "tests/support/EngineTest.h"

#include <lua.hpp>

using namespace host;

namespace
{

/// Two functions, one calling the other, with an upvalue, a global, a nil local over it, and a local over a parameter.
constexpr std::string_view Steps = R"(local factor = 10
hidden = 5
function Inner(x)
    local y = x * factor
    return y
end
function Outer(a)
    local b, hidden = Inner(a), nil
    do local a = "inner"
        result = a .. b end
    result = b + 1
end
)";

constexpr const char* StepsFile = "scripts/steps.lua";

} // namespace

class ScriptsTest : public EngineTest
{
protected:
    ScriptsTest()
    {
        scripts.Start();
        WriteFile(StepsFile, Steps);
        EXPECT_TRUE(scripts.Load(StepsFile));
    }

    void Load(const std::string& path, std::string_view text)
    {
        WriteFile(path, text);
        EXPECT_TRUE(scripts.Load(path));
    }

    /// A global as `tostring` has it.
    std::string Global(const char* name)
    {
        lua_State* const state = scripts.GetState();
        lua_getglobal(state, name);
        std::string text = luaL_tolstring(state, -1, nullptr);
        lua_pop(state, 2);
        return text;
    }

    /// 0 while nothing is held.
    int HeldLine() const { return scripts.GetBreak() ? scripts.GetBreak()->line : 0; }

    std::string Watch(const char* expression)
    {
        const char* const value = world.GetWatchValue(expression);
        return value ? value : "(none)";
    }

    /// The debugger's operations as the module reaches them.
    IArdexWorld& world = *gm->GAME_GetState()->pWorld;
    CScripts& scripts = engine.scripts;
};

TEST_F(ScriptsTest, CallPassesItsArgumentsAndPrintReachesTheConsole)
{
    Load("a.lua", "function Hello(n, t, b) print('hello', n, t, b, n / 2) end");
    scripts.Call("Hello", {int64_t{3}, std::string("x"), true});
    EXPECT_TRUE(Printed("hello\t3\tx\ttrue\t1.5"));

    scripts.Call("Nobody");
    EXPECT_FALSE(world.IsInBreak());
}

TEST_F(ScriptsTest, ScriptsReachNeitherTheDiskNorTheSystem)
{
    Load("a.lua", "sealed = dofile == nil and loadfile == nil and require == nil and io == nil and os == nil and "
                  "package == nil and "
                  "debug == nil and string.rep('a', 2) == 'aa' and math.max(1, 2) == 2 and utf8 ~= nil");
    EXPECT_EQ(Global("sealed"), "true");

    // `load` takes text, with its name and environment, and refuses a binary chunk whatever the mode asked.
    Load("c.lua", "local f = load('return x', 'text', 'bt', {x = 7}); loaded = f()\n"
                  "local g, message = load(string.dump(function() return 1 end), 'binary', 'b')\n"
                  "refused = g == nil and message:find('binary', 1, true) ~= nil");
    EXPECT_EQ(Global("loaded"), "7");
    EXPECT_EQ(Global("refused"), "true");

    // Random numbers follow the seed.
    const auto draw = [&](uint32_t seed) {
        scripts.Start(seed);
        Load("b.lua", "drawn = math.random(1000000)");
        return Global("drawn");
    };
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
}

TEST_F(ScriptsTest, FailuresAreWarningsThatNameTheFileAndLine)
{
    EXPECT_FALSE(scripts.Load("nothing.lua"));
    ExpectProblem("Can't read 'nothing.lua'");

    WriteFile("bad.lua", "\nfunction (");
    EXPECT_FALSE(scripts.Load("bad.lua"));
    ExpectProblem("Script error: bad.lua:2:");

    Load("fails.lua", "function Fail()\n  error('boom')\nend\nfunction Yield()\n  coroutine.yield(1)\nend");
    scripts.Call("Fail");
    ExpectProblem("Script error: fails.lua:2: boom");

    // A failed call closes what it had opened, and a failure in the closing is told too.
    Load("closes.lua", R"(local function Closer(name)
    return setmetatable({}, {__close = function() closed = (closed or "") .. name end})
end
function FailOpen()
    local first <close> = Closer("first")
    local second <close> = Closer("second")
    error("open")
end
function FailClosing()
    local broken <close> = setmetatable({}, {__close = function() error("closing") end})
    error("open")
end
)");
    scripts.Call("FailOpen");
    ExpectProblem("Script error: closes.lua:7: open");
    EXPECT_EQ(Global("closed"), "secondfirst");
    scripts.Call("FailClosing");
    ExpectProblem("Script error: closes.lua:11: open");
    ExpectProblem("Script error: closes.lua:10: closing");
    scripts.Call("Yield");
    ExpectProblem("may not yield");
}

TEST_F(ScriptsTest, BreakpointHoldsACallBeforeItsLineUntilContinue)
{
    world.AddBreakpoint(4, "Scripts\\STEPS.lua");
    scripts.Call("Outer", {int64_t{2}});
    ASSERT_TRUE(world.IsInBreak());
    EXPECT_EQ(HeldLine(), 4);
    EXPECT_EQ(scripts.GetBreak()->file, StepsFile);
    EXPECT_EQ(Global("result"), "nil");

    // The engine tells the module once.
    const std::optional<TScriptPlace> announced = scripts.TakeNewBreak();
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->line, 4);
    EXPECT_FALSE(scripts.TakeNewBreak());

    world.Continue();
    EXPECT_FALSE(world.IsInBreak());
    EXPECT_EQ(Global("result"), "nil"); // until the engine goes on with it
    scripts.RunOn();
    EXPECT_EQ(Global("result"), "21");
    EXPECT_EQ(HeldLine(), 0);
}

TEST_F(ScriptsTest, WatchSeesTheStoppedFunctionsLocalsUpvaluesAndGlobals)
{
    EXPECT_EQ(Watch("1"), "(none)"); // nothing is held

    world.AddBreakpoint(4, StepsFile);
    world.AddBreakpoint(10, StepsFile);
    scripts.Call("Outer", {int64_t{2}});
    ASSERT_EQ(HeldLine(), 4);
    const std::pair<const char*, const char*> inInner[] = {
        {"x", "2"},
        {"factor", "10"}, // an upvalue
        {"hidden", "5"},  // a global
        {"y", "nil"},     // not yet a local
        {"x * factor, 'a' .. x", "20, \"a2\""},
        {"Outer ~= nil", "true"},
        {"x +", "(none)"},
        {"x.field", "(none)"},
        {"(function() while true do end end)()", "(none)"},
        {"", ""}, // an empty row of the watches
        {" \t", ""},
    };
    for (const auto& [expression, value] : inInner)
        EXPECT_EQ(Watch(expression), value) << expression;

    world.Continue();
    scripts.RunOn();
    ASSERT_EQ(HeldLine(), 10);
    const std::pair<const char*, const char*> inOuter[] = {
        {"a", "\"inner\""}, // over the parameter
        {"b", "20"},
        {"hidden", "nil"}, // the local over the global
        {"x", "nil"},
    };
    for (const auto& [expression, value] : inOuter)
        EXPECT_EQ(Watch(expression), value) << expression;
}

TEST_F(ScriptsTest, StepOverStopsAtTheNextLineOfTheSameOrACallingFunction)
{
    struct TCase
    {
        int breakpoint;
        std::vector<int> steps; ///< the lines after each step, 0 once the call is over
    };
    const TCase cases[] = {
        {8, {9, 10, 11, 12, 0}}, // over the call of Inner
        {5, {9, 10, 11}},        // out of Inner into Outer
    };
    for (const TCase& c : cases)
    {
        // Each in a file of its own, for the breakpoints stay.
        const std::string file = "case" + std::to_string(c.breakpoint) + ".lua";
        SCOPED_TRACE(file);
        scripts.Start();
        Load(file, Steps);
        world.AddBreakpoint(c.breakpoint, file.c_str());
        scripts.Call("Outer", {int64_t{2}});
        ASSERT_EQ(HeldLine(), c.breakpoint);
        for (const int line : c.steps)
        {
            world.StepOver();
            scripts.RunOn();
            EXPECT_EQ(HeldLine(), line);
        }
    }
    EXPECT_EQ(Global("result"), "inner20");
}

TEST_F(ScriptsTest, LinesCountAlikeInLfAndCrLfFiles)
{
    for (const std::string_view end : {"\n", "\r\n"})
    {
        const std::string file = end.size() == 1 ? "lf.lua" : "crlf.lua";
        SCOPED_TRACE(file);
        std::string text;
        for (const char* line : {"function Lines()", "    first = 1", "    second = 2", "end"})
            text.append(line).append(end);
        scripts.Start();
        Load(file, text);
        world.AddBreakpoint(3, file.c_str());
        scripts.Call("Lines");
        EXPECT_EQ(HeldLine(), 3);
        EXPECT_EQ(Watch("first"), "1");
        EXPECT_EQ(Watch("second"), "nil");
        world.Continue();
        scripts.RunOn();
        EXPECT_EQ(Global("second"), "2");
    }
}

TEST_F(ScriptsTest, OneBreakAtATime)
{
    Load("co.lua", R"(function Count()
    local next = coroutine.wrap(function()
        coroutine.yield(1)
        return 2
    end)
    total = next() + next()
end
)");
    // A script's own coroutine runs through, and so does the file's own code as it loads.
    world.AddBreakpoint(3, "co.lua");
    world.AddBreakpoint(2, StepsFile);
    ASSERT_TRUE(scripts.Load(StepsFile));
    scripts.Call("Count");
    EXPECT_FALSE(world.IsInBreak());
    EXPECT_EQ(Global("total"), "3");

    // While one call is held, another runs through.
    world.AddBreakpoint(11, StepsFile);
    scripts.Call("Outer", {int64_t{1}});
    ASSERT_EQ(HeldLine(), 11);
    scripts.Call("Outer", {int64_t{2}});
    EXPECT_EQ(Global("result"), "21");
    EXPECT_EQ(HeldLine(), 11);

    // A new machine lets go of the held call, and keeps the breakpoints.
    scripts.Start();
    EXPECT_FALSE(world.IsInBreak());
    ASSERT_TRUE(scripts.Load(StepsFile));
    scripts.Call("Outer", {int64_t{1}});
    EXPECT_EQ(HeldLine(), 11);
    world.Continue();
    EXPECT_FALSE(scripts.TakeNewBreak()); // it has been let go before the engine could tell of it
}

TEST_F(ScriptsTest, BreakpointListIsLinkedByIndexAndKeepsEachOnce)
{
    EXPECT_EQ(world.GetBreakpoints().m_nFirst, -1);

    const std::string longName(200, 'n');
    world.AddBreakpoint(3, "a.lua");
    world.AddBreakpoint(3, "A.LUA");
    world.AddBreakpoint(0, "a.lua");
    world.AddBreakpoint(2, nullptr);
    world.AddBreakpoint(2, "");
    world.AddBreakpoint(7, longName.c_str());
    world.AddBreakpoint(4, "a.lua");

    std::vector<std::pair<int, std::string>> listed;
    const TLuaBreakpointList& list = world.GetBreakpoints();
    for (int index = list.m_nFirst; index != -1; index = list.m_pBreakpoints[index].m_nNext)
        listed.emplace_back(list.m_pBreakpoints[index].m_nLine, list.m_pBreakpoints[index].m_szFile);
    const std::vector<std::pair<int, std::string>> expected = {
        {3, "a.lua"}, {7, longName.substr(0, 127)}, {4, "a.lua"}};
    EXPECT_EQ(listed, expected);
}

TEST_F(ScriptsTest, BreakpointsDroppedAfterTheFirstNeitherHoldNorStayListed)
{
    world.AddBreakpoint(11, StepsFile);
    world.AddBreakpoint(4, StepsFile);
    world.AddBreakpoint(12, StepsFile);
    scripts.DropBreakpointsAfter(3); // as many as there are: nothing goes
    EXPECT_EQ(scripts.GetBreakpointCount(), 3u);

    scripts.DropBreakpointsAfter(1);
    EXPECT_EQ(scripts.GetBreakpointCount(), 1u);
    const TLuaBreakpointList& list = world.GetBreakpoints();
    ASSERT_NE(list.m_nFirst, -1);
    EXPECT_EQ(list.m_pBreakpoints[list.m_nFirst].m_nLine, 11);
    EXPECT_EQ(list.m_pBreakpoints[list.m_nFirst].m_nNext, -1);

    // Inner's line 4 comes first in the call; only the kept breakpoint, line 11, holds it.
    scripts.Call("Outer", {int64_t{2}});
    ASSERT_TRUE(world.IsInBreak());
    EXPECT_EQ(HeldLine(), 11);

    // A dropped breakpoint can be set again.
    world.AddBreakpoint(4, StepsFile);
    EXPECT_EQ(scripts.GetBreakpointCount(), 2u);
}
