#include "cl/Tulle/TulleHost.h"

#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Exports.h"
#include "cl/Tulle/GameClasses.h"
#include "cl/Tulle/GameTypes.h"
#include "cl/Tulle/TulleDevTools.h"
#include "cl/Tulle/TulleServices.h"
#include "cl/Tulle/VFSVrapper.h"
#include "shared/engine/MemoryManager.h"
#include "shared/platform/Process.h"
#include "shared/system/FixedSeed.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"

namespace
{

constexpr size_t ToolkitMemoryBudget = 1 << 20;

constinit std::unique_ptr<CRendererWrapper> g_pOwnedWrapper;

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
    imports.DeskTopClassName = CDeskTop::ClassName; // Until the game has a desk top of its own.
    imports.pFileSystem = &g_Tulle_VFSVrapper;
    imports.ConsolePrint = Console_PrintTulle;
    imports.hInstance = platform::GetProgramModule();
}

void StartRendererWrapper(TGUIImports& imports)
{
    g_pOwnedWrapper = imports.CreateRendererWrapper();
    imports.pRendererWrapper = g_pRendererWrapper = g_pOwnedWrapper.get();
    g_pRendererWrapper->Init();

    const auto window = static_cast<platform::THWindow>(gm->SYS_GetWindowInfo()->m_hWindow);
    g_pRendererWrapper->GetMousePointer()->SetWindowHandle(window);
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
    FillImports(imports);
    StartRendererWrapper(imports);

    const TGUIExports& exports = *Get_TulleExports();
    g_pTypesList->Add(MakeUnique<CXStringVariableType>(EMemoryTag::General));
    g_pRendererWrapper->GetDefaultFont().SetFontName("small");
    gm->SYS_GetWindowInfo()->m_pTypesStorage = exports.pTypesStorage;
    RegisterMathTypes();
    RegisterClasses(GameClasses());
    g_pTypesList->CheckIntegrity();
    if (start == ETulleStart::WithDeskTop)
    {
        exports.pManager->Init();
        InstallDevTools();
    }

    stopwatch.Poll();
    PrintSummary(GetFixedSeed() ? 0 : stopwatch.m_fFrameTime);
}

void Finalize_Tulle()
{
    RemoveDevTools();
    if (g_pGUIManager)
        g_pGUIManager->Release();
    g_pOwnedWrapper.reset();
    Get_TulleImports()->pRendererWrapper = g_pRendererWrapper = nullptr;
}
