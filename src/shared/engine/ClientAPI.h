#pragma once

class CMedia;
class CSysTimer;
class ICEntityManager;
class ICLDrawToolz;
class IConsoleDevice;
class IHUD;
struct CMapEntry;
struct CSrvInfo;
struct IArdexAPI_Main;

/// The client table: owned by the engine, filled by the module.
struct CExportedAPI_Client
{
    void* pReserved;

    /// Null until `InitClient`, and not to be used after `QuitClient`. `ReloadHUD` replaces the HUD.
    ICEntityManager* pEntityManager;
    IConsoleDevice* pConsole;
    IHUD* pHUD;
    ICLDrawToolz* pDrawToolz;

    void (*InitClient)();
    void (*QuitClient)();
    void (*GameFrame)(CSysTimer* timer);
    void (*InitLuaDebug)(int line, const char* file);
    void (*LuaDebugFrame)(CSysTimer* timer);
    void (*PrepareFrame)();
    void (*CL_ConfigString)(int index, const char* text);
    void (*CL_PrecacheModel)(const char* name, int index);
    void (*CL_PrecacheSound)(const char* name, int index);
    int (*CL_PrecacheResources)();
    void (*CL_RemoveModel)(int index);
    void (*CL_RemoveSound)(int index);
    bool (*CL_UIActive)();
    void (*CL_SendChar)(unsigned char character);
    void (*CL_AddToSrvList)(const CSrvInfo& server);
    bool (*InitialLogo)(CSysTimer* timer);
    void (*LoadingBriefing)(const CMapEntry& map);
    void (*LoadingProgress)(float fraction);
    void (*Archive)(CMedia& archive);
    void (*ReloadHUD)();

    void* pReservedTail[3];
};
static_assert(sizeof(CExportedAPI_Client) == 28 * sizeof(void*));

/// The library's two exports, `GetArdexClientVersion` and `GetArdexClientAPI`, both with C linkage.
using TGetClientVersion = const char*(const char* moduleName);
using TGetClientAPI = void(const IArdexAPI_Main* main, CExportedAPI_Client* api);
