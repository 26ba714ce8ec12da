// A stretch with the tools: its opening, its habits over the tools and its tool's closing path.
#include "host/random/Player.h"

#include "host/Expectation.h"
#include "host/Program.h"
#include "host/Typing.h"
#include "host/random/ScreenLines.h"
#include "host/services/Engine.h"
#include "host/services/Heap.h"
#include "host/services/ToolTexts.h"
#include "shared/engine/ConsoleDevice.h"
#include "shared/engine/ConsoleKeys.h"
#include "shared/system/Format.h"
#include "shared/system/Memory.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace host::randomplayer
{

void CRandomPlayer::CloseTools()
{
    m_Engine.heap.SetAside(false);
    if (std::exchange(m_nToolFrames, 0) == 0 && !m_Engine.scripts.IsInBreak())
        return;
    m_Aims.clear();
    m_bAimed = false;
    m_nDragFrames = 0;
    m_nHomingFrames = 0;
    LetGoOfTheTools();
    m_eDesignCheck = EDesignCheck::Done;
    m_Program.Execute("lua_continue");
    m_Program.Execute("cl_disable_vkl_ui_execution 0");
    // Edit > VKL UI Editor shows the inspector and hides it in turn: after a click on the inspector's own close box,
    // the closing's click would show it again, to follow the game's forms for the rest of the run.
    m_Program.Execute("cl_show_vkl_ui_inspector 0");
    m_Program.Execute("cl_show_ui_editor 0");
}

void CRandomPlayer::LetGoOfTheTools()
{
    for (const EKey key : ToolButtons)
        m_Engine.input.Release(key);
    for (const EKey key : DragModifiers)
        m_Engine.input.Release(key);
}

void CRandomPlayer::PlayToolFrame()
{
    static constexpr THabit Habits[] = {
        {&CRandomPlayer::AimAtText, 4},  {&CRandomPlayer::Point, 9},        {&CRandomPlayer::ClickTool, 5},
        {&CRandomPlayer::Drag, 40},      {&CRandomPlayer::TapToolKey, 12},  {&CRandomPlayer::TypeInTool, 25},
        {&CRandomPlayer::SendEffect, 8}, {&CRandomPlayer::ChangeWorld, 80}, {&CRandomPlayer::RunCommand, 200},
    };
    if (--m_nToolFrames == 0)
    {
        m_nToolFrames = 1;
        CloseTools();
        TellKept();
        return EndStretch();
    }
    if (m_nToolFrames == ClosingFrames)
        BeginClosing();
    if (m_nHomingFrames > 0)
        return ScrollDeskTopHome();
    if (!m_Aims.empty() || m_bAimed)
        return FollowAims();
    if (CancelOutsideDialog())
        return;
    if (m_nToolFrames < ClosingFrames && m_eDesignCheck != EDesignCheck::Done)
        return EndDesignMode();
    if (m_nToolFrames < ClosingFrames)
        return CloseBoxClosedWindows();
    if (m_nDragFrames > 0)
        return GoOnDragging();
    PlayHabits(Habits);
}

void CRandomPlayer::OpenTool()
{
    if (m_bWindingUp)
        return;
    // The first stretch throws the dice of the seed itself, as a short run's only stretch always has.
    std::mt19937& plan = m_nStretches == 0 ? m_Dice : m_Plan;
    const TToolOpening& opening = ToolOpenings[Below(plan, static_cast<int>(std::size(ToolOpenings)))];
    const int length = ShortestToolStretch + Below(plan, ToolStretchRange);
    const int scriptsOff = Below(plan, 2);
    if (m_nStretches > 0)
        m_Dice = MakeDice(m_nSeed, EDicePart::Stretch, m_nStretches);
    ++m_nStretches;
    if (opening.command)
        Tell(opening.command, true);
    else if (opening.path[0])
        Tell(Va("%s > %s", opening.path[0], opening.path[1]), true);
    else
        Tell("the desk top", true);
    m_pOpening = &opening;
    const CHeap::TAccount& toolkit = m_Engine.heap.GetAccount(EMemoryTag::Toolkit);
    m_OpeningHeld = {toolkit.KeptBytes(), toolkit.KeptBlocks(), toolkit.asideBytes};
    m_Engine.heap.SetAside(std::ranges::any_of(SetAsidePaths, [&](const std::array<const char*, 2>& path) {
        return std::ranges::equal(opening.path, path, [](const char* one, const char* other) {
            return one && other && std::string_view(one) == other;
        });
    }));
    m_nToolFrames = length;
    LetGo(); // of the keys and buttons that the game's habits hold
    m_Program.Execute("cl_show_ui_editor 1");
    m_Program.Execute(Va("cl_disable_vkl_ui_execution %d", scriptsOff));
    if (opening.command)
        m_Program.Execute(opening.command);
    AimAlong({opening.path[0], opening.path[1]});
}

void CRandomPlayer::TellKept() const
{
    if (!m_pOpening)
        return;
    const CHeap::TAccount& toolkit = m_Engine.heap.GetAccount(EMemoryTag::Toolkit);
    const auto change = [](size_t now, size_t then) {
        return static_cast<long long>(now) - static_cast<long long>(then);
    };
    std::fprintf(stderr, "the tools, frame %d: the stretch kept %+lld bytes in %+lld blocks, %+lld set aside\n",
                 m_nFrame + 1, change(toolkit.KeptBytes(), m_OpeningHeld[0]),
                 change(toolkit.KeptBlocks(), m_OpeningHeld[1]), change(toolkit.asideBytes, m_OpeningHeld[2]));
}

void CRandomPlayer::EndStretch()
{
    if (!m_pOpening)
    {
        m_Dice = m_GameDice;
        return;
    }
    m_nFramesToStretch = 1 + Below(m_Plan, 2 * ToolsPeriod);
    m_Dice = MakeDice(m_nSeed, EDicePart::Game, m_nStretches);
}

void CRandomPlayer::CloseBreak()
{
    Tell(Va("a script stopped at line %d", m_Engine.variables.GetInt("debugger_line")));
    // The game goes on after the stop with the dice it had: a stop in one window and not in the other moves nothing.
    m_GameDice = std::exchange(m_Dice, MakeDice(m_nSeed, EDicePart::Stop, m_nStops++));
    m_pOpening = nullptr;
    m_Engine.heap.SetAside(false);
    m_nToolFrames = ClosingFrames;
    m_bFirstFrame = false;
    LetGo();
    AimAlong({});
    PutConsoleAway();
    BeginScrollingHome();
    BeginDesignCheck();
}

void CRandomPlayer::AimAlong(const std::array<const char*, 4>& path)
{
    m_Aims.clear();
    for (auto text = path.rbegin(); text != path.rend(); ++text)
    {
        if (*text)
            m_Aims.emplace_back(*text); // the last first
    }
    m_bAimed = false;
    m_nAimWait = 1;
}

void CRandomPlayer::BeginClosing()
{
    m_nDragFrames = 0;
    LetGoOfTheTools();
    m_nClosingTries = m_pOpening && m_pOpening->closing[0] ? ClosingTries : 0;
    if (m_pOpening)
        AimAlong(m_pOpening->closing);
    PutConsoleAway();
    BeginScrollingHome();
    BeginDesignCheck();
}

void CRandomPlayer::PutConsoleAway()
{
    if (m_Program.GetClient().GetAPI().pConsole->GetShowState())
        m_Program.Execute("console_showhide");
}

void CRandomPlayer::RetryClosing(const std::string& missed)
{
    if (m_nClosingTries <= 0 || !m_pOpening)
        return;
    --m_nClosingTries;
    const std::array<const char*, 4> again = PathAgainFrom(m_pOpening->closing, missed);
    AimAlong(again);
    m_nAimWait = FramesBetweenMenuClicks;
    // A dialog up, such as a file dialog that the stretch opened and pulled over the menu bar, holds the clicks: as a
    // person would, the player cancels it before it goes along the path again. Of the windows that show a Cancel, the
    // dialog is drawn last, over the others. A message box holds them too, and stays on top of every window, a dialog
    // among them: it goes first, by its button.
    if (missed == DialogCancel)
        return;
    if (const std::optional<platform::TPointerPosition> button = FindEntry(MessageBoxButton, true))
    {
        Tell(Va("a message box in front closed before %s is clicked again", again[0]));
        m_Engine.windows.m_Pointer = *button;
        m_bAimed = true;
        return;
    }
    if (const std::optional<platform::TPointerPosition> cancel = FindEntry(DialogCancel, true))
    {
        Tell(Va("a dialog in front cancelled before %s is clicked again", missed.c_str()));
        m_Engine.windows.m_Pointer = *cancel;
        m_bAimed = true;
    }
}

void CRandomPlayer::FollowAims()
{
    if (--m_nAimWait > 0)
        return;
    m_nAimWait = FramesBetweenMenuClicks;
    // The pointer comes over the entry a frame before its click.
    if (std::exchange(m_bAimed, false))
    {
        if (m_Aims.empty())
            m_nClosingTries = 0; // the whole path is clicked
        return m_Engine.input.Tap(MouseLeft);
    }
    const std::string text = std::move(m_Aims.back());
    m_Aims.pop_back();
    const std::optional<platform::TPointerPosition> place = FindEntry(text);
    if (!place)
    {
        m_Aims.clear(); // the menu did not open
        return RetryClosing(text);
    }
    m_Engine.windows.m_Pointer = *place;
    m_bAimed = true;
    m_nAimWait = 1;
}

std::optional<platform::TPointerPosition> CRandomPlayer::FindEntry(const std::string& entry, bool lastDrawn)
{
    std::optional<platform::TPointerPosition> found;
    for (const TWrittenLine& line : ListWritten(m_Engine, ToolsFont))
    {
        const size_t at = FindMenuEntry(line.text, entry);
        if (at == std::string::npos || at >= line.glyphs.size())
            continue;
        found = line.glyphs[at];
        if (!lastDrawn)
            break;
    }
    return found;
}

void CRandomPlayer::AimAtText()
{
    std::vector<TWrittenLine> lines = ListWritten(m_Engine, ToolsFont);
    std::erase_if(lines, [](const TWrittenLine& line) { return SpellsAddress(line.text); });
    if (lines.empty())
        return Point();
    const TWrittenLine& line = Pick(lines);
    const auto across = [&](float from, float to) { return ToInt(from) + Below(std::max(1, ToInt(to - from))); };
    m_Engine.windows.m_Pointer = {across(line.left, line.right), across(line.top, line.bottom)};
}

void CRandomPlayer::ClickTool()
{
    if (IsOffLimits(m_Engine.windows.m_Pointer))
        return;
    m_Engine.input.Tap(Pick(ToolButtons));
}

void CRandomPlayer::Drag()
{
    if (IsOffLimits(m_Engine.windows.m_Pointer) || IsOnBoxClosedCaption(m_Engine.windows.m_Pointer))
        return;
    m_DragStep = {Around(12), Around(12)};
    m_nDragFrames = 2 + Below(30);
    m_DragButton = Below(5) == 0 ? MouseRight : MouseLeft;
    if (Below(4) == 0)
        m_Engine.input.Press(Pick(DragModifiers));
    m_Engine.input.Press(m_DragButton);
}

void CRandomPlayer::GoOnDragging()
{
    const TScreenInfo& screen = m_Engine.draw2D.m_Screen;
    platform::TPointerPosition& pointer = m_Engine.windows.m_Pointer;
    const auto within = [](int32_t place, uint32_t size) {
        return std::clamp(place, 0, static_cast<int32_t>(size) - 1);
    };
    pointer = {within(pointer.x + m_DragStep.x, screen.m_nWidth), within(pointer.y + m_DragStep.y, screen.m_nHeight)};
    if (Below(8) == 0)
        m_Engine.input.TurnWheel(Around(1));
    if (--m_nDragFrames > 0)
        return;
    m_Engine.input.Release(m_DragButton);
    for (const EKey key : DragModifiers)
        m_Engine.input.Release(key);
}

void CRandomPlayer::TapToolKey()
{
    const EKey key = Pick(ToolKeys);
    m_Engine.input.Tap(key);
    m_Program.GetClient().Type(GetControlCode(key, false));
}

void CRandomPlayer::TypeInTool()
{
    std::string text = Pick(ToolWords);
    for (int count = Below(4); count > 0; --count)
        text += static_cast<char>(' ' + Below('~' - ' ' + 1));
    if (Below(4) == 0)
        text += static_cast<char>(EConsoleKey::Enter);
    m_Program.GetClient().Type(text);
}

} // namespace host::randomplayer
