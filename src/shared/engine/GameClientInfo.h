#pragma once

#include "shared/engine/Types.h"

#include <array>
#include <cstdint>

/// One player of the game.
struct CGameClientInfo
{
    TShortText name;   ///< In the ANSI code page.
    TShortText gender; ///< "female" or "neutral"; anything else is male.
    std::array<uint32_t, 2> reserved{};
    int32_t model = -1;
    std::array<uint32_t, 3> reserved2{};
};
