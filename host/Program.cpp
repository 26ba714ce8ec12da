/*
 * Puts the engine, the client library, the session and the display together and drives them frame
 * by frame. Play loops in real time until a quit, while Step gives frames of a fixed length; both
 * go through RunFrame, which waits, takes input, runs the session and then presents. Pictures for
 * commands, saves and the game's own requests need the display, which GetDisplay tries to open
 * once. PrintStats compares what the engine holds with the previous count, so that scripts can
 * watch for growth.
 */
#include "host/Program.h"

#include "host/Typing.h"
#include "shared/engine/ConsoleDevice.h"
#include "shared/platform/Environment.h"
#include "shared/platform/Files.h"
#include "shared/platform/SystemNames.h"
#include "shared/system/FixedSeed.h"
#include "shared/system/Memory.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"
#include "shared/system/VarsContainer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace host
{
namespace
{

using Args = const CVarsContainer&;

/// A window is drawn no more often than this.
constexpr std::chrono::milliseconds ShortestFrame{4};

/// The height in the upper half of the number, the width in the lower.
constexpr const char* ResolutionVariable = "r_resolution";

/// Leaves room for the names of the module's files within its limit on a path.
constexpr size_t MaxUserFolderLength = platform::MaxPath - 80;

/// Where it has no folder of its own the module writes to the working folder.
void ConfineTo(const fs::path& folder)
{
    std::error_code error;
    if (platform::GamePath(fs::absolute(folder).lexically_normal()).size() > MaxUserFolderLength)
        error = std::make_error_code(std::errc::filename_too_long);
    else
        fs::create_directories(folder, error);
    // For a folder that already exists create_directories returns false without an error, so the
    // code is asked and not the result.
    if (error)
        throw std::runtime_error("cannot use the folder " + folder.string() + ": " + error.message());

    platform::SetEnvironment(DeveloperMachineVariable, "0");
    // Mesa would otherwise keep compiled shaders in a cache of its own, outside the user's folder.
    platform::SetEnvironment("MESA_SHADER_CACHE_DISABLE", "true");
}

TEngineSettings MakeSettings(const TOptions& options)
{
    if (!options.userFolder.empty())
        ConfineTo(options.userFolder);

    TEngineSettings settings{options.userFolder, GetDemoDataFolders()};
    for (const fs::path& folder : settings.dataFolders)
    {
        if (!fs::is_directory(folder))
            throw std::runtime_error("the data folder " + folder.string() + " is missing");
    }
    settings.dataFolders.insert(settings.dataFolders.begin(), fs::current_path());
    return settings;
}

void PrintLine(const std::string& line)
{
    std::puts(AnsiToUtf8(line).c_str());
    std::fflush(stdout);
}

} // namespace

// Members are built in the order of the class. Prepare runs while m_Client is being built, so it
// may use the options, the engine and the library, but not the session, the display or the picture
// folder. m_Library is declared before m_Client and so is destroyed after it.
CProgram::CProgram(const TOptions& options)
    : m_Options(options), m_Engine(MakeSettings(options)), m_Client(m_Engine, Prepare()),
      m_Session(m_Engine, m_Client, options.seed), m_PictureFolder(options.userFolder)
{
    // A saved game's picture goes into the draft made for it, in one write.
    m_Session.m_WritePicture = [this](platform::CFile& file) -> std::optional<bool> {
        IDisplay* const display = m_bUnattended ? nullptr : GetDisplay();
        if (!display)
            return std::nullopt;
        const std::optional<std::string> bytes = display->EncodePicture(true);
        if (!bytes || !file.Write(bytes->data(), bytes->size()))
            return false;
        ++m_nPictures;
        return true;
    };
    AddCommands();
    if (!options.display.headless)
        GetDisplay();
}

TGetClientAPI* CProgram::Prepare()
{
    platform::SetEnvironment(FixedSeedVariable, std::to_string(m_Options.seed).c_str());
    m_Engine.variables.SetInt("sv_dedicated", m_Options.dedicated);
    if (!m_Options.dedicated)
        m_Engine.output.m_Echo = PrintLine;
    m_Engine.draw2D.SetScreenSize(m_Options.display.width, m_Options.display.height);
    // 1024 by 768 becomes 768 * 65536 + 1024 = 50332672, which ApplyResolution takes apart again.
    m_Engine.variables.SetInt(ResolutionVariable, m_Options.display.height << 16 | m_Options.display.width);
    // This comes after the settings above, so a line of the file can replace them, and before
    // AddCommands, which has not yet added "shot" and "stats".
    m_Engine.commands.Run("exec default.cfg");
    // The version holds the time of the build, so it stays out of the console.
    LogPrintf(ELogChannel::General, "%s",
              m_Library.GetExport<TGetClientVersion>("GetArdexClientVersion")("ardex_client"));
    return m_Library.GetExport<TGetClientAPI>("GetArdexClientAPI");
}

void CProgram::AddCommands()
{
    CCommands& commands = m_Engine.commands;
    for (const char* name : {"quit", "exit"})
        commands.Add(name, [this](Args) { m_bQuitting |= !m_bUnattended; });
    commands.Add("shot", [this](Args args) { TakeShot(platform::SystemPath(args.GetToken(1))); });
    commands.Add("stats", [this](Args) { PrintStats(); });
}

void CProgram::Play()
{
    m_Engine.clock.m_dwFixedFrameTime = CEngine::RealTime;
    while (!m_bQuitting)
    {
        RunFrame(CEngine::RealTime);
        // The history serves a script's expectations. Play has no script to ask for it, so it is
        // dropped after each frame and not left to grow.
        m_Engine.ClearHistory();
    }
}

// The counter goes up first: steps 1 and 2 take 17 and step 3 takes 16. Three make 50
// milliseconds, so 60 steps are exactly a second.
void CProgram::Step()
{
    // 17, 17 and 16 milliseconds in turn.
    RunFrame(++m_nSteps % 3 == 0 ? 16 : 17);
}

void CProgram::RunFrame(uint32_t milliseconds)
{
    // A headless script skips the wait and runs as fast as it can.
    if (HasWindow() || m_Options.dedicated)
    {
        std::this_thread::sleep_until(m_NextFrame);
        // The next time is counted from now and not from the last target, so a slow frame is not
        // followed by a rush to catch up.
        m_NextFrame =
            std::chrono::steady_clock::now() + std::max(ShortestFrame, std::chrono::milliseconds(milliseconds));
    }
    if (m_Options.dedicated)
        m_Client.GetAPI().pConsole->UpdateConsole();
    if (HasWindow())
    {
        std::string typed;
        m_bQuitting |= !m_pDisplay->PumpEvents(typed);
        m_Client.Type(typed);
    }

    // The requests are counters that exchange sets back to zero, so several in one frame lead to a
    // single reset or picture. A reset asked for during the session's frame waits for the next
    // one; a screenshot is taken before Present.
    CDraw2D::TRequests& requests = m_Engine.draw2D.m_Requests;
    if (std::exchange(requests.deviceResets, 0) > 0)
        ApplyResolution();
    m_Session.RunFrame(milliseconds);
    if (std::exchange(requests.screenshots, 0) > 0)
        TakeNumberedShot();
    if (HasWindow())
        m_pDisplay->Present();
}

void CProgram::ApplyResolution()
{
    const int resolution = m_Engine.variables.GetInt(ResolutionVariable);
    const int width = resolution & 0xFFFF;
    const int height = resolution >> 16;
    if (IsScreenSide(width) && IsScreenSide(height))
        m_Engine.draw2D.SetScreenSize(width, height);
}

bool CProgram::Execute(std::string_view text)
{
    const bool known = m_Engine.commands.Run(text);
    m_Session.Settle();
    return known;
}

IDisplay* CProgram::GetDisplay()
{
#ifdef ARDEX_DISPLAY
    // Exchange gives the old value, so there is one try only: after a failure the message is not
    // repeated and later calls return null.
    if (!std::exchange(m_bDisplayTried, true))
    {
        std::string error;
        m_pDisplay = OpenDisplay(m_Engine, m_Options.display, error);
        if (!m_pDisplay)
            std::fprintf(stderr, "ardex-host: nothing can be drawn: %s\n", error.c_str());
    }
#else
    m_bDisplayTried = true;
#endif
    return m_pDisplay.get();
}

std::optional<bool> CProgram::WritePicture(const fs::path& file)
{
    IDisplay* const display = m_bUnattended ? nullptr : GetDisplay();
    if (!display)
        return std::nullopt;

    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    if (!display->WritePicture(file))
    {
        Errorf(EErrorLevel::Warning, "Can't write '%s'", platform::GamePath(file).c_str());
        return false;
    }
    ++m_nPictures;
    return true;
}

void CProgram::TakeShot(const fs::path& name)
{
    // Joining an absolute name to a folder discards the folder, and ".." climbs out of it. With a
    // user folder both are refused, even "a/../b.png", which would stay inside.
    const bool leavesFolder = name.has_root_path() || std::ranges::count(name, fs::path("..")) > 0;
    if (name.empty() || (leavesFolder && !m_Options.userFolder.empty()))
        Errorf(EErrorLevel::Warning, "Usage: shot FILE.png, within the user's folder");
    else
        WritePicture(m_PictureFolder / name);
}

void CProgram::TakeNumberedShot()
{
    fs::path file;
    // Takes the lowest free number: with shot000.png and shot001.png there it is shot002.png. The
    // empty path lets the first round run.
    for (int number = 0; file.empty() || fs::exists(file); ++number)
        file = m_Engine.files.GetUserFolder() / "screenshots" / Va("shot%03d.png", number);
    WritePicture(file);
}

std::map<std::string, size_t> CProgram::CountHoldings()
{
    std::map<std::string, size_t> holdings = {
        {"instances", m_Engine.render.GetInstances().size()},
        {"channels", m_Engine.sound.m_Channels.size()},
        {"streams", m_Engine.sound.m_Streams.size()},
        {"textures", m_Engine.draw2D.GetLoadedTextureCount()},
        {"files", m_Engine.files.GetOpenCount()},
    };
    using enum EMemoryTag;
    for (const EMemoryTag tag : {General, Temporary, Client, EventStrings, Untagged})
        holdings[Va("tag%d", tag)] = m_Engine.heap.GetAccount(tag).bytes;
    // What the toolkit keeps is many small blocks; their count grows where its bytes may hide it. What the heap set
    // aside, it counts apart.
    const CHeap::TAccount& toolkit = m_Engine.heap.GetAccount(Toolkit);
    holdings[Va("tag%d", Toolkit)] = toolkit.KeptBytes();
    holdings[Va("tag%d_blocks", Toolkit)] = toolkit.KeptBlocks();
    holdings[Va("tag%d_aside", Toolkit)] = toolkit.asideBytes;
    holdings[Va("tag%d_aside_blocks", Toolkit)] = toolkit.asideBlocks;
    return holdings;
}

/// As "stat_growth_NAME": how much more is held than at the latest "stats", in per cent of that; 0 the first time.
void CProgram::PublishGrowth(const std::string& name, size_t before, size_t now)
{
    // From 200 to 201 is half a per cent and is published as 1.
    m_Engine.variables.SetInt(("stat_growth_" + name).c_str(), GrowthInPerCent(before, now));
}

void CProgram::PrintStats()
{
    std::string line;
    const auto publish = [&](const std::string& name, size_t count) {
        m_Engine.variables.SetInt(("stat_" + name).c_str(), static_cast<int>(count));
        line += Va("%s%s=%u", line.empty() ? "" : " ", name, count);
    };

    std::string changes;
    for (const auto& [name, count] : CountHoldings())
    {
        publish(name, count);
        // Asked before the subscript below creates the entry. The first time the old count reads
        // as 0, so a count of 5 is listed among the changes as 0>5, yet its growth is 0 because it
        // is compared with itself.
        const bool known = m_Holdings.contains(name);
        const size_t before = std::exchange(m_Holdings[name], count);
        if (before != count)
            changes += Va("%s:%u>%u ", name, before, count);
        PublishGrowth(name, known ? before : count, count);
    }
    publish("allocations", m_Engine.heap.GetAllocationCount() - m_nAllocationsAtStats);
    m_Engine.variables.SetString("stat_changes", changes.c_str());
    m_Engine.output.Print(line);
    // The mark is set last, so that whatever the report itself allocated does not count at the
    // next "stats".
    m_nAllocationsAtStats = m_Engine.heap.GetAllocationCount();
}

} // namespace host
