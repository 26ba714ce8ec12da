#include "host/RandomPlayer.h"

#include "host/Expectation.h"
#include "host/Program.h"
#include "host/Typing.h"
#include "host/services/KeptSavedGames.h"
#include "host/services/PutBack.h"
#include "host/services/ToolTexts.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/ConsoleDevice.h"
#include "shared/engine/ConsoleKeys.h"
#include "shared/engine/EntityManager.h"
#include "shared/system/Format.h"
#include "shared/system/Memory.h"
#include "shared/system/Numeric.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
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
/// A run at least so many times as long as the frames whose rate it tells at each end plays its last frames as it
/// played its first: what it changed put back, the level it began on started anew, and its dice thrown again from the
/// seed. Its two rates then tell what has grown, not which map, settings or stretches each end met.
constexpr int WindowsBeforeReplay = 4;
/// A few more than the demo's levels have.
constexpr int EntityRange = 24;
constexpr int EntityEffectRange = 128;

using enum EKey;
constexpr EKey PlayingKeys[] = {W, W, A, S, D, Space, LeftControl, LeftShift, MouseLeft, MouseRight, R, E, D1, D2, D3};
constexpr EKey MenuKeys[] = {Escape, Escape, Enter, Grave, Space, Tab, Up, Down, Left, Right, Backspace, F1, M};

/// The tools' stretches: one begins once in so many frames, on average, and lasts a while.
constexpr int ToolsPeriod = 1500;
/// The shortest leaves some 140 frames with the tools before their closing begins.
constexpr int ShortestToolStretch = 380;
constexpr int ToolStretchRange = 600;
/// Menu entries take double clicks: the clicks that open a tool wait out the interval.
constexpr int FramesBetweenMenuClicks = 20;
constexpr const char* ToolsFont = "font/small";
/// The tools' entries that the pointer does not click: Save As would leave forms of random names in the user folder;
/// Maps starts a level behind the back of the player, who frees its streams as it changes map; Exit would end the
/// session. Nor does it open a tool window by chance, nor close its own: a stretch closes only the tool it set out to
/// open, and any other would stay for the rest of the run.
constexpr std::string_view OffLimits[] = {"Save As",     "Maps",          "Exit",        "GUI Editor",
                                          "Game Editor", "VKL UI Editor", "Sys Obj Insp"};
/// Whether a line is a file dialog's entry that leads out of the folder where it opened: up (".", ".."), or to the
/// root of a drive. The player stays in the run's own folders, so that the same seed finds the same files.
bool IsLeadingOut(std::string_view line)
{
    const bool driveRoot = line.size() == 3 && line[0] >= 'A' && line[0] <= 'Z' && line.substr(1) == ":\\";
    return line == "." || line == ".." || driveRoot;
}

/// Whether a line is an absolute folder as a file dialog shows it, a drive letter and a colon before a slash, other
/// than a drive's root alone, which every folder pane's drive chooser shows.
bool IsAbsoluteFolder(std::string_view line)
{
    const bool drive = line.size() >= 3 && line[0] >= 'A' && line[0] <= 'Z' && line[1] == ':';
    const bool slash = drive && (line[2] == '\\' || line[2] == '/');
    return slash && !(line.size() == 3 && line[2] == '\\');
}

/// Whether a line is a browser's caption that shows the folder, whole or cut at its end for want of room.
bool ShowsFolder(std::string_view line, std::string_view folder)
{
    if (line.size() > 1 && (line.back() == '\\' || line.back() == '/'))
        line.remove_suffix(1);
    return IsAbsoluteFolder(line) && folder.starts_with(line);
}

/// Whether a line spells an address, eight hex digits or more, as the desk top's debug panel does for the control under
/// the pointer: the glyphs, and so the line's width, differ from one run to the next, wherever the system puts the
/// program's memory.
bool SpellsAddress(std::string_view line)
{
    constexpr size_t AddressDigits = 8;
    size_t run = 0;
    bool decimal = false;
    for (const char letter : line)
    {
        const bool hex = std::isxdigit(static_cast<unsigned char>(letter)) != 0;
        run = hex ? run + 1 : 0;
        decimal = hex && (decimal || std::isdigit(static_cast<unsigned char>(letter)) != 0);
        if (run >= AddressDigits && decimal)
            return true;
    }
    return false;
}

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
/// The last frames of a stretch, given to closing the tool, ending Design Mode and closing the windows left.
constexpr int ClosingFrames = 240;
/// The times it clicks the closing path of a tool whose menu did not open.
constexpr int ClosingTries = 3;
/// The desk top's menu that shows whether Design Mode is on, by a tick before its entry. In Design Mode a click on a
/// tool window designs it rather than using it, so that no close box would close one.
constexpr const char* DesignModeMenu = "Edit";
constexpr const char* DesignModeEntry = "Design Mode";
/// The other entry of that menu that stays ticked, dimming the tools until chosen again; a run begins with it off.
constexpr const char* ReduceGammaEntry = "Reduce Gamma";
constexpr const char* TickPicture = "textures/GUI/chb_im_checked_3";
/// The frames a menu is given to open before the player reads it: its click waits out the double-click interval.
constexpr int FramesToOpenMenu = FramesBetweenMenuClicks + 5;
/// Before it reads the menu, it leaves the game's menus one step every so many frames: an Escape ends the wait of the
/// Controls page for a key, which would take the clicks for keys to bind, and another leaves each page.
constexpr int FramesBetweenEscapes = 4;
/// The times it opens the menu to see Design Mode off, before it leaves the rest to the close boxes.
constexpr int DesignModeTries = 3;
/// The player keeps the windows that go by their close box on the screen, or pulls them back, so that their close
/// boxes can be found.
constexpr const char* CloseBoxPicture = "textures/GUI/sys_bt_close";
/// What dismisses a dialog, such as the file dialog of the script debugger's Open.
constexpr const char* DialogCancel = "Cancel";
/// Around a caption's text, what its bar covers: the widest of those windows is 600, and its text begins 29 in.
constexpr float CaptionBarLeft = 40;
constexpr float CaptionBarRight = 600;
constexpr float CaptionBarDown = 8;
/// Where the caption's text of a panel that "fltent" has just opened begins.
constexpr float CaptionHomeLeft = 128;
constexpr float CaptionHomeTop = 104;

