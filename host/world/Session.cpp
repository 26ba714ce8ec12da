/*
 * Runs the game around the server: it turns console commands into changes of level, saves and
 * loads, and drives world and client one frame at a time. A command that replaces the level only
 * leaves a closure in m_Change, and Settle calls it at the end of a frame. A save spans frames:
 * BeginSave asks for a picture, FinishSave writes the files once it is taken, and a change waits
 * for that. A load reads what it can before it leaves the level, and keeps the game in play so
 * that it can be put back.
 */
#include "host/world/Session.h"

#include "host/services/ClientLink.h"
#include "host/services/Engine.h"
#include "host/world/Catalog.h"
#include "host/world/SavedGame.h"
#include "host/world/SavedGameList.h"
#include "host/world/ServerCommands.h"
#include "shared/engine/ConsoleDevice.h"
#include "shared/engine/EntityManager.h"
#include "shared/game/GameMode.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/VarsContainer.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace host
{
namespace
{

using Args = const CVarsContainer&;

/// Seconds. What is announced sooner after a briefing has gone before it can be read.
constexpr float FadeInTime = 4;

/// With 0 here the module draws the world even behind a menu, when a save needs it.
constexpr const char* PipelineVariable = "r_optimizedgpupipeline";

/// For the files whose readers go on without them, and do not say which one they miss.
void WarnIfMissing(CFiles& files, const std::string& path)
{
    // An empty path means that no file was asked for, and gives no warning.
    if (!path.empty() && !files.Exists(path.c_str()))
        Errorf(EErrorLevel::Warning, "Can't read '%s'", path.c_str());
}

} // namespace

// The rules in force now are taken as those of the single game, and ChangeMode returns to them, so
// the session must be made before any other rules are chosen.
CSession::CSession(CEngine& engine, CClientLink& client, uint32_t seed)
    : m_Engine(engine), m_Client(client), m_nSeed(seed), m_SingleRules(engine.game.currentRules)
{
    for (const char* name : {"interface.book", "game.book", "fxmsgs.book", "obstacles.cfg"})
        WarnIfMissing(engine.files, Va("scripts/%s", name));
    engine.books.LoadBook("scripts/game.book", GameBook);
    engine.obstacles.Load("scripts/obstacles.cfg");
    // The list sits behind a shared pointer, so that copies of this function go on using the same
    // one from call to call.
    engine.game.findSavedMap = [list = std::make_shared<CSavedGameList>()](const char* name) {
        return list->FindMap(name);
    };
    // What a load that never ended kept of the game before it is of no use now, and a save that never ended leaves
    // the game saved before it or the new one whole.
    ForgetKeptGame();
    FinishCutSaves();
    RegisterThings(engine);
    ScanCatalog(engine);

    AddLevelCommands();
    AddMenuCommands();
    AddDebuggerCommands();
    AddServerCommands(engine, client, *this);
    // No level is in play yet. This gives the variables and the engine's state the values they
    // have between levels, and ShowBreak does so for the debugger's.
    LeaveLevel();
    ShowBreak();
    engine.variables.SetInt("debugger_frames", 0);
}

void CSession::AddLevelCommands()
{
    // These commands replace or destroy m_Server, and one may come while the server is still at
    // work further up the call stack. So they are put off to the end of the frame.
    const auto addChange = [this](const char* name, std::function<void(const std::string&)> change) {
        m_Engine.commands.Add(name, [this, change](Args args) {
            // The argument is copied because `args` may not outlive the command. A second command
            // in the same frame replaces the first: one change is kept, the latest.
            m_Change = [change, argument = std::string(args.GetArgsFrom(1))] { change(argument); };
        });
    };
    addChange("map", [this](const std::string& map) { StartMap(map, EStart::Briefing); });
    addChange("devmap", [this](const std::string& map) { StartMap(map, EStart::AtOnce); });
    addChange("load", [this](const std::string& name) { Load(name); });
    addChange("shutdown", [this](const std::string&) { LeaveLevel(); });
    // Not put off like the others, since it leaves the level standing.
    m_Engine.commands.Add("save", [this](Args args) { BeginSave(args.GetArgsFrom(1)); });
}

void CSession::AddMenuCommands()
{
    CCommands& commands = m_Engine.commands;
    commands.Add("changemode", [this](Args args) { ChangeMode(args.GetToken(1)); });
    commands.Add("connect",
                 [](Args args) { ConPrintf("No answer from %s: this engine has no network", args.GetToken(1)); });
    commands.Add("stop_connect", [this](Args) { m_Search.Stop(); });
    commands.Add("update_clientinfo", [this](Args) {
        // The command can also come from the menu, when no level is in play.
        if (m_Server)
            m_Server->SendClientInfo();
    });

    // The game makes nothing of these two but variables that show what it was told.
    commands.Add("update_cfg_var",
                 [this](Args args) { m_Engine.variables.SetString(Va("cfg_%s", args.GetToken(1)), args.GetToken(2)); });
    commands.Add("set_rpg_value", [this](Args args) {
        m_Engine.variables.SetString(Va("rpg_%s", Str_ReturnAfter("##", args.GetToken(2))), args.GetToken(3));
    });
}

/// The debugger's operations, as the module has them from the world object.
void CSession::AddDebuggerCommands()
{
    // The functions below refer to the engine's own object, not to this local name, so they stay
    // valid after the return. The engine must outlive them.
    IArdexWorld& world = m_Engine.game.level;
    CCommands& commands = m_Engine.commands;
    commands.Add("lua_break", [&world](Args args) {
        // The count includes the command itself, so a line and a file make three. Lines are
        // counted from 1.
        if (args.Count() < 3 || args.GetInteger(1) < 1)
            return Errorf(EErrorLevel::Warning, "Usage: lua_break LINE FILE");
        world.AddBreakpoint(args.GetInteger(1), args.GetToken(2));
    });
    commands.Add("lua_step", [&world](Args) { world.StepOver(); });
    commands.Add("lua_continue", [&world](Args) { world.Continue(); });
    commands.Add("lua_watch", [&world](Args args) {
        const std::string expression = args.GetArgsFrom(1);
        const char* const value = world.GetWatchValue(expression.c_str());
        ConPrintf("%s = %s", expression.c_str(), value ? value : "nil");
    });
}

/// While the debugger holds a script, the world stands still and the module runs its debugger's frame.
void CSession::RunFrame(uint32_t milliseconds)
{
    m_Engine.BeginFrame(milliseconds);
    CScripts& scripts = m_Engine.scripts;
    scripts.RunOn();
    // With no level there is nothing to blend, and the fraction is 1. While a script is held it
    // keeps its last value.
    if (!m_Server)
        m_fLerpFraction = 1;
    else if (!scripts.IsInBreak())
        m_fLerpFraction = m_Server->Advance(m_Engine.clock.m_dwFrameTime);
    ShowBreak();
    // Asked again, because a script may have stopped during Advance just above. The debugger's
    // frame then runs in this very frame.
    if (scripts.IsInBreak())
        m_Client.RunDebuggerFrame();
    else
    {
        m_Client.RunFrame(m_fLerpFraction);
        // The input is taken after the client's frame, so the server acts on it in the next
        // Advance.
        if (m_Server)
            m_Server->TakeInput(m_Client.GetInput());
    }
    // Before EndFrame, because WriteSave still works on the sprites of this frame.
    if (m_Save && m_Client.GetEntities().IsSaveScreenshotTaken())
        FinishSave();
    m_Engine.EndFrame();

    // The counter is set to zero as it is read: several requests in one frame make one search,
    // which begins again from the first server.
    if (std::exchange(m_Engine.game.serverSearches, 0) > 0)
        m_Search.Start();
    m_Search.Update(m_Client.GetAPI());
    FollowLevelResult();
    // Last, as a change may destroy the server that the steps above use.
    Settle();
}

void CSession::ShowBreak()
{
    if (const std::optional<TScriptPlace> stop = m_Engine.scripts.TakeNewBreak())
        m_Client.EnterDebugger(stop->line, stop->file.c_str());
    const TScriptPlace* const place = m_Engine.scripts.GetBreak();
    m_Engine.variables.SetInt("debugger_line", place ? place->line : 0);
    m_Engine.variables.SetString("debugger_file", place ? place->file.c_str() : "");
}

void CSession::Settle()
{
    // A change waits for a save's picture, which the next game frame takes. While a script is held no game frame
    // runs: the save is given up, not the change, or the level could never be left.
    if (m_Change && m_Save && m_Engine.scripts.IsInBreak())
        GiveUpSave();
    // The member is emptied before the call. A change that is asked for during this one is then
    // kept for the next frame, not wiped out.
    if (m_Change && !m_Save)
        std::exchange(m_Change, nullptr)();
}

void CSession::StartMap(const std::string& map, EStart start)
{
    // The level is read before the old one is left, so a wrong name costs the player nothing but a
    // warning.
    std::optional<TLevel> level = LoadLevel(m_Engine.files, map);
    if (!level)
        return Errorf(EErrorLevel::Warning, "Can't load map '%s'", map.c_str());

    TWorldState state = TWorldState::Begin(*level, m_nSeed);
    // After a briefing the world's clock starts at -4 and reaches 0 when the picture has faded in.
    state.time = start == EStart::Briefing ? -FadeInTime : 0;
    EnterLevel(std::move(*level), std::move(state), start);
    if (start == EStart::AtOnce)
        m_Server->Introduce();
}

void CSession::EnterLevel(TLevel level, TWorldState state, EStart start)
{
    // Level and state come by value because of this: a caller's reference into the old server
    // would be gone after it.
    LeaveLevel();
    WarnIfMissing(m_Engine.files, "areas/" + level.name + "/messages.book");
    WarnIfMissing(m_Engine.files, m_Engine.game.currentRules.m_sBook.c_str());
    m_Engine.geometry = level.geometry;
    m_Engine.variables.SetString("sv_map", level.name.c_str());
    // Also 1 for a map started with "devmap", which skips the briefing just as a loaded game does.
    m_Engine.variables.SetInt("g_loadedfromsavegame", start == EStart::AtOnce);
    m_Client.BeginLevel(level.name);
    // This also puts the console away.
    m_Client.GetEntities().SetBriefingDeactivate(start == EStart::AtOnce);
    // Level and state are moved away here. What needs the name or the geometry has to come before.
    m_Server.emplace(m_Engine, m_Client, std::move(level), std::move(state));
    m_Client.FinishLoading();
}

void CSession::LeaveLevel()
{
    // With no server this does nothing, so the whole method may be called with no level in play,
    // as the constructor and a failed load do.
    m_Server.reset();
    m_Client.EndLevel();
    m_Engine.geometry = {};
    m_Engine.render.m_SettledPools.clear();
    m_Engine.lastWorld.Clear();
    m_Engine.game.pendingMessages.clear();
    m_Engine.game.saveMessage.reset();
    m_Engine.game.state = EEngineState::Menu;
    m_Engine.variables.SetString("sv_map", "");
    m_Engine.variables.SetString("g_loadmap", "");
    // A result left standing would make FollowLevelResult act on it again in the next level.
    m_Engine.variables.SetInt("sv_levelresult", ToUnderlying(ELevelResult::None));
}

/// The exit leads to the skills form, and that to the next map.
void CSession::FollowLevelResult()
{
    CVariables& variables = m_Engine.variables;
    const auto result = static_cast<ELevelResult>(variables.GetInt("sv_levelresult"));
    // The player may stand in the exit for many frames. Setting the result to ChooseSkills below
    // makes this condition fail from then on, so the form is opened once.
    if (result == ELevelResult::None && m_Server && m_Server->HasReachedExit() &&
        m_Engine.GetGameMode() == EGameMode::Single)
    {
        variables.SetString("g_loadmap", m_Server->GetLevel().nextMap.c_str());
        variables.SetInt("sv_levelresult", ToUnderlying(ELevelResult::ChooseSkills));
        m_Engine.commands.Run("activate skills");
    }
    else if (result == ELevelResult::Continue && *variables.GetString("g_loadmap"))
    {
        // The name is copied before the variable is cleared. Clearing it keeps the same change
        // from being asked for again while this one waits for a save.
        m_Change = [this, map = std::string(variables.GetString("g_loadmap"))] { StartMap(map, EStart::Briefing); };
        variables.SetString("g_loadmap", "");
    }
}

void CSession::ChangeMode(const char* name)
{
    const bool single = ViewOf(name) == "single";
    const CGameRules* const rules = FindIn(m_Engine.game.rules, name);
    if (!single && !rules)
        return Errorf(EErrorLevel::Warning, "Unknown game mode '%s'", name);
    // The mode is in force already, and its configuration need not be loaded again.
    if (m_Engine.game.currentRules.m_sName == name)
        return;

    m_Engine.game.currentRules = single ? m_SingleRules : *rules;
    m_Engine.variables.SetString("g_game_cur_rules", name);
    m_Engine.SetGameMode(single ? EGameMode::Single : EGameMode::Network);
    // Comes after the rules are replaced, as it reads the file's name from the new ones.
    m_Client.GetEntities().LoadGameConfig(m_Engine.game.currentRules.m_sGameConfig.c_str());
}

void CSession::BeginSave(const std::string& name)
{
    if (!m_Server || !m_Server->GetPlayer().IsAlive())
        return ConPrintf("There is no game to save");
    // The name becomes part of file names, so it is checked before anything is begun.
    if (!IsValidSaveName(name))
        return Errorf(EErrorLevel::Warning, "'%s' is no name for a saved game", name.c_str());
    // A picture is already on its way, and this name joins those that will use it. The same name
    // twice is saved once.
    if (m_Save)
    {
        if (std::ranges::find(m_Save->names, name) == m_Save->names.end())
            m_Save->names.push_back(name);
        return;
    }

    // The old value is kept with the save, and FinishSave or GiveUpSave sets it again.
    m_Save = {{name}, m_Engine.variables.GetInt(PipelineVariable)};
    m_Engine.variables.SetInt(PipelineVariable, 0);
    m_Client.GetEntities().TakeSaveScreenshot(true, name.c_str());
}

void CSession::FinishSave()
{
    // There must be a save under way. Taking it out of m_Save lets a waiting change go ahead in
    // Settle.
    const TPendingSave save = *std::exchange(m_Save, std::nullopt);
    const std::optional<CClientFX> message = std::exchange(m_Engine.game.saveMessage, std::nullopt);
    m_Engine.variables.SetInt(PipelineVariable, save.pipeline);
    m_Client.GetEntities().TakeSaveScreenshot(false, "");
    bool anySaved = false;
    // WriteSave stands on the left so that it runs for each name. The other way round, the first
    // success would skip the rest.
    for (const std::string& name : save.names)
        anySaved = WriteSave(name) || anySaved;
    // The player is told that the game is saved only once it is.
    if (message && anySaved)
        m_Engine.game.pendingMessages.push_back(*message);
}

bool CSession::WriteSave(const std::string& name)
{
    // The picture is of the world alone.
    const TPictureWriter writePicture = [this](platform::CFile& file) -> std::optional<bool> {
        // No result means that nobody can write a picture, which is different from false, a
        // picture that failed.
        if (!m_WritePicture)
            return std::nullopt;
        // The menu and the other sprites are taken out of the frame while the picture is written,
        // and put back for the frame to go on.
        std::vector<TSprite> sprites = std::exchange(m_Engine.frame.sprites, {});
        const std::optional<bool> written = m_WritePicture(file);
        m_Engine.frame.sprites = std::move(sprites);
        return written;
    };
    if (const std::optional<std::string> failure = WriteSavedGame(name, m_Server->GetLevel().name, m_Server->GetState(),
                                                                  m_Engine.render, m_Client.GetAPI(), writePicture))
    {
        Errorf(EErrorLevel::Warning, "Can't save game '%s': %s", name.c_str(), failure->c_str());
        return false;
    }
    ConPrintf("Saved game '%s'", name.c_str());
    return true;
}

void CSession::GiveUpSave()
{
    const TPendingSave save = *std::exchange(m_Save, std::nullopt);
    // The message would tell the player that the game is saved, so it is dropped.
    m_Engine.game.saveMessage.reset();
    m_Engine.variables.SetInt(PipelineVariable, save.pipeline);
    m_Client.GetEntities().TakeSaveScreenshot(false, "");
    for (const std::string& name : save.names)
        Errorf(EErrorLevel::Warning, "Can't save game '%s' while a script is held", name.c_str());
}

void CSession::Load(const std::string& name)
{
    if (!IsValidSaveName(name))
        return Errorf(EErrorLevel::Warning, "Can't load game '%s': it is no name for a saved game", name.c_str());
    // Every file that can be read before the level is left is read first.
    if (const std::optional<std::string> mismatch = CheckSavedFiles(name))
        return Errorf(EErrorLevel::Warning, "Can't load game '%s': %s", name.c_str(), mismatch->c_str());
    // The header names the map, which has to be known before the level can be read.
    const std::optional<std::string> map = ReadSavedMap(name);
    if (!map)
        return RefuseLoad(name, HeaderExtension);
    std::optional<TLevel> level = LoadLevel(m_Engine.files, *map);
    if (!level)
        return Errorf(EErrorLevel::Warning, "Can't load game '%s': there is no map '%s'", name.c_str(), map->c_str());
    std::optional<TWorldState> state = ReadSavedWorld(name);
    if (!state)
        return RefuseLoad(name, WorldExtension);

    // The models and the module's records can only be read into the level that they belong to.
    std::optional<TKeptGame> kept;
    if (m_Server)
    {
        // Copies, because LeaveLevel destroys the server that owns the originals. From the menu
        // there is nothing to keep, and `kept` stays empty.
        kept = TKeptGame{m_Server->GetLevel(), m_Server->GetState()};
        // If the game in play can't be kept, the load stops here, with nothing changed yet.
        if (const std::optional<std::string> failure =
                KeepGame(m_Server->GetState(), m_Engine.render, m_Client.GetAPI()))
            return Errorf(EErrorLevel::Warning, "Can't load game '%s': the game in play can't be kept meanwhile: %s",
                          name.c_str(), failure->c_str());
    }
    // The name is copied because ChangeMode replaces the rules that hold it.
    const std::string mode = m_Engine.game.currentRules.m_sName.c_str();
    // A level put away and set up again closes the console, which holds the message of a failed load.
    IConsoleDevice& console = *m_Client.GetAPI().pConsole;
    const bool consoleShown = console.GetShowState();
    ChangeMode("single");
    LeaveLevel();
    // The order is fixed: the old level is left, the models' instances are read, the new level is
    // entered, and last come the module's records, which need that level.
    const bool hasInstances = ReadSavedInstances(name, m_Engine.render);
    if (hasInstances)
    {
        EnterLevel(std::move(*level), std::move(*state), EStart::AtOnce);
        if (ReadSavedClient(name, m_Client.GetAPI()))
        {
            ForgetKeptGame();
            return ConPrintf("Loaded game '%s'", name.c_str());
        }
    }

    // Clears away a level that was entered but whose records could not be read. If the instances
    // failed already, no level is in play and this does no harm.
    LeaveLevel();
    m_Engine.render.GetInstances().clear();
    // The mode goes back before the kept game does, since EnterLevel uses the rules in force.
    ChangeMode(mode.c_str());
    if (kept)
        PutBack(std::move(*kept));
    // After PutBack, which closes the console on entering the level. The message that follows then
    // shows where the player was looking.
    console.SetShowState(consoleShown);
    // The first read that failed decides which file is named: if the instances were read, it was
    // the client's.
    RefuseLoad(name, hasInstances ? ClientExtension : WorldExtension);
}

void CSession::RefuseLoad(const std::string& name, const char* extension)
{
    Errorf(EErrorLevel::Warning, "Can't load game '%s': can't read '%s'", name.c_str(),
           SavedFileName(name, extension).c_str());
}

void CSession::PutBack(TKeptGame kept)
{
    // The same order as in Load: instances, then level, then the module's records.
    bool back = ReadKeptInstances(m_Engine.render);
    if (back)
    {
        EnterLevel(std::move(kept.level), std::move(kept.state), EStart::AtOnce);
        back = ReadKeptClient(m_Client.GetAPI());
    }
    // The kept files are dropped whether they could be read or not, as nothing will ask for them
    // again.
    ForgetKeptGame();
    if (back)
        return;
    // What was half put back is cleared away, and the player ends in the menu with no game.
    LeaveLevel();
    m_Engine.render.GetInstances().clear();
    Errorf(EErrorLevel::Warning, "The game in play can't be put back");
}

} // namespace host
