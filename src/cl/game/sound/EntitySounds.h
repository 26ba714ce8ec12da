#pragma once

#include "shared/engine/EntityEvent.h"
#include "shared/engine/Sound.h"
#include "shared/templates/StaticQueue.h"

#include <array>
#include <cstddef>

/// The one-shot sounds that an entity plays.
struct TEntitySounds
{
    static constexpr int MaxWeaponChannels = 64;

    struct TSlot
    {
        int m_nSound = NoHandle;
        int m_hChannel = NoChannel;
    };

    TSlot& operator[](ESoundSlot slot) { return m_aSlots[static_cast<size_t>(slot)]; }

    std::array<TSlot, NumSoundSlots> m_aSlots;
    CStaticQueue<int, MaxWeaponChannels> m_WeaponChannels; ///< The local player's shots, which overlap.
};

/// The sound that an entity plays all the time.
struct TLoopSound
{
    int m_hChannel = NoChannel;
    int m_nSound = NoHandle;
    int m_nOverride = NoHandle; ///< Plays in place of the sound that the server names.

    // The volume's factor moves between two values; the times are seconds of the frame clock.
    float m_fFadeStart = 0;
    float m_fFadeEnd = 0;
    float m_fFadeFrom = 0;
    float m_fFadeTo = 0;
};