/// The commands that put up a tool window. Only the tools' stretches close what they open: one opened between them
/// would stay for the rest of the run, and "fltent" and "propent" make a window of their own each time.
constexpr std::string_view ToolWindowCommands[] = {"fltent", "propent", "lua_debugger"};

constexpr std::string_view WeatherCommands[] = {"fx_snow", "fx_rain", "fx_dust"};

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

/// A line that the player told of its stretches, and the run's frame it told it in.
struct TToldLine
{
    int frame;
    std::string text;

    bool operator==(const TToldLine&) const = default;
};

/// What a frame costs, counted rather than timed, and what is held while it runs: the same over the same frames
/// whatever else the machine is doing. Each is summed over a window's frames; what is held, frame by frame, so that its
/// mean over the window does not hang on the frame where a tool happens to open or close.
struct TFrameCounts
{
    static constexpr const char* Names[] = {"sprites",        "glyphs",   "billboards", "beams",       "models",
                                            "puffs",          "lights",   "traces",     "allocations", "toolkit_bytes",
                                            "toolkit_blocks", "textures", "instances"};
    static constexpr size_t Count = std::size(Names);
    /// Counted by the engine over the whole window, not frame by frame.
    static constexpr size_t Traces = 7;
    static constexpr size_t Allocations = 8;
    /// From "toolkit_bytes" on, what is held rather than done.
    static constexpr size_t FirstHeld = 9;

    std::array<uint64_t, Count> values{};
};

/// Whether a sprite is a glyph: the fonts' pictures lie in their own folder.
bool IsGlyph(CEngine& engine, int texture)
{
    const char* const name = engine.draw2D.GetTextureName(texture);
    return name && (std::string_view(name).starts_with("font\\") || std::string_view(name).starts_with("font/"));
}

/// Adds up a frame that has just been played.
void CountFrame(CEngine& engine, TFrameCounts& counts)
{
    const TDrawLists& frame = engine.frame;
    const size_t glyphs = static_cast<size_t>(
        std::ranges::count_if(frame.sprites, [&](const TSprite& sprite) { return IsGlyph(engine, sprite.texture); }));
    const CHeap::TAccount& toolkit = engine.heap.GetAccount(EMemoryTag::Toolkit);
    const size_t frameValues[] = {frame.sprites.size() - glyphs,
                                  glyphs,
                                  frame.billboards.size(),
                                  frame.beams.size(),
                                  frame.models.size(),
                                  frame.puffs.size(),
                                  frame.lights.size(),
                                  0, // traces
                                  0, // allocations
                                  toolkit.bytes,
                                  toolkit.blocks,
                                  static_cast<size_t>(engine.draw2D.GetLoadedTextureCount()),
                                  engine.render.GetInstances().size()};
    static_assert(std::size(frameValues) == TFrameCounts::Count);
    for (size_t index = 0; index < TFrameCounts::Count; ++index)
        counts.values[index] += frameValues[index];
}

/// The first and the last frames of a run: their frames a second, in the processor time of the program, which the
/// other programs of a busy machine do not lengthen but do slow, and so only told; and their counts, which no machine
/// changes, and which a script can expect.
class CRunWindows
{
public:
    CRunWindows(CEngine& engine, int frames, int window)
        : m_Engine(engine), m_nFrames(frames), m_nWindow(std::min(window, frames / 2))
    {
    }

    void BeforeFrame(int frame)
    {
        if (IsWindowStart(frame))
        {
            m_Start = std::clock();
            m_nTraces = CGeometry::GetTraceCount();
            m_nAllocations = m_Engine.heap.GetAllocationCount();
        }
    }

    void AfterFrame(int frame)
    {
        const std::optional<size_t> window = WindowOf(frame);
        if (!window)
            return;
        TFrameCounts& counts = m_Counts[*window];
        CountFrame(m_Engine, counts);
        if (frame != (*window == 0 ? m_nWindow : m_nFrames))
            return;
        m_fRates[*window] = Rate();
        counts.values[TFrameCounts::Traces] = CGeometry::GetTraceCount() - m_nTraces;
        counts.values[TFrameCounts::Allocations] = m_Engine.heap.GetAllocationCount() - m_nAllocations;
        for (size_t index = TFrameCounts::FirstHeld; index < TFrameCounts::Count; ++index)
            counts.values[index] /= static_cast<uint64_t>(m_nWindow);
    }

