/*
 * Draws one image at the slot's place in the colour fixed at initialization, and tracks whether
 * the slot must free that image.
 */
#include "cl/hud/slots/HUDGameItem.h"

#include "cl/hud/HUDLoader.h"
#include "shared/engine/Main.h"

void CHUDGameItem::Initialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::Initialize(info, hud);
    m_Size = static_cast<const CHUDGameItemInfo&>(info).m_Size;
    m_dwBaseColor = info.m_dwColor;
}

void CHUDGameItem::SetImageHandle(int image)
{
    // Must come before the ownership flag is cleared, or an owned image would never be freed.
    FreeHandle();
    m_bOwnsImage = false;
    m_nImage = image;
}

void CHUDGameItem::FreeHandle()
{
    // The handle is reset as it is freed, so a second call, as from the destructor, does nothing.
    if (m_bOwnsImage && m_nImage != NoHandle)
        gm->pDraw2D->FreeTexture(std::exchange(m_nImage, NoHandle));
}

bool CHUDGameItem::Update()
{
    UpdateTransitions();
    return true;
}

void CHUDGameItem::Render()
{
    if (IsVisible() && m_nImage != NoHandle)
        DrawHUDSprite(m_nImage, GetPos(), m_Size, m_dwBaseColor);
}
