#pragma once

#include "Tulle/RendererWrapper/DrawTypes.h"
#include "shared/system/Flags.h"

#include <cstdint>

enum class EExtDraw : uint32_t
{
    ReduceGamma = 0x2, ///< The toolkit is drawn opaque and half as bright.
};

inline constinit TFlags<EExtDraw> g_bExtDrawFlags;

/// Sprites pushed since the last flush that their number forced.
inline constinit uint32_t dwPushedSprites = 0;

/// The engine's whole coordinates lie in the middle of pixels, this far from their edges.
constexpr float HalfPixel = 0.5f;

constexpr TPoint2D GetMiddlePixel(const TRect2D& rect)
{
    return rect.TopLeft() + TPoint2D(rect.Width() / 2, rect.Height() / 2);
}

/// A sprite in screen pixels, placed by its centre.
struct TToolkitSprite
{
    int texture;
    float x;
    float y;
    TPoint2D size;
    TColor32 color;
    float angle = 0;
    TRect2Df uv = WholeImage;
};

/// Hands a sprite to the engine, and has it send off its queue when that grows long.
void PushSprite(const TToolkitSprite& sprite);
void FlushSprites();

/// The colour to draw with, given `EExtDraw::ReduceGamma`.
TColor32 ApplyGamma(TColor32 color);
