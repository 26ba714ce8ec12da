#pragma once

// The module's boundary: the two exports, and the entry points that they put into the client table.

#include "shared/engine/ClientAPI.h"
#include "shared/platform/Export.h"

/// The line lasts until the next call.
extern "C" ARDEX_EXPORT const char* GetArdexClientVersion(const char* moduleName);
/// Takes the engine's table, fills the client's, and registers the console variables.
extern "C" ARDEX_EXPORT void GetArdexClientAPI(const IArdexAPI_Main* main, CExportedAPI_Client* api);

constexpr int g_nMajor = 3;
constexpr int g_nMinor = 0;
constexpr int g_nBuild = 136;

inline constinit CExportedAPI_Client* g_pClientApi = nullptr;

// Startup.cpp

void InitClient();
void QuitClient();
/// Builds the HUD anew from its script.
void ReloadHUD();

// Frame.cpp. The timers given are ignored: the client polls its own.

void PrepareFrame();
void GameFrame(CSysTimer*);
/// Opens the script debugger; while it holds the game, the engine calls LuaDebugFrame in place of GameFrame.
void InitLuaDebug(int line, const char* file);
void LuaDebugFrame(CSysTimer*);

// Services.cpp

void CL_ConfigString(int index, const char* text);
void CL_PrecacheModel(const char* name, int index);
void CL_PrecacheSound(const char* name, int index);
int CL_PrecacheResources();
void CL_RemoveModel(int index);
void CL_RemoveSound(int index);
/// Whether the editor, the console or a form has the keyboard.
bool CL_UIActive();
/// One byte of a character typed in the ANSI code page.
void CL_SendChar(unsigned char byte);
void CL_AddToSrvList(const CSrvInfo& server);
/// Prints ANSI text on the console. Not in the table.
void CL_RedirectToConsole(const char* text);

// Loading.cpp

/// There is no logo: always false.
bool InitialLogo(CSysTimer*);
void LoadingBriefing(const CMapEntry& map);
/// From 0 to 1; exactly 1 ends the loading.
void LoadingProgress(float fraction);
/// The client's share of a saved game, in either direction.
void Archive(CMedia& archive);
