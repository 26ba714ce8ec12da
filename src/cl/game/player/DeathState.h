#pragma once

#include "shared/xmath/Vec3.h"

#include <cstdint>
#include <optional>

enum class EDeadState
{
    Alive,
    Started,
    Falling,
    Finished,
};

/// The view of a dead player.
struct TDeathState
{
    struct TVolumes
    {
        float m_fSound = 0;
        float m_fStream = 0;
        float m_fAmbient = 0;
    };

    EDeadState m_eState = EDeadState::Alive;
    uint32_t m_dwDeathTime = 0; ///< Milliseconds of the frame clock; a game over sets it too.
    uint32_t m_dwEndTime = 0;
    std::optional<TVolumes> m_SavedVolumes;
    bool m_bMenuRequested = false;

    // The falling camera.
    XVec3 m_vPosition;
    XVec3 m_vVelocity;
    XVec3 m_vTarget;
    float m_fRoll = 0; ///< Degrees.
    float m_fRollDirection = 0;
};
