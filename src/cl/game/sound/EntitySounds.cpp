// An entity's one-shot sounds.

#include "cl/game/ClEntManager.h"
#include "cl/game/entity/ClEnt.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "shared/engine/PerformanceCustom.h"
#include "shared/system/Numeric.h"

#include <algorithm>

namespace
{

// Keeps the bits below the protection flag. This works only while the flag is a single bit above
// all slot numbers.
constexpr int SlotNumberMask = SoundSlotProtected - 1;

/// How much more the player's own sounds matter than the same ones of others.
constexpr int OwnPriorityFactor = 10;

void StopIfPlaying(int channel)
{
    if (gm->pSound->IsChannelPlaying(channel))
        gm->pSound->StopChannel(channel);
}

/// Cuts the oldest of the player's shots when no more may overlap.
void LimitWeaponChannels(TEntitySounds& sounds)
{
    // The upper clamp is the queue's capacity, so once one shot is popped at the limit there is
    // room for the `Push` that follows.
    const int limit = std::clamp(cl_maxwpnsounds->GetInt(), 1, TEntitySounds::MaxWeaponChannels);
    if (sounds.m_WeaponChannels.Count() >= limit)
        StopIfPlaying(sounds.m_WeaponChannels.Pop());
}

} // namespace

// Starts a sound in one of the entity's slots; `NoHandle` asks for the slot to be stopped.
// `slotAndFlag` holds the slot number and, above it, the flag that makes the sound
// uninterruptible.
void CClEnt::AddLocalSound(int slotAndFlag, int sound)
{
    const int number = slotAndFlag & SlotNumberMask;
    const ESoundSlot which{number};
    // `MakeRoomForSound` comes last because it may stop sounds, and because it indexes the slots
    // with a number that must have been checked first.
    if (!snd_on->IsSet() || number >= NumSoundSlots || !MakeRoomForSound(which, sound))
        return;

    const bool isShot = which == ESoundSlot::Weapon;
    // A shot over the limit is not refused: the least important one known to the manager makes way
    // for it.
    if (isShot && !g_pCEM->CanPlayWeaponSnd(GetSoundPriority(sound)))
        g_pCEM->RemoveLowestPriorityWeaponSound();

    const bool isOwnShot = isShot && IsLocalPlayer();
    if (isOwnShot)
        LimitWeaponChannels(m_Sounds);

    const bool interruptible = !(slotAndFlag & SoundSlotProtected);
    const int channel = IsLocalPlayer() ? gm->pSound->PlaySound3D(sound, &g_vNull, ESoundFlags::AtListener)
                                        : gm->pSound->PlaySound3D(sound, &m_vOrigin, ESoundFlags::World, 1, nullptr,
                                                                  nullptr, interruptible);

    CEntitySound& slot = m_Sounds[which];
    if (channel == NoChannel)
    {
        // An emptied slot does not claim a sound that never started. A voice left in it would
        // block the next voice.
        slot = {};
        return;
    }

    if (isOwnShot)
        m_Sounds.m_WeaponChannels.Push(channel);
    // The player's shots are tracked by the queue alone. Without a channel in the slot,
    // `StopSound` cannot cut a shot that should overlap with the next.
    slot = {sound, isOwnShot ? NoChannel : channel};
    gm->pSound->SetChannelObstacle(sound, slot.m_hChannel, Obstruction());
}

