/*
 * Composes a frame from the world, the screen-wide layers, the HUD, the GUI and the console.
 * r_optimizedgpupipeline decides whether the scene comes before or after the 2-D work, and a flag
 * for each of the two update passes forces the scene first on its first run. Either way one
 * BeginScene is matched by the EndScene at the end.
 */
#include "cl/vid/screen/Screen.h"

#include "cl/game/ClEntManager.h"
#include "cl/hud/HUD.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/ui/FormManager.h"
#include "cl/vid/console/Console.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/engine/PerformanceCustom.h"
#include "shared/engine/Render.h"
#include "shared/system/Memory.h"

namespace
{

void Flush(EDrawPass pass)
{
    gm->pRender->FlushBeams(pass);
    gm->pDraw2D->Flush(pass);
}

// Without the scene the effects are still updated and both passes flushed. BeginScene is called
// here too, so Update has to come through once per frame even when no world is wanted.
void DrawWorld(bool renderScene)
{
    gm->pDraw2D->BeginScene();
    g_pCLFX->Update(false);
    if (renderScene)
        gm->pRender->RenderScene();
    g_pCLFX->UpdatePostRender();
    Flush(EDrawPass::Scene);
    gm->pRender->RenderPostEffects();
    Flush(EDrawPass::Overlay);
}

void CallOverlayHooks()
{
    if (const auto gameHook = gm->GAME_GetState()->pOnScreenUpdate)
        gameHook();
    if (gm->pScreenFrameEnd)
        gm->pScreenFrameEnd();
}

bool AreFadesShown()
{
    return !g_pCEM->IsLoadingStartScene() && !g_video_started->IsSet() && !IsDemoPlaying();
}

bool IsHUDShown()
{
    return (cl_noui->IsSet() || g_pFM->Overlay()) && CHUD::ms_pHUD && g_pCEM->IsLevelStarted();
}

} // namespace

XCLScreen::XCLScreen() : m_pDrawToolz(MakeUnique<XCLDrawToolz>(EMemoryTag::General))
{
    m_pDrawToolz->Init();
}

XCLScreen::~XCLScreen()
{
    m_pDrawToolz->Release();
}

bool XCLScreen::IsWorldWanted() const
{
    return g_pFM->Overlay() || m_bTakeScreenshot;
}

// With the optimised pipeline a frame's 2-D work is issued before its scene, so that it lands on the scene of the
// frame before. The very first frame has no such scene, and so always draws the world first.
void XCLScreen::Update()
{
    const CPerformanceCustom scope("ScreenUpdate");
    // Settled once for the whole frame, so that exactly one of the two DrawWorld calls runs.
    const bool worldLast = r_optimizedgpupipeline->IsSet() && !m_bFirstUpdate;
    if (!worldLast)
        DrawWorld(IsWorldWanted() && g_pCEM->IsLevelStarted());

    if (IsWorldWanted() && !g_video_started->IsSet())
        gm->pDraw2D->PrepareWorldFrame();
    gm->pDraw2D->DrawToScreen();
    g_pCLFX->Update(true);
    g_pCLFX->UpdateAfterPostEffect();
    if (g_pFM->Overlay())
        CallOverlayHooks();
    if (AreFadesShown())
        g_pCEM->Fade();
    g_pCEM->ShowDeathScreen();
    // Comes after the fades and the death screen but ahead of the HUD, the GUI and the console.
    CaptureRequestedScreenshot();

    if (IsHUDShown())
        CHUD::ms_pHUD->Render();
    TulleUpdate();
    DrawStatistic();
    console->Draw();
    // Sends out the 2-D work queued since the last flush; with the world last, it must go before
    // DrawWorld begins the scene.
    Flush(EDrawPass::Overlay);

    if (worldLast)
        DrawWorld(g_pFM->Overlay());
    gm->pDraw2D->EndScene();
    m_bFirstUpdate = false;
}

void XCLScreen::LuaDebugUpdate()
{
    // Has its own first-run flag, so this pass and Update each start with the scene first,
    // whichever runs earlier.
    const bool sceneLast = r_optimizedgpupipeline->IsSet() && !m_bFirstLuaDebugUpdate;
    if (!sceneLast)
    {
        gm->pDraw2D->BeginScene();
        gm->pDraw2D->Flush(EDrawPass::Scene);
        gm->pDraw2D->Flush(EDrawPass::Overlay);
    }

    TulleUpdate();
    console->Draw();

    if (sceneLast)
    {
        gm->pDraw2D->BeginScene();
        gm->pDraw2D->Flush(EDrawPass::Scene);
    }
    gm->pDraw2D->EndScene();
    m_bFirstLuaDebugUpdate = false;
}

void XCLScreen::CaptureRequestedScreenshot()
{
    if (!m_bTakeScreenshot)
        return;
    // Cleared at once, so that one request yields one picture.
    m_bTakeScreenshot = false;
    gm->pDraw2D->CaptureFrame(nullptr, true, 0);
    m_bScreenshotTaken = true;
}
