#pragma once

#include <cstdint>

/// The low 31 bits of a GasGib's Param. All but BarrelScrap are also the slot of the piece's model.
enum class EGasGib : int32_t
{
    Scrap,
    BottlePart,
    BottlePart2,
    BottleShard, ///< Two variants.
    BarrelPart = 5,
    BarrelShard, ///< Two variants.
    BarrelScrap = 8
};

/// The top bit of that Param: the piece keeps its first set of textures, and trails the third smoke.
constexpr int32_t GasGibMark = INT32_MIN;
