#pragma once

// A colour is a 32-bit ARGB value, alpha in the top byte.

#include "shared/system/Numeric.h"

#include <cstdint>

constexpr uint32_t ColorWhite = 0xFFFFFFFF;
constexpr uint32_t ColorBlack = 0xFF000000;
constexpr uint32_t ColorRed = 0xFFFF0000;
constexpr uint32_t ColorGreen = 0xFF00FF00;
constexpr uint32_t ColorBlue = 0xFF0000FF;
constexpr uint32_t ColorAlphaMask = 0xFF000000;
constexpr uint32_t ColorRGBMask = 0x00FFFFFF;

/// Packs the low byte of each channel.
constexpr uint32_t PackARGB(int alpha, int red, int green, int blue)
{
    const auto low = [](int channel) { return static_cast<uint32_t>(channel) & 0xFF; };
    return low(alpha) << 24 | low(red) << 16 | low(green) << 8 | low(blue);
}

/// A channel of 0 to 1 as 0 to 255: truncated, and clamped.
constexpr int UnitToChannel(float value)
{
    return ToInt<uint8_t>(value * 255);
}

/// Packs channels of 0 to 1.
constexpr uint32_t PackUnitARGB(float alpha, float red, float green, float blue)
{
    return PackARGB(UnitToChannel(alpha), UnitToChannel(red), UnitToChannel(green), UnitToChannel(blue));
}

constexpr int AlphaOf(uint32_t color)
{
    return static_cast<int>(color >> 24);
}

constexpr int RedOf(uint32_t color)
{
    return static_cast<int>(color >> 16 & 0xFF);
}

constexpr int GreenOf(uint32_t color)
{
    return static_cast<int>(color >> 8 & 0xFF);
}

constexpr int BlueOf(uint32_t color)
{
    return static_cast<int>(color & 0xFF);
}

/// The colour with the low byte of `alpha` as its alpha.
constexpr uint32_t WithAlpha(uint32_t color, int alpha)
{
    return (color & ColorRGBMask) | PackARGB(alpha, 0, 0, 0);
}
