#pragma once

#include "cl/hud/HUDSlot.h"
#include "shared/game/EntityNumber.h"

/// The view through a periscope: a bearing scale that scrolls with the heading, a mask, and water on the glass.
class CHUDAimScale final : public CHUDSlot
{
public:
    static constexpr EHUDSlotType Kind = EHUDSlotType::AimScale;

    CHUDAimScale() : CHUDSlot(Kind) {}

    void Initialize(const CHUDSlotInfo& info, CHUD& hud) override;
    void Render() override;
    void Archive(CMedia& media) override;
    std::optional<THUDSize> GetSize() const override { return m_Size; }

    /// Shows the scale with bearings relative to the entity; NoEntity hides it and dries the glass.
    void SetEntity(uint32_t entity);

private:
    void DrawScale(float entityYaw) const;
    void DripWater();

    THUDSize m_Size{100, 100};
    float m_fScaleFactor = 1; ///< The width of each half, in texture coordinates.
    CHUDTexture m_Scale;
    CHUDTexture m_Mask;
    uint32_t m_dwEntity = NoEntity;
    float m_fWaterCountdown = 0;
};
