#pragma once

#include "Tulle/Sys/HostServices.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CImage;
class CRendererWrapper;
class CxFont;

using AssertHandler = void (*)(const char* handler, const char* condition, const char* file, int line);
using PrintHandler = void (*)(std::string_view format, FormatArgs args);

/// Everything that the toolkit needs from its host, which fills it before it calls `Get_TulleExports`.
struct TGUIImports
{
    CRendererWrapper* pRendererWrapper = nullptr;
    IFSWrapper* pFileSystem = nullptr;
    ITulleSysTimer* pTimer = nullptr;

    /// Replaces an image, which may be null, by a fresh one with its settings. False when none could be made.
    bool (*ReCreateImage)(std::unique_ptr<CImage>& image, CRendererWrapper* wrapper) = nullptr;
    std::unique_ptr<CImage> (*CreateImage)(CRendererWrapper* wrapper) = nullptr;
    std::unique_ptr<CxFont> (*CreatexFont)() = nullptr;
    std::unique_ptr<CRendererWrapper> (*CreateRendererWrapper)() = nullptr;

    PrintHandler Log = nullptr;
    PrintHandler ConsolePrint = nullptr;

    const char* DeskTopClassName = "CDeskTop";
    const char* DefaultFontName = "small";

    AssertHandler Assert = nullptr;
    /// What `ReportRunError` calls, from the toolkit and from the shared containers alike.
    RunErrorHandler& RunError = g_pfnRunError;

    bool bDisableGUI = false;        ///< Stops the manager from thinking and drawing.
    bool bClipCursor = true;         ///< Lets a pointer that is clipped to the desk top move the system's cursor.
    bool bDefaultCursorFirst = true; ///< Prefers "cursor.cur" to each pointer's own file.
    void* hInstance = nullptr;
};

extern constinit TGUIImports g_GUIImports;

/// The host's one wrapper; the host sets and clears it.
inline constinit CRendererWrapper* g_pRendererWrapper = nullptr;

TGUIImports* Get_TulleImports();

/// The host's time in milliseconds, which every time of the toolkit counts in; 0 without a timer.
inline uint32_t GetHostTime()
{
    return g_GUIImports.pTimer ? static_cast<uint32_t>(g_GUIImports.pTimer->t()) : 0;
}

/// Prints a line on the host's console.
template <class... Args>
void TulleConsolePrint(std::string_view format, const Args&... args)
{
    if (g_GUIImports.ConsolePrint)
        g_GUIImports.ConsolePrint(format, PackFormatArgs(args...));
}
