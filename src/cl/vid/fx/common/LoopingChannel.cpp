/*
 * Drives one engine sound channel through a bare integer handle. Start returns the handle, and a
 * caller wraps it again for later orders; the object owns nothing, so its destruction leaves the
 * sound playing.
 */
#include "cl/vid/fx/common/LoopingChannel.h"

#include "shared/engine/Main.h"

int CLoopingChannel::Start(int sound, const XVec3* position)
{
    const int handle = gm->pSound->CreateChannel(sound, ESoundFlags::World);
    if (handle == NoChannel)
        return NoChannel;

    const CLoopingChannel channel(handle);
    if (position)
        channel.Move(*position);
    // Place and level are set before playing starts, so the loop is not first heard at other
    // values.
    channel.SetLevel(sound, 1);
    gm->pSound->SetChannelPlaying(handle, true);
    return handle;
}

void CLoopingChannel::Move(const XVec3& position) const
{
    if (m_hChannel != NoChannel)
        gm->pSound->SetChannelPosition(m_hChannel, position);
}

void CLoopingChannel::SetLevel(int sound, float fraction) const
{
    if (m_hChannel == NoChannel)
        return;

    // The full level of these loops is the value that the engine gives as the sound's length.
    if (IArdexSoundInfo* info = gm->pSound->GetSoundInfo(sound))
        gm->pSound->SetChannelVolume(m_hChannel, fraction * info->GetLength());
}

void CLoopingChannel::Stop() const
{
    if (m_hChannel != NoChannel)
        gm->pSound->StopChannel(m_hChannel);
}
