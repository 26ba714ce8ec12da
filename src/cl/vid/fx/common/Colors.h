#pragma once

// The effects' colours truncate and do not clamp: a channel above 255 spills into its neighbour, and the looks are
// tuned to that. shared/system/Color.h has the forms that mask and clamp.

#include "shared/system/Color.h"
#include "shared/system/Numeric.h"
#include "shared/xmath/Vec3.h"
#include "shared/xmath/Vec4.h"

#include <cstdint>

/// 0 to 1 as 0 to 255.
constexpr int ToChannel(float value)
{
    return ToInt(value * 255);
}

constexpr uint32_t MergeChannels(int alpha, int red, int green, int blue)
{
    const auto bits = [](int channel) { return static_cast<uint32_t>(channel); };
    return bits(alpha) << 24 | bits(red) << 16 | bits(green) << 8 | bits(blue);
}

constexpr uint32_t Argb(float alpha, float red, float green, float blue)
{
    return MergeChannels(ToChannel(alpha), ToChannel(red), ToChannel(green), ToChannel(blue));
}

constexpr uint32_t Rgb(float red, float green, float blue)
{
    return Argb(1, red, green, blue);
}

constexpr uint32_t Grey(float level, float alpha = 1)
{
    return Argb(alpha, level, level, level);
}

/// The colour's red, green and blue under an alpha of 0 to 1.
constexpr uint32_t Translucent(uint32_t color, float alpha)
{
    return MergeChannels(ToChannel(alpha), 0, 0, 0) | (color & ColorRGBMask);
}

constexpr uint32_t XVec3ToColor(const XVec3& color)
{
    return Rgb(color.x, color.y, color.z);
}

constexpr uint32_t XVec4ToColor(const XVec4& color)
{
    return Argb(color.w, color.x, color.y, color.z);
}

/// Red, green and blue as 0 to 1: the colour of a light.
constexpr XVec3 ColorToXVec3(uint32_t color)
{
    return XVec3(static_cast<float>(RedOf(color)), static_cast<float>(GreenOf(color)),
                 static_cast<float>(BlueOf(color))) /
           255;
}

/// All four channels, alpha included, times `fade`.
constexpr uint32_t Faded(uint32_t color, float fade)
{
    return XVec4ToColor(XVec4(ColorToXVec3(color), static_cast<float>(AlphaOf(color)) / 255) * fade);
}
