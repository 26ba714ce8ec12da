/*
 * Runs the client's share of a frame: it polls the clock and the input, lets the forms and the
 * console act, has the entity manager build the scene and then updates the screen. While a script
 * is held in the Lua debugger a shorter frame serves instead, which polls and updates the screen
 * but runs neither console commands nor the entity manager.
 */
#include "cl/sys/Client.h"

#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/DevTools.h"
#include "cl/ui/FormManager.h"
#include "cl/vid/console/Console.h"
#include "cl/vid/screen/Screen.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Input.h"
#include "shared/engine/Main.h"
#include "shared/engine/PerformanceCustom.h"
#include "shared/engine/Render.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"

namespace
{

void ApplyCursorMode()
{
    CMousePointerEx* const pointer = g_pRendererWrapper->GetMousePointer();
    const bool hardware = cl_use_hwd_cursor->IsSet();
    // The pointer is touched only when its mode differs from the variable, not in every frame.
    if (!pointer || pointer->IsHardware() == hardware)
        return;
    pointer->ClipToDeskTop(!hardware);
    pointer->SetHardware(hardware);
}

void PollClockAndInput()
{
    g_Timer->Poll();
    gm->pInput->Poll();
    ApplyCursorMode();
}

} // namespace

void PrepareFrame()
{
    g_pCEM->PrepareFrame();
}

void GameFrame(CSysTimer*)
{
    const CPerformanceCustom frameScope("CLIENT: GameFrame");
    PollClockAndInput();
    // A started level whose world is not ready ends the frame here, with the input polled but the
    // screen not updated. With no level started the frame goes on, so the menus work without a
    // world.
    if (!gm->pRender->IsWorldReady() && g_pCEM->IsLevelStarted())
        return;

    g_pFM->AutoActivate();
    console->FlushCmdBuf();
    if (xscreen->IsWorldWanted())
        g_pCEM->BuildRenderFrame();
    g_pCEM->RecalculateAudio();

    const CPerformanceCustom screenScope("ClientFXProcess");
    xscreen->Update();
    // Comes last, so that this frame's scene and screen have used the shake as it was before the
    // decay.
    g_pCEM->m_View.m_Shake.Decay();
}

void InitLuaDebug(int line, const char* file)
{
    console->SetShowState(false);
    if (!g_pDevTools || g_pDevTools->ActivateLuaDebuggerForm(line, file))
        return;
    // Without the debugger nothing could let the script go on, for no console command runs while it is held: it goes
    // on at once, as when the debugger is closed, and the console stays up with why.
    if (IArdexWorld* world = gm->GAME_GetState()->pWorld)
        world->Continue();
    ConPrintf("The script held at line %d of %s goes on", line, file ? file : "");
    console->SetShowState(true);
}

void LuaDebugFrame(CSysTimer*)
{
    const CPerformanceCustom frameScope("CLIENT: GameFrame");
    gm->pLuaDebugFrame();
    PollClockAndInput();
    xscreen->LuaDebugUpdate();
}