    /// As "random_first_rate", "random_last_rate" and their ratio "random_slowdown"; each count of the windows as
    /// "random_first_NAME" and "random_last_NAME", and the growth from one to the other in per cent as
    /// "random_growth_NAME"; and all of it on the terminal.
    void Publish() const
    {
        if (m_nWindow == 0)
            return;
        const float slowdown = m_fRates[1] > 0 ? m_fRates[0] / m_fRates[1] : 0;
        m_Engine.variables.SetFloat("random_first_rate", m_fRates[0]);
        m_Engine.variables.SetFloat("random_last_rate", m_fRates[1]);
        m_Engine.variables.SetFloat("random_slowdown", slowdown);
        std::fprintf(stderr, "random frames a second: %.0f in the first %d, %.0f in the last %d; %.2fx slower\n",
                     static_cast<double>(m_fRates[0]), m_nWindow, static_cast<double>(m_fRates[1]), m_nWindow,
                     static_cast<double>(slowdown));
        std::string work;
        std::string held;
        for (size_t index = 0; index < TFrameCounts::Count; ++index)
        {
            const char* const name = TFrameCounts::Names[index];
            const uint64_t first = m_Counts[0].values[index];
            const uint64_t last = m_Counts[1].values[index];
            const int growth = GrowthFromFirstInPerCent(first, last);
            m_Engine.variables.SetInt(Va("random_first_%s", name), ClampedInt(first));
            m_Engine.variables.SetInt(Va("random_last_%s", name), ClampedInt(last));
            m_Engine.variables.SetInt(Va("random_growth_%s", name), growth);
            const bool isHeld = index >= TFrameCounts::FirstHeld;
            const double perFrame = isHeld ? 1.0 : static_cast<double>(m_nWindow);
            (isHeld ? held : work) += Va(" %s %.1f / %.1f (%+d %%)", name, static_cast<double>(first) / perFrame,
                                         static_cast<double>(last) / perFrame, growth);
        }
        std::fprintf(stderr, "random work a frame, first / last %d:%s\n", m_nWindow, work.c_str());
        std::fprintf(stderr, "random held on average, first / last %d:%s\n", m_nWindow, held.c_str());
    }

private:
    /// The window a frame belongs to, 0 the first and 1 the last.
    std::optional<size_t> WindowOf(int frame) const
    {
        if (m_nWindow == 0)
            return std::nullopt;
        if (frame >= 1 && frame <= m_nWindow)
            return 0;
        if (frame > m_nFrames - m_nWindow && frame <= m_nFrames)
            return 1;
        return std::nullopt;
    }

    bool IsWindowStart(int frame) const { return m_nWindow > 0 && (frame == 1 || frame == m_nFrames - m_nWindow + 1); }

    static int ClampedInt(uint64_t value)
    {
        return static_cast<int>(std::min<uint64_t>(value, static_cast<uint64_t>(std::numeric_limits<int>::max())));
    }

    float Rate() const
    {
        const double seconds = static_cast<double>(std::clock() - m_Start) / CLOCKS_PER_SEC;
        return seconds > 0 ? static_cast<float>(m_nWindow / seconds) : 0;
    }

    CEngine& m_Engine;
    int m_nFrames;
    int m_nWindow;
    std::clock_t m_Start = 0;
    size_t m_nTraces = 0;
    size_t m_nAllocations = 0;
    std::array<float, 2> m_fRates{};
    std::array<TFrameCounts, 2> m_Counts{};
};

class CRandomPlayer
{
public:
    /// Its dice start from the program's seed; `framesPlayed` are the run's frames before its first.
    CRandomPlayer(CProgram& program, int framesPlayed, std::vector<TToldLine>& told)
        : m_Program(program), m_Engine(program.GetEngine()), m_Dice(program.GetSeed()), m_nFrame(framesPlayed),
          m_Told(told)
    {
    }

    void PlayFrame()
    {
        // It begins with the tools, so that a short run reaches them too.
        if (m_nToolFrames == 0 && m_Engine.scripts.IsInBreak())
            CloseBreak();
        else if (std::exchange(m_bFirstFrame, false))
            OpenTool();
        if (m_nToolFrames > 0)
            PlayToolFrame();
        else
            PlayGameFrame();
        m_Program.Step();
        m_Engine.ClearHistory();
        ++m_nFrame;
    }

    void LetGo()
    {
        for (const EKey key : PlayingKeys)
            m_Engine.input.Release(key);
        for (const EKey key : ToolButtons)
            m_Engine.input.Release(key);
    }

    /// Its weather commands speak for a server too, whose next level begins under a clear sky: weather switched on
    /// by chance would otherwise stay for the rest of the run, whatever the maps.
    void ClearWeather()
    {
        if (!std::exchange(m_bWeather, false))
            return;
        for (const std::string_view command : WeatherCommands)
            m_Program.Execute(Va("%s 0", std::string(command).c_str()));
    }

    /// Its stream messages speak for a server, which frees the streams they loaded as it leaves.
    void FreeServerStreams()
    {
        for (const std::string& name : std::exchange(m_ServerStreams, {}))
            m_Engine.sound.FreeStream(name.c_str());
    }

