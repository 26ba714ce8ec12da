#pragma once

#include <cstdint>

enum class EWeaponId : int32_t
{
    None,
    Melee,
    Molotov,
    Grenade,
    GrenadeStun,
    Walter,
    Luger,
    Colt,
    Ithaca37,
    K98,
    K98Sniper,
    Svt40,
    Svt40NoSniper,
    B41,
    M1918,
    Mp40,
    Stg44,
    Fg42,
    Ppsh,
    Thompson,
    Mg42,
    Mgdp,
    Panzer,
    BallLightning,
    Phenix,
    Cannon,
    CannonLight,
    Bludgeon,
    ButtOfWeapon,
    BigGun,
    BigGunGrenade,
};

inline constexpr int WeaponCount = static_cast<int>(EWeaponId::BigGunGrenade) + 1;

constexpr bool IsValidWeapon(EWeaponId weapon)
{
    return static_cast<uint32_t>(weapon) < WeaponCount;
}

/// The weapon's bit in the player state's weapon words; none for an unknown id.
constexpr uint32_t WeaponBit(EWeaponId weapon)
{
    return IsValidWeapon(weapon) ? 1u << static_cast<int>(weapon) : 0;
}

constexpr bool HasScope(EWeaponId weapon)
{
    return weapon == EWeaponId::K98Sniper || weapon == EWeaponId::Svt40;
}

/// The name that HUD slots and icons go by.
const char* NameFromWeaponId(EWeaponId weapon);
