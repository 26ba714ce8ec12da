#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The HUD slots that the entity manager writes, in the order in which they are bound.
enum class EHUDBinding
{
    AmmoInfo,
    Ammo,
    AmmoClip,
    Health,
    BodyArmor,
    AmmoType,
    ZoomCrosshair,
    MissionTimer,
    Help,
    WeaponSelector,
    HealthState,
    NameString,
    ObjectiveHeader,
    TaskPad,
    Objective,
    KnifeHitCounter,
    KnifeHitTimer,
    HeadshotCounter,
    HeadshotTimer,
    PsychicEnergy,
    PsychicEnergyCheck,
    DialogBack,
    TechnicsUse,
    TechnicsUseBack,
    PlaceAndTime,
    TorpedoReady,
    Torpedo1,
    Torpedo2,
    Torpedo3,
    Torpedo4,
    TutorialDesc,
    TripleHeadshots,
    Berserk,
    Sniper,
    GrenadeHE,
    GrenadeStun,
    GrenadeMolotov,
    GrenadeHECount,
    GrenadeStunCount,
    GrenadeMolotovCount,
    HelpSlot,
    TextServer,
    Count
};

inline constexpr std::array TorpedoSlots{EHUDBinding::Torpedo1, EHUDBinding::Torpedo2, EHUDBinding::Torpedo3,
                                         EHUDBinding::Torpedo4};

/// The ids of those slots, CHUD::NoSlotID for one that the HUD lacks, and what is measured on them as they are bound.
struct THUDBinding
{
    THUDBinding();

    /// What the HUD script calls the slot.
    static const char* NameOf(EHUDBinding slot);
    int operator[](EHUDBinding slot) const { return m_anSlots[static_cast<size_t>(slot)]; }

    std::array<int, static_cast<size_t>(EHUDBinding::Count)> m_anSlots;
    float m_fTaskPadY = 0;
    float m_fDialogBottom = 0;
    float m_fHealthWidthPerPoint = 1;
    float m_fEnergyWidthPerPoint = 1;
    uint32_t m_dwLastUpdate = 0; ///< When the values were last fed, in milliseconds of the frame clock.
};
