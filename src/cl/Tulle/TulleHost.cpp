/*
 * Starts the toolkit inside the game and takes it down again. Start-up fills the import table with
 * the game's callbacks, makes the renderer wrapper through it, then registers types and classes,
 * and on request brings up the desk top with the developer tools. The steps share global tables
 * and pointers, so their order matters, and Finalize_Tulle undoes them from the tools back to the
 * wrapper.
 */
#include "cl/Tulle/TulleHost.h"

#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/PropSystem/Types/TypesStorage.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Exports.h"
#include "cl/Tulle/GameClasses.h"
#include "cl/Tulle/GameTypes.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/Tulle/TulleDevTools.h"
#include "cl/Tulle/TulleServices.h"
#include "cl/Tulle/VFSVrapper.h"
#include "shared/engine/GameState.h"
#include "shared/engine/MemoryManager.h"
#include "shared/platform/Process.h"
#include "shared/system/FixedSeed.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"

namespace
{

// 1 << 20 is 1,048,576 bytes, or 1 MiB.
constexpr size_t ToolkitMemoryBudget = 1 << 20;

void FillImports(TGUIImports& imports)
{
    imports.CreateRendererWrapper = CreateRWTulle;
    imports.pTimer = &g_TulleTimer;
    imports.CreateImage = Create_TulleImage;
    imports.ReCreateImage = ReCreate_TulleImage;
    imports.CreatexFont = Create_TullexFont;
    imports.Log = Log_Tulle;
    imports.RunError = RunError_Tulle;
    imports.Assert = Assert_Tulle;
    imports.DeskTopClassName = CSkarnDeskTop::ClassName;
    imports.pFileSystem = &g_Tulle_VFSVrapper;
    imports.ConsolePrint = Console_PrintTulle;
    imports.hInstance = platform::GetProgramModule();
}

void StartRendererWrapper(TGUIImports& imports)
{
    imports.pRendererWrapper = imports.CreateRendererWrapper();
    // The import table owns the wrapper; the global is a plain pointer to the same object and has
    // to be cleared when the table lets go of it.
    g_pRendererWrapper = imports.pRendererWrapper.get();
    g_pRendererWrapper->Init();
}

void PrintSummary(float seconds)
{
    ConPrintf("");
    ConPrintf("Tulle System Initialized in %f seconds", seconds);
    ConPrintf("Status");
    ConPrintf("%d Objects Created", g_pObjectsList->Count());
    ConPrintf("%d Types Registred", g_pTypesList->Count());
    ConPrintf("");
}

} // namespace

void Initialize_Tulle(ETulleStart start)
{
    CSysTimer stopwatch;
    stopwatch.Init();
    stopwatch.Poll();

    im->CreateTag(EMemoryTag::Toolkit, ToolkitMemoryBudget, ModuleTagKind, "TULLE tag");
    TGUIImports& imports = *Get_TulleImports();
    // Must come first, as the next call makes the wrapper through the callback that is filled in
    // here.
    FillImports(imports);
    StartRendererWrapper(imports);

    const TGUIExports& exports = *Get_TulleExports();
    g_pTypesList->Add(MakeUnique<CXStringVariableType>(EMemoryTag::General));
    g_pRendererWrapper->GetDefaultFont().SetFontName("small");
    gm->SYS_GetWindowInfo()->m_pTypesStorage = exports.pTypesStorage;
    RegisterMathTypes();
    RegisterWorldTypes(*exports.pTypesStorage, gm->GAME_GetState()->pWorld);
    RegisterClasses(GameClasses(), EMemoryTag::General);
    // Checked after the types and classes above have been registered, so that the check covers
    // them too.
    g_pTypesList->CheckIntegrity();
    if (start == ETulleStart::WithDeskTop)
    {
        // InstallDevTools does nothing unless a desk top exists, so the manager is initialised
        // before it.
        exports.pManager->Init();
        InstallDevTools();
    }

    stopwatch.Poll();
    // The second poll makes the frame time the span since the first, which is the length of
    // start-up. With a fixed seed 0 is printed instead, so the line does not vary from run to run.
    PrintSummary(GetFixedSeed() ? 0 : stopwatch.m_fFrameTime);
}

void Finalize_Tulle()
{
    // All that start-up made goes, the wrapper with it: nothing outlives the engine, and the toolkit can start again.
    RemoveDevTools();
    // Released while the wrapper still exists, and after the tools are unhooked, so the game no
    // longer reaches the desk top through them.
    if (g_pGUIManager)
        g_pGUIManager->Release();
    Get_TulleImports()->pRendererWrapper.reset();
    g_pRendererWrapper = nullptr;
}
