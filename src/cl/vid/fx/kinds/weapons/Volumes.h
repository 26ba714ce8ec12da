#pragma once

// Rows of sprites that read as one glowing body.

#include "cl/vid/fx/common/Drawing.h"
#include "shared/system/Color.h"

#include <cstdint>

/// Twelve sprites, five sizes apart, that fade along the direction. The colour's alpha plays no part.
inline void G_DrawVolume3(int shader, const XVec3& origin, const XVec3& direction, float size, uint32_t color)
{
    constexpr int Alphas[] = {200, 183, 166, 150, 133, 116, 100, 83, 66, 50, 33, 16};
    float distance = 0;
    for (const int alpha : Alphas)
    {
        DrawPlainSprite(shader, origin + direction * distance, size, WithAlpha(color, alpha));
        distance += 5 * size;
    }
}

/// Four sprites of one colour, ten sizes apart.
inline void G_DrawVolume4(int shader, const XVec3& origin, const XVec3& direction, float size, uint32_t color)
{
    float distance = 0;
    for (int i = 0; i < 4; ++i)
    {
        DrawPlainSprite(shader, origin + direction * distance, size, color);
        distance += 10 * size;
    }
}
