// The player's death: the camera falls, sound and colour drain away, and the level's picture comes up.
#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/StandardForms.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/families/VisionMode.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/engine/Render.h"
#include "shared/engine/Sound.h"
#include "shared/engine/WorldTrace.h"
#include "shared/system/Color.h"
#include "shared/system/Random.h"
#include "shared/system/SysTimer.h"
#include "shared/xmath/Scalar.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Milliseconds since the death.
constexpr uint32_t MenuDelay = 4500;
// Volumes and colours reach their final state after this time, and ShowDeathScreen has its picture
// whole at the same moment.
constexpr uint32_t FadeTime = 5000;
// The camera stops moving after this time, long after the fade is over.
constexpr uint32_t FallTime = 50000;
constexpr uint32_t GameOverPictureDelay = 850;

constexpr float Gravity = 10000;
constexpr float MaxRoll = 45;

uint32_t TimeSinceDeath(const TDeathState& death)
{
    return g_Timer->m_dwTime - death.m_dwDeathTime;
}

/// From 0 at the death to 1.
float FadeOf(const TDeathState& death)
{
    return std::min(static_cast<float>(TimeSinceDeath(death)) / FadeTime, 1.0f);
}

// The volumes have to be saved before ScaleVolumes first writes to the same variables, or the
// player's own settings would be lost.
void BeginFading(TDeathState& death)
{
    death.m_eState = EDeadState::Falling;
    death.m_SavedVolumes = {cl_vol_snd->GetFloat(), cl_vol_stream->GetFloat(), cl_vol_ambient->GetFloat()};
    death.m_dwDeathTime = g_Timer->m_dwTime;
    death.m_dwEndTime = g_Timer->m_dwTime + FallTime;
}

// Scales from the saved values, not the current ones, so that repeated calls do not compound. A
// scale of 1 therefore restores the settings exactly. Without saved values, before BeginFading or
// after a reset, it leaves the variables alone.
void ScaleVolumes(const TDeathState& death, float scale)
{
    if (!death.m_SavedVolumes)
        return;

    gm->pCvars->SetFloat("cl_vol_snd", death.m_SavedVolumes->m_fSound * scale);
    gm->pCvars->SetFloat("cl_vol_stream", death.m_SavedVolumes->m_fStream * scale);
    gm->pCvars->SetFloat("cl_vol_ambient", death.m_SavedVolumes->m_fAmbient * scale);
    gm->pSound->SetVolumes(cl_vol_snd->GetFloat(), cl_vol_stream->GetFloat());
}

// These variables are written straight into their records, each in the form that the renderer reads. The one
// exception is `r_pe_param3`, which is cleared in its integer form and so keeps its last float.

void DrainPicture(float fade)
{
    // The root makes the change quick at first: at a fade of 0.125, 625 ms after the death, it is
    // half done, and at 0.5 it is complete. The second half of the fade leaves the picture's
    // values as they are.
    const float drained = std::min(std::sqrt(2 * fade), 1.0f);
    r_pe_param3->m_fValue = Lerp(0.3f, 0.7f, drained);
    r_pe_param2->m_fValue = 0.8f * drained;
    r_pe_param1->m_fValue = Lerp(0.0003f, 0.004f, drained);
    r_vision_mode->m_nValue = ToUnderlying(EVision::Film);
}

void RestorePicture()
{
    r_pe_param3->m_nValue = 0;
    r_pe_param2->m_fValue = 1;
    r_pe_param1->m_fValue = 0.003f;
    r_vision_mode->m_nValue = ToUnderlying(EVision::Normal);
}

// Sends the camera backwards from the player's eye while it looks at a point ahead. The height is
// taken out of the direction without normalising it again, so a player who looked steeply up or
// down is thrown more slowly.
void ThrowCamera(TDeathState& death, const TViewState& view)
{
    death.m_vPosition = view.m_vEye;
    death.m_vTarget = view.m_vEye + view.m_vForward * 4000;
    death.m_vVelocity = view.m_vForward.WithY(0) * -5000;
    death.m_fRoll = 0;
    death.m_fRollDirection = Rand() > RandMax / 2 ? 1 : -1;
}

