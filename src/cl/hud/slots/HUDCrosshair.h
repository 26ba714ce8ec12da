#pragma once

#include "cl/hud/HUDSlot.h"

#include <cstdint>

/// The values of `cl_crosshair_type`.
enum class ECrosshairType : int32_t
{
    BarsAndDot, ///< a dot marks the aim point between the bars
    Bars,
};

/// Four bars round the aim point whose gap follows the weapon's spread.
class CHUDCrosshair final : public CHUDSlot
{
public:
    static constexpr EHUDSlotType Kind = EHUDSlotType::Crosshair;

    CHUDCrosshair() : CHUDSlot(Kind) {}

    void Initialize(const CHUDSlotInfo& info, CHUD& hud) override;
    void FinalInitialize(const CHUDSlotInfo& info, CHUD& hud) override;
    void Unlink(const CHUDSlot& deleted) override;
    void Render() override;
    void Archive(CMedia& media) override;
    std::optional<THUDSize> GetSize() const override;

    void SetSpread(float degrees) { m_fSpread = degrees; }
    void SetLineLength(float length) { m_fLineLength = length; }
    /// While the weapon is blocked it sinks, and the script's "block_sprite" shows instead of the bars.
    void BlockWeapon(bool blocked);

private:
    /// From the aim point to a bar's inner end.
    float Gap() const;
    void DrawBars();
    void MoveWeapon();

    CHUDTexture m_White;
    float m_fSpread = 10;
    float m_fLineLength = 10;
    bool m_bBlocked = false;
    CHUDSlot* m_pBlockSprite = nullptr;
    float m_fWeaponOffset = 0;
    float m_fBlockTime = 0;
};
