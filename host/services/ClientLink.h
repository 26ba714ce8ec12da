#pragma once

#include "shared/engine/ClientAPI.h"
#include "shared/engine/ClientInput.h"

#include <string>

struct CPlayerState;

namespace host
{

class CEngine;

/// The running module, and the order in which an engine must call it. It uses the client table and nothing else.
class CClientLink
{
public:
    /// Exchanges the tables and starts the module.
    CClientLink(CEngine& engine, TGetClientAPI* getClientAPI);
    CClientLink(const CClientLink&) = delete;
    CClientLink& operator=(const CClientLink&) = delete;
    /// Ends the level and shuts the module down.
    ~CClientLink();

    /// Loads "areas/<map>" as far as `Start`. The server then makes its entities and sends its first tick.
    void BeginLevel(const std::string& map);
    /// Follows the first tick.
    void FinishLoading();
    void EndLevel();
    bool IsInLevel() const { return m_bInLevel; }

    /// Closes a tick whose entities have been written and told with `OnNewFrame`.
    void FinishTick(CPlayerState& player);
    /// The module's share of a frame, between the engine's `BeginFrame` and `EndFrame`.
    void RunFrame(float lerpFraction);
    /// The script debugger has stopped a script: the module opens it at the line.
    void EnterDebugger(int line, const char* file) { m_API.InitLuaDebug(line, file); }
    /// The module's share of a frame while the debugger holds the game, in which the player does nothing.
    void RunDebuggerFrame();
    /// Sends ANSI text, a character at a time.
    void Type(std::string_view text);

    const CExportedAPI_Client& GetAPI() const { return m_API; }
    ICEntityManager& GetEntities() const { return *m_API.pEntityManager; }
    /// The player's command of the latest frame in a level.
    const CClientInput& GetInput() const { return m_Input; }

private:
    CEngine& m_Engine;
    CExportedAPI_Client m_API{};
    CClientInput m_Input;
    bool m_bInLevel = false;
};

} // namespace host
