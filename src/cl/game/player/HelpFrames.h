#pragma once

#include "shared/engine/Types.h"
#include "shared/game/EntityNumber.h"

#include <array>
#include <cstdint>

/// The outline around an entity that the player can use.
struct CHelpFrame
{
    int32_t m_nEntity = NoEntity; ///< NoEntity while the frame is free.
    float m_fExpiry = 0;          ///< Seconds of the frame clock.
    float m_fScale = 0;           ///< A new frame is larger than its entity and closes in on it.
};

struct THelpFrames
{
    std::array<CHelpFrame, 16> m_aFrames;
    uint32_t m_dwLastScan = 0;    ///< Milliseconds of the frame clock.
    int m_hHorizontal = NoHandle; ///< The textures of the edges.
    int m_hVertical = NoHandle;
};
