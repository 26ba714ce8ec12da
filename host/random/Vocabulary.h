#pragma once
// What the random player presses, types, runs and looks for, and how long each of its doings lasts.

#include "shared/engine/Keys.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace host::randomplayer
{

inline constexpr int FramesPerReport = 1000;
/// A run at least so many times as long as the frames whose rate it tells at each end plays its last frames as it
/// played its first: what it changed put back, the level it began on started anew, and its dice thrown again from the
/// seed. Its two rates then tell what has grown, not which map, settings or stretches each end met.
inline constexpr int WindowsBeforeReplay = 4;
/// A few more than the demo's levels have.
inline constexpr int EntityRange = 24;
inline constexpr int EntityEffectRange = 128;

using enum EKey;
inline constexpr EKey PlayingKeys[] = {W,         W,          A, S, D,  Space, LeftControl, LeftShift,
                                       MouseLeft, MouseRight, R, E, D1, D2,    D3};
inline constexpr EKey MenuKeys[] = {Escape, Escape, Enter, Grave, Space, Tab, Up, Down, Left, Right, Backspace, F1, M};

/// The tools' stretches: the next begins up to twice so many frames of the game after the last, so many on average,
/// and lasts a while.
inline constexpr int ToolsPeriod = 1500;
/// The shortest leaves some 140 frames with the tools before their closing begins.
inline constexpr int ShortestToolStretch = 380;
inline constexpr int ToolStretchRange = 600;
/// Menu entries take double clicks: the clicks that open a tool wait out the interval.
inline constexpr int FramesBetweenMenuClicks = 20;
inline constexpr const char* ToolsFont = "font/small";
/// The folder of the tools' pictures, their windows' fills among them.
inline constexpr std::string_view ToolsPictures = "textures/GUI/";
/// The tools' entries that the pointer does not click: Save As would leave forms of random names in the user folder;
/// Maps starts a level behind the back of the player, who frees its streams as it changes map; Exit would end the
/// session. Nor does it open a tool window by chance, nor close its own: a stretch closes only the tool it set out to
/// open, and any other would stay for the rest of the run. Nor does it hide the desk top's menu bar by Design Mode's
/// Show Main Menu: without the bar it could never leave Design Mode, nor close a tool by its menu.
inline constexpr std::string_view OffLimits[] = {"Save As",     "Maps",          "Exit",         "GUI Editor",
                                                 "Game Editor", "VKL UI Editor", "Sys Obj Insp", "Show Main Menu"};

/// Around a line of the tools' font, what a click on it would still hit: a menu's row reaches on both sides.
inline constexpr float RowReachLeft = 32;
inline constexpr float RowReachRight = 160;
inline constexpr float RowReachDown = 4;

/// How a stretch with the tools begins: the desk top alone, an entry of one of its menus, or a command; and what
/// closes the tool again before the desk top goes.
struct TToolOpening
{
    std::array<const char*, 2> path{}; ///< a menu and its entry
    const char* command = nullptr;
    /// The texts clicked in turn: a menu and its entry, or a button. The form editor's is File > New, then File >
    /// Exit: what a stretch designed goes as a user throws a design away, so that the next stretch begins on the empty
    /// surface that the desk top made, and what the editor keeps from one opening to the next is its own.
    std::array<const char*, 4> closing{};
};

/// What of a closing path is clicked again once the entry `missed` was not drawn: from the menu before it, or the whole
/// path where the missed one is its first text or not in it. A path of two menus, as the form editor's, so clicks its
/// first entry again only when that entry's menu was the one that did not open.
constexpr std::array<const char*, 4> PathAgainFrom(const std::array<const char*, 4>& path, std::string_view missed)
{
    std::size_t at = 0;
    while (at < path.size() && !(path[at] && missed == path[at]))
        ++at;
    const std::size_t from = at == path.size() || at == 0 ? 0 : at - 1;
    std::array<const char*, 4> rest{};
    for (std::size_t index = from; index < path.size(); ++index)
        rest[index - from] = path[index];
    return rest;
}

inline constexpr TToolOpening ToolOpenings[] = {
    {},
    {{"Edit", "Design Mode"}, nullptr, {"Edit", "Design Mode"}},
    {{"Edit", "GUI Editor"}, nullptr, {"File", "New", "File", "Exit"}},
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
/// The stretches whose takings are set aside, by their openings: what the toolkit takes while one of them runs is
/// counted apart from what is compared, as owned by the piece of the module at work there, whose holdings the data
/// bound and a margin could not. The UI inspector makes a node of its trees for a row of the game's forms the first
/// time the row is opened, and keeps it, folded or not, for as long as the form is not read again: a row's block with
/// its commands is some 230,000 bytes, bounded by the forms alone (that rows opened again hold no more is shown by the
/// scenario of its own). File > Save copies the properties of every control of the game's current form into its
/// defaults before it writes the form, and the copies stay with the controls until they go: some 380,000 bytes for a
/// menu page, bounded by the forms too.
inline constexpr std::array<const char*, 2> SetAsidePaths[] = {{"Edit", "VKL UI Editor"}, {"File", "Save"}};
/// The last frames of a stretch, given to closing the tool, ending Design Mode and closing the windows left.
inline constexpr int ClosingFrames = 240;
/// The times it clicks the closing path of a tool whose menu did not open.
inline constexpr int ClosingTries = 3;
/// The desk top's menu that shows whether Design Mode is on, by a tick before its entry. In Design Mode a click on a
/// tool window designs it rather than using it, so that no close box would close one.
inline constexpr const char* DesignModeMenu = "Edit";
inline constexpr const char* DesignModeEntry = "Design Mode";
/// The other entry of that menu that stays ticked, dimming the tools until chosen again; a run begins with it off.
inline constexpr const char* ReduceGammaEntry = "Reduce Gamma";
inline constexpr const char* TickPicture = "textures/GUI/chb_im_checked_3";
/// The frames a menu is given to open before the player reads it: its click waits out the double-click interval.
inline constexpr int FramesToOpenMenu = FramesBetweenMenuClicks + 5;
/// Before it reads the menu, it leaves the game's menus one step every so many frames: an Escape ends the wait of the
/// Controls page for a key, which would take the clicks for keys to bind, and another leaves each page.
inline constexpr int FramesBetweenEscapes = 4;
/// The times it opens the menu to see Design Mode off, before it leaves the rest to the close boxes.
inline constexpr int DesignModeTries = 3;
/// The player keeps the windows that go by their close box on the screen, or pulls them back, so that their close
/// boxes can be found.
inline constexpr const char* CloseBoxPicture = "textures/GUI/sys_bt_close";
/// The desk top's own scroll bars lie along the screen's bottom and right edges, their arrows at its corners: the
/// left arrow at the bottom left, the up arrow at the top right, within so many pixels. Scrolled, the desk top takes
/// its tools with it, a full-size editor and its menu bar too, so that the menus to close it are off the screen.
inline constexpr const char* ScrollLeftPicture = "textures/GUI/ed_im_scroll_left";
inline constexpr const char* ScrollUpPicture = "textures/GUI/ed_im_scroll_up";
inline constexpr const char* HorzGripPicture = "textures/GUI/im_scroll_scroller_horz";
inline constexpr const char* VertGripPicture = "textures/GUI/im_scroll_scroller_vert";
inline constexpr float ScrollCornerReach = 16;
/// What dismisses a dialog, such as the file dialog of the script debugger's Open.
inline constexpr const char* DialogCancel = "Cancel";
/// What closes a message box, such as the form editor's "Error Loading GUI Script File": its one button, whose caption
/// the tools' font spells with letters that it does not have but for the "!", so that the screen reads them unknown.
inline constexpr const char* MessageBoxButton = "???????? !";
/// Around a caption's text, what its bar covers: the widest of those windows is 600, and its text begins 29 in.
inline constexpr float CaptionBarLeft = 40;
inline constexpr float CaptionBarRight = 600;
inline constexpr float CaptionBarDown = 8;
/// Where the caption's text of a panel that "fltent" has just opened begins.
inline constexpr float CaptionHomeLeft = 128;
inline constexpr float CaptionHomeTop = 104;
/// A caption that reaches past the screen's right edge is taken so far within it.
inline constexpr int CaptionGripInset = 8;

/// The commands that put up a tool window. Only the tools' stretches close what they open: one opened between them
/// would stay for the rest of the run, and "fltent" and "propent" make a window of their own each time.
inline constexpr std::string_view ToolWindowCommands[] = {"fltent", "propent", "lua_debugger"};

inline constexpr std::string_view WeatherCommands[] = {"fx_snow", "fx_rain", "fx_dust"};

inline constexpr EKey ToolKeys[] = {Escape, Enter, Tab,    Up,     Down,      Left,  Right,
                                    Home,   End,   PageUp, Delete, Backspace, Space, F1};
inline constexpr EKey DragModifiers[] = {LeftShift, LeftControl, LeftAlt};
inline constexpr EKey ToolButtons[] = {MouseLeft, MouseLeft, MouseLeft, MouseRight, MouseMiddle};
inline constexpr const char* ToolWords[] = {"", "0", "1", "-1", "12.5", "name", "Button1", "..", "%s", "OnMouseClick"};

inline constexpr const char* Maps[] = {"demo", "arena"};
inline constexpr const char* Modes[] = {"single", "single", "deathmatch", "team"};
inline constexpr const char* Saves[] = {"quick", "one", "two"};
inline constexpr const char* Things[] = {"ally",  "guard", "barrel",   "generator", "health",
                                         "armor", "ammo",  "launcher", "key"};
inline constexpr const char* Words[] = {
    "",        "0",     "1",  "-1",     "7",    "0.5",      "2147483647",      "%s%n",
    "control", "final", "..", "skills", "demo", "loadgame", "dialog_greeting", "objective_key"};

} // namespace host::randomplayer
