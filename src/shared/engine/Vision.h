#pragma once

#include <cstdint>

/// The engine's post effects: the low bits of `r_vision_mode`.
enum class EVision : int32_t
{
    Normal = 0,
    Film = 2,
    Blur = 4
};

// The parts of `r_vision_mode`.
constexpr int32_t VisionModeBits = 0x3F;  ///< An EVision.
constexpr int32_t VisionFrozenBit = 0x40; ///< The engine holds the picture, and with it every effect, still.
constexpr int32_t VisionRageBit = 0x80;   ///< The picture takes the tint of rage.
