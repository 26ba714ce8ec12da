/*
 * Draws four bars round the slot's place, with a gap that follows the spread angle, and eases the
 * weapon down while it is blocked. BlockWeapon only records the state. Render reads it each frame
 * to choose between the bars and the block sprite, then moves the weapon's offset a step towards
 * its target. The block sprite is another slot, found by name in FinalInitialize and forgotten in
 * Unlink.
 */
#include "cl/hud/slots/HUDCrosshair.h"

#include "cl/game/ClEntManager.h"
#include "cl/hud/HUD.h"
#include "cl/hud/HUDLoader.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/Layout.h"
#include "shared/system/Media.h"
#include "shared/system/Numeric.h"
#include "shared/system/SysTimer.h"
#include "shared/xmath/Scalar.h"

#include <algorithm>
#include <cmath>

void CHUDCrosshair::Initialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::Initialize(info, hud);
    m_White = CHUDTexture("textures/system/white");
}

void CHUDCrosshair::FinalInitialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::FinalInitialize(info, hud);
    if (const TShortText& name = static_cast<const CHUDCrosshairInfo&>(info).m_BlockSprite; !name.IsEmpty())
        m_pBlockSprite = hud.FindSlot(name);
}

void CHUDCrosshair::Unlink(const CHUDSlot& deleted)
{
    CHUDSlot::Unlink(deleted);
    // The slot is only borrowed, so the pointer must go before Render could use a deleted slot.
    if (m_pBlockSprite == &deleted)
        m_pBlockSprite = nullptr;
}

void CHUDCrosshair::BlockWeapon(bool blocked)
{
    m_bBlocked = blocked;
    m_fBlockTime = g_Timer->m_fTime;
}

void CHUDCrosshair::Archive(CMedia& media)
{
    media.ArchiveAll(m_fSpread, m_fLineLength, m_bBlocked, m_fWeaponOffset, m_fBlockTime);
}

float CHUDCrosshair::Gap() const
{
    // The doubled spread must stay below 90 degrees. A spread of 10 gives tan 20°, about 0.36 of
    // half the layout's height.
    return LayoutHeight / 2 * std::tan(DegToRad(2 * m_fSpread));
}

std::optional<THUDSize> CHUDCrosshair::GetSize() const
{
    const float span = 2 * (m_fLineLength + Gap());
    return THUDSize{span, span};
}

void CHUDCrosshair::Render()
{
    if (IsVisible())
    {
        if (m_pBlockSprite)
            m_pBlockSprite->SetVisible(m_bBlocked);
        if (!m_bBlocked)
            DrawBars();
    }
    // Outside the visibility test, so the weapon still sinks or rises while the crosshair is
    // hidden.
    MoveWeapon();
}

void CHUDCrosshair::DrawBars()
{
    SetColor(ParseUnsigned(cl_crosshair_color->GetString()));
    const auto [x, y] = GetPos();
    // Measured to a bar's middle: a gap of 20 and a length of 10 give 25, and the bar covers 20 to
    // 30.
    const float reach = Gap() + m_fLineLength / 2;
    const float thickness = cl_crosshair_width->GetFloat();

    for (const float side : {reach, -reach})
        DrawHUDSprite(m_White, {x + side, y}, {m_fLineLength, thickness}, Color());
    for (const float side : {reach, -reach})
        DrawHUDSprite(m_White, {x, y + side}, {thickness, m_fLineLength}, Color());
    if (ECrosshairType{cl_crosshair_type->GetInt()} == ECrosshairType::BarsAndDot)
        DrawHUDSprite(m_White, {x, y}, {thickness, thickness}, Color());
}

void CHUDCrosshair::MoveWeapon()
{
    const float target = m_bBlocked ? -cl_blocked_wpn_offset->GetFloat() : 0;
    if (std::abs(target - m_fWeaponOffset) <= 0.001f)
        return;

    // Scaled by the frame time to be independent of the frame rate. The min and max below stop it
    // from overshooting the target.
    const float step = cl_blocked_wpn_speed->GetFloat() * g_Timer->m_fFrameTime;
    m_fWeaponOffset =
        m_fWeaponOffset < target ? std::min(m_fWeaponOffset + step, target) : std::max(m_fWeaponOffset - step, target);
    g_pCEM->m_Weapon.m_vOffset = {0, m_fWeaponOffset, 0};
}
