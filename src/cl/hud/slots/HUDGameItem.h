#pragma once

#include "cl/hud/HUDSlot.h"

/// The picture of one of the player's game items, centred on the slot's place.
class CHUDGameItem final : public CHUDSlot
{
public:
    static constexpr EHUDSlotType Kind = EHUDSlotType::GameItem;

    CHUDGameItem() : CHUDSlot(Kind) {}
    ~CHUDGameItem() override { FreeHandle(); }

    void Initialize(const CHUDSlotInfo& info, CHUD& hud) override;
    bool Update() override;
    void Render() override;
    std::optional<THUDSize> GetSize() const override { return m_Size; }

    /// The image stays the engine's.
    void SetImageHandle(int image);
    /// Gives the image back, if it is the slot's own.
    void FreeHandle();

private:
    CHUDValue m_PendingSpare[2]; ///< No property uses them.
    THUDSize m_Size;
    int m_nImage = NoHandle;
    bool m_bOwnsImage = true;
    uint32_t m_dwBaseColor = ColorWhite; ///< The script's colour: later changes of the slot's do not show.
};
