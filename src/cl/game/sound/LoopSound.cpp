// An entity's looping sound.

#include "cl/game/entity/ClEnt.h"
#include "shared/engine/Main.h"
#include "shared/system/Numeric.h"
#include "shared/system/SysTimer.h"

namespace
{

constexpr float FadeSeconds = 2;

} // namespace

void CClEnt::StartEntitySound()
{
    // A channel that nothing refers to any more could never be stopped.
    StopEntitySound();

    // The override wins over the server's sound. `StopEntitySound` leaves the override alone, so
    // it is still there to be read here.
    m_Loop.m_nSound = m_Loop.m_nOverride != NoHandle ? m_Loop.m_nOverride : m_Current.loopSound;
    if (m_Loop.m_nSound != NoHandle)
        m_Loop.m_hChannel = gm->pSound->CreateChannel(m_Loop.m_nSound, ESoundFlags::World);
}

// Keeps the channel and the sound number, so `ResumeEntitySound` can go on with the same channel,
// unlike after `StopEntitySound`.
void CClEnt::PauseEntitySound()
{
    if (m_Loop.m_hChannel != NoChannel && gm->pSound->IsChannelPlaying(m_Loop.m_hChannel))
        gm->pSound->SetChannelPlaying(m_Loop.m_hChannel, false);
}

void CClEnt::ResumeEntitySound()
{
    if (m_Loop.m_hChannel != NoChannel && !gm->pSound->IsChannelPlaying(m_Loop.m_hChannel))
        gm->pSound->SetChannelPlaying(m_Loop.m_hChannel, true);
}

void CClEnt::StopEntitySound()
{
    if (m_Loop.m_hChannel != NoChannel)
        gm->pSound->StopChannel(m_Loop.m_hChannel);
    m_Loop.m_hChannel = NoChannel;
    // With the number cleared, the entity counts as having no loop, and a sound named by the
    // server can be started anew.
    m_Loop.m_nSound = NoHandle;
}

void CClEnt::StartFade(float target)
{
    m_Loop.m_fFadeStart = g_Timer->m_fTime;
    m_Loop.m_fFadeEnd = g_Timer->m_fTime + FadeSeconds;
    // The new fade sets out from the last target, not from the factor reached so far.
    m_Loop.m_fFadeFrom = m_Loop.m_fFadeTo;
    m_Loop.m_fFadeTo = target;
}

bool CClEnt::DoingFade() const
{
    return g_Timer->m_fTime >= m_Loop.m_fFadeStart && g_Timer->m_fTime <= m_Loop.m_fFadeEnd;
}

// Multiplies sample volume, fade and occlusion. A fade from 0 to 1 begun at 10 s stands at 0.25 at
// 10.5 s; a sample volume of 0.8 then gives 0.2, and an occlusion of 0.5 makes it 0.1.
float CClEnt::CalcVolume() const
{
    IArdexSoundInfo* const info = m_Loop.m_nSound != NoHandle ? gm->pSound->GetSoundInfo(m_Loop.m_nSound) : nullptr;
    if (!info)
        return 0;

    float fade = m_Loop.m_fFadeTo;
    // An entity that ignores fades takes the target value at once.
    if (DoingFade() && !Has(EEntityFlag::SoundIgnoresFade))
    {
        const float done = SafeDivide(g_Timer->m_fTime - m_Loop.m_fFadeStart, m_Loop.m_fFadeEnd - m_Loop.m_fFadeStart);
        fade = ::Lerp(m_Loop.m_fFadeFrom, m_Loop.m_fFadeTo, done);
    }

    const float volume = info->GetSampleVolume() * fade;
    IArdexSoundObstacles* const obstacles = gm->SND_GetObstacles();
    const int obstacle = Obstruction();
    // Occlusion applies only where the entity's obstacle differs from the listener's own state.
    return obstacle == obstacles->GetListenerState() ? volume : volume * obstacles->GetOcclusion(obstacle);
}
