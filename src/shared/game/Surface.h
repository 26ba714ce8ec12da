#pragma once

#include <cstdint>

/// The surface numbers that the client tells apart; the engine knows more.
enum class ESurface : int32_t
{
    Metal = 0,
    Earth = 1, ///< Also sand.
    Wood = 2,
    Concrete = 3,
    Carpet = 4,
    Tile = 5,
    Water = 13,
    Forest = 14,
    NoEffect = 15,
    Powder = 16,
    HardMetal = 23, ///< Throws more sparks.
};
