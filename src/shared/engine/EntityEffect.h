#pragma once

#include <cstdint>

/// An effect that the server switches on for an entity. The code is also the key of the effects that it spawns.
enum class EEntityEffect : int32_t
{
    PanzerSmoke = 0x18,
    Flamethrower,
    Flaming,
    ShootLuger,
    ShootSTG44,
    ShootK98,
    ShootMP40,
    ShootFG42,
    ShootWalter,
    ShootColt,
    ShootSvt40,
    ShootB41,
    ShootBar,
    ShootPpsh,
    ShootMG45,
    ShootZenitka,
    ShootZenitka2,
    ShootFlak,
    FireWithSmoke,
    AirplaneExplosion,
    AirplaneExplosion2,
    AirplaneExplosionBig,
    RandomExplosions,
    BrickExplosion,
    BoxExplosions, ///< Three explosions spread over the entity's box.
    DirectSparks,
    DirectSparks2,
    BetonDust,
    BetonDust2,
    ExplodeTank,
    Torpedo,
    Ship,
    Telekinetic,
    TelekineticMagic,
    Healing,
    MonstrDeath,
    ElectroLoop,
    GlobeLighting,
    ShniderKnifeSparks,
    Clouds,
    ShaferWater,
    HangWater,
    RandomLightings,
    BodyBloodMarks,
    BodyBloodMarks2,
    DustEmitter,
    Unused,
    Die,
    Own, ///< The entity's standing effect (EEntityEffectKind); also the key of what the client spawns by itself.
};

static_assert(EEntityEffect::BoxExplosions == EEntityEffect{0x30} && EEntityEffect::Own == EEntityEffect{0x48});

/// The effect that goes with an entity for as long as it is active.
enum class EEntityEffectKind : uint32_t
{
    None = 0,
    RocketTrail = 1,
    Torpedo = 2,
    Bullet = 12,
    Bullet2,
    GrenadeSmoke,
    Statis,
    Shnider,
    Dart,
    Glasses,
};
