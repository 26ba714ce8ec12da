/*
 * Draws the frame's sprites in list order as blended quads, in a projection whose units are pixels
 * with y downwards. Each sprite gets a mapping from its own units to pixels, then its material,
 * wrapping, filter and depth test, and then its four corners. Depth is never written, so sprites
 * cover one another by order alone. The mask sprite switches on a stencil that clips those after
 * it, which makes the list's order matter twice.
 */
#include "host/display/Sprites.h"

#include "host/display/Textures.h"
#include "host/services/Engine.h"
#include "shared/engine/Layout.h"

#include <cmath>

namespace host
{
namespace
{

/// What is drawn after the first shows only where that is not clear, until the second is drawn.
constexpr const char* MaskTexture = "textures/ui/compas/map_mask";
constexpr const char* UnmaskTexture = "textures/ui/compas/restore_z";

/// From a sprite's units to pixels.
struct TMapping
{
    float scaleX = 1;
    float scaleY = 1;
    float left = 0;
    float top = 0;
};

/// How far an edge must move to lie between two pixels. To the module, whole coordinates are the pixels' middles.
float ToPixelEdge(float edge)
{
    // An edge at 87.5 moves by 0.5 to 88; one at 88 stays.
    return std::ceil(edge) - edge;
}

TMapping GetMapping(const TSprite& sprite, float width, float height)
{
    // Height sets the scale. An ordinary sprite uses it on both axes and is centred across the
    // width, so it keeps its proportions; a stretched one scales its x by the width instead. A
    // sprite in pixels keeps scale 1 and is only shifted to whole edges, even if it is also
    // stretched.
    const float scale = height / LayoutHeight;
    if (sprite.flags.Has(ESpriteFlag::Pixels))
        return {.left = ToPixelEdge(sprite.x - sprite.width / 2), .top = ToPixelEdge(sprite.y - sprite.height / 2)};
    if (sprite.stretched)
        return {width / LayoutWidth, scale};
    return {scale, scale, (width - LayoutWidth * scale) / 2};
}

bool Repeats(float from, float to)
{
    return Saturate(from) != from || Saturate(to) != to;
}

void DrawSprite(const TSprite& sprite, const TMaterial& material, const TMapping& mapping)
{
    const TTextureRect& rect = sprite.rect;
    Use(material);
    SetWrapping(Repeats(rect.u0, rect.u1), Repeats(rect.v0, rect.v1));
    // The filter belongs to the texture, which other sprites may share, so it is set again for
    // each draw.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    sprite.flags.Has(ESpriteFlag::Unfiltered) ? GL_NEAREST : GL_LINEAR);
    SetEnabled(GL_DEPTH_TEST, sprite.depth > 0);

    const TSinCos turn = SinCos(sprite.rotation);
    const auto putCorner = [&](bool right, bool bottom) {
        const float x = sprite.width * (right - 0.5f);
        const float y = sprite.height * (bottom - 0.5f);
        PutColor(right ? sprite.rightColor : sprite.color);
        glTexCoord2f(right ? rect.u1 : rect.u0, bottom ? rect.v1 : rect.v0);
        // The corner turns about the sprite's middle in the sprite's own units and is scaled
        // afterwards.
        glVertex3f(mapping.left + (sprite.x + x * turn.cos - y * turn.sin) * mapping.scaleX,
                   mapping.top + (sprite.y + x * turn.sin + y * turn.cos) * mapping.scaleY, Saturate(sprite.depth));
    };
    glBegin(GL_QUADS);
    putCorner(false, false);
    putCorner(true, false);
    putCorner(true, true);
    putCorner(false, true);
    glEnd();
}

void BeginMask()
{
    // The stencil starts at 0 and the mask sprite writes 1 where it is drawn. Pixels with alpha of
    // 0.1 or less fail the alpha test, which comes before the stencil, and so stay 0.
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
}

void ClipToMask()
{
    glDisable(GL_ALPHA_TEST);
    // The replace operation is still set, but it now only writes 1 over 1, so the mask survives
    // what is drawn through it.
    glStencilFunc(GL_EQUAL, 1, 1);
}

} // namespace

void DrawSprites(const CEngine& engine, CTextures& textures)
{
    const auto width = static_cast<float>(engine.draw2D.m_Screen.m_nWidth);
    const auto height = static_cast<float>(engine.draw2D.m_Screen.m_nHeight);
    const int mask = engine.draw2D.FindTexture(MaskTexture);
    const int unmask = engine.draw2D.FindTexture(UnmaskTexture);

    glLoadIdentity();
    // With near at 1 and far at -1, z passes through without a change of sign.
    glOrtho(0, width, height, 0, 1, -1);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const TSprite& sprite : engine.frame.sprites)
    {
        // Without the check for `NoHandle`, a sprite without a texture would pass for a mask that
        // was not found.
        const auto is = [&](int texture) { return texture != NoHandle && sprite.texture == texture; };
        if (is(mask))
            BeginMask();
        if (!sprite.flags.Has(ESpriteFlag::Thermal))
            DrawSprite(sprite, textures.Get(sprite.texture), GetMapping(sprite, width, height));
        if (is(mask))
            ClipToMask();
        if (is(unmask))
            glDisable(GL_STENCIL_TEST);
    }
    // A list may end with its mask still in force.
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

} // namespace host
