#pragma once

#include "cl/hud/HUDSlot.h"
#include "shared/game/WeaponId.h"

#include <array>

enum class EWeaponSlot : int32_t;

/// The weapon panel: a row of five places, one a weapon group, whose top-left corner is the slot's place.
class CHUDWpnSlots final : public CHUDSlot
{
public:
    static constexpr EHUDSlotType Kind = EHUDSlotType::WpnSlots;

    /// A place from 0 to 4, or NoPlace.
    using SlotType = int;
    static constexpr SlotType NoPlace = -1;
    static constexpr int PlaceCount = 5;

    CHUDWpnSlots();

    void Initialize(const CHUDSlotInfo& info, CHUD& hud) override;
    void Render() override;
    std::optional<THUDSize> GetSize() const override;

    static SlotType EWSToSlot(EWeaponSlot group);

    EWeaponId GetWeapon(SlotType place) const { return m_Weapons[place]; }
    void SetWeapon(SlotType place, EWeaponId weapon) { m_Weapons[place] = weapon; }

    SlotType GetActiveSlot() const { return m_nActive; }
    /// Makes a place active. An empty one is passed over for the place that was active, or the next filled after it.
    void ActiveSlot(SlotType place);
    /// Both go round the ends, and answer NoPlace when all places are empty.
    SlotType NextFilledSlot(SlotType from) const;
    SlotType PrevFilledSlot(SlotType from) const;

private:
    int GetShader(EWeaponId weapon) const;
    int IconAt(SlotType place) const { return m_Icons[static_cast<size_t>(m_Weapons[place])]; }
    bool IsFilled(SlotType place) const { return IconAt(place) != m_nEmptyIcon; }
    SlotType FindFilled(SlotType start, int step) const;

    float m_fSpace = 8;
    THUDSize m_ActiveSize{150, 100};
    THUDSize m_InactiveSize{100, 100};
    SlotType m_nActive = NoPlace;
    std::array<EWeaponId, PlaceCount> m_Weapons{};
    int m_nEmptyIcon = NoHandle;
    std::array<int, WeaponCount> m_Icons; ///< By weapon id.
};
