/*
 * Runs a text script against the program line by line, each line being either a verb handled here
 * or a command for the game's console. Verbs feed keys, text and pointer to the engine, step
 * frames or check expectations. After each line the engine's new warnings are gathered under that
 * line's place, and a later line may expect them. A failing line stops the script with an
 * exception naming file and line, and so does a warning still unexpected at the end.
 */
#include "host/Script.h"

#include "host/Expectation.h"
#include "host/Program.h"
#include "host/RandomPlayer.h"
#include "host/Typing.h"
#include "host/services/TextFile.h"
#include "shared/system/Numeric.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace host
{
namespace
{

/// "FILE:LINE" while a line runs, for the module's fatal errors, which end the program at once.
constinit char g_szRunningLine[512] = {};

void ReportFatalLine(int)
{
    // Outside a script the text is empty and the handler returns, so the abort goes its usual way.
    if (!*g_szRunningLine)
        return;
    std::fprintf(stderr, "ardex-host: %s: fatal error\n", g_szRunningLine);
    // Ends without destructors or exit handlers, which could touch state the abort left half
    // changed.
    std::_Exit(EXIT_FAILURE);
}

// Takes the next word as a T and throws if there is none or it doesn't fit: 40000 read as int16_t
// fails.
template <class T>
T Read(std::istream& words)
{
    T value{};
    if (!(words >> value))
        throw std::runtime_error("an argument is missing or no number");
    return value;
}

class CScriptPlayer
{
public:
    explicit CScriptPlayer(CProgram& program) : m_Program(program), m_Engine(program.GetEngine()) {}
    // Also runs when Play throws, so a later abort isn't blamed on a script line.
    ~CScriptPlayer() { *g_szRunningLine = '\0'; }

    void Play(std::istream& lines, const std::string& name)
    {
        // Warnings from before the first line are kept under the bare file name.
        NoteWarnings(name);
        int number = 1;
        // Quitting is tested before the read, so the lines after a quit are not run, yet the
        // warnings gathered so far still count.
        for (std::string line; !m_Program.IsQuitting() && std::getline(lines, line); ++number)
        {
            const std::string place = name + ':' + std::to_string(number);
            CopyText(g_szRunningLine, place);
            try
            {
                RunLine(line);
            }
            catch (const std::exception& error)
            {
                throw std::runtime_error(place + ": " + line + ": " + error.what());
            }
            NoteWarnings(place);
        }
        if (!m_Warnings.empty())
            throw std::runtime_error(m_Warnings.front().place + ": unexpected warning: " + m_Warnings.front().text);
    }

private:
    // A warning and the line after which it was gathered.
    struct TWarning
    {
        std::string place;
        std::string text;
    };

    // Verbs are tried first, so a console command of the same name can't be reached. Verbs get the
    // line cut at " //", while the console gets it whole.
    void RunLine(const std::string& line)
    {
        using TVerb = void (CScriptPlayer::*)(std::istream&);
        static constexpr std::pair<std::string_view, TVerb> Verbs[] = {
            {"wait", &CScriptPlayer::Wait},         {"press", &CScriptPlayer::Press},
            {"release", &CScriptPlayer::Release},   {"tap", &CScriptPlayer::Tap},
            {"type", &CScriptPlayer::Type},         {"pointer", &CScriptPlayer::Point},
            {"look", &CScriptPlayer::Look},         {"answer", &CScriptPlayer::Answer},
            {"expect", &CScriptPlayer::Expect},     {"forget", &CScriptPlayer::Forget},
            {"random", &CScriptPlayer::Random},     {"repeat", &CScriptPlayer::Repeat},
            {"nohints", &CScriptPlayer::DropHints},
        };

        std::istringstream words(line.substr(0, line.find(" //")));
        std::string first;
        words >> first;
        for (const auto& [name, verb] : Verbs)
        {
            if (first == name)
                return (this->*verb)(words);
        }
        // A script is written in UTF-8, the game's console speaks its code page.
        if (!m_Program.Execute(Utf8ToAnsi(line)))
            throw std::runtime_error("unknown command");
    }

    void Step(int frames)
    {
        for (int frame = 0; frame < frames && !m_Program.IsQuitting(); ++frame)
            m_Program.Step();
    }

    EKey ReadKey(std::istream& words)
    {
        const EKey key = m_Engine.input.GetKeyByName(Read<std::string>(words).c_str());
        if (key == EKey::None)
            throw std::runtime_error("unknown key");
        return key;
    }

    // The key stays down until released, so a control key pressed by an earlier line still counts
    // here. The wheel has no down state and turns one notch instead.
    void PressKey(EKey key)
    {
        if (key == EKey::WheelUp || key == EKey::WheelDown)
            return m_Engine.input.TurnWheel(key == EKey::WheelUp ? 1 : -1);

        m_Engine.input.Press(key);
        const bool control =
            m_Engine.input.IsKeyDown(EKey::LeftControl) || m_Engine.input.IsKeyDown(EKey::RightControl);
        m_Program.GetClient().Type(GetControlCode(key, control));
    }

    void Wait(std::istream& words) { Step(Read<int>(words)); }
    void Press(std::istream& words) { PressKey(ReadKey(words)); }
    void Release(std::istream& words) { m_Engine.input.Release(ReadKey(words)); }

    void Tap(std::istream& words)
    {
        const EKey key = ReadKey(words);
        PressKey(key);
        // One frame passes with the key down and one after its release, so the game meets both
        // states.
        Step(1);
        m_Engine.input.Release(key);
        Step(1);
    }

    void Type(std::istream& words) { m_Program.GetClient().Type(Utf8ToAnsi(ReadRest(words))); }

    void Point(std::istream& words)
    {
        // The sentry skips blanks before the peek. No number starts with 'a', so that letter tells
        // the two forms apart.
        if (std::istream::sentry(words) && words.peek() == 'a')
        {
            if (Read<std::string>(words) != "at")
                throw std::runtime_error("the pointer goes to X Y, or at FONT TEXT");
            const std::optional<platform::TPointerPosition> place = FindWritten(m_Engine, ReadRest(words));
            if (!place)
                throw std::runtime_error("there is no such text to point at");
            m_Engine.windows.m_Pointer = *place;
            Step(1);
            return;
        }
        const TScreenInfo& screen = m_Engine.draw2D.m_Screen;
        // Both coordinates are in layout units and scale by height alone. With a layout height of
        // 480 on a screen 960 high, 10.3 becomes 20.6 and rounds up to 21.
        const float scale = static_cast<float>(screen.m_nHeight) / static_cast<float>(screen.m_nLayoutHeight);
        const auto readPixels = [&] { return ToInt(std::ceil(Read<float>(words) * scale)); };
        // Braces evaluate from left to right, so X is read before Y.
        m_Engine.windows.m_Pointer = {readPixels(), readPixels()};
        Step(1);
    }

    void Look(std::istream& words)
    {
        // Read on its own line because the order in which call arguments are evaluated is not
        // fixed.
        const int dx = Read<int16_t>(words);
        m_Engine.input.MoveMouse(dx, Read<int16_t>(words));
    }

    void Answer(std::istream& words)
    {
        const std::string answer = ReadRest(words);
        if (answer != "yes" && answer != "no")
            throw std::runtime_error("the answer is yes or no");
        m_Engine.windows.m_Answers.push_back(answer == "yes" ? platform::EBoxAnswer::Yes : platform::EBoxAnswer::No);
    }

    void Expect(std::istream& words)
    {
        std::istringstream expectation(ReadRest(words));
        // Rewinding hands CheckExpectation the whole text, including the word just read.
        if (Read<std::string>(expectation) != "warning")
            return CheckExpectation(m_Engine, expectation.seekg(0));

        const std::string text = ReadRest(expectation);
        // Drops every gathered warning containing the text. Warnings are gathered only after a
        // whole line, so the expectation must stand on a later line than their cause.
        if (std::erase_if(m_Warnings, [&](const TWarning& w) { return w.text.find(text) != text.npos; }) == 0)
            throw std::runtime_error("there is no such warning");
    }

    void Forget(std::istream&) { m_Engine.ClearHistory(); }

    void Random(std::istream& words)
    {
        const int frames = Read<int>(words);
        // Without a second number the default window applies.
        if ((words >> std::ws).eof())
            return PlayAtRandom(m_Program, frames);
        const int window = Read<int>(words);
        if (window < 1)
            throw std::runtime_error("the frames whose rate is told are one or more");
        PlayAtRandom(m_Program, frames, window);
    }

    // Runs the parts between semicolons in order, as many times as told. "repeat 2 tap a; wait 5"
    // taps, waits, taps and waits. An inner repeat gets only its own part, since the outer one has
    // already split the line.
    void Repeat(std::istream& words)
    {
        const int times = Read<int>(words);
        const std::string lines = ReadRest(words);
        for (int turn = 0; turn < times; ++turn)
        {
            std::istringstream rest(lines);
            for (std::string line; std::getline(rest, line, ';');)
                RunLine(line);
        }
    }

    void DropHints(std::istream&)
    {
        for (auto& [folder, map] : m_Engine.game.maps)
            map.helpKeys.Clear();
    }

    void NoteWarnings(const std::string& place)
    {
        // The exchange empties the engine's list, so no warning is gathered twice.
        for (std::string& text : std::exchange(m_Engine.output.m_Problems, {}))
            m_Warnings.push_back({place, std::move(text)});
    }

    CProgram& m_Program;
    CEngine& m_Engine;
    /// Those not yet expected.
    std::vector<TWarning> m_Warnings;
};

} // namespace

void PlayScript(CProgram& program, const std::filesystem::path& file)
{
    std::ifstream lines(file);
    // On some systems a directory opens like a file, so the stream alone doesn't tell.
    if (!lines || std::filesystem::is_directory(file))
        throw std::runtime_error("cannot read the script " + file.string());

    std::signal(SIGABRT, ReportFatalLine);
    CScriptPlayer(program).Play(lines, file.string());
}

} // namespace host
