#pragma once

#include "shared/engine/ClientFX.h"
#include "shared/engine/EntityEffect.h"
#include "shared/game/WeaponId.h"
#include "shared/xmath/BBox.h"

#include <array>
#include <optional>
#include <string_view>

// What there is in the demo's game: its weapons, and the kinds of things in a level.

namespace host
{

class CEngine;

struct TWeapon
{
    EWeaponId id;
    const char* model;
    const char* sound;
    int ammoType;
    int clip;
    int spare;   ///< rounds that come with the weapon, or with a box of ammunition
    int damage;  ///< 0 for a launcher
    float delay; ///< seconds between two shots
    bool automatic;
    float spread; ///< degrees
    EEntityEffect flash;
    EClientFX brass;
};

inline constexpr std::array<TWeapon, 3> Weapons{{
    {EWeaponId::Colt, "mifs/weapons/colt.mif", "waves/weapons/colt_fire", 1, 7, 35, 35, 0.2f, false, 0.4f,
     EEntityEffect::ShootColt, EClientFX::PistolBrass},
    {EWeaponId::Thompson, "mifs/weapons/thompson.mif", "waves/weapons/thompson_fire", 2, 30, 120, 20, 0.09f, true, 1.5f,
     EEntityEffect::ShootMP40, EClientFX::RifleBrass},
    {EWeaponId::Panzer, "mifs/weapons/panzer.mif", "waves/weapons/panzer_fire", 3, 1, 5, 0, 0.6f, false, 0,
     EEntityEffect::PanzerSmoke, EClientFX::None},
}};

/// Places in `Weapons`.
inline constexpr int Pistol = 0;
inline constexpr int MachineGun = 1;
inline constexpr int Launcher = 2;

/// The key's bit among the player's items.
inline constexpr int KeyItem = 0;

enum class EThing : int32_t
{
    None, ///< has been picked up, or has blown up
    Ally,
    Guard,
    Barrel,
    Generator,
    Health,
    Armor,
    Ammo,
    Launcher,
    Key,
    Rocket,
    Count,
};

struct TThingKind
{
    std::string_view name;
    const char* model;
    XBBox bounds;
    uint32_t tint;
    int health = 0; ///< 0 for what cannot be hurt
    const char* loopSound = "";
};

const TThingKind& KindOf(EThing thing);
std::optional<EThing> FindThing(std::string_view name);
/// Whether the thing's position is where it stands, the middle of its box's foot, rather than the box's middle.
bool StandsOnFloor(EThing thing);

constexpr bool IsCharacter(EThing thing)
{
    return thing == EThing::Ally || thing == EThing::Guard;
}

constexpr bool IsSolid(EThing thing)
{
    return thing >= EThing::Ally && thing <= EThing::Generator;
}

constexpr bool IsPickUp(EThing thing)
{
    return thing >= EThing::Health && thing <= EThing::Key;
}

/// Gives the models their looks, and fills the tables of weapons and items that the module reads.
void RegisterThings(CEngine& engine);

} // namespace host
