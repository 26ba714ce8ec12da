/*
 * Passes the HUD's sprites, sizes and texture references on to the engine's 2D renderer.
 */
#include "cl/hud/HUDDraw.h"

#include "shared/engine/Main.h"
#include "shared/system/Numeric.h"

void DrawHUDSprite(int texture, THUDPoint centre, THUDSize size, uint32_t color, const THUDSpriteStyle& style)
{
    const THUDTexRect& rect = style.rect;
    gm->pDraw2D->DrawSprite(texture, centre.x, centre.y, size.width, size.height, color, style.rotation, style.flags,
                            rect.left, rect.top, rect.right, rect.bottom, 0, 1, style.rightColor);
}

THUDSize HUDUnitsToPixels(THUDSize size)
{
    const TScreenInfo screen = gm->pDraw2D->GetScreenInfo();
    // A layout 640 wide on a screen 1280 wide turns a width of 10 into 1280 * 10 / 640 = 20
    // pixels.
    return {SafeDivide(static_cast<float>(screen.m_nWidth) * size.width, screen.m_nLayoutWidth),
            SafeDivide(static_cast<float>(screen.m_nHeight) * size.height, screen.m_nLayoutHeight)};
}

CHUDTexture::~CHUDTexture()
{
    // A moved-from object holds NoHandle, so a handle that was passed on is not freed twice.
    if (IsLoaded())
        gm->pDraw2D->FreeTexture(m_nHandle);
}

int CHUDTexture::Load(const char* name)
{
    return ViewOf(name).empty() ? NoHandle : gm->pDraw2D->LoadTexture(name);
}

const char* CHUDTexture::Name() const
{
    // A null from the engine also becomes an empty string.
    const char* name = IsLoaded() ? gm->pDraw2D->GetTextureName(m_nHandle) : nullptr;
    return name ? name : "";
}
