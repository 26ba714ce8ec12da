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

    /// Every entry below these two is called between them. The module runs its own clock and ignores the timers.
    void (*InitClient)();
    void (*QuitClient)();
    /// Takes input, advances the client and draws. `PrepareFrame` comes first.
    void (*GameFrame)(CSysTimer* timer);
    /// Opens the script debugger at a line. While that holds the game, `LuaDebugFrame` stands in for `GameFrame`.
    void (*InitLuaDebug)(int line, const char* file);
    void (*LuaDebugFrame)(CSysTimer* timer);
    /// Fetches the frame's surface table.
    void (*PrepareFrame)();

    /// The server's resources: these three come straight back through `IArdexResources`.
    void (*CL_ConfigString)(int index, const char* text);
    void (*CL_PrecacheModel)(const char* name, int index);
    void (*CL_PrecacheSound)(const char* name, int index);
    /// Validates every entity, once the level's resources are there. Returns 0.
    int (*CL_PrecacheResources)();
    /// Frees the renderer's instance.
    void (*CL_RemoveModel)(int index);
    /// Only logs: the sound stays precached.
    void (*CL_RemoveSound)(int index);

    /// Whether the console, a form or the form editor has the keyboard.
    bool (*CL_UIActive)();
    /// A typed byte of the ANSI code page; a two-byte character takes two calls.
    void (*CL_SendChar)(unsigned char character);
    /// Dropped unless a form is showing.
    void (*CL_AddToSrvList)(const CSrvInfo& server);

    /// Shows nothing and returns false.
    bool (*InitialLogo)(CSysTimer* timer);
    /// Brings up a level's loading screen.
    void (*LoadingBriefing)(const CMapEntry& map);
    /// From 0 to 1.
    void (*LoadingProgress)(float fraction);
    /// Saves or loads the entity manager and the HUD, in an archive that the engine has opened and will stop.
    void (*Archive)(CMedia& archive);
    /// Builds a new HUD from its script.
    void (*ReloadHUD)();

    void* pReservedTail[3];
};
static_assert(sizeof(CExportedAPI_Client) == 28 * sizeof(void*));

/// The library's two exports, `GetArdexClientVersion` and `GetArdexClientAPI`, both with C linkage.
using TGetClientVersion = const char*(const char* moduleName);
using TGetClientAPI = void(const IArdexAPI_Main* main, CExportedAPI_Client* api);
