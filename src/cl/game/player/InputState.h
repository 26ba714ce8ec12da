#pragma once

#include "shared/engine/ClientInput.h"

#include <array>

/// What the player's hands are doing, and the commands lately made of it.
struct TInputState
{
    static constexpr int RingSize = 64;
    static constexpr int NoInput = -1;
    /// Where a demo's playback keeps its command, and so where NoInput leads.
    static constexpr int DemoSlot = RingSize - 1;
    /// Degrees: just short of straight up or down.
    static constexpr float MaxPitch = 89.99f;

    TInputState() { m_aInputs.fill({.number = static_cast<uint32_t>(NoInput)}); }

    /// For a new level: the view straight ahead, no button held and no command made.
    void Restart()
    {
        m_dwButtons = {};
        m_fPitch = m_fPitchGoal = m_fYaw = m_fYawGoal = 0;
        m_nInputSequence = 0;
        m_nAckedInput = NoInput;
    }

    /// Where the ring keeps the command of that number.
    static constexpr int RingIndex(int number) { return number & (RingSize - 1); }
    CClientInput& Slot(int number) { return m_aInputs[RingIndex(number)]; }
    const CClientInput& Acknowledged() const { return m_aInputs[RingIndex(m_nAckedInput)]; }

    TFlags<EButton> m_dwButtons;
    bool m_bRunToggled = false;

    // Degrees. The goals are where smoothed mouse movement leads.
    float m_fPitch = 0;
    float m_fPitchGoal = 0;
    float m_fYaw = 0;
    float m_fYawGoal = 0;

    std::array<CClientInput, RingSize> m_aInputs;
    int m_nInputSequence = 0;
    int m_nAckedInput = NoInput;
    int m_nIdleFactor = 0; ///< 4 while the player does nothing; halved by mouse movement and again by a button.
};
