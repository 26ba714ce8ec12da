/*
 * Brings the toolkit's singletons up in a fixed order and takes them down through the manager.
 * Get_TulleExports tests each global on its own, so a repeated call makes only what is absent and
 * returns the same table.
 */
#include "Tulle/Sys/Exports.h"

#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/GUIManager.h"
#include "Tulle/GUIShared/ClipBoard.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/PropSystem/Types/TypesStorage.h"
#include "Tulle/RendererWrapper/FontsCash.h"
#include "Tulle/RendererWrapper/ImagesList.h"
#include "Tulle/Sys/ClassesAndTypes.h"
#include "Tulle/Sys/Imports.h"

#include <cstdlib>
#include <utility>

namespace
{

constinit bool g_bExitHandlerRegistered = false;

/// Once a process. The runtime library runs the handler before the destructors of the globals made before it was
/// registered: all of the module's, which are made at load.
void RegisterExitHandler()
{
    if (!std::exchange(g_bExitHandlerRegistered, true))
        std::atexit(ReleaseTulle);
}

void StartObjectsList()
{
    g_pObjectsList = MakeUnique<CObjectsList>(EMemoryTag::Toolkit);
    g_GUIExports.pObjectsList = g_pObjectsList.get();
}

void StartFontCache()
{
    g_pFontsCash = MakeUnique<CFontsCash>(EMemoryTag::Toolkit);
    g_pFontsCash->CasheFonts();
    g_GUIExports.pFontsCash = g_pFontsCash.get();
}

void StartClipBoard()
{
    // A plain pointer, unlike its neighbours, so no global's destructor frees the clipboard.
    g_pClipBoard = new (EMemoryTag::Toolkit) CWin32ClipBoard;
    g_GUIExports.pClipBoard = g_pClipBoard;
}

void StartTypesList()
{
    // Base types come first because the toolkit's types and classes build on them.
    RegisterBaseTypes();
    RegisterClassesAndTypes();
    g_GUIExports.pTypesList = g_pTypesList.get();
}

void StartManager()
{
    g_pGUIManager = MakeUnique<CTulle_Manager>(EMemoryTag::Toolkit);
    g_GUIExports.pManager = g_pGUIManager.get();
}

} // namespace

TGUIExports* Get_TulleExports()
{
    RegisterExitHandler();
    if (!g_GUIExports.pTypesStorage)
        g_GUIExports.pTypesStorage = &m_TypesStorage;
    if (!g_pObjectsList)
        StartObjectsList();
    if (!g_pFontsCash)
        StartFontCache();
    if (!g_pClipBoard)
        StartClipBoard();
    if (!g_pGUISharedImages)
        InitializeSharedImagesLib(g_pRendererWrapper);
    if (!g_pTypesList)
        StartTypesList();
    if (!g_pEventsList)
        InitEvents();
    // The manager comes last, when the lists, caches and events above have been started.
    if (!g_pGUIManager)
        StartManager();
    return &g_GUIExports;
}

void ReleaseTulle()
{
    // Without a manager nothing is released, whichever earlier steps have run.
    if (g_pGUIManager)
        g_pGUIManager->Release();
}

void ExitTulleProgram(int status)
{
    // Releasing comes first because std::exit does not unwind the stack. The exit handler then
    // calls ReleaseTulle again, and its null test covers a manager already gone.
    ReleaseTulle();
    std::exit(status);
}