void MoveCamera(CClEntManager& manager)
{
    TDeathState& death = manager.m_Death;
    const float step = g_Timer->m_fFrameTime;
    // The point looked at climbs, which tilts the view upwards, until it is 100000 units above or
    // below the camera.
    if (std::abs(death.m_vPosition.y - death.m_vTarget.y) < 100000)
        death.m_vTarget.y += 5000 * step;

    const CClEnt* const player = manager.PlayerEnt();
    const XVec3 next = death.m_vPosition + death.m_vVelocity * step;
    TXTraceResult trace;
    manager.Trace(&trace, player ? &player->m_Current : nullptr, death.m_vPosition, next, XBBox::Around(g_vNull, 100),
                  ETraceMask::Solid);

    // Inside solid matter the camera keeps its place and merely stops rolling.
    if (trace.m_bAllSolid || trace.m_bStartSolid)
    {
        death.m_fRollDirection = 0;
    }
    else if (trace.m_fFraction < 1)
    {
        // A hit turns the velocity about the surface and leaves a quarter of it. The position is
        // not advanced in this frame, so the camera does not enter the wall.
        death.m_vVelocity = Reflect(death.m_vVelocity, trace.m_vNormal) * 0.25f;
        death.m_fRollDirection = 0;
    }
    else
    {
        death.m_vPosition = next;
        // Gravity acts only in frames without contact.
        death.m_vVelocity.y -= Gravity * step;
    }

    // At 90 degrees a second the limit is reached after half a second. The test comes before the
    // step, so the last step may pass 45 slightly.
    if (std::abs(death.m_fRoll) < MaxRoll)
        death.m_fRoll += death.m_fRollDirection * 90 * step;
}

/// Offers the saved games, and ends the death once its music has played out. True when it has.
bool OfferLoading(CClEntManager& manager)
{
    TDeathState& death = manager.m_Death;
    // The exchange marks the request as made even if the form is already open, so the form is
    // brought up at most once for each death.
    if (!std::exchange(death.m_bMenuRequested, true) && !g_pFM->IsFormCurrent(LoadGameForm))
        g_pFM->Activate(LoadGameForm);
    if (gm->pSound->IsStreamPlaying(manager.m_Level.m_hDeathStream))
        return false;

    gm->pSound->StopAll();
    manager.ResetDeadMode();
    // These two have to follow ResetDeadMode, which sets the state to Alive and clears the
    // request. In the other order the next ViewOffsetDead would begin the death anew.
    death.m_eState = EDeadState::Finished;
    death.m_bMenuRequested = true;
    return true;
}

void Fall(CClEntManager& manager)
{
    TDeathState& death = manager.m_Death;
    // After the end time the camera rests, but the view is still taken from its last position.
    if (g_Timer->m_dwTime < death.m_dwEndTime)
        MoveCamera(manager);
    manager.m_View.m_vLookAt = death.m_vTarget;
    manager.m_View.m_vEye = death.m_vPosition.Raised(200);

    // Once the death has finished, ResetDeadMode has restored the picture. Going on would let
    // DrainPicture spoil it again.
    if (TimeSinceDeath(death) > MenuDelay && OfferLoading(manager))
        return;

    TLevelState& level = manager.m_Level;
    const float fade = FadeOf(death);
    // From 3750 ms on, so that the picture is requested before its delay of 5000 ms has run out.
    if (fade > 0.75f)
        level.LoadPicture();

    ScaleVolumes(death, 1 - fade);
    // The death's own stream gets the unscaled volume, after ScaleVolumes has lowered the general
    // ones.
    if (level.m_hDeathStream != NoHandle && death.m_SavedVolumes)
        gm->pSound->SetStreamVolume(level.m_hDeathStream, death.m_SavedVolumes->m_fSound);
    g_pCLFX->QueueFlash(PackUnitARGB(1 - fade, 0, 0, 0));
    DrainPicture(fade);
}

/// The picture comes up through black, and is whole `delay` milliseconds after the death.
void DrawDeathPicture(int picture, const TDeathState& death, uint32_t delay)
{
    // Both times become floats before the subtraction, since an unsigned difference would wrap
    // once the delay has passed.
    const float ahead = static_cast<float>(delay) - static_cast<float>(TimeSinceDeath(death));
    const float fadeTime = 1000 * cl_death_screen_fade_time->GetFloat();
    // Also keeps a fade time of 0 from the division below: the picture then appears at once when
    // the delay is over.
    if (ahead > 0 && ahead >= fadeTime)
        return;

    // With a delay of 5000 and a fade time of one second, 4500 ms after the death gives 0.5.
    const float shown = ahead > 0 ? 1 - ahead / fadeTime : 1;
    // Runs five times as fast as the picture and reaches 0 when a fifth of it is shown.
    const float black = 1 - std::sin(std::min(1.0f, 5 * shown) * HalfPi);
    gm->pDraw2D->DrawSprite(g_pCLFX->BlackShader(), 320, 240, 645, 485, PackUnitARGB(black, 1, 1, 1));
    gm->pDraw2D->DrawSprite(picture, 320, 240, 1020, 480, PackUnitARGB(shown, 1, 1, 1));
}
} // namespace

