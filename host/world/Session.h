#pragma once

#include "host/world/SavedGame.h"
#include "host/world/Server.h"
#include "host/world/ServerSearch.h"
#include "shared/engine/GameRules.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class CVarsContainer;

namespace host
{

/// The game around a level: the main menu's state, modes, changes of map, saved games, and the commands for them.
class CSession
{
public:
    CSession(CEngine& engine, CClientLink& client, uint32_t seed);
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;

    /// One whole frame of engine, server and module.
    void RunFrame(uint32_t milliseconds);
    /// Carries out the change of level that a command has asked for. Never from within the module.
    void Settle();

    /// Null outside a level.
    CServer* GetServer() { return m_Server ? &*m_Server : nullptr; }

    /// Writes the latest frame for a saved game.
    TPictureWriter m_WritePicture;

private:
    enum class EStart
    {
        Briefing,
        AtOnce, ///< with neither briefing nor fade
    };

    void AddLevelCommands();
    void AddMenuCommands();
    void AddDebuggerCommands();
    /// Tells the module where the debugger has stopped a script, and shows it in variables.
    void ShowBreak();

    void StartMap(const std::string& map, EStart start);
    void EnterLevel(TLevel level, TWorldState state, EStart start);
    void LeaveLevel();
    void FollowLevelResult();
    void ChangeMode(const char* name);

    void BeginSave(const std::string& name);
    void FinishSave();
    /// One saved game of the waiting ones, with its picture; false, with a warning, when it cannot be written.
    bool WriteSave(const std::string& name);
    /// Forgets a save that waits for its picture, and says so.
    void GiveUpSave();
    /// A load that fails leaves the game in play as it was, and names the file that did not read.
    void Load(const std::string& name);
    void RefuseLoad(const std::string& name, const char* extension);
    /// What a load needs to put the game in play back; the rest waits in the kept files.
    struct TKeptGame
    {
        TLevel level;
        TWorldState state;
    };
    void PutBack(TKeptGame kept);

    CEngine& m_Engine;
    CClientLink& m_Client;
    uint32_t m_nSeed;
    const CGameRules m_SingleRules;
    std::optional<CServer> m_Server;
    /// How far the frame lies past the server's last tick.
    float m_fLerpFraction = 1;
    std::function<void()> m_Change;
    CServerSearch m_Search;

    /// Saves wait for the frame that gives them their picture; those asked for before it share it.
    struct TPendingSave
    {
        std::vector<std::string> names;
        int pipeline = 0; ///< the value of `r_optimizedgpupipeline` to go back to
    };
    std::optional<TPendingSave> m_Save;
};

} // namespace host
