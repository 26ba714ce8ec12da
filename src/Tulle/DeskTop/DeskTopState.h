#pragma once

#include "shared/system/Flags.h"

#include <cstdint>

enum class EDeskTopState : uint32_t
{
    DesignMode = 0x1,
    PointerCross = 0x4, ///< The plain mouse pointer marks its position with a cross.
};

inline constinit TFlags<EDeskTopState> g_dwDeskTopStateFlags;
