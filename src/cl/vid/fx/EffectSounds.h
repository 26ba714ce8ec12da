#pragma once

#include "shared/engine/Types.h"

#include <array>
#include <cstdint>

struct XVec3;

/// The sounds that the effect manager loads with every level.
enum class EEffectSound
{
    BrassBounce,
    GrenadeBlast,
    GrenadeBlastOnEarth,
    TankBoom,
    TankShot,
    GlassHole,
    GlassShatter,
    BigExplosion,
    Steam,
    Tornado,
    SmallSplash,
    FirstPersonHeadshot,
    TripleHeadshot,
    TripleKnife,
    FlaskSplash,
    MonitorSplash,
    BodySplash,
    BigSplash,
    FlyBy,
    Dart,
    Count
};

/// The level's sound ids and stream handles.
struct XEffectSounds
{
    XEffectSounds() { m_hSounds.fill(NoHandle); }

    void Precache();
    void Unload() const;

    int32_t operator[](EEffectSound sound) const { return m_hSounds[static_cast<size_t>(sound)]; }

    /// Plays a sound once, at a point of the world.
    void Play(EEffectSound sound, const XVec3& position, float volume = 1) const;

    std::array<int32_t, static_cast<size_t>(EEffectSound::Count)> m_hSounds;
    int32_t m_hHeartStream = NoHandle;
    int32_t m_hSniperStart = NoHandle;
    int32_t m_hSniperLoop = NoHandle;
    int32_t m_hSniperEnd = NoHandle;
    int32_t m_hZornDocLoop = NoHandle;
};
