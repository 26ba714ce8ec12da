#include "cl/hud/slots/HUDGameItem.h"

#include "cl/hud/HUDLoader.h"

void CHUDGameItem::Initialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::Initialize(info, hud);
    m_Size = static_cast<const CHUDGameItemInfo&>(info).m_Size;
    m_dwBaseColor = info.m_dwColor;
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
