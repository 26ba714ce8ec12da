#include "host/RandomPlayer.h"

#include "host/Expectation.h"
#include "host/Program.h"
#include "host/Typing.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/ConsoleDevice.h"
#include "shared/engine/ConsoleKeys.h"
#include "shared/engine/EntityManager.h"
#include "shared/system/Format.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host
{
namespace
{

constexpr int FramesPerReport = 1000;
/// A few more than the demo's levels have.
constexpr int EntityRange = 24;
constexpr int EntityEffectRange = 128;

using enum EKey;
constexpr EKey PlayingKeys[] = {W, W, A, S, D, Space, LeftControl, LeftShift, MouseLeft, MouseRight, R, E, D1, D2, D3};
constexpr EKey MenuKeys[] = {Escape, Escape, Enter, Grave, Space, Tab, Up, Down, Left, Right, Backspace, F1, M};

/// The tools' stretches: one begins once in so many frames, on average, and lasts a while.
constexpr int ToolsPeriod = 1500;
constexpr int ShortestToolStretch = 200;
constexpr int ToolStretchRange = 600;
/// Menu entries take double clicks: the clicks that open a tool wait out the interval.
constexpr int FramesBetweenMenuClicks = 20;
constexpr const char* ToolsFont = "font/small";
/// The tools' entries that the pointer does not click: Save As writes into the working folder, outside the user
/// folder; Maps starts a level behind the back of the player, who frees its streams as it changes map; Exit would end
/// the session.
constexpr std::string_view OffLimits[] = {"Save As", "Maps", "Exit"};
/// Around a line of the tools' font, what a click on it would still hit: a menu's row reaches on both sides.
constexpr float RowReachLeft = 32;
constexpr float RowReachRight = 160;
constexpr float RowReachDown = 4;

/// How a stretch with the tools begins: the desk top alone, an entry of one of its menus, or a command; and what
/// closes the tool again before the desk top goes.
struct TToolOpening
{
    std::array<const char*, 2> path{}; ///< a menu and its entry
    const char* command = nullptr;
    std::array<const char*, 2> closing{}; ///< a menu and its entry, or a button
};

constexpr TToolOpening ToolOpenings[] = {
    {},
    {{"Edit", "Design Mode"}, nullptr, {"Edit", "Design Mode"}},
    {{"Edit", "GUI Editor"}, nullptr, {"File", "Exit"}},
    {{"Edit", "Game Editor"}, nullptr, {"File", "Exit"}},
    {{"Edit", "VKL UI Editor"}, nullptr, {"Edit", "VKL UI Editor"}},
    {{"Edit", "Reduce Gamma"}, nullptr, {"Edit", "Reduce Gamma"}},
    {{"Debug", "GUI"}, nullptr, {"Debug", "GUI"}},
    {{"Debug", "Sys Obj Insp"}},
    {{"File", "Save"}},
    {.command = "lua_debugger"},
    {.command = "lua_debugger 7 areas/demo/lua/key.lua"},
    {.command = "lua_break 7 areas/demo/lua/key.lua"},
    {.command = "propent", .closing = {"Cancel"}},
    {.command = "fltent"},
};
/// The last frames of a stretch, given to closing the tool.
constexpr int ClosingFrames = 60;
/// Each "fltent" makes a panel of its own, which goes only by its close box and takes the desk top with it: at the
/// right of its caption, 440 wide, whose text begins 29 in.
constexpr std::string_view FilterPanelCaption = "Game Debug Draw Entitiyes Control";
constexpr int FilterCloseBoxFromCaption = 440 - 29 - 14;

constexpr EKey ToolKeys[] = {Escape, Enter, Tab,    Up,     Down,      Left,  Right,
                             Home,   End,   PageUp, Delete, Backspace, Space, F1};
constexpr EKey DragModifiers[] = {LeftShift, LeftControl, LeftAlt};
constexpr EKey ToolButtons[] = {MouseLeft, MouseLeft, MouseLeft, MouseRight, MouseMiddle};
constexpr const char* ToolWords[] = {"", "0", "1", "-1", "12.5", "name", "Button1", "..", "%s", "OnMouseClick"};

constexpr const char* Maps[] = {"demo", "arena"};
constexpr const char* Modes[] = {"single", "single", "deathmatch", "team"};
constexpr const char* Saves[] = {"quick", "one", "two"};
constexpr const char* Things[] = {"ally", "guard", "barrel", "generator", "health", "armor", "ammo", "launcher", "key"};
constexpr const char* Words[] = {
    "",        "0",     "1",  "-1",     "7",    "0.5",      "2147483647",      "%s%n",
    "control", "final", "..", "skills", "demo", "loadgame", "dialog_greeting", "objective_key"};

class CRandomPlayer
{
public:
    explicit CRandomPlayer(CProgram& program)
        : m_Program(program), m_Engine(program.GetEngine()), m_Dice(program.GetSeed())
    {
    }

    void PlayFrame()
    {
        // It begins with the tools, so that a short run reaches them too.
        if (std::exchange(m_bFirstFrame, false))
            OpenTool();
        if (m_nToolFrames > 0)
            PlayToolFrame();
        else
            PlayGameFrame();
        m_Program.Step();
        m_Engine.ClearHistory();
    }

    void LetGo()
    {
        for (const EKey key : PlayingKeys)
            m_Engine.input.Release(key);
        for (const EKey key : ToolButtons)
            m_Engine.input.Release(key);
    }

    /// Its stream messages speak for a server, which frees the streams they loaded as it leaves.
    void FreeServerStreams()
    {
        for (const std::string& name : std::exchange(m_ServerStreams, {}))
            m_Engine.sound.FreeStream(name.c_str());
    }

    /// Closes what a stretch with the tools has left open.
    void CloseTools()
    {
        if (std::exchange(m_nToolFrames, 0) == 0)
            return;
        m_Aims.clear();
        m_bAimed = false;
        m_nDragFrames = 0;
        for (const EKey key : ToolButtons)
            m_Engine.input.Release(key);
        for (const EKey key : DragModifiers)
            m_Engine.input.Release(key);
        m_Program.Execute("lua_continue");
        m_Program.Execute("cl_disable_vkl_ui_execution 0");
        m_Program.Execute("cl_show_ui_editor 0");
    }

private:
    struct THabit
    {
        void (CRandomPlayer::*act)();
        int period; ///< once in so many frames, on average
    };

    void PlayGameFrame()
    {
        static constexpr THabit Habits[] = {
            {&CRandomPlayer::Look, 3},
            {&CRandomPlayer::HoldKey, 6},
            {&CRandomPlayer::Point, 5},
            {&CRandomPlayer::Click, 12},
            {&CRandomPlayer::TapMenuKey, 30},
            {&CRandomPlayer::TapAnyKey, 15},
            {&CRandomPlayer::Type, 30},
            {&CRandomPlayer::RunCommand, 60},
            {&CRandomPlayer::SendEffect, 4},
            {&CRandomPlayer::ChangeWorld, 40},
            {&CRandomPlayer::Resume, 100},
            {&CRandomPlayer::Save, 200},
            {&CRandomPlayer::Load, 400},
            {&CRandomPlayer::ChangeMap, 400},
            {&CRandomPlayer::OpenTool, ToolsPeriod},
        };
        PlayHabits(Habits);
    }

    /// Over the tools: the pointer on their texts or anywhere, clicks, drags and wheel turns, keys and typing, while
    /// the world goes on.
    void PlayToolFrame()
    {
        static constexpr THabit Habits[] = {
            {&CRandomPlayer::AimAtText, 4},  {&CRandomPlayer::Point, 9},        {&CRandomPlayer::ClickTool, 5},
            {&CRandomPlayer::Drag, 40},      {&CRandomPlayer::TapToolKey, 12},  {&CRandomPlayer::TypeInTool, 25},
            {&CRandomPlayer::SendEffect, 8}, {&CRandomPlayer::ChangeWorld, 80}, {&CRandomPlayer::RunCommand, 200},
        };
        if (--m_nToolFrames == 0)
        {
            m_nToolFrames = 1;
            return CloseTools();
        }
        if (m_nToolFrames == ClosingFrames)
            BeginClosing();
        if (!m_Aims.empty() || m_bAimed)
            return FollowAims();
        if (m_nToolFrames < ClosingFrames)
            return CloseFilterPanel();
        if (m_nDragFrames > 0)
            return GoOnDragging();
        PlayHabits(Habits);
    }

    template <size_t Count>
    void PlayHabits(const THabit (&habits)[Count])
    {
        for (const THabit& habit : habits)
        {
            if (Below(habit.period) == 0)
                (this->*habit.act)();
        }
    }

    // The standard's distributions differ between libraries.
    int Below(int limit) { return static_cast<int>(m_Dice() % static_cast<uint32_t>(limit)); }
    int Around(int reach) { return Below(2 * reach + 1) - reach; }

    template <class Range>
    const auto& Pick(const Range& range)
    {
        return *std::next(std::begin(range), Below(static_cast<int>(std::size(range))));
    }

    XVec3 PickVector(int reach)
    {
        const auto pick = [&] { return static_cast<float>(Around(reach)); };
        return {pick(), pick(), pick()};
    }

    /// Mostly one that could be an index or a sub-command.
    int PickNumber() { return Below(8) == 0 ? Below(5000) - 100 : Below(8); }

    bool IsInLevel() { return m_Program.GetClient().IsInLevel(); }

    void Look()
    {
        const int dx = Around(200);
        m_Engine.input.MoveMouse(dx, Around(60));
    }

    void HoldKey()
    {
        const EKey key = Pick(PlayingKeys);
        m_Engine.input.IsKeyDown(key) ? m_Engine.input.Release(key) : m_Engine.input.Press(key);
    }

    void Point()
    {
        const TScreenInfo& screen = m_Engine.draw2D.m_Screen;
        m_Engine.windows.m_Pointer = {Below(screen.m_nWidth), Below(screen.m_nHeight)};
        m_Engine.input.TurnWheel(Below(10) == 0 ? Around(2) : 0);
    }

    void Click() { m_Engine.input.Tap(MouseLeft); }
    void TapMenuKey() { m_Engine.input.Tap(Pick(MenuKeys)); }
    void TapAnyKey() { m_Engine.input.Tap(static_cast<EKey>(Below(KeyCount))); }

    void Type()
    {
        std::string text = Pick(Words);
        for (int count = Below(20) == 0 ? Below(400) : Below(4); count > 0; --count)
            text += static_cast<char>(Below(256));
        if (Below(3) == 0)
            text += static_cast<char>(EConsoleKey::Enter);
        m_Program.GetClient().Type(text);
    }

    void RunCommand()
    {
        const std::string command = Pick(m_Engine.commands.GetModuleCommands()).first;
        std::string line = command;
        for (int count = Below(4); count > 0; --count)
            line.append(" ").append(Pick(Words));
        // A filter panel stays until its close box is clicked, and only the tools' stretches close what they open:
        // one opened here would stay for the rest of the run.
        if (command != "fltent")
            m_Program.Execute(line);
    }

    void SendEffect()
    {
        if (!IsInLevel())
            return;

        constexpr int First = ToUnderlying(EClientFX::BulletHit);
        constexpr int Last = ToUnderlying(EClientFX::ZornFX);
        const XVec3 eye = m_Engine.render.GetCamera().m_vOrigin;
        const CClientFX message{
            .entity = Below(EntityRange) - 1,
            .type = static_cast<EClientFX>(First + Below(Last - First + 1)),
            .flags = static_cast<uint32_t>(m_Dice()),
            .param = PickNumber(),
            .pos = eye + PickVector(5000),
            .vec = Below(2) == 0 ? eye : PickVector(1),
            .extra = static_cast<uint32_t>(PickNumber()),
            .text = Pick(Words),
            .values = PickVector(Below(2) == 0 ? 1 : 1000),
        };
        if (message.type == EClientFX::StreamControl)
            m_ServerStreams.emplace(message.text.c_str());
        m_Program.GetClient().GetEntities().AddClientFX(message);
    }

    void ChangeWorld()
    {
        const std::string commands[] = {
            Va("spawn %s", Pick(Things)),     Va("give %s", Pick(Things)),
            Va("hurt %d", Below(40)),         Va("entityfx %d", Below(EntityEffectRange)),
            Va("place %d 0 0", Below(54000)),
        };
        m_Program.Execute(Pick(commands));
    }

    /// Chance alone would spend most of its time in the console and the menus.
    void Resume()
    {
        const CExportedAPI_Client& client = m_Program.GetClient().GetAPI();
        if (client.pConsole->GetShowState())
            m_Engine.input.Tap(Grave);
        else if (client.CL_UIActive())
            m_Engine.input.Tap(Escape);
    }

    void Save() { m_Program.Execute(Va("save %s", Pick(Saves))); }
    void Load() { m_Program.Execute(Va("load %s", Pick(Saves))); }

    void ChangeMap()
    {
        FreeServerStreams();
        m_Program.Execute("shutdown");
        m_Program.Execute(Va("changemode %s", Pick(Modes)));
        if (const char* const command = Below(3) == 0 ? "map" : "devmap"; Below(6) != 0)
            m_Program.Execute(Va("%s %s", command, Pick(Maps)));
    }

    void OpenTool()
    {
        const TToolOpening& opening = Pick(ToolOpenings);
        if (opening.command)
            std::fprintf(stderr, "the tools: %s\n", opening.command);
        else if (opening.path[0])
            std::fprintf(stderr, "the tools: %s > %s\n", opening.path[0], opening.path[1]);
        else
            std::fprintf(stderr, "the tools: the desk top\n");
        m_pOpening = &opening;
        m_nToolFrames = ShortestToolStretch + Below(ToolStretchRange);
        LetGo(); // of the keys and buttons that the game's habits hold
        m_Program.Execute("cl_show_ui_editor 1");
        m_Program.Execute(Va("cl_disable_vkl_ui_execution %d", Below(2)));
        if (opening.command)
            m_Program.Execute(opening.command);
        AimAlong(opening.path);
    }

    void AimAlong(const std::array<const char*, 2>& path)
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

    void BeginClosing()
    {
        m_nDragFrames = 0;
        for (const EKey key : ToolButtons)
            m_Engine.input.Release(key);
        for (const EKey key : DragModifiers)
            m_Engine.input.Release(key);
        if (m_pOpening)
            AimAlong(m_pOpening->closing);
    }

    /// Clicks the texts of a menu's path one after another, each once it is drawn.
    void FollowAims()
    {
        if (--m_nAimWait > 0)
            return;
        m_nAimWait = FramesBetweenMenuClicks;
        // The pointer comes over the entry a frame before its click.
        if (std::exchange(m_bAimed, false))
            return m_Engine.input.Tap(MouseLeft);
        const std::string text = std::move(m_Aims.back());
        m_Aims.pop_back();
        const std::optional<platform::TPointerPosition> place =
            FindWritten(m_Engine, Va("%s %s", ToolsFont, text.c_str()));
        if (!place)
            return m_Aims.clear(); // the menu did not open
        m_Engine.windows.m_Pointer = *place;
        m_bAimed = true;
        m_nAimWait = 1;
    }

    /// Closes the filter panels that "fltent" has opened, one every few frames.
    void CloseFilterPanel()
    {
        // The frames count down: the pointer comes to the box, the button goes down, and up.
        if (m_nToolFrames % 3 == 1)
            return m_Engine.input.Press(MouseLeft);
        if (m_nToolFrames % 3 == 0)
            return m_Engine.input.Release(MouseLeft);
        // One in turn: the menu bar may lie over a panel's close box.
        std::vector<TWrittenLine> captions = ListWritten(m_Engine, ToolsFont);
        std::erase_if(captions,
                      [](const TWrittenLine& line) { return line.text.find(FilterPanelCaption) == line.text.npos; });
        if (!captions.empty())
        {
            const TWrittenLine& line = captions[size_t(m_nToolFrames / 3) % captions.size()];
            m_Engine.windows.m_Pointer = {ToInt(line.left) + FilterCloseBoxFromCaption,
                                          ToInt((line.top + line.bottom) / 2)};
            return;
        }
        // Closing one takes the desk top away, which hides those left.
        m_Program.Execute("cl_show_ui_editor 1");
    }

    /// Whether a click at the point could choose an entry that the player keeps off.
    bool IsOffLimits(const platform::TPointerPosition& point)
    {
        const float x = static_cast<float>(point.x);
        const float y = static_cast<float>(point.y);
        return std::ranges::any_of(ListWritten(m_Engine, ToolsFont), [&](const TWrittenLine& line) {
            const bool kept = std::ranges::any_of(OffLimits, [&](std::string_view text) {
                return std::string_view(line.text).find(text) != std::string_view::npos;
            });
            return kept && x >= line.left - RowReachLeft && x <= line.right + RowReachRight &&
                   y >= line.top - RowReachDown && y <= line.bottom + RowReachDown;
        });
    }

    void AimAtText()
    {
        const std::vector<TWrittenLine> lines = ListWritten(m_Engine, ToolsFont);
        if (lines.empty())
            return Point();
        const TWrittenLine& line = Pick(lines);
        const auto across = [&](float from, float to) { return ToInt(from) + Below(std::max(1, ToInt(to - from))); };
        m_Engine.windows.m_Pointer = {across(line.left, line.right), across(line.top, line.bottom)};
    }

    void ClickTool()
    {
        if (IsOffLimits(m_Engine.windows.m_Pointer))
            return;
        m_Engine.input.Tap(Pick(ToolButtons));
    }

    void Drag()
    {
        if (IsOffLimits(m_Engine.windows.m_Pointer))
            return;
        m_DragStep = {Around(12), Around(12)};
        m_nDragFrames = 2 + Below(30);
        m_DragButton = Below(5) == 0 ? MouseRight : MouseLeft;
        if (Below(4) == 0)
            m_Engine.input.Press(Pick(DragModifiers));
        m_Engine.input.Press(m_DragButton);
    }

    void GoOnDragging()
    {
        const TScreenInfo& screen = m_Engine.draw2D.m_Screen;
        platform::TPointerPosition& pointer = m_Engine.windows.m_Pointer;
        const auto within = [](int32_t place, uint32_t size) {
            return std::clamp(place, 0, static_cast<int32_t>(size) - 1);
        };
        pointer = {within(pointer.x + m_DragStep.x, screen.m_nWidth),
                   within(pointer.y + m_DragStep.y, screen.m_nHeight)};
        if (Below(8) == 0)
            m_Engine.input.TurnWheel(Around(1));
        if (--m_nDragFrames > 0)
            return;
        m_Engine.input.Release(m_DragButton);
        for (const EKey key : DragModifiers)
            m_Engine.input.Release(key);
    }

    void TapToolKey()
    {
        const EKey key = Pick(ToolKeys);
        m_Engine.input.Tap(key);
        m_Program.GetClient().Type(GetControlCode(key, false));
    }

    void TypeInTool()
    {
        std::string text = Pick(ToolWords);
        for (int count = Below(4); count > 0; --count)
            text += static_cast<char>(' ' + Below('~' - ' ' + 1));
        if (Below(4) == 0)
            text += static_cast<char>(EConsoleKey::Enter);
        m_Program.GetClient().Type(text);
    }

    CProgram& m_Program;
    CEngine& m_Engine;
    std::mt19937 m_Dice;
    bool m_bFirstFrame = true;
    /// Frames left of the stretch with the tools; 0 out of one.
    int m_nToolFrames = 0;
    const TToolOpening* m_pOpening = nullptr;
    /// The texts still to click to open a tool, the next last, and the frames until the next click.
    std::vector<std::string> m_Aims;
    int m_nAimWait = 0;
    bool m_bAimed = false;
    /// A drag in progress: its frames left, its step a frame and its button.
    int m_nDragFrames = 0;
    platform::TPointerPosition m_DragStep;
    EKey m_DragButton = MouseLeft;
    /// Named in its stream messages since the last change of map.
    std::set<std::string> m_ServerStreams;
};

} // namespace

void PlayAtRandom(CProgram& program, int frames)
{
    CRandomPlayer player(program);
    const auto echo = std::exchange(program.GetEngine().output.m_Echo, nullptr);
    program.SetUnattended(true);
    for (int frame = 1; frame <= frames; ++frame)
    {
        player.PlayFrame();
        if (frame % FramesPerReport == 0)
            std::fprintf(stderr, "%d of %d random frames\n", frame, frames);
    }
    player.CloseTools();
    player.LetGo();
    player.FreeServerStreams();
    program.SetUnattended(false);
    program.GetEngine().output.m_Echo = echo;
}

} // namespace host
