#include "cl/Tulle/SpecificFiles/Sprites.h"

#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/system/Color.h"

namespace
{

constexpr uint32_t MaxQueuedSprites = 128;

} // namespace

void PushSprite(const TToolkitSprite& sprite)
{
    const TRect2Df& uv = sprite.uv;
    gm->pDraw2D->DrawSprite(sprite.texture, sprite.x, sprite.y, sprite.size.x, sprite.size.y, sprite.color,
                            sprite.angle, PixelSprite, uv.left, uv.top, uv.right, uv.bottom);
    if (++dwPushedSprites > MaxQueuedSprites)
    {
        dwPushedSprites = 0;
        FlushSprites();
    }
}

void FlushSprites()
{
    gm->pDraw2D->Flush(EDrawPass::Scene);
}

TColor32 ApplyGamma(TColor32 color)
{
    if (!g_bExtDrawFlags.Has(EExtDraw::ReduceGamma))
        return color;
    return PackARGB(0xFF, RedOf(color) / 2, GreenOf(color) / 2, BlueOf(color) / 2);
}