    /// The run ends in so many frames as closing a tool takes, and one more: a stretch with the tools goes on to
    /// closing its tool at once, and no new one begins.
    void WindUp()
    {
        m_bWindingUp = true;
        m_nToolFrames = std::min(m_nToolFrames, ClosingFrames + 1);
    }

    /// Leaves what it is doing, as at the end of a run.
    void LeaveAll()
    {
        CloseTools();
        LetGo();
        FreeServerStreams();
        ClearWeather();
    }

    /// Closes what a stretch with the tools has left open, and lets a held script go.
    void CloseTools()
    {
        if (std::exchange(m_nToolFrames, 0) == 0 && !m_Engine.scripts.IsInBreak())
            return;
        m_Aims.clear();
        m_bAimed = false;
        m_nDragFrames = 0;
        for (const EKey key : ToolButtons)
            m_Engine.input.Release(key);
        for (const EKey key : DragModifiers)
            m_Engine.input.Release(key);
        m_eDesignCheck = EDesignCheck::Done;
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

    /// On the terminal, with the frame it happens in, and into the run's account of its stretches.
    void Tell(const char* what) const
    {
        std::fprintf(stderr, "the tools, frame %d: %s\n", m_nFrame + 1, what);
        m_Told.push_back({m_nFrame + 1, what});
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
        if (std::ranges::find(ToolWindowCommands, command) != std::end(ToolWindowCommands))
            return;
        m_bWeather |= std::ranges::find(WeatherCommands, command) != std::end(WeatherCommands);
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
        ClearWeather();
        m_Program.Execute("shutdown");
        m_Program.Execute(Va("changemode %s", Pick(Modes)));
        if (const char* const command = Below(3) == 0 ? "map" : "devmap"; Below(6) != 0)
            m_Program.Execute(Va("%s %s", command, Pick(Maps)));
    }

    void OpenTool()
    {
        if (m_bWindingUp)
            return;
        const TToolOpening& opening = Pick(ToolOpenings);
        if (opening.command)
            Tell(opening.command);
        else if (opening.path[0])
            Tell(Va("%s > %s", opening.path[0], opening.path[1]));
        else
            Tell("the desk top");
        m_pOpening = &opening;
        m_nToolFrames = ShortestToolStretch + Below(ToolStretchRange);
        LetGo(); // of the keys and buttons that the game's habits hold
        m_Program.Execute("cl_show_ui_editor 1");
        m_Program.Execute(Va("cl_disable_vkl_ui_execution %d", Below(2)));
        if (opening.command)
            m_Program.Execute(opening.command);
        AimAlong(opening.path);
    }

    /// A breakpoint that a stretch has set stays for the rest of the run, and a script may stop at it between the
    /// stretches; the debugger then comes up over the game. A short stretch closes it as any other tool's stretch
    /// ends: the windows by their close boxes, then the script let go and the desk top taken away.
    void CloseBreak()
    {
        Tell(Va("a script stopped at line %d", m_Engine.variables.GetInt("debugger_line")));
        m_pOpening = nullptr;
        m_nToolFrames = ClosingFrames;
        m_bFirstFrame = false;
        LetGo();
        AimAlong({});
        BeginDesignCheck();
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
        m_nClosingTries = m_pOpening && m_pOpening->closing[0] ? ClosingTries : 0;
        if (m_pOpening)
            AimAlong(m_pOpening->closing);
        BeginDesignCheck();
    }

    /// The tool's closing path is clicked again when a menu of it did not open: a click on a menu's title while
    /// another menu is open only closes that one. A tool left open would keep its menu bar over the desk top's.
    void RetryClosing()
    {
        if (m_nClosingTries <= 0 || !m_pOpening)
            return;
        --m_nClosingTries;
        AimAlong(m_pOpening->closing);
        m_nAimWait = FramesBetweenMenuClicks;
    }

    void BeginDesignCheck()
    {
        m_eDesignCheck = EDesignCheck::LeaveGameMenus;
        m_nDesignWait = FramesToOpenMenu;
        m_nDesignTries = DesignModeTries;
    }

    /// Whatever the stretch did, the windows are closed outside Design Mode: the player leaves the game's menus, opens
    /// the menu that shows Design Mode, chooses its entry while it is ticked and looks again, and closes the menu once
    /// the entry is not ticked.
    void EndDesignMode()
    {
        if (--m_nDesignWait > 0)
        {
            if (m_eDesignCheck == EDesignCheck::LeaveGameMenus && m_nDesignWait % FramesBetweenEscapes == 0)
                Resume();
            return;
        }
        switch (m_eDesignCheck)
        {
        case EDesignCheck::LeaveGameMenus:
            // A tool that failed to open, or one closed by its entry, may have taken the desk top away.
            m_Program.Execute("cl_show_ui_editor 1");
            m_eDesignCheck = EDesignCheck::ReadMenu;
            m_nDesignWait = FramesToOpenMenu;
            return AimAlong({DesignModeMenu});
        case EDesignCheck::ReadMenu:
            return ReadDesignMode();
        case EDesignCheck::Done:
            return;
        }
    }

    void ReadDesignMode()
    {
        const bool shown = FindWritten(m_Engine, Va("%s %s", ToolsFont, DesignModeEntry)).has_value();
        const bool designing = shown && IsTicked(DesignModeEntry);
        const bool dimmed = shown && IsTicked(ReduceGammaEntry);
        if (shown && !designing && !dimmed)
        {
            m_eDesignCheck = EDesignCheck::Done;
            return AimAlong({DesignModeMenu}); // closes the menu again
        }
        if (--m_nDesignTries <= 0)
        {
            Tell(shown && !designing ? "Reduce Gamma may be left on" : "Design Mode may be left on");
            m_eDesignCheck = EDesignCheck::Done;
            return shown ? AimAlong({DesignModeMenu}) : void();
        }
        // Ticked: its entry turns it off, Design Mode first, and the menu is read again. Not shown: the menu did not
        // open, for the game's menus or a window on top, such as a message box, held the click; that window is closed,
        // and the menu is opened again once the game's menus are left.
        m_eDesignCheck = shown ? EDesignCheck::ReadMenu : EDesignCheck::LeaveGameMenus;
        m_nDesignWait = FramesToOpenMenu;
        if (shown)
            return AimAlong({designing ? DesignModeEntry : ReduceGammaEntry, DesignModeMenu});
        if (const std::optional<TCloseAim> aim = FindCloseAim(); aim && !aim->pullTo)
        {
            m_Engine.windows.m_Pointer = aim->point;
            m_bAimed = true; // the click follows in the next frame
            m_nAimWait = 1;
        }
    }

    /// A file dialog at a folder outside the run's own, the game's folder and those below it, is cancelled: what the
    /// machine's other folders hold differs from one machine and one day to the next, and the same seed is to find the
    /// same files. The folder is the one its browser has read, not its caption, which a narrow pane cuts short.
    bool CancelOutsideDialog()
    {
        const std::string& listed = m_Engine.folders.GetLatestListedFolder();
        if (listed.empty() || m_Engine.folders.IsInGameFolder(listed))
            return false;
        const std::vector<TWrittenLine> lines = ListWritten(m_Engine, ToolsFont);
        const auto outside =
            std::ranges::find_if(lines, [&](const TWrittenLine& line) { return ShowsFolder(line.text, listed); });
        if (outside == lines.end())
            return false;
        // The dialog's own Cancel lies below its folder, nearer than that of any other window.
        std::optional<platform::TPointerPosition> cancel;
        float nearest = 0;
        for (const TWrittenLine& line : lines)
        {
            // A row of buttons may be spelled as one line, "OkCancelHelp".
            const size_t at = FindMenuEntry(line.text, DialogCancel);
            const float distance = line.top - outside->top + std::abs(line.left - outside->left);
            if (at == std::string::npos || line.top <= outside->top || (cancel && distance >= nearest))
                continue;
            const float across =
                (line.right - line.left) * static_cast<float>(at) / static_cast<float>(line.text.size());
            cancel = platform::TPointerPosition{ToInt(line.left + across + 2), ToInt((line.top + line.bottom) / 2)};
            nearest = distance;
        }
        if (!cancel)
            return false;
        Tell("a dialog outside the run's folders cancelled");
        m_Engine.windows.m_Pointer = *cancel;
        m_bAimed = true; // the click follows in the next frame
        m_nAimWait = 1;
        return true;
    }

    /// Whether an open menu shows the entry ticked.
    bool IsTicked(std::string_view entry)
    {
        const int tick = m_Engine.draw2D.FindTexture(TickPicture);
        if (tick == NoHandle)
            return false;
        for (const TWrittenLine& line : ListWritten(m_Engine, ToolsFont))
        {
            if (line.text != entry)
                continue;
            return std::ranges::any_of(m_Engine.frame.sprites, [&](const TSprite& sprite) {
                return sprite.texture == tick && sprite.x >= line.left - RowReachLeft && sprite.x <= line.left &&
                       sprite.y >= line.top - RowReachDown && sprite.y <= line.bottom + RowReachDown;
            });
        }
        return false;
    }

    /// Clicks the texts of a menu's path one after another, each once it is drawn.
    void FollowAims()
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
            return RetryClosing();
        }
        m_Engine.windows.m_Pointer = *place;
        m_bAimed = true;
        m_nAimWait = 1;
    }

    /// Where the latest frame spells a menu's entry: a line that is the entry, or holds it among the entries of a bar
    /// ("FileEditDebug"). Never a longer entry that begins with it, as "GUI Editor" for "GUI" or for "Edit" of a menu
    /// left open, which would open another tool. The pointer goes to the entry in that very line, whatever other
    /// lines hold the same letters, as a script shown in the debugger may ("ExitPosition()" for File > Exit).
    std::optional<platform::TPointerPosition> FindEntry(const std::string& entry)
    {
        for (const TWrittenLine& line : ListWritten(m_Engine, ToolsFont))
        {
            const size_t at = FindMenuEntry(line.text, entry);
            if (at != std::string::npos && at < line.glyphs.size())
                return line.glyphs[at];
        }
        return std::nullopt;
    }

    /// Closes every window left on the desk top, one every few frames, as a person would: dialogs by their Cancel,
    /// the others by their close boxes. That takes away what the stretch has opened besides its tool: the filter
    /// panels of "fltent", the script debugger, the dialogs of a tool's buttons. A filter panel or the debugger whose
    /// close box lies off the screen is first pulled back by its caption.
    void CloseBoxClosedWindows()
    {
        // The frames count down: the pointer comes to the box, the button goes down, the pointer pulls, and up.
        switch (m_nToolFrames % 4)
        {
        case 3:
            return AimAtCloseBox();
        case 2:
            return m_bCloseAimed ? m_Engine.input.Press(MouseLeft) : void();
        case 1:
            if (m_CloseDrag)
                m_Engine.windows.m_Pointer = *std::exchange(m_CloseDrag, std::nullopt);
            return;
        default:
            return m_Engine.input.Release(MouseLeft);
        }
    }

    void AimAtCloseBox()
    {
        const std::optional<TCloseAim> aim = FindCloseAim();
        m_bCloseAimed = aim.has_value();
        if (!aim)
        {
            // Closing some takes the desk top away, which hides those left.
            m_Program.Execute("cl_show_ui_editor 1");
            return;
        }
        m_Engine.windows.m_Pointer = aim->point;
        m_CloseDrag = aim->pullTo;
    }

    /// Where to click to close a window: its close box or a dialog's Cancel, or a caption to be pulled to a place.
    struct TCloseAim
    {
        platform::TPointerPosition point;
        std::optional<platform::TPointerPosition> pullTo;
    };

    /// A dialog's Cancel; else the close box of the window on top, or, when that one stays, of the next below it, and
    /// so on in turn; else the caption of a window that goes by its close box with none on the screen, to be pulled to
    /// where "fltent" puts a panel.
    std::optional<TCloseAim> FindCloseAim()
    {
        if (const std::optional<platform::TPointerPosition> cancel = FindEntry(DialogCancel))
            return TCloseAim{*cancel};
        const std::vector<platform::TPointerPosition> boxes = FindCloseBoxes();
        if (boxes.size() != std::exchange(m_nCloseBoxes, boxes.size()))
            m_nCloseTurn = 0;
        if (!boxes.empty())
            return TCloseAim{boxes[m_nCloseTurn++ % boxes.size()]};
        for (const TWrittenLine& line : ListWritten(m_Engine, ToolsFont))
        {
            if (!IsBoxClosedCaption(line.text))
                continue;
            const platform::TPointerPosition grip{ToInt((line.left + line.right) / 2),
                                                  ToInt((line.top + line.bottom) / 2)};
            return TCloseAim{grip, platform::TPointerPosition{grip.x + ToInt(CaptionHomeLeft - line.left),
                                                              grip.y + ToInt(CaptionHomeTop - line.top)}};
        }
        return std::nullopt;
    }

    /// The close boxes on the screen, the one drawn last, on top, first; none that a click could miss for an entry
    /// that the player keeps off.
    std::vector<platform::TPointerPosition> FindCloseBoxes()
    {
        const int picture = m_Engine.draw2D.FindTexture(CloseBoxPicture);
        std::vector<platform::TPointerPosition> boxes;
        const std::vector<TSprite>& sprites = m_Engine.frame.sprites;
        for (auto sprite = sprites.rbegin(); picture != NoHandle && sprite != sprites.rend(); ++sprite)
        {
            const platform::TPointerPosition box{ToInt(sprite->x), ToInt(sprite->y)};
            if (sprite->texture == picture && !IsOffLimits(box))
                boxes.push_back(box);
        }
        return boxes;
    }

    /// Whether the point lies on the caption bar of a window that goes by its close box. The player drags no such
    /// window: off the edge of the screen, its caption and close box could no longer be found.
    bool IsOnBoxClosedCaption(const platform::TPointerPosition& point)
    {
        const float x = static_cast<float>(point.x);
        const float y = static_cast<float>(point.y);
        return std::ranges::any_of(ListWritten(m_Engine, ToolsFont), [&](const TWrittenLine& line) {
            return IsBoxClosedCaption(line.text) && x >= line.left - CaptionBarLeft &&
                   x <= line.left + CaptionBarRight && y >= line.top - CaptionBarDown &&
                   y <= line.bottom + CaptionBarDown;
        });
    }

    /// Whether a click at the point could choose an entry that the player keeps off.
    bool IsOffLimits(const platform::TPointerPosition& point)
    {
        const float x = static_cast<float>(point.x);
        const float y = static_cast<float>(point.y);
        return std::ranges::any_of(ListWritten(m_Engine, ToolsFont), [&](const TWrittenLine& line) {
            const bool kept = IsLeadingOut(line.text) || std::ranges::any_of(OffLimits, [&](std::string_view text) {
                                  return std::string_view(line.text).find(text) != std::string_view::npos;
                              });
            return kept && x >= line.left - RowReachLeft && x <= line.right + RowReachRight &&
                   y >= line.top - RowReachDown && y <= line.bottom + RowReachDown;
        });
    }

    /// Never a line whose width depends on where the program's memory lies, so that the same seed aims the same.
    void AimAtText()
    {
        std::vector<TWrittenLine> lines = ListWritten(m_Engine, ToolsFont);
        std::erase_if(lines, [](const TWrittenLine& line) { return SpellsAddress(line.text); });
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
        if (IsOffLimits(m_Engine.windows.m_Pointer) || IsOnBoxClosedCaption(m_Engine.windows.m_Pointer))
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
    /// The run's frames played.
    int m_nFrame;
    bool m_bWindingUp = false;
    /// Closing a window by its box: whether the pointer is on one, and where to pull a window first.
    bool m_bCloseAimed = false;
    std::optional<platform::TPointerPosition> m_CloseDrag;
    /// The close boxes seen at the last try, and how many tries they have had.
    size_t m_nCloseBoxes = 0;
    size_t m_nCloseTurn = 0;
    /// Frames left of the stretch with the tools; 0 out of one.
    int m_nToolFrames = 0;
    const TToolOpening* m_pOpening = nullptr;
    /// The tries left at the tool's closing path.
    int m_nClosingTries = 0;
    /// The texts still to click to open a tool, the next last, and the frames until the next click.
    std::vector<std::string> m_Aims;
    int m_nAimWait = 0;
    bool m_bAimed = false;
    /// A drag in progress: its frames left, its step a frame and its button.
    int m_nDragFrames = 0;
    platform::TPointerPosition m_DragStep;
    EKey m_DragButton = MouseLeft;
    /// Where the closing of a stretch stands in ending Design Mode, the frames left of that step, and the looks at the
    /// menu left.
    enum class EDesignCheck
    {
        LeaveGameMenus,
        ReadMenu,
        Done,
    };
    EDesignCheck m_eDesignCheck = EDesignCheck::Done;
    int m_nDesignWait = 0;
    int m_nDesignTries = 0;
    /// Whether it has run a weather command since the last change of map.
    bool m_bWeather = false;
    /// Named in its stream messages since the last change of map.
    std::set<std::string> m_ServerStreams;
    std::vector<TToldLine>& m_Told;
};

