/*
 * Hands the engine the table of functions through which it drives the client, and takes the
 * engine's own table in return. This exchange has to precede `InitClient`, which uses `gm`, `im`
 * and `g_pClientApi` as set here. Apart from that, the module can describe its version as text.
 */
#include "cl/sys/Client.h"

#include "cl/sys/Cvars.h"
#include "shared/engine/Main.h"
#include "shared/platform/Folders.h"
#include "shared/platform/WindowSystem.h"
#include "shared/system/Format.h"

namespace
{

constexpr int CompilerNumber = 700;

constinit char g_szVersion[260] = {};

} // namespace

// The text lives in one static buffer, so each call overwrites what the previous one returned.
const char* GetArdexClientVersion(const char* moduleName)
{
    Format(g_szVersion, "client module '%s' version %d.%d.%d timestamp (%s %s) [Intel Compiler #%d]", moduleName,
           g_nMajor, g_nMinor, g_nBuild, __DATE__, __TIME__, CompilerNumber);
    return g_szVersion;
}

void GetArdexClientAPI(const IArdexAPI_Main* main, CExportedAPI_Client* api)
{
    gm = main;
    // The engine's table is kept by address and must outlive the client: `InitClient` later adds
    // the console, the HUD and the entity manager to it.
    g_pClientApi = api;
    *api = {
        .InitClient = InitClient,
        .QuitClient = QuitClient,
        .GameFrame = GameFrame,
        .InitLuaDebug = InitLuaDebug,
        .LuaDebugFrame = LuaDebugFrame,
        .PrepareFrame = PrepareFrame,
        .CL_ConfigString = CL_ConfigString,
        .CL_PrecacheModel = CL_PrecacheModel,
        .CL_PrecacheSound = CL_PrecacheSound,
        .CL_PrecacheResources = CL_PrecacheResources,
        .CL_RemoveModel = CL_RemoveModel,
        .CL_RemoveSound = CL_RemoveSound,
        .CL_UIActive = CL_UIActive,
        .CL_SendChar = CL_SendChar,
        .CL_AddToSrvList = CL_AddToSrvList,
        .InitialLogo = InitialLogo,
        .LoadingBriefing = LoadingBriefing,
        .LoadingProgress = LoadingProgress,
        .Archive = Archive,
        .ReloadHUD = ReloadHUD,
    };
    im = main->pMemory;
    platform::UseWindowSystem(main->pWindowSystem);
    platform::UseFolderSystem(main->pFolderSystem);
    RegisterClientCvars();
}
