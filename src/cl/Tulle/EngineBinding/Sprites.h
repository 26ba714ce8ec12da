#pragma once

#include "Tulle/RendererWrapper/DrawTypes.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/system/Color.h"
#include "shared/system/Flags.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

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

void FlushSprites();

/// A sprite as the engine is given it.
struct TSentSprite
{
    int texture;
    float x;
    float y;
    float width;
    float height;
    TColor32 color;
    float angle;
    TRect2Df uv;
};

constexpr TSentSprite ToSent(const TToolkitSprite& sprite)
{
    return {
        sprite.texture, sprite.x,     sprite.y, static_cast<float>(sprite.size.x), static_cast<float>(sprite.size.y),
        sprite.color,   sprite.angle, sprite.uv};
}

/// The engine's queue is sent off after this many sprites have been pushed since it last was, with the next one.
constexpr uint32_t MaxQueuedSprites = 128;

/// One sprite to the engine's draw interface, and nothing else.
[[gnu::always_inline]] inline void SendSprite(IArdexDraw2D& draw, const TSentSprite& sprite)
{
    const TRect2Df& uv = sprite.uv;
    draw.DrawSprite(sprite.texture, sprite.x, sprite.y, sprite.width, sprite.height, sprite.color, sprite.angle,
                    PixelSprite, uv.left, uv.top, uv.right, uv.bottom);
}

/// Hands a sprite to the engine, and has it send off its queue when that grows long.
inline void PushSprite(const TSentSprite& sprite)
{
    SendSprite(*gm->pDraw2D, sprite);
    if (++dwPushedSprites > MaxQueuedSprites)
    {
        dwPushedSprites = 0;
        FlushSprites();
    }
}

/// Hands the sprites to the engine as `PushSprite` does one by one, with the queue sent off between the same two
/// sprites: the loop between flushes makes the engine's calls and nothing else. The engine does not change its draw
/// interface while it is drawing, so it is looked up once for each stretch between flushes.
inline void PushSprites(std::span<const TSentSprite> sprites)
{
    while (!sprites.empty())
    {
        // Pushes until the one after which the queue is sent off: the count after the next push, wrapping as a single
        // push's does, is past the limit at once or after this many.
        const uint32_t pushed = dwPushedSprites;
        const uint32_t next = pushed + 1;
        const size_t room = next > MaxQueuedSprites ? 1 : MaxQueuedSprites + 2 - next;
        const std::span<const TSentSprite> stretch = sprites.first(std::min(room, sprites.size()));
        IArdexDraw2D& draw = *gm->pDraw2D;
        for (const TSentSprite& sprite : stretch)
            SendSprite(draw, sprite);
        sprites = sprites.subspan(stretch.size());
        if (stretch.size() < room)
        {
            dwPushedSprites = pushed + static_cast<uint32_t>(stretch.size());
            return;
        }
        dwPushedSprites = 0;
        FlushSprites();
    }
}

inline void PushSprite(const TToolkitSprite& sprite)
{
    PushSprite(ToSent(sprite));
}

/// The colour to draw with, given `EExtDraw::ReduceGamma`.
inline TColor32 ApplyGamma(TColor32 color)
{
    if (!g_bExtDrawFlags.Has(EExtDraw::ReduceGamma))
        return color;
    return PackARGB(0xFF, RedOf(color) / 2, GreenOf(color) / 2, BlueOf(color) / 2);
}
