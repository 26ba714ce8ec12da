#pragma once

#include "shared/engine/Log.h"
#include "shared/engine/Types.h"

#include <cstdint>

class CSysTimer;
class IArdexCommands;
class IArdexCvars;
class IArdexDraw2D;
class IArdexFileSystem;
class IArdexInput;
class IArdexRender;
class IArdexResources;
class IArdexSound;
class IArdexSoundObstacles;
class IArdexStringPool;
class IBookManager;
class IMemoryManager;
class IFolderSystem;
class IWindowSystem;
class CxTypesStorage;
struct CArdexGameState;
struct CClientFX;
struct CGameRules;
struct CMapEntry;

/// What the engine is busy with. Not the kind of game: that is the variable `g_gamemode`.
enum class EEngineState : int32_t
{
    Idle = 0,
    Connecting = 1, ///< with Loading, the loading phase
    Loading = 2,
    Menu = 3, ///< no game: the main menu is forced
    InGame = 4,
};

/// The engine's window.
struct TWindowInfo
{
    CxTypesStorage* m_pTypesStorage = nullptr; ///< set by the toolkit, so that the engine can register types
    void* m_hWindow = nullptr;                 ///< the operating system's handle
    bool m_bKeepPointerInside = false;         ///< read every frame
};

/// The engine's main table. Entries are never null unless they say so, and are called on the client thread only.
struct IArdexAPI_Main
{
    IArdexLog* pLog;
    IArdexCvars* pCvars;
    IArdexFileSystem* pFileSystem;
    IArdexInput* pInput;
    IArdexCommands* pCommands;
    IArdexSound* pSound;
    IMemoryManager* pMemory;
    IArdexResources* pResources;
    CSysTimer* pTimerSource; ///< the engine's clock, parent of the module's
    IArdexStringPool* pStringPool;
    IArdexDraw2D* pDraw2D;
    IArdexRender* pRender;
    IWindowSystem* pWindowSystem; ///< may be null: the platform's own then serves
    IFolderSystem* pFolderSystem; ///< the disk that the tools browse; may be null: the platform's own then serves

    /// The engine's share of start-up, once the console exists, and of shutdown, while it still does.
    void (*pInitMain)();
    void (*pShutdownMain)();

    /// These take C formats. The module calls them through shared/system/Print.h.
    void (*pPrintf)(const char* format, ...);
    void (*pConPrintf)(const char* format, ...);
    void (*pLogf)(ELogLevel level, const char* format, ...);
    void (*pErrorf)(EErrorLevel level, const char* format, ...);

    /// Profiler scopes nest; an end closes the latest open scope.
    void (*pProfileBegin)(const char* label);
    void (*pProfileEnd)();

    /// Lets the engine draw over the world. May be null.
    void (*pScreenFrameEnd)();
    /// The engine's share of a frame while the script debugger holds the game.
    void (*pLuaDebugFrame)();

    CArdexGameState* (*GAME_GetState)();
    /// The rules of the current game; may answer null.
    const CGameRules* (*GAME_GetMapInfo)();
    TWindowInfo* (*SYS_GetWindowInfo)();
    IBookManager* (*LOC_GetBook)();
    IArdexSoundObstacles* (*SND_GetObstacles)();
    /// The engine's own lines under the open console, from 0 until the first null.
    const char* (*CON_GetLine)(int index);

    bool (*pIsPaused)();
    void (*pPauseGame)();
    void (*pResumeGame)();
    EEngineState (*pGetGameMode)();
    bool (*pIsGameActive)();

    /// Announces that a saved game's picture is about to be taken; the engine sends the message back to the client.
    void (*pSaveScreenshot)(const CClientFX& message);
    /// Describes the level in a folder such as "areas/docks". False when the engine does not know it.
    bool (*pQueryFile)(const char* folder, CMapEntry* entry);
    /// Reads the rules of a game mode. False when they are unusable.
    bool (*pCheckGameRules)(CGameRules* rules, const char* name);
    /// Whether a saved game can be loaded, and on which map it was saved.
    bool (*pCheckSaveGame)(const char* name, TShortText* mapName);
    /// Starts a search for servers, which then arrive through `CL_AddToSrvList`.
    void (*pRefreshServerList)();
};

/// The engine and its memory manager; valid from `GetArdexClientAPI` on.
inline constinit const IArdexAPI_Main* gm = nullptr;
inline constinit IMemoryManager* im = nullptr;
