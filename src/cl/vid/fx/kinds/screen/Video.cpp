#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/StandardForms.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Input.h"
#include "shared/engine/Sound.h"
#include "shared/game/EntityNumber.h"
#include "shared/system/SysTimer.h"

namespace
{

/// Plays the video that the engine has opened, over a paused and silent game. Meanwhile effects move by its clock.
///
/// Angles: the frame clock at the start, the video's clock at the last update. FloatParam and Aux: the stream and the
/// ambient volume to restore.
struct CLFX_PlayVideo : TEffectKind<EEffect::PlayVideo>
{
    static constexpr int StartTime = 0, VideoTime = 1;
    /// The HUD's message queue that shows during a video, and the others.
    static constexpr int CaptionQueue = 2;
    static constexpr int GameQueues[] = {0, 1, 3, 4};

    static void Create(XCLEffect& fx, const XCLEffectParams&)
    {
        fx.m_fEndTime = Forever;
        if (g_demomode->IsSet())
            GiveWay(fx);
        fx.m_Angles[StartTime] = g_Timer->m_fTime;
        SaveVolumes(fx);

        gm->pInput->SetCapture(true);
        gm->pPauseGame();
        Switch(true, 0, cl_vol_snd->GetFloat());
        gm->pSound->SetVolumes(0, 0);
        for (const int queue : GameQueues)
            g_pCEM->HUDClearQueue(queue, NoEntity);
    }

    static bool Update(XCLEffect& fx)
    {
        float time = 0;
        const bool isPlaying = gm->pDraw2D->DrawVideoFrame(&time);
        // The clock jumps back when one video replaces another, which must not make the effects younger.
        g_pCLFX->SetVideoStep(std::max(time - fx.m_Angles[VideoTime], 0.0f));
        fx.m_Angles[VideoTime] = time;

        const float elapsed = g_Timer->m_fTime - fx.m_Angles[StartTime];
        const bool mayYetBegin = elapsed >= 0 && elapsed < 0.5f;
        return !gm->pInput->IsKeyDown(EKey::Escape) && (isPlaying || mayYetBegin);
    }

    static void Delete(XCLEffect& fx)
    {
        gm->pDraw2D->CloseVideo();
        Switch(false, fx.m_fAux, fx.m_fParam);
        gm->pSound->SetVolumes(cl_vol_snd->GetFloat(), cl_vol_stream->GetFloat());
        if (const auto onVideoDone = gm->GAME_GetState()->pOnVideoDone)
            onVideoDone();
        if (!g_pFM->IsFormCurrent(InGameMenuForm))
            gm->pResumeGame();
        g_pCEM->HUDClearQueue(CaptionQueue, NoEntity);
    }

    /// While an earlier video runs, only it knows the player's volumes.
    static void SaveVolumes(XCLEffect& fx)
    {
        fx.m_fAux = cl_vol_ambient->GetFloat();
        fx.m_fParam = cl_vol_stream->GetFloat();
        for (const XCLEffect& other : g_pCLFX->Effects())
        {
            if (other.m_nID == ID && &other != &fx)
            {
                fx.m_fAux = other.m_fAux;
                fx.m_fParam = other.m_fParam;
            }
        }
    }

    static void Switch(bool toVideo, float ambientVolume, float streamVolume)
    {
        gm->pSound->PauseAll(toVideo);
        gm->pCvars->SetInt("g_video_started", toVideo);
        gm->pCvars->SetFloat("cl_vol_ambient", ambientVolume);
        gm->pCvars->SetFloat("cl_vol_stream", streamVolume);
    }
};

} // namespace

void AddVideo(CKindTable& table)
{
    table.Add<CLFX_PlayVideo>();
}