/// What the player's doings can change of the engine and the module, as it was when a run began, so that the run can
/// play its last frames from where it played its first: the console's variables, the game's rules, the weather, the
/// key bindings, the scripts' breakpoints, the saved games of the names it saves under, the console shown or not, the
/// pointer, and the level.
/// What the desk top's menus switch (Design Mode, Reduce Gamma) every stretch's closing switches off.
class CRunStart
{
public:
    explicit CRunStart(CProgram& program)
        : m_Program(program), m_Engine(program.GetEngine()), m_Map(m_Engine.variables.GetString("sv_map")),
          m_Rules(m_Engine.variables.GetString("g_game_cur_rules")),
          m_nWeather(m_Engine.variables.GetInt(WeatherVariable)), m_Bindings(m_Engine.input.GetBindings()),
          m_nBreakpoints(m_Engine.scripts.GetBreakpointCount()), m_SavedGames(Str_GetFullSetupPath("saves/"), Saves),
          m_bConsoleShown(program.GetClient().GetAPI().pConsole->GetShowState()), m_Pointer(m_Engine.windows.m_Pointer)
    {
        for (const auto& [name, entry] : m_Engine.variables.GetAll())
        {
            if (entry.initial && IsRestoredByValue(name))
                m_Variables.emplace(name, entry.value);
        }
    }

