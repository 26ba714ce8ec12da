// Which of the entities' sounds are heard, and where.
#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "cl/vid/screen/CLDrawToolz.h"
#include "cl/vid/screen/Screen.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/engine/PerformanceCustom.h"
#include "shared/engine/Sound.h"
#include "shared/system/Color.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"

#include <utility>

namespace
{
constexpr uint32_t AnchorColor = ColorRed;
constexpr uint32_t SourceColor = 0xFFFF00FF;
constexpr uint32_t SilentColor = ColorGreen;

/// The values of `cl_snd_compensatemode`: where a near sound is drawn to, so that it does not jump from ear to ear.
enum class ECompensation
{
    Off,
    ToEye,
    Ahead,
};

void DrawMarker(const XVec3& position, uint32_t color)
{
    if (cl_snd_drawsounds->IsSet())
        gm->pDraw2D->DrawBox(XBBox::Around(position, 100), color);
}

void FollowServer(CClEnt& ent)
{
    const int wanted = ent.m_Current.loopSound;
    // While an override is set, the server's choice is left alone; `StopLoopedEntitySound` hands
    // control back.
    if (wanted == ent.m_Loop.m_nSound || ent.m_Loop.m_nOverride != NoHandle)
        return;

    // Needed for the case where the server now names no sound, since `StartEntitySound` is not
    // reached then.
    ent.StopEntitySound();
    if (wanted != NoHandle)
        ent.StartEntitySound();
}

// Works over several calls: the first starts a fade to silence, those during the fade do nothing,
// and one after it finds the volume at zero and pauses the channel. A fade-in under way is also
// allowed to finish first.
void FadeOutOfRange(CClEnt& ent)
{
    if (!gm->pSound->IsChannelPlaying(ent.m_Loop.m_hChannel) || ent.DoingFade())
        return;
    // A sound that is silent already, for example through full occlusion, skips the fade and is
    // paused directly.
    if (ent.CalcVolume() != 0)
        return ent.StartFade(0);

    if (cl_snd_checkduplicatehandles->IsSet())
        ConPrintf("Disabling sound %08X for entity %d", ent.m_Loop.m_hChannel, ent.Number());
    ent.PauseEntitySound();
}

void FadeIntoRange(CClEnt& ent)
{
    if (gm->pSound->IsChannelPlaying(ent.m_Loop.m_hChannel))
    {
        // The entity came back before its fade-out ended, so the fade is turned round.
        if (ent.m_Loop.m_fFadeTo == 0 && ent.DoingFade())
            ent.StartFade(1);
        return;
    }

    ent.StartFade(1);
    if (cl_snd_checkduplicatehandles->IsSet())
        ConPrintf("Enabling sound %08X for entity %d", ent.m_Loop.m_hChannel, ent.Number());
    ent.ResumeEntitySound();
}

// Near the listener a small step changes the direction of a source greatly, so the position is
// drawn towards an anchor. Beyond the minimum distance the source is kept, and within the mono
// distance the sound sits at the eye.
XVec3 HeardPosition(const XVec3& source, float distance, IArdexSoundInfo& info, const TViewState& view)
{
    const auto mode = static_cast<ECompensation>(cl_snd_compensatemode->GetInt());
    if (mode <= ECompensation::Off || distance >= info.GetMinDistance())
        return source;
    if (distance < info.GetMonoDist())
        return view.m_vEye;

    const XVec3 anchor = mode == ECompensation::Ahead ? view.m_vEye + view.m_vForward * distance : view.m_vEye;
    DrawMarker(anchor, AnchorColor);
    DrawMarker(source, SourceColor);

    const float share = distance / info.GetMinDistance();
    // With a minimum distance of 200 and a source at 100, the share is 0.5 and the sound is heard
    // halfway between anchor and source. The share reaches 1 at the minimum distance, so there is
    // no jump there; below 0.1 the anchor is used alone.
    return Lerp(anchor, source, share < 0.1f ? 0 : share);
}

/// Fades the sound by its distance, and answers where it is to be heard.
XVec3 FadeAndPlace(CClEnt& ent, IArdexSoundInfo& info, const TViewState& view)
{
    const float distance = Distance(view.m_vEye, ent.m_vOrigin);
    const float forcedLimit = cl_snd_forcedmaxdistance->GetFloat();
    // A forced limit other than 0 replaces the sound's own range.
    if (distance < (forcedLimit != 0 ? forcedLimit : info.GetMaxDist()))
    {
        const XVec3 position = HeardPosition(ent.m_vOrigin, distance, info, view);
        FadeIntoRange(ent);
        return position;
    }

    FadeOutOfRange(ent);
    return ent.m_vOrigin;
}

void DrawSound(const CClEnt& ent, IArdexSoundInfo* info, const XVec3& position, bool playing)
{
    const uint32_t color = playing ? ColorWhite : SilentColor;
    DrawMarker(position, color);
    if (!info)
        return;

    gm->pDraw2D->DrawText3D(position, info->GetMinDistance(), color);
    XCLDrawToolz& tools = *xscreen->m_pDrawToolz;
    const uint32_t previous = tools.SetTextColor(color);
    tools.Print3DText(position, "vol: %.2f of %.2f (%08X)", ent.CalcVolume(), info->GetSampleVolume(),
                      ent.m_Loop.m_hChannel);
    // The tools are shared, so the earlier text colour is put back for whoever draws next.
    tools.SetTextColor(previous);
}
} // namespace

