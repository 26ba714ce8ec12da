/*
 * Turns the command line into a TOptions and holds the help text. ParseOptions walks the arguments
 * once: a flag is set on the spot, and any other name goes to ParseValue together with the
 * argument after it. ParseValue throws for a name it does not know and returns false for a bad
 * value, which ParseOptions then reports with the option's name.
 */
#include "host/Options.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace host
{
namespace
{

// The number must fill the text: from_chars stops at the first character that does not belong, so
// "12px" fails, as do an empty text and a number too large for T. A minus sign is taken only for a
// signed T, so a seed of -1 is refused. The number may have changed even when this returns false.
template <class T>
bool ParseWhole(std::string_view text, T& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseSize(std::string_view text, TDisplaySettings& display)
{
    const auto parseSide = [](std::string_view digits, int& side) {
        return ParseWhole(digits, side) && IsScreenSide(side);
    };
    // For "800x600" the cross is at 3, with "800" before it and "600" after it. A second cross
    // ends up in the height and makes it fail. The width may already be stored when the height is
    // refused; ParseOptions throws then.
    const size_t cross = text.find('x');
    return cross != text.npos && parseSide(text.substr(0, cross), display.width) &&
           parseSide(text.substr(cross + 1), display.height);
}

bool ParseValue(TOptions& options, std::string_view name, std::string_view value)
{
    if (name == "--size")
        return ParseSize(value, options.display);
    if (name == "--seed")
        return ParseWhole(value, options.seed);
    // Unknown names have to be caught before the assignment below, which takes whatever is not
    // "--script" for the user's folder.
    if (name != "--script" && name != "--user-dir")
        throw std::runtime_error("unknown option '" + std::string(name) + "'; try --help");
    (name == "--script" ? options.script : options.userFolder) = value;
    // Empty is refused because an empty path means elsewhere that the option was not given.
    return !value.empty();
}

} // namespace

// Printed as it stands, line breaks included. The default seed is repeated from TOptions, so a
// change there needs one here. A closing bracket with a quote right after it would end the
// literal, so the text must not hold that pair.
const char* const Usage = R"(Usage: ardex-host [OPTION]...
A stand-in engine that runs the client module with a demo game. It opens at the main menu; with no screen it
plays a short tour and writes its pictures.

  --script FILE    play a script at 60 frames a second, then quit
  --headless       open no window; draw only the frames that are captured
  --dedicated      show only the module's server console, until "exit"
  --user-dir DIR   keep saves, logs and pictures in DIR and write nowhere else
  --size WxH       of the screen in pixels (1024x768)
  --seed N         of all random numbers (1); a script repeats exactly with the same seed
  --help           show this text

Keys: W A S D and the mouse; Space jumps, Ctrl ducks, Shift runs, E talks, R reloads, 1 2 3 choose a weapon,
F1 tutorial, F5 saves, F9 loads, F12 takes a picture, Escape menu, ` console.

Commands, for the console and for scripts. Distances are millimetres; y is up.
  map NAME, devmap NAME        start demo or arena, with the briefing and the fade or without
  save NAME, load NAME         shutdown (back to the main menu), quit
  place X Y Z [YAW [PITCH]]    move the player; angles are to the left and downward
  give THING, hurt N           health, armor, ammo, launcher, key
  spawn THING [DISTANCE]       those, or ally, guard, barrel, generator, in front of the player
  sendfx TYPE [FIELD=VALUE]... a client effect message, by default in front of the player;
                               entity flags param extra text model, and pos vec values as X,Y,Z
  entityfx CODE [FIELD=N]...   an entity effect, by default on a character in view;
                               entity param, and kind for the entity's own effect (code 0x48)
  shot FILE.png                write the latest frame
  stats                        print the counts, and keep them as stat_instances, _channels, _streams,
                               _textures, _files and _tagN (bytes), the toolkit's (tag11) beside what
                               a random run's UI inspector took (_tag11_aside); since the last time:
                               stat_allocations, stat_changes, which names the counts that differ,
                               and stat_growth_NAME, how much a count has grown, in per cent rounded up

A script has one command a line, // before a comment, and also:
  wait FRAMES
  press KEY, release KEY       mouse1 to mouse3, wheelup and wheeldown are keys
  tap KEY                      down for one frame, then up for one
  type TEXT
  pointer X Y                  on a screen 480 high, as forms measure it; takes one frame
  look DX DY                   move the mouse
  answer yes|no                for the next message box
  repeat N LINE[; LINE]...
  random FRAMES [WINDOW]       play at random, in the game and the tools, and drop the warnings; the first and the
                               last WINDOW frames (10000) are counted as random_first_NAME, random_last_NAME and
                               random_growth_NAME, and timed as random_first_rate and random_last_rate
  nohints                      loading screens pick no hint from now on
  expect VARIABLE OP VALUE     == != < <= > >=; the server keeps sv_map and player_x _y _z _yaw _pitch _room
                               _health _armor _weapon _clip _ammo
  expect [no] line TEXT        a console line holds the text
  expect [no] command TEXT     the module has sent a command that begins with it
  expect [no] sound TEXT       a sound, stream or track whose name holds it has started
  expect [no] drawn TEXT       the latest frame has a texture or model whose name holds it
  expect [no] file PATH
  expect warning TEXT          any warning that is not expected fails the run
  forget                       the lines, commands and sounds so far
)";

// A value is taken whatever it looks like, so "--script --headless" names a file called
// "--headless". A last option without a value gets the empty text, which ParseValue refuses. Of a
// value given twice the later one counts. "--help" does not stop the parsing, so a bad argument
// after it still throws.
TOptions ParseOptions(std::span<const char* const> arguments)
{
    TOptions options;
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string_view name = arguments[i];
        if (name == "--help")
            options.help = true;
        else if (name == "--headless")
            options.display.headless = true;
        else if (name == "--dedicated")
            options.dedicated = options.display.headless = true;
        else if (!ParseValue(options, name, ++i < arguments.size() ? arguments[i] : ""))
            throw std::runtime_error("'" + std::string(name) + "' needs a proper value; try --help");
    }
    return options;
}

} // namespace host