    /// Puts all of it back as a user would, by the console where a command does it, and starts the level anew. The
    /// level is left first: a user chooses the game's mode out of a level, at the main menu.
    void Restore() const
    {
        m_Program.Execute("shutdown");
        RestoreRules();
        RestoreWeather();
        RestoreVariables();
        for (const std::string& line : m_SavedGames.PutBack())
            Tell(line);
        if (m_Engine.input.GetBindings().size() != m_Bindings.size() ||
            !std::ranges::equal(m_Engine.input.GetBindings(), m_Bindings, [](const auto& now, const auto& then) {
                return now.first == then.first && now.second.command == then.second.command &&
                       now.second.inConsole == then.second.inConsole;
            }))
        {
            Tell("the key bindings put back");
            m_Engine.input.SetBindings(m_Bindings);
        }
        if (m_Engine.scripts.GetBreakpointCount() != m_nBreakpoints)
        {
            Tell(Va("%zu breakpoints taken away", m_Engine.scripts.GetBreakpointCount() - m_nBreakpoints));
            m_Engine.scripts.DropBreakpointsAfter(m_nBreakpoints);
        }
        if (m_Program.GetClient().GetAPI().pConsole->GetShowState() != m_bConsoleShown)
            m_Program.Execute("console_showhide");
        m_Engine.windows.m_Pointer = m_Pointer;
        Tell(Va("the level %s begun anew", m_Map.empty() ? "-" : m_Map.c_str()));
        if (!m_Map.empty())
            m_Program.Execute(Va("devmap %s", m_Map.c_str()));
    }

private:
    /// The module's record of the weather falling, a bit for each kind; the weather itself follows its commands.
    static constexpr const char* WeatherVariable = "cl_fx_weather";
    struct TWeatherKind
    {
        const char* command;
        int bit;
    };
    static constexpr TWeatherKind WeatherKinds[] = {{"fx_rain", 1}, {"fx_snow", 2}, {"fx_dust", 4}};

