/*
 * Draws a bearing scale for one entity, covers it with a full-screen mask and spawns water drops
 * on the camera at intervals. `SetEntity` ties visibility to the entity number, and loading goes
 * through it too, so the two stay in step. `Render` draws nothing while the slot is hidden or the
 * entity cannot be found.
 */
#include "cl/hud/slots/HUDAimScale.h"

#include "cl/game/ClEntManager.h"
#include "cl/game/entity/ClEnt.h"
#include "cl/hud/HUDLoader.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/Layout.h"
#include "shared/system/Media.h"

#include <cmath>

namespace
{

constexpr float DropInterval = 0.3f;

/// From 0 to 360.
float Heading()
{
    constexpr float Epsilon = 0.0001f;
    // `fmod` keeps the sign, so -90 becomes 270 below. Values next to zero snap to 0, as adding
    // 360 to a tiny negative one would round to 360.
    const float heading = std::fmod(g_pCEM->m_View.m_fHeading, 360.0f);
    if (std::abs(heading) <= Epsilon)
        return 0;
    return heading < 0 ? heading + 360 : heading;
}

} // namespace

void CHUDAimScale::Initialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::Initialize(info, hud);
    const auto& scale = static_cast<const CHUDAimScaleInfo&>(info);
    m_Size = scale.m_Size;
    m_fScaleFactor = scale.m_fScaleFactor;
    m_Scale = CHUDTexture(scale.m_Shader.c_str());
    m_Mask = CHUDTexture(scale.m_MaskShader.c_str());
}

void CHUDAimScale::SetEntity(uint32_t entity)
{
    m_dwEntity = entity;
    if (entity == NoEntity)
        g_pCLFX->ClearOnScreenWater();
    SetVisible(entity != NoEntity);
}

void CHUDAimScale::Archive(CMedia& media)
{
    media.Archive(m_dwEntity);
    if (media.IsLoading())
        SetEntity(m_dwEntity);
}

void CHUDAimScale::Render()
{
    const CClEnt* entity = IsVisible() ? g_pCEM->Ent(static_cast<int>(m_dwEntity)) : nullptr;
    if (!entity)
        return;

    DrawScale(entity->m_eAngles.yaw);
    DrawHUDSprite(m_Mask, {LayoutWidth / 2, LayoutHeight / 2}, {LayoutWidth, LayoutHeight}, ColorWhite);
    DripWater();
}

/// In two halves, each of which fades towards its end.
void CHUDAimScale::DrawScale(float entityYaw) const
{
    // A turn of 360 degrees moves the scale by one texture width. Heading 90 and yaw 0 give 0.25,
    // the coordinate where the two halves meet; larger sums take it below 0.
    const float bearing = 0.5f - (Heading() + entityYaw) / 360;
    const auto [x, y] = GetPos();
    const THUDSize half{m_Size.width / 2, m_Size.height};
    const uint32_t solid = Color();
    const uint32_t clear = WithAlpha(ColorWhite, 0);

    DrawHUDSprite(m_Scale, {x - half.width / 2, y}, half, clear,
                  {.rect = {.left = bearing - m_fScaleFactor, .right = bearing}, .rightColor = &solid});
    DrawHUDSprite(m_Scale, {x + half.width / 2, y}, half, solid,
                  {.rect = {.left = bearing, .right = bearing + m_fScaleFactor}, .rightColor = &clear});
}

void CHUDAimScale::DripWater()
{
    m_fWaterCountdown -= G_FrameStep();
    if (m_fWaterCountdown >= 0)
        return;
    // Set afresh rather than added to, so a long frame brings one drop and no burst. The countdown
    // runs only while the scale is drawn.
    m_fWaterCountdown = DropInterval;
    g_pCLFX->SpawnEffect(EEffect::OnCameraWater, ClientEffectKey, XCLEffectParams{});
}
