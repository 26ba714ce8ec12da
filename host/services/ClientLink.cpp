/*
 * Drives the client module through the table of functions it hands over, from start to shutdown.
 * BeginLevel loads a level, FinishLoading opens it after the first tick, and RunFrame and
 * FinishTick then serve it until EndLevel. The flag m_bInLevel decides whether RunFrame touches
 * the entities and whether EndLevel has anything to free, while the engine's state goes from
 * Loading to InGame and back to Idle.
 */
#include "host/services/ClientLink.h"

#include "host/services/Engine.h"
#include "shared/engine/EntityManager.h"

#include <utility>

namespace host
{

CClientLink::CClientLink(CEngine& engine, TGetClientAPI* getClientAPI) : m_Engine(engine)
{
    getClientAPI(&engine.table, &m_API);
    engine.output.m_pClient = &m_API;
    m_API.InitClient();
    engine.input.m_IsUIActive = m_API.CL_UIActive;
}

CClientLink::~CClientLink()
{
    // The level goes first, since freeing it calls into the module, and the pointers into the
    // module's table are withdrawn before it quits.
    EndLevel();
    m_Engine.input.m_IsUIActive = nullptr;
    m_Engine.output.m_pClient = nullptr;
    m_API.QuitClient();
    m_Engine.commands.RemoveModuleCommands();
}

void CClientLink::BeginLevel(const std::string& map)
{
    EndLevel();
    const std::string folder = "areas/" + map;
    m_Engine.game.state = EEngineState::Loading;
    m_Engine.game.level.m_sFolder = folder;

    CMapEntry entry;
    m_Engine.table.pQueryFile(folder.c_str(), &entry);
    m_API.LoadingBriefing(entry);
    m_API.LoadingProgress(0);

    GetEntities().LoadingMap((folder + '/').c_str(), (folder + '/' + map).c_str());
    GetEntities().AllocResources();
    GetEntities().SetPlayerNum(0);
    GetEntities().Start();
    m_API.CL_PrecacheResources();
    GetEntities().PrecacheAllEffect();
    m_bInLevel = true;
}

void CClientLink::FinishLoading()
{
    m_API.LoadingProgress(1);
    GetEntities().OnFirstValidServerFrame();
    m_Engine.game.state = EEngineState::InGame;
}

void CClientLink::EndLevel()
{
    // Clears the flag as it tests it, so BeginLevel and the destructor can call this with no level
    // open.
    if (!std::exchange(m_bInLevel, false))
        return;
    GetEntities().FreeResources();
    m_Engine.game.state = EEngineState::Idle;
}

void CClientLink::FinishTick(CPlayerState& player)
{
    GetEntities().NewServerFrame();
    GetEntities().SetPlayerStates(nullptr, &player);
}

void CClientLink::RunFrame(float lerpFraction)
{
    if (m_bInLevel)
    {
        GetEntities().SetLerpFrac(lerpFraction);
        m_Input = {};
        GetEntities().GetUserInput(&m_Input);
    }
    m_API.PrepareFrame();
    m_API.GameFrame(&m_Engine.clock);
}

void CClientLink::RunDebuggerFrame()
{
    m_API.PrepareFrame();
    m_API.LuaDebugFrame(&m_Engine.clock);
}

void CClientLink::Type(std::string_view text)
{
    // Without the cast, a character such as 0xE4 would arrive as -28 instead of 228 where char is
    // signed.
    for (const char character : text)
        m_API.CL_SendChar(static_cast<unsigned char>(character));
}

} // namespace host