// Brings an entity's loop up to date: it picks the sound, fades and places it by distance, then
// sends volume and position to the channel. Nothing is touched while a form is current.
void CClEntManager::AddSound(CClEnt* ent)
{
    const CPerformanceCustom profile("AddSound");
    if (g_pFM->HasCurrentForm())
        return;

    FollowServer(*ent);
    if (m_Sound.m_bRestartLoops)
    {
        ent->StopEntitySound();
        ent->StartEntitySound();
    }

    const TLoopSound& loop = ent->m_Loop;
    if (loop.m_nSound == NoHandle)
        return;

    IArdexSound& sound = *gm->pSound;
    IArdexSoundInfo* const info = sound.GetSoundInfo(loop.m_nSound);
    const XVec3 position = info ? FadeAndPlace(*ent, *info, m_View) : ent->m_vOrigin;
    // Asked only after `FadeAndPlace`, which may just have resumed or paused the channel. A
    // resumed one thus gets its volume and position in this same call.
    const bool playing = sound.IsChannelPlaying(loop.m_hChannel);
    if (info && playing)
    {
        sound.SetChannelVolume(loop.m_hChannel, ent->CalcVolume());
        sound.SetChannelPosition(loop.m_hChannel, position, nullptr, &m_View.m_vVelocity);
        ++m_Stats.m_nSounds;
    }

    if (cl_snd_drawsounds->IsSet())
        DrawSound(*ent, info, position, playing);
}

bool CClEntManager::CanPlayWeaponSnd(int priority) const
{
    const TWeaponSounds& sounds = m_Sound.m_Weapons;
    // With a limit of 4, a fourth sound passes whatever its priority. Once 4 have started, only a
    // priority above the previous lowest does.
    return priority > sounds.m_nPreviousLowest || sounds.m_nStarted < cl_maxwpnsounds_played_at_once->GetInt();
}

void CClEntManager::AddWeaponSnd(CClEnt* ent, int priority, int count)
{
    TWeaponSounds& sounds = m_Sound.m_Weapons;
    sounds.m_nStarted += count;
    // `m_nLowest` begins at the largest int, so the first sound is normally taken. On a tie the
    // earlier one stays the candidate.
    if (priority < sounds.m_nLowest)
    {
        sounds.m_nLowest = priority;
        sounds.m_pLowest = ent;
    }
}

void CClEntManager::RemoveLowestPriorityWeaponSound()
{
    // The candidate is cleared as it is taken, so a second call does nothing until `AddWeaponSnd`
    // names another.
    if (CClEnt* const ent = std::exchange(m_Sound.m_Weapons.m_pLowest, nullptr))
        ent->StopSound(ESoundSlot::Weapon);
}

void CClEntManager::RecalculateAudio()
{
    const CPerformanceCustom profile("CClEntManager::RecalculateAudio");
    // `cmp_less_equal` compares by value across signedness, so a negative setting is not read as a
    // huge interval. With 50, an elapsed time of 50 still waits and 51 updates.
    if (std::cmp_less_equal(g_Timer->m_dwTime - m_Sound.m_dwLastListenerUpdate, cl_snd_recalculate_time->GetInt()))
        return;

    m_Sound.m_dwLastListenerUpdate = g_Timer->m_dwTime;
    gm->pSound->UpdateListener();
}

void CClEntManager::PauseAll(bool pause)
{
    if (!m_Level.m_bResourcesAllocated)
        return;

    if (pause)
    {
        // AddSound starts these again once no form is current.
        for (CClEnt& ent : *m_Entities)
        {
            // Loops of suspended entities are not stopped here; they keep their channels and are
            // only paused with the rest.
            if (!ent.IsSuspended())
                ent.StopEntitySound();
        }
        return gm->pSound->PauseAll(true);
    }

    gm->pSound->PauseAll(false);
    // Volumes are sent again, so settings changed during the pause take effect.
    gm->pSound->SetVolumes(cl_vol_snd->GetFloat(), cl_vol_stream->GetFloat());
    for (CClEnt& ent : *m_Entities)
    {
        // Comes after the general resume, which could otherwise set the channels kept for
        // suspended entities going again.
        if (ent.IsSuspended())
            ent.PauseEntitySound();
    }
}
