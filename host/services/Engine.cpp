/*
 * Joins the engine's services and gives each frame its beginning and its end. The constructor
 * links the services through callbacks that capture the engine, so it must stay at its address.
 * BeginFrame moves the clock, sets the previous frame's lists aside and advances the services;
 * drawing then fills the lists, and EndFrame closes the input and runs the deferred commands.
 * WorldToDraw chooses between the current lists and the last world kept.
 */
#include "host/services/Engine.h"

#include "host/BuildFolders.h"
#include "host/services/MainTable.h"
#include "shared/platform/Environment.h"
#include "shared/platform/SystemNames.h"
#include "shared/system/Print.h"
#include "shared/system/VarsContainer.h"

#include <sstream>

namespace fs = std::filesystem;

namespace host
{
namespace
{

/// The folder in which the module will keep its saves and its log.
fs::path ChooseUserFolder(const fs::path& documents)
{
    // Without a documents folder the environment stays as it is, and only the path is looked up.
    if (!documents.empty())
    {
        std::error_code ignored;
        fs::create_directories(documents, ignored);
        // The variable is set before the path is asked for, and with an absolute path, so that its
        // value doesn't hang on the current folder.
        platform::SetEnvironment(
            platform::DocumentsVariable,
            platform::GameName(fs::absolute(documents).lexically_normal().generic_u8string()).c_str());
    }
    return platform::SystemPath(Str_GetFullSetupPath("."));
}

/// "bind KEY PRESS [RELEASE]". The bindings of "bindalways" also work in the console and the menus.
void Bind(CInput& input, const CVarsContainer& args, bool inConsole)
{
    const EKey key = input.GetKeyByName(args.GetToken(1));
    // The count includes the command's own name, so 3 tokens mean a key and a command on press.
    if (key == EKey::None || args.Count() < 3)
        return Errorf(EErrorLevel::Warning, "%s <key> <command on press> [<command on release>]", args.GetToken(0));

    input.BindKey(EKeyEvent::Press, key, args.GetToken(2), 0, inConsole);
    // With 3 tokens nothing is bound to the release, and a fourth adds it.
    if (args.Count() > 3)
        input.BindKey(EKeyEvent::Release, key, args.GetToken(3), 0, inConsole);
}

/// "sbind +DIK_KEY [COMMAND]": the HUD's menus borrow a key, and give it back.
void BorrowKey(CInput& input, const CVarsContainer& args)
{
    input.Borrow(input.GetKeyByName(Str_ReturnAfter("+DIK_", args.GetToken(1))), args.GetToken(2));
}

void RunFile(CEngine& engine, const char* path)
{
    if (const std::optional<std::string> text = engine.files.ReadWhole(path))
        engine.commands.Run(*text);
    else
        Errorf(EErrorLevel::Warning, "Can't read '%s'", path);
}

void AddBasicCommands(CEngine& engine)
{
    using Args = const CVarsContainer&;
    // The handlers hold a reference to the engine and must not outlive it. They are added as the
    // engine's own, so RemoveModuleCommands leaves them in place.
    CCommands& commands = engine.commands;
    commands.Add("echo", [&](Args args) { engine.output.Print(args.GetArgsFrom(1)); });
    // The value is everything from the third token on, so it may have several words.
    commands.Add("set", [&](Args args) { engine.variables.SetString(args.GetToken(1), args.GetArgsFrom(2)); });
    commands.Add("exec", [&](Args args) { RunFile(engine, args.GetToken(1)); });
    commands.Add("bind", [&](Args args) { Bind(engine.input, args, false); });
    commands.Add("bindalways", [&](Args args) { Bind(engine.input, args, true); });
    commands.Add("sbind", [&](Args args) { BorrowKey(engine.input, args); });
    commands.Add("pause", [&](Args) { engine.SetPaused(!engine.IsPaused()); });
}

} // namespace

std::vector<fs::path> GetDemoDataFolders()
{
    std::vector<fs::path> folders;
    std::istringstream list(DataFolders);
    // Splits at semicolons and keeps the order: "a;b" gives the folder a, then b.
    for (std::string folder; std::getline(list, folder, ';');)
        folders.emplace_back(folder);
    return folders;
}

CEngine::CInstallation::CInstallation(CEngine& engine)
{
    gm = &engine.table;
    im = &engine.heap;
}

CEngine::CInstallation::~CInstallation()
{
    // Sets both pointers to null without looking at what they hold, so two installations must not
    // overlap.
    gm = nullptr;
    im = nullptr;
}

CEngine::CEngine(const TEngineSettings& settings)
    : files(ChooseUserFolder(settings.documentsFolder), settings.dataFolders)
{
    FillMainTable(*this);
    AddBasicCommands(*this);
    files.m_Report = [this](std::string line) { output.Report(std::move(line)); };
    // Input asks at the moment it needs to know, so it keeps no flag that could fall out of step
    // with the video.
    input.m_IsVideoOpen = [this] { return draw2D.m_Video.has_value(); };
    draw2D.m_OnVideoClosed = [this] { input.EndVideoCapture(); };
    // The level and the sound get their file access as functions, so these reads and writes go
    // through the engine's files.
    game.level.m_WriteFile = [this](const std::string& path, const std::string& text) {
        return files.WriteWhole(path, text);
    };
    game.level.m_ReadFile = [this](const std::string& path) { return files.ReadWhole(path); };
    game.level.m_FileExists = [this](const std::string& path) { return files.Locate(path).has_value(); };
    game.level.m_KeepDamaged = [this](const std::string& path) { return files.KeepDamaged(path); };
    sound.m_ReadFile = [this](std::string_view path) { return files.ReadWhole(path); };
    sound.m_NotReadWhole = [this](std::string_view path, const std::vector<std::string>& unread) {
        ReportNotReadWhole(path, unread);
    };
    clock.Init();
    // The step is set before the poll, the same order as in BeginFrame.
    clock.m_dwFixedFrameTime = StartTime;
    clock.Poll();
}

void CEngine::ReportNotReadWhole(std::string_view path, const std::vector<std::string>& unread)
{
    const std::string file(path);
    // Prints one line for each unread part, then a last one that tells where the bytes were kept.
    for (const std::string& part : unread)
        output.Print("File \"" + file + "\", " + part);
    // An empty name means that no copy could be kept, which picks the first message.
    const std::string kept = files.KeepDamaged(path);
    output.Print(kept.empty() ? "\"" + file + "\" did not read whole, and its bytes could not be kept"
                              : "\"" + file + "\" did not read whole: its bytes are kept in \"" + kept + "\"");
}

void CEngine::BeginFrame(uint32_t milliseconds)
{
    // The module's clock inherits the fixed step.
    clock.m_dwFixedFrameTime = milliseconds;
    clock.Poll();
    // The last world is kept through the frames that build none, a script's steps among them; leaving the level
    // forgets it, so that no other level's shows.
    if (frame.Has(EFrameStep::RenderScene))
        std::swap(frame, lastWorld);
    // After a swap these are the lists of an older world, and clearing them reuses their storage.
    // A frame that built no world is cleared without a swap, so lastWorld stays as it was.
    frame.Clear();
    render.ClearFrame();

    // While the clock is paused, sound and video get a step of 0. Rendering goes by IsPaused
    // instead and is then not advanced at all.
    const float seconds = clock.m_bPaused ? 0 : clock.m_fFrameTime;
    sound.Advance(seconds);
    draw2D.Advance(seconds);
    if (!IsPaused())
        render.Advance(seconds);
}

void CEngine::EndFrame()
{
    // Deferred commands come last, after the input has closed its frame. What they defer in turn
    // waits for the end of the next frame.
    input.EndFrame();
    commands.RunDeferred();
}

const TDrawLists* CEngine::WorldToDraw()
{
    // A world built in this frame comes before a kept one, even during a break.
    if (frame.Has(EFrameStep::RenderScene))
        return &frame;
    // Only a break in a script falls back on the kept world. Otherwise a frame that built none
    // gives null, and no old picture shows.
    if (scripts.IsInBreak() && lastWorld.Has(EFrameStep::RenderScene))
        return &lastWorld;
    return nullptr;
}

void CEngine::ClearHistory()
{
    // Empties records of what has happened, such as the texts handed to Execute, which otherwise
    // keep growing. Commands still deferred are not touched and run as usual.
    output.ClearHistory();
    commands.m_Received.clear();
    sound.m_Started.clear();
    heap.m_Checkpoints.clear();
    windows.m_Questions.clear();
}

} // namespace host
