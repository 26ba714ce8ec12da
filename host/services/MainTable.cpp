/*
 * Connects an engine to the table of pointers and callbacks through which a module reaches the
 * host. FillMainTable stores the engine in a file-wide pointer, caches one variable, builds the
 * game record and then writes the table. The callbacks are plain functions and captureless
 * lambdas, with no room for an engine of their own, so they go through that pointer and must not
 * run before FillMainTable has. Subsystems are handed over as addresses inside the engine, which
 * has to outlive any use of the table.
 */
#include "host/services/MainTable.h"

#include "host/services/Engine.h"

namespace host
{
namespace
{

constexpr const char* InterfaceBook = "scripts/interface.book";

constinit CEngine* g_pEngine = nullptr;
/// The module asks twice a frame for every effect, too often for a lookup by name.
constinit const CVar* g_pPaused = nullptr;

void PrintLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    g_pEngine->output.Print(FormatC(format, args));
    va_end(args);
}

// Level is there to fit the signatures of two table entries with different level types. Its value
// is dropped, so all levels are reported alike.
template <class Level>
void ReportLine(Level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    g_pEngine->output.Report(FormatC(format, args));
    va_end(args);
}

void InitMain()
{
    g_pEngine->isMainRunning = true;
    // The book is optional: without the file, start-up goes on and nothing is loaded.
    if (g_pEngine->files.Exists(InterfaceBook))
        g_pEngine->books.LoadBook(InterfaceBook, IBookManager::BookType::Interface);
}

void EndProfilerScope()
{
    // Calling pop_back on an empty vector is undefined, so an unmatched end is reported instead.
    if (g_pEngine->profilerScopes.empty())
        g_pEngine->output.Report("A profiler scope was closed that was not open");
    else
        g_pEngine->profilerScopes.pop_back();
}

// Returns null outside the list, so a caller can count up from 0 until it gets null. The text
// stays the engine's and may become invalid once the lines change.
const char* GetStatusLine(int index)
{
    const std::vector<std::string>& lines = g_pEngine->output.m_StatusLines;
    return index >= 0 && index < std::ssize(lines) ? lines[index].c_str() : nullptr;
}

// On a miss the result keeps its old contents, so the return value has to be looked at first.
template <class T>
bool CopyFound(const TNameMap<T>& table, std::string_view name, T* result)
{
    const T* found = FindIn(table, name);
    if (found)
        *result = *found;
    return found != nullptr;
}

bool DescribeMap(const char* folder, CMapEntry* entry)
{
    const std::string_view name = ViewOf(folder);
    // Cuts trailing slashes of both kinds: in "town/" the last other character is at 3, so 4
    // characters stay. For slashes alone the search gives npos, and npos + 1 wraps to 0, leaving
    // an empty name.
    return CopyFound(g_pEngine->game.maps, name.substr(0, name.find_last_not_of("/\\") + 1), entry);
}

bool CheckSaveGame(const char* name, TShortText* mapName)
{
    const std::optional<std::string> map = g_pEngine->game.findSavedMap(name);
    if (map)
        mapName->Init(*map);
    return map.has_value();
}

// The record points into game, which must therefore stay at its address while the record is in
// use.
CArdexGameState MakeGameRecord(TGame& game)
{
    return {
        .pCollision = &game.collision,
        .pEventTypes = &game.eventTypes,
        .pWorld = &game.level,
        .pWeapons = &game.weapons,
        .pGameItems = &game.items,
        .pItemsTables = &game.itemsTables,
        .pGetFrameValue = []() -> IArdexSurfaces* { return &g_pEngine->game.surfaces; },
        .pOnScreenUpdate = nullptr,
        .pOnVideoDone = [] { ++g_pEngine->game.videosDone; },
    };
}

} // namespace

void FillMainTable(CEngine& engine)
{
    g_pEngine = &engine;
    g_pPaused = engine.variables.Find("g_paused");
    engine.game.record = MakeGameRecord(engine.game);
    engine.table = {
        .pLog = &engine.output,
        .pCvars = &engine.variables,
        .pFileSystem = &engine.files,
        .pInput = &engine.input,
        .pCommands = &engine.commands,
        .pSound = &engine.sound,
        .pMemory = &engine.heap,
        .pResources = &engine.resources,
        .pTimerSource = &engine.clock,
        .pStringPool = &engine.strings,
        .pDraw2D = &engine.draw2D,
        .pRender = &engine.render,
        .pWindowSystem = &engine.windows,
        .pFolderSystem = &engine.folders,
        .pInitMain = InitMain,
        .pShutdownMain = [] { g_pEngine->isMainRunning = false; },
        .pPrintf = PrintLine,
        .pConPrintf = PrintLine,
        .pLogf = ReportLine<ELogLevel>,
        .pErrorf = ReportLine<EErrorLevel>,
        .pProfileBegin = [](const char* label) { g_pEngine->profilerScopes.push_back(label); },
        .pProfileEnd = EndProfilerScope,
        .pScreenFrameEnd = nullptr,
        .pLuaDebugFrame = [] { g_pEngine->variables.SetInt("debugger_frames", ++g_pEngine->game.debuggerFrames); },
        .GAME_GetState = [] { return &g_pEngine->game.record; },
        .GAME_GetMapInfo = []() -> const CGameRules* { return &g_pEngine->game.currentRules; },
        .SYS_GetWindowInfo = [] { return &g_pEngine->window; },
        .LOC_GetBook = []() -> IBookManager* { return &g_pEngine->books; },
        .SND_GetObstacles = []() -> IArdexSoundObstacles* { return &g_pEngine->obstacles; },
        .CON_GetLine = GetStatusLine,
        .pIsPaused = [] { return g_pPaused->GetInt() != 0; },
        .pPauseGame = [] { g_pEngine->SetPaused(true); },
        .pResumeGame = [] { g_pEngine->SetPaused(false); },
        .pGetGameMode = [] { return g_pEngine->game.state; },
        .pIsGameActive = [] { return g_pEngine->game.state == EEngineState::InGame; },
        .pSaveScreenshot = [](const CClientFX& message) { g_pEngine->game.saveMessage = message; },
        .pQueryFile = DescribeMap,
        .pCheckGameRules = [](CGameRules* rules,
                              const char* name) { return CopyFound(g_pEngine->game.rules, name, rules); },
        .pCheckSaveGame = CheckSaveGame,
        .pRefreshServerList = [] { ++g_pEngine->game.serverSearches; },
    };
}

} // namespace host
