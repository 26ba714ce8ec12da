#pragma once

#include "shared/engine/ClientFX.h"
#include "shared/engine/Types.h"
#include "shared/system/Flags.h"

#include <cstdint>

/// The fades of the whole screen. Times are milliseconds of the frame clock.
struct TFadeState
{
    // The server's fade.
    TFlags<EFadeFlag> m_dwFadeFlags;
    uint32_t m_dwFadeStart = 0;
    uint32_t m_dwFadeDuration = 0;
    uint32_t m_dwFadeHoldTime = 0;

    // A fresh level comes up from black.
    uint32_t m_dwLevelFadeEnd = 0;
    uint32_t m_dwLevelFadeDuration = 100;

    int m_hTexture = NoHandle;
};
