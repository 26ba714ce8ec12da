/*
 * Compares the marks drawn in the gutter beside the source view with rectangles worked out from
 * line number and scroll. A frame has to be drawn before a change in the world or the view shows
 * in the sprites. With y as 15 * (line - 1) less the scroll, a breakpoint's mark covers y to y +
 * 19 and the current line's mark y + 2 to y + 17.
 */
#include "tests/cl/Tulle/GameEditor/ScriptDebugger/LuaDebuggerTest.h"

#include <limits>

namespace
{

using Gutter = LuaDebugger;

std::vector<TRect2D> Rects(const std::vector<host::TSprite>& sprites)
{
    std::vector<TRect2D> rects;
    for (const host::TSprite& sprite : sprites)
        rects.push_back(LuaDebugger::Placed(sprite));
    return rects;
}

TEST_F(Gutter, MarksTheShownScriptsBreakpointsWhateverTheirCase)
{
    world.Break(1, LFScript);
    world.Break(10, "AREAS/Demo/LUA/lf.lua");
    world.Break(4, CRLFScript);
    BreakAt(2, LFScript);

    const std::vector<TRect2D> expected{OnScreen({3, 0, 19, 19}), OnScreen({3, 135, 19, 154})};
    EXPECT_EQ(Rects(Sprites("lua_debug_add_break")), expected);
    EXPECT_EQ(Rects(Sprites("lua_debug_break_place")), std::vector{OnScreen({3, 17, 19, 32})});
}

TEST_F(Gutter, ALineFarOffIsMarkedOnlyWhereTheViewShowsIt)
{
    // The farthest line whose top a view's scroll can reach.
    constexpr int farthest = std::numeric_limits<int>::max() / 15 + 1;
    // Lines whose tops do not fit an int must not wrap round into sight. 15 * (farthest - 1) is
    // 2147483640, 7 short of the largest int, so one line more would overflow.
    world.Break(std::numeric_limits<int>::max(), LFScript);
    world.Break(std::numeric_limits<int>::min(), LFScript);
    world.Break(farthest, LFScript);
    world.Break(1, LFScript);
    BreakAt(2, LFScript);
    EXPECT_EQ(Rects(Sprites("lua_debug_add_break")), std::vector{OnScreen({3, 0, 19, 19})});

    view->SetTopLeft({0, 15 * (farthest - 1)});
    view->UpdateTopLeft();
    Frame();
    EXPECT_EQ(Rects(Sprites("lua_debug_add_break")), std::vector{OnScreen({3, 0, 19, 19})})
        << "a view scrolled that far shows the line's mark";
}

TEST_F(Gutter, TheMarksScrollWithTheTextAndTheLineMarkGoesWithTheBreak)
{
    world.Break(11, LFScript);
    world.Break(9, LFScript);
    BreakAt(12, LFScript);
    view->SetTopLeft({0, 150});
    view->UpdateTopLeft();
    Frame();
    EXPECT_EQ(Rects(Sprites("lua_debug_add_break")), std::vector{OnScreen({3, 0, 19, 19})})
        << "line 9's mark lies above the gutter";
    EXPECT_EQ(Rects(Sprites("lua_debug_break_place")), std::vector{OnScreen({3, 17, 19, 32})});

    view->SetTopLeft({0, 130});
    view->UpdateTopLeft();
    Frame();
    EXPECT_EQ(Rects(Sprites("lua_debug_add_break")), (std::vector{OnScreen({3, 20, 19, 39}), OnScreen({3, 0, 19, 9})}))
        << "the gutter's edge cuts line 9's mark";

    world.inBreak = false;
    Frame();
    EXPECT_EQ(Sprites("lua_debug_add_break").size(), 2U);
    EXPECT_TRUE(Sprites("lua_debug_break_place").empty());
}

TEST_F(Gutter, DrawsNoMarkWithoutBreakpointsALineOrItsLinks)
{
    BreakAt(-1, LFScript);
    form->LoadFile(LFScript, false);
    Frame();
    EXPECT_TRUE(Sprites("lua_debug_add_break").empty());
    EXPECT_TRUE(Sprites("lua_debug_break_place").empty()) << "no line yet";

    view->SetCurrentCodeLine(100000);
    Frame();
    EXPECT_TRUE(Sprites("lua_debug_break_place").empty()) << "beyond the text";

    // A breakpoint and a current line are both in sight now, so the missing link alone keeps the
    // gutter empty.
    world.Break(1, LFScript);
    view->SetCurrentCodeLine(1);
    form->m_pWorld = nullptr;
    Frame();
    EXPECT_TRUE(Sprites("lua_debug_").empty()) << "without a world";
    form->m_pWorld = &world;
    gutter->m_pSourceView = nullptr;
    Frame();
    EXPECT_TRUE(Sprites("lua_debug_").empty()) << "without the view";
}

} // namespace