/// Applies the slot's rule. False when the sound is not to be started.
bool CClEnt::MakeRoomForSound(ESoundSlot slot, int sound)
{
    const int playing = m_Sounds[slot].m_nSound;
    const bool isStop = sound == NoHandle;

    switch (slot)
    {
    case ESoundSlot::Body:
        // A different sound replaces the one under way; a repeat of the same sound does not stop
        // it first.
        if (sound != playing)
            StopSound(slot);
        return true;

    case ESoundSlot::Weapon:
        // A new shot of the player leaves the earlier ones sounding. A stop request from the
        // player goes on to silence the whole queue, and for others the new shot replaces the
        // last.
        if (IsLocalPlayer() && !isStop)
            return true;
        while (IsLocalPlayer() && !m_Sounds.m_WeaponChannels.IsEmpty())
            StopIfPlaying(m_Sounds.m_WeaponChannels.Pop());
        StopSound(slot);
        return !IsLocalPlayer();

    case ESoundSlot::Voice:
        // Refuses a new voice until the slot is empty again, which `ProcessLocalEffects` sees to
        // when the channel has ended.
        return playing == NoHandle;

    case ESoundSlot::Dialog:
        // Dialog may overlap: a new line does not stop the old one, only an explicit stop does.
        if (isStop)
            StopSound(slot);
        return !isStop;

    case ESoundSlot::Action:
        if (isStop || sound != playing)
            StopSound(slot);
        return !isStop;

    case ESoundSlot::Item:
    case ESoundSlot::Auto:
        break;
    }
    return true;
}

void CClEnt::StopSound(ESoundSlot slot)
{
    // A slot without a channel is left as it is, its sound number included.
    if (CEntitySound& playing = m_Sounds[slot]; playing.m_hChannel != NoChannel)
    {
        StopIfPlaying(playing.m_hChannel);
        playing = {};
    }
}

/// Halves on the way out to the sound's range, and turns negative farther on.
int CClEnt::GetSoundPriority(int sound) const
{
    IArdexSoundInfo* const info = sound != NoHandle ? gm->pSound->GetSoundInfo(sound) : nullptr;
    if (!info)
        return 0;
    // The player's own sounds ignore distance and sample volume: a priority of 80 counts as 800.
    if (IsLocalPlayer())
        return OwnPriorityFactor * info->GetPriority();

    const float range = cl_snd_forcedmaxdistance->IsSet() ? cl_snd_forcedmaxdistance->GetFloat() : info->GetMaxDist();
    // With priority 80, full sample volume and a range of 1000, the result is 70 at 500, 40 at
    // 1000 and -80 at 2000.
    const float falloff = SafeDivide(0.5f * DistanceSquared(g_pCEM->m_View.m_vEye, m_vOrigin), Square(range));
    const int nearby = ToInt(static_cast<float>(info->GetPriority()) * info->GetSampleVolume());
    return ToInt(static_cast<float>(nearby) * (1 - falloff));
}

void CClEnt::ProcessLocalEffects()
{
    const CPerformanceCustom profile("ProcessLocalEffects");
    if (!snd_on->IsSet())
        return;

    // Under a menu the channels are paused, and would seem to have ended.
    for (CEntitySound& slot : m_Sounds.m_aSlots)
    {
        if (slot.m_hChannel == NoChannel || g_pFM->HasCurrentForm())
            continue;
        // Sounds still playing follow the entity; ended ones free their slot.
        if (gm->pSound->IsChannelPlaying(slot.m_hChannel))
            SetSound(&slot);
        else
            slot = {};
    }

    auto& shots = m_Sounds.m_WeaponChannels;
    // Comes after the loop above, so a weapon sound that has just ended is no longer reported to
    // the manager.
    if (const CEntitySound& weapon = m_Sounds[ESoundSlot::Weapon]; weapon.m_hChannel != NoChannel)
        g_pCEM->AddWeaponSnd(this, GetSoundPriority(weapon.m_nSound), IsLocalPlayer() ? shots.Count() : 1);

    // Only the front is examined, so a shot that ended early stays counted until the older ones
    // before it have ended.
    while (!shots.IsEmpty() && !gm->pSound->IsChannelPlaying(shots.Front()))
        shots.Pop();
}

/// Moves the slot's channel to where the entity is now.
void CClEnt::SetSound(CEntitySound* slot)
{
    gm->pSound->SetChannelPosition(slot->m_hChannel, IsLocalPlayer() ? g_pCEM->m_View.m_vEye : m_vOrigin);
    gm->pSound->SetChannelObstacle(slot->m_nSound, slot->m_hChannel, Obstruction());
}

int CClEnt::Obstruction() const
{
    return g_pCEM->GetObstruction(m_Current.room);
}
