/*
 * Sets up the script debugger's form over a world that a test can steer and question. SetUp starts
 * the desk top, takes the form it made, points it at the recording world and writes two scripts of
 * 60 lines, alike but for their line ends. A test then fills the world's fields, calls BreakAt and
 * looks at what the world recorded or the form drew. Marks are compared in screen coordinates, for
 * which Placed converts sprites and OnScreen converts places in the gutter.
 */
#pragma once

#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/TreeView.h"
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebugAdvEditEx.h"
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebuggerAdvEditExPanel.h"
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebuggerForm.h"
#include "host/services/LevelInfo.h"
#include "shared/engine/GameState.h"
#include "tests/cl/Tulle/GameDeskTopTest.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// The host's world, whose debugger records what it is asked and answers from its fields.
class CRecordingWorld final : public host::CLevelInfo
{
public:
    using host::CLevelInfo::CLevelInfo;

    const char* GetMapFolder() override { return "areas/demo"; }
    int GetRoomIndex(const char*) override { return -1; }
    void AddBreakpoint(int line, const char* file) override { added.emplace_back(line, file); }
    void StepOver() override { ++steps; }
    void Continue() override { ++continues; }
    const char* GetWatchValue(const char* expression) override
    {
        // Recorded before the lookup, so that unknown expressions count as asked too. The pointer
        // returned leads into values and dies when a test replaces the map.
        asked.emplace_back(expression);
        const auto found = values.find(expression);
        return found == values.end() ? nullptr : found->second.c_str();
    }
    const TLuaBreakpointList& GetBreakpoints() override
    {
        // The links are indexes into the array, made anew at each call since breakpoints may have
        // grown and moved: three entries get 1, 2 and -1, and an empty list starts at -1.
        for (size_t entry = 0; entry < breakpoints.size(); ++entry)
            breakpoints[entry].m_nNext = entry + 1 < breakpoints.size() ? static_cast<int>(entry + 1) : -1;
        list.m_nFirst = breakpoints.empty() ? -1 : 0;
        list.m_pBreakpoints = breakpoints.data();
        return list;
    }
    bool IsInBreak() override { return inBreak; }

    void Break(int line, const char* file)
    {
        TLuaBreakpoint& entry = breakpoints.emplace_back(TLuaBreakpoint{.m_nLine = line});
        CopyText(entry.m_szFile, file);
    }

    bool inBreak = false;
    std::map<std::string, std::string> values;
    std::vector<TLuaBreakpoint> breakpoints;
    std::vector<std::pair<int, std::string>> added;
    std::vector<std::string> asked;
    int steps = 0;
    int continues = 0;

private:
    TLuaBreakpointList list;
};

/// The game desk top's debugger form over a recording world, shown, and scripts with either kind of line end.
class LuaDebugger : public GameDeskTop
{
protected:
    static constexpr const char* LFScript = "areas/demo/lua/lf.lua";
    static constexpr const char* CRLFScript = "areas/demo/lua/crlf.lua";

    void SetUp() override
    {
        GameDeskTop::SetUp();
        form = Cast<CLuaDebuggerForm>(deskTop->m_pLuaDebuggerForm.Get());
        ASSERT_NE(form, nullptr);
        // From here on the form asks this world and not the engine's, so this has to come before
        // any break.
        form->m_pWorld = &world;
        view = form->m_pSourceView;
        gutter = form->m_pBreakPanel;
        ASSERT_NE(view, nullptr);
        ASSERT_NE(gutter, nullptr);
        std::string lf, crlf;
        for (int line = 1; line <= 60; ++line)
        {
            lf += "local v" + std::to_string(line) + " = " + std::to_string(line) + "\n";
            crlf += "local v" + std::to_string(line) + " = " + std::to_string(line) + "\r\n";
        }
        WriteFile(LFScript, lf);
        WriteFile(CRLFScript, crlf);
    }

    /// What the engine does at a break.
    void BreakAt(int line, const char* file)
    {
        // Set before the form is shown, as it asks for watch values only while the world is in a
        // break. The frame then draws the marks for the tests to look at.
        world.inBreak = true;
        deskTop->ActivateLuaDebuggerForm(true, line, file);
        Frame();
    }

    /// A key as the engine types it.
    void TypeKey(EConsoleKey key)
    {
        API().CL_SendChar(static_cast<unsigned char>(key));
        Frame();
    }

public:
    /// The rectangle of a sprite, on the screen.
    static TRect2D Placed(const host::TSprite& sprite)
    {
        // A sprite's x and y are its centre: one of 16 by 19 at (11, 9.5) gives {3, 0, 19, 19}.
        // Right and bottom are added to the rounded corner so that rounding cannot change the
        // size.
        const auto left = static_cast<int>(std::lround(sprite.x - sprite.width / 2));
        const auto top = static_cast<int>(std::lround(sprite.y - sprite.height / 2));
        return {left, top, left + static_cast<int>(sprite.width), top + static_cast<int>(sprite.height)};
    }

protected:
    /// The gutter's client rectangle moved to the screen.
    TRect2D OnScreen(TRect2D place) const
    {
        TPoint2D corner{0, 0};
        gutter->ClientToScreen(corner);
        return place.Move(corner);
    }

    CRecordingWorld world{engine.geometry, engine.scripts, engine.sound, engine.draw2D};
    CLuaDebuggerForm* form = nullptr;
    CLuaDebugAdvEditEx* view = nullptr;
    CLuaDebuggerAdvEditExPanel* gutter = nullptr;
};