    /// The variables that commands set, and those that follow what the module does, are put back by their commands.
    static bool IsRestoredByValue(std::string_view name)
    {
        return name != WeatherVariable && name != "g_game_cur_rules";
    }

    static void Tell(const std::string& what) { std::fprintf(stderr, "the run's start: %s\n", what.c_str()); }

    void RestoreRules() const
    {
        if (m_Rules == m_Engine.variables.GetString("g_game_cur_rules"))
            return;
        Tell(Va("the rules %s again", m_Rules.c_str()));
        m_Program.Execute(Va("changemode %s", m_Rules.c_str()));
    }

    /// Every kind that was not falling is switched off, also one that a loaded game brought back: a command that
    /// finds its kind as asked does nothing.
    void RestoreWeather() const
    {
        const int falling = m_Engine.variables.GetInt(WeatherVariable);
        for (const TWeatherKind& kind : WeatherKinds)
        {
            const bool wasOn = (m_nWeather & kind.bit) != 0;
            if (wasOn != ((falling & kind.bit) != 0))
                Tell(Va("%s %d again", kind.command, wasOn));
            m_Program.Execute(Va("%s %d", kind.command, wasOn));
        }
    }

    /// A variable registered since is given its registered value, which it had when it was first used.
    void RestoreVariables() const
    {
        for (const auto& [name, entry] : m_Engine.variables.GetAll())
        {
            if (!entry.initial || !IsRestoredByValue(name))
                continue;
            const auto then = m_Variables.find(name);
            const CVar& value = then != m_Variables.end() ? then->second : *entry.initial;
            CVar* const variable = m_Engine.variables.Find(name.c_str());
            if (IsSameValue(*variable, value))
                continue;
            Tell(DescribePutBack(name, value, *variable));
            std::ranges::copy(value.m_szValue, variable->m_szValue);
            variable->m_fValue = value.m_fValue;
            variable->m_nValue = value.m_nValue;
        }
    }

