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

/// The surface flags of a trace or a model hold the surface number above their low byte.
constexpr ESurface SurfaceFromFlags(uint32_t flags)
{
    return static_cast<ESurface>(flags >> 8);
}

constexpr uint32_t FlagsFromSurface(ESurface surface)
{
    return static_cast<uint32_t>(surface) << 8;
}
