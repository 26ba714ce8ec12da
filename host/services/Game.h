#pragma once

#include "host/services/GameTables.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/GameRules.h"
#include "shared/engine/Main.h"
#include "shared/engine/MapEntry.h"

#include <functional>
#include <optional>
#include <vector>

namespace host
{

/// What the module can learn of the game. A server, or a test in its place, keeps it up to date.
struct TGame
{
    TGame(CGeometry& geometry, CScripts& scripts, CSound& sound, IArdexDraw2D& draw)
        : level(geometry, scripts, sound, draw), collision(geometry, level)
    {
    }

    CLevelInfo level;
    CCollision collision;
    CSurfaces surfaces;
    CEventTypes eventTypes;
    CWeapons weapons;
    CGameItems items;
    CItemsTables itemsTables;
    /// What `GAME_GetState` hands out; it points at the tables above.
    CArdexGameState record{};

    EEngineState state = EEngineState::Idle;
    CGameRules currentRules{.m_sName = "single", .m_sTitle = "Single player"};
    TNameMap<CGameRules> rules;
    /// By folder, without a final slash: "areas/demo".
    TNameMap<CMapEntry> maps;

    /// The map of a saved game that can be loaded.
    std::function<std::optional<std::string>(const char* name)> findSavedMap = [](const char*) { return std::nullopt; };
    /// Messages for the server to send back with its next tick.
    std::vector<CClientFX> pendingMessages;
    /// What `pSaveScreenshot` asks to be told once the save has been written; a failed save drops it.
    std::optional<CClientFX> saveMessage;
    int serverSearches = 0;
    int videosDone = 0;
    /// Frames in which the script debugger has held the game.
    int debuggerFrames = 0;
};

} // namespace host
