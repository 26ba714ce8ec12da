/*
 * Brings the client up and takes it down. `InitClient` creates the global objects one by one,
 * publishes some of them to the engine through `g_pClientApi` and sets a named memory checkpoint
 * after each stage; `QuitClient` destroys them in an order of its own, not the plain reverse.
 * `GetArdexClientAPI` must have run before, since the engine's tables are used from the start.
 */
#include "cl/sys/Client.h"

#include "cl/Tulle/TulleHost.h"
#include "cl/game/ClEntManager.h"
#include "cl/game/map/MapView.h"
#include "cl/hud/HUD.h"
#include "cl/sys/Commands.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "cl/vid/console/Console.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/screen/Screen.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/engine/MemoryManager.h"
#include "shared/engine/Sound.h"
#include "shared/system/Event.h"
#include "shared/system/FileReplacement.h"
#include "shared/system/FixedSeed.h"
#include "shared/system/Memory.h"
#include "shared/system/Print.h"
#include "shared/system/Random.h"
#include "shared/system/SysTimer.h"

namespace
{

// 32 << 20 is 32 * 1,048,576 = 33,554,432 bytes, or 32 MiB.
constexpr size_t ClientTagBudget = 32 << 20;

// The global is assigned only after the constructor returns, so a constructor whose parts need it
// has to set it itself, as that of `CFormManager` does.
template <class T, class... Args>
T* CreateSingleton(T*& global, Args... args)
{
    return global = new (EMemoryTag::General) T(args...);
}

/// The global stays set while the destructor runs, since the object's parts reach their owner through it.
template <class T>
void DestroySingleton(T*& global)
{
    delete global;
    global = nullptr;
}

void CreateHUD()
{
    Create_HUD();
    // Renewed at each creation, so that after `ReloadHUD` the engine does not keep a pointer to
    // the destroyed HUD.
    g_pClientApi->pHUD = CHUD::ms_pHUD;
}

/// This game has no keys beyond the engine's own.
void Input_RegisterCustomKeys() {}

void StartSound()
{
    gm->pSound->Start();
    gm->pSound->SetVolumes(cl_vol_snd->GetFloat(), cl_vol_stream->GetFloat());
    gm->pSound->SetVolumeThreshold(0.0001f);
    gm->pSound->Set3DAlgorithm(snd_3dalg->GetInt());
}

} // namespace

void InitClient()
{
    // Seeded before anything is created, so that with a fixed seed the random numbers drawn during
    // start-up repeat too.
    if (const std::optional<uint32_t> seed = GetFixedSeed())
        SeedRandom(*seed);

    im->CreateTag(EMemoryTag::Client, ClientTagBudget, ModuleTagKind, "client tag");
    im->Checkpoint("after allocate cl tag");

    LookUpEngineCvars();
    CreateSingleton(g_Timer, gm->pTimerSource)->Init();
    im->Checkpoint("after create timer");

    g_pClientApi->pConsole = CreateSingleton(console);
    im->Checkpoint("after create console");

    CreateHUD();
    im->Checkpoint("after create HUD");

    gm->pInitMain();
    im->Checkpoint("after gm->pInitMain()");

    Input_RegisterCustomKeys();
    im->Checkpoint("after Input_RegisterCustomKeys()");

    Cmd_RegisterClientCommands();
    im->Checkpoint("after Cmd_RegisterClientCommands()");

    CreateSingleton(xscreen);
    im->Checkpoint("after create XCLScreen");

    // The console object has existed since before the HUD, but this second stage waits until
    // `xscreen` is there.
    console->Create(nullptr, nullptr);
    im->Checkpoint("after console->Create( NULL, NULL )");

    CreateSingleton(g_pCLFX);
    im->Checkpoint("after create XCLFXManager");

    CreateSingleton(g_pFM);
    im->Checkpoint("after create CFormManager");

    CHUD::ms_pHUD->Initialize();
    im->Checkpoint("after HUD()->Initialize()");

    CreateMapView();
    im->Checkpoint("after CreateMapView");

    // Only lent to the engine: the screen still owns the object, so the pointer is good no longer
    // than `xscreen` is.
    g_pClientApi->pDrawToolz = xscreen->m_pDrawToolz.get();
    StartSound();
    im->Checkpoint("after init AUDIO");

    g_pClientApi->pEntityManager = CreateSingleton(g_pCEM);
    im->Checkpoint("after create CClEntManager");

    // The event types belong to the engine's game state; they are attached before the pool is
    // initialised.
    CEvent::ms_pTypesStorage = gm->GAME_GetState()->pEventTypes;
    CEventPool::Initialize();
    im->Checkpoint("after CEvent::InitializeTypes");

    Initialize_Tulle();
    im->Checkpoint("after Initialize_Tulle");

    Printf("Client initialized");
}

void QuitClient()
{
    // Initialised last, so finalised first, while the objects created before it still exist.
    Finalize_Tulle();
    DestroySingleton(g_pCEM);
    gm->pSound->Shutdown();
    gm->pShutdownMain();
    DestroyMapView();
    Cleanup_HUD();
    DestroySingleton(g_pCLFX);
    DestroySingleton(console);
    DestroySingleton(xscreen);
    DestroySingleton(g_pFM);
    DestroySingleton(g_Timer);
    ForgetFilesRead();
    Printf("Client deinitialized");
}

void ReloadHUD()
{
    Cleanup_HUD();
    CreateHUD();
    CHUD::ms_pHUD->Initialize();
}