uint32_t CClEntManager::PlayerDeadTime() const
{
    return IsPlayerDead() ? TimeSinceDeath(m_Death) : 0;
}

// Advances the death by one state per call. The first call only names the picture, the second
// starts the clock, the music and the camera, and later ones run Fall until it sets Finished. From
// then on nothing happens until ResetDeadMode.
void CClEntManager::ViewOffsetDead()
{
    switch (m_Death.m_eState)
    {
    case EDeadState::Alive:
        gm->pDraw2D->SetDeathPicture(m_Level.m_LevelPicture.c_str());
        m_Death.m_eState = EDeadState::Started;
        break;
    case EDeadState::Started:
        BeginFading(m_Death);
        if (m_Level.m_hDeathStream != NoHandle)
            gm->pSound->PlayStream(m_Level.m_hDeathStream, false);
        ThrowCamera(m_Death, m_View);
        break;
    case EDeadState::Falling:
        Fall(*this);
        break;
    case EDeadState::Finished:
        break;
    }
}

// The same states without picture, music or thrown camera. Nothing here leads to Finished, so the
// drained state lasts until ResetDeadMode.
void CClEntManager::ViewOffsetDeadMP()
{
    switch (m_Death.m_eState)
    {
    case EDeadState::Alive:
        m_Death.m_eState = EDeadState::Started;
        break;
    case EDeadState::Started:
        BeginFading(m_Death);
        break;
    case EDeadState::Falling:
        ScaleVolumes(m_Death, 1 - FadeOf(m_Death));
        DrainPicture(FadeOf(m_Death));
        break;
    case EDeadState::Finished:
        break;
    }
}

void CClEntManager::SetDeadCameraMP()
{
    const CClEnt* const player = PlayerEnt();
    // The body is a separate entity, named by `master`. A player who is his own master has none to
    // look from.
    if (!player || player->m_Current.master == player->Number() || m_PlayerState.move.viewType == EViewType::Spectator)
        return;

    const CClEnt* const body = Ent(player->m_Current.master);
    IXModel* const model = body ? gm->pRender->GetViewModel(body->m_hRender) : nullptr;
    const int tag = model ? model->FindTag("eye") : NoHandle;
    // If the body, its model or the tag is missing, the viewer stays as it was.
    if (tag == NoHandle)
        return;

    XMat4 eye;
    model->GetTagTransform(tag, &eye);

    // A body's head may lie in a wall: come up from behind it, and stop short of that.
    const XVec3 approach = eye.Forward() * 500;
    const TXTraceResult trace = TraceWorld(eye.GetTranslate() - approach, eye.GetTranslate(), ETraceMask::Camera);

    XViewer& viewer = m_View.m_Viewer;
    // An unhindered trace has the fraction 1 and gives the eye itself. One stopped at 0.6 places
    // the camera 200 units behind it.
    viewer.m_vOrigin = eye.GetTranslate() + approach * (trace.m_fFraction - 1);
    viewer.m_eAngles.ConvertFromMatrix4(eye);
    viewer.m_bAnglesGiven = true;
    viewer.m_fNear = 15;
    gm->pRender->SetViewer(&viewer);
}

// Safe order matters: the volumes are scaled back to 1 while the saved values still exist, and
// only then are they dropped.
void CClEntManager::ResetDeadMode()
{
    if (IsPlayerDead())
    {
        ScaleVolumes(m_Death, 1);
        RestorePicture();
        if (m_Level.m_hDeathStream != NoHandle)
            gm->pSound->StopStream(m_Level.m_hDeathStream);
    }
    if (GetLevelResult() == ELevelResult::Failed)
        ForgetLevelPicture();

    m_Death.m_eState = EDeadState::Alive;
    m_Death.m_SavedVolumes.reset();
    m_Death.m_bMenuRequested = false;
}

void CClEntManager::ShowDeathScreen() const
{
    if (m_Level.m_hPicture == NoHandle)
        return;

    // Relies on the order in EDeadState: Falling and Finished both count, so the picture stays
    // after the music has ended.
    if (m_Death.m_eState >= EDeadState::Falling)
        DrawDeathPicture(m_Level.m_hPicture, m_Death, FadeTime);
    // A failed level uses the same clock with a much shorter delay. If both conditions hold, this
    // picture is drawn second.
    if (GetLevelResult() == ELevelResult::Failed)
        DrawDeathPicture(m_Level.m_hPicture, m_Death, GameOverPictureDelay);
}