    /// The three forms, for the module may write one of them alone.
    static bool IsSameValue(const CVar& one, const CVar& other)
    {
        return std::string_view(one.GetString()) == other.GetString() && one.m_nValue == other.m_nValue &&
               (one.m_fValue == other.m_fValue || (std::isnan(one.m_fValue) && std::isnan(other.m_fValue)));
    }

    CProgram& m_Program;
    CEngine& m_Engine;
    std::string m_Map;
    std::string m_Rules;
    int m_nWeather;
    std::map<std::string, CVar, std::less<>> m_Variables;
    CInput::TBindings m_Bindings;
    size_t m_nBreakpoints;
    CKeptSavedGames m_SavedGames;
    bool m_bConsoleShown;
    platform::TPointerPosition m_Pointer;
};

/// Whether the last frames of a run told of the same stretches as its first, in the same order, up to where the run's
/// end winds up; where a stretch of one ended sooner, the next may come within the cut in one and not in the other.
/// The frames may differ by a few: a tool that kept its window's place from the first time is not met where it was.
/// On the terminal, the first line in which they part.
bool ToldAlike(const std::vector<TToldLine>& told, int framesBefore, int window)
{
    const int compared = window - ClosingFrames;
    std::vector<TToldLine> first;
    std::vector<TToldLine> last;
    for (const TToldLine& line : told)
    {
        if (line.frame <= compared)
            first.push_back(line);
        else if (line.frame > framesBefore && line.frame <= framesBefore + compared)
            last.push_back({line.frame - framesBefore, line.text});
    }
    const auto [one, other] = std::ranges::mismatch(first, last, {}, &TToldLine::text, &TToldLine::text);
    if (one == first.end() || other == last.end())
        return true;
    const auto describe = [](const std::vector<TToldLine>& lines, auto at) {
        return at == lines.end() ? std::string("nothing") : Va("frame %d: %s", at->frame, at->text.c_str());
    };
    std::fprintf(stderr, "the replay parts from the first frames: %s against %s\n", describe(last, other).c_str(),
                 describe(first, one).c_str());
    return false;
}

/// How far it has come, with what the toolkit holds at that frame, so that a run that grows shows when it grows.
void ReportProgress(CEngine& engine, int frame, int frames)
{
    const CHeap::TAccount& toolkit = engine.heap.GetAccount(EMemoryTag::Toolkit);
    std::fprintf(stderr, "%d of %d random frames; the toolkit holds %zu bytes in %zu blocks, %d textures\n", frame,
                 frames, toolkit.bytes, toolkit.blocks, engine.draw2D.GetLoadedTextureCount());
}

} // namespace

void PlayAtRandom(CProgram& program, int frames, int window)
{
    CEngine& engine = program.GetEngine();
    const CRunStart start(program);
    std::vector<TToldLine> told;
    std::optional<CRandomPlayer> player(std::in_place, program, 0, told);
    CRunWindows windows(engine, frames, window);
    const int replayAfter = window > 0 && frames >= WindowsBeforeReplay * window ? frames - window : 0;
    const auto echo = std::exchange(engine.output.m_Echo, nullptr);
    program.SetUnattended(true);
    for (int frame = 1; frame <= frames; ++frame)
    {
        if (frames - frame == ClosingFrames || (replayAfter > 0 && replayAfter - frame == ClosingFrames))
            player->WindUp();
        if (replayAfter > 0 && frame == replayAfter + 1)
        {
            player->LeaveAll();
            start.Restore();
            player.emplace(program, replayAfter, told);
        }
        windows.BeforeFrame(frame);
        player->PlayFrame();
        windows.AfterFrame(frame);
        if (frame % FramesPerReport == 0)
            ReportProgress(engine, frame, frames);
    }
    player->LeaveAll();
    program.SetUnattended(false);
    engine.output.m_Echo = echo;
    windows.Publish();
    if (replayAfter > 0)
        engine.variables.SetInt("random_replayed", ToldAlike(told, replayAfter, window));
}

} // namespace host
