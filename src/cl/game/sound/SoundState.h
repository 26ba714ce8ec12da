#pragma once

#include <cstdint>
#include <limits>

class CClEnt;

/// The weapon sounds of one frame, of which the least important is dropped when they are too many.
struct TWeaponSounds
{
    static constexpr int NoPriority = std::numeric_limits<int>::max();

    int m_nPreviousLowest = 0;
    int m_nLowest = NoPriority;
    int m_nStarted = 0;
    CClEnt* m_pLowest = nullptr;
};

/// What paces and limits the world's sounds.
struct TSoundState
{
    TWeaponSounds m_Weapons;
    bool m_bRestartLoops = false; ///< A sample was edited: every looping sound starts anew in this frame.
    float m_fTimeScale = 1;       ///< As last sent to the engine.

    // Times of the frame clock.
    uint32_t m_dwLastListenerUpdate = 0;
    uint32_t m_dwNextContactSound = 0;
    uint32_t m_dwLastBrassSound = 0;
    float m_fLastGlassSound = 0;
};
