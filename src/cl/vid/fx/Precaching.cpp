// Which kinds are loaded when: the common ones at start-up, the rest when the server announces their use.

#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/KindTable.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/EntityEffect.h"
#include "shared/system/Numeric.h"

namespace
{

/// Entity effect codes and message types share one range of numbers.
struct XOnDemand
{
    // Not explicit, so a row of OnDemand can be written as a bare pair in braces. The enum of the
    // first value picks the constructor, and being constexpr lets the whole table be built at
    // compile time.
    constexpr XOnDemand(EEntityEffect code, EEffect kind) : m_nCode(ToUnderlying(code)), m_eKind(kind) {}
    // The twin for message types. Both constructors reduce their enum to a plain number, so a
    // finished row no longer tells which of the two it came from.
    constexpr XOnDemand(EClientFX type, EEffect kind) : m_nCode(ToUnderlying(type)), m_eKind(kind) {}

    // Held as an int because PrecacheEffect compares it with a bare int.
    int m_nCode;
    // The index into m_EffectCalls, whose entry does the loading.
    EEffect m_eKind;
};

// Neither column is unique. One code may need several kinds, one row for each: BrickDebris has a
// row for Brick and another for EarthPiece3. Several codes may share a kind: GasBottleExplosion
// and BarrelExplosion both lead to BalonExplosion. Equal names on the two sides are no guide,
// either: EEntityEffect::AirplaneExplosion means AirPlaneExplosion, but
// EClientFX::AirplaneExplosion means AnotherAirplaneExplosion. Read the row before relying on a
// name.
constexpr XOnDemand OnDemand[] = {
    {EEntityEffect::Flaming, EEffect::Flaming},
    {EEntityEffect::ShootFlak, EEffect::ShootFlak},
    {EEntityEffect::FireWithSmoke, EEffect::FireWithSmoke},
    {EEntityEffect::AirplaneExplosion, EEffect::AirPlaneExplosion},
    {EEntityEffect::AirplaneExplosion2, EEffect::AirPlaneExplosion},
    {EEntityEffect::AirplaneExplosionBig, EEffect::AirPlaneExplosionBig},
    {EEntityEffect::RandomExplosions, EEffect::RandomExplosions},
    {EEntityEffect::BrickExplosion, EEffect::BrickExplosion},
    {EEntityEffect::BoxExplosions, EEffect::DirectExplosion},
    {EEntityEffect::DirectSparks, EEffect::DirectSparks},
    {EEntityEffect::DirectSparks2, EEffect::DirectSparks},
    {EEntityEffect::BetonDust, EEffect::BetonDust},
    {EEntityEffect::BetonDust2, EEffect::BetonDust2},
    {EEntityEffect::ExplodeTank, EEffect::ExplodeTank},
    {EEntityEffect::Torpedo, EEffect::TorpedoFX},
    {EEntityEffect::Ship, EEffect::ShipFX},
    {EEntityEffect::TelekineticMagic, EEffect::TelekineticMagicFX},
    {EEntityEffect::Healing, EEffect::Healing},
    {EEntityEffect::MonstrDeath, EEffect::MonstrDeath},
    {EEntityEffect::GlobeLighting, EEffect::GlobeLighting},
    {EEntityEffect::ShniderKnifeSparks, EEffect::ShniderKnifeSparks},
    {EEntityEffect::Clouds, EEffect::Clouds},
    {EEntityEffect::ShaferWater, EEffect::ShaferWater},
    {EEntityEffect::HangWater, EEffect::HangWater},
    {EEntityEffect::RandomLightings, EEffect::RandomLightings},
    {EEntityEffect::BodyBloodMarks, EEffect::BodyBloodMarks},
    {EEntityEffect::BodyBloodMarks2, EEffect::BodyBloodMarks},
    {EEntityEffect::DustEmitter, EEffect::DustEmitter},
    {EClientFX::StunExplosion, EEffect::StunRing},
    {EClientFX::SimpleExplosion, EEffect::SimpleExplosion},
    {EClientFX::WindowExplosion, EEffect::DirectExplosion},
    {EClientFX::FuelExplosionBig, EEffect::FuelExplosionBig},
    {EClientFX::FuelExplosionMedium, EEffect::FuelExplosionMedium},
    {EClientFX::FuelExplosion, EEffect::FuelExplosion},
    {EClientFX::FuelExplosion2, EEffect::FuelExplosion2},
    {EClientFX::GrenadeExplosion, EEffect::GrenadeExplosion},
    {EClientFX::GrenadeExplosionOnEarth, EEffect::GrenadeExplosionOnEarth},
    {EClientFX::HitSandBig, EEffect::HitSandBig},
    {EClientFX::HitConcreteBig, EEffect::HitConcreteBig},
    {EClientFX::BigBombExplosion, EEffect::BigBombBoom},
    {EClientFX::MetalExplosion, EEffect::MetalExplosion},
    {EClientFX::AirplaneExplosion, EEffect::AnotherAirplaneExplosion},
    {EClientFX::RoofExplosion, EEffect::RoofExplosion},
    {EClientFX::HiTechExplosion, EEffect::GrenadeHiTechExplosion},
    {EClientFX::RockExplosion, EEffect::RockExplosion},
    {EClientFX::HouseExplosion, EEffect::DomExplosion},
    {EClientFX::GasBottleExplosion, EEffect::BalonExplosion},
    {EClientFX::BarrelExplosion, EEffect::BalonExplosion},
    {EClientFX::ExtinguisherExplosion, EEffect::ExtinguisherExplosion},
    {EClientFX::AirplaneDebris, EEffect::AirplaneExplosionAux},
    {EClientFX::StationaryGunExplosion, EEffect::ExplodeStationaryGun},
    {EClientFX::TankRocketOnEarth, EEffect::TankRocketExplosionOnEarth},
    {EClientFX::TankRocketOnConcrete, EEffect::TankRocketExplosionOnConcrete},
    {EClientFX::EarthDebris, EEffect::EarthPiece3},
    {EClientFX::BrickDebris, EEffect::Brick},
    {EClientFX::BrickDebris, EEffect::EarthPiece3},
    {EClientFX::SparkEmitter, EEffect::SparkEmitter},
    {EClientFX::SimpleSmoke, EEffect::SimpleSmoke},
    {EClientFX::HitSandFly, EEffect::HitSandFly},
    {EClientFX::TankSmoke, EEffect::TankSmoke},
    {EClientFX::RingSmoke, EEffect::HeavySmoke},
    {EClientFX::RingSmoke, EEffect::RingSmoke},
    {EClientFX::HeavySmoke, EEffect::HeavySmoke},
    {EClientFX::Steam, EEffect::Steam},
    {EClientFX::FireWall, EEffect::FireWall},
    {EClientFX::TorpedoHit, EEffect::TorpedoHitFX},
    {EClientFX::ShipExplosion, EEffect::ShipBoom},
    {EClientFX::WaterWaves, EEffect::WaterWaves},
    {EClientFX::SubmarinePiece, EEffect::SubmarinePiece},
    {EClientFX::FinalExplosion, EEffect::FinalExplosion},
    {EClientFX::RedExplosion, EEffect::RedExplosion},
    {EClientFX::GlobeLightning, EEffect::TemporaryGlobeLighting},
    {EClientFX::TelekineticAttack, EEffect::TelekineticAttackFX},
    {EClientFX::TwoPointLightning, EEffect::LightingTwoPoint},
    {EClientFX::RainSplashFog, EEffect::RainSplashRangeFog},
};

} // namespace

// Walks a fixed list and needs no code from outside. Some of its kinds, such as Flaming, Steam and
// Brick, also have rows in OnDemand, so their Precache can run again later through PrecacheEffect,
// and it has to bear being repeated.
void XCLFXManager::PrecacheCommonKinds()
{
    using enum EEffect;
    // Kinds such as RocketTrail, Blur and ShootLuger have no row in OnDemand, so PrecacheEffect
    // cannot load them. Before taking a name out of this list, check that it has a row there.
    // Torpedo and TorpedoFX are two different kinds, and both are listed; the row for
    // EEntityEffect::Torpedo leads to TorpedoFX.
    constexpr EEffect Common[] = {GrenadeHiTechExplosion,
                                  RocketTrail,
                                  BloodStream,
                                  OnCameraBlood,
                                  SplashWater,
                                  PermanentFlamethrower,
                                  Flaming,
                                  Blur,
                                  GrenadeExplosion,
                                  GrenadeExplosionOnEarth,
                                  EarthPiece,
                                  EarthPiece2,
                                  EarthPiece3,
                                  FuelExplosion2,
                                  ShootFire,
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
                                  ShootFlamethrower,
                                  HitCarpet,
                                  HitConcrete,
                                  HitKafel,
                                  HitWood,
                                  HitSand,
                                  HitSandFly,
                                  HitForest,
                                  HitCocaine,
                                  ConcreteGib,
                                  MetalMark,
                                  MetalSpark,
                                  Tracer,
                                  PanzerAssSmoke,
                                  PhysicSurfaceEffect,
                                  BulletFX,
                                  OnCameraWater,
                                  Torpedo,
                                  Steam,
                                  BochkaExplosion,
                                  TelekineticTrail,
                                  BigWaterSplash,
                                  SmallWaterSplash,
                                  TorpedoFX,
                                  TorpedoHitFX,
                                  GrenadeSmoke,
                                  NewMetalSpark,
                                  SelfFlaming,
                                  BodyShotB41,
                                  RainSplash,
                                  RainSplashRangeFog,
                                  ShniderFX,
                                  DartFX,
                                  ZornDoc,
                                  Brick,
                                  Glasses,
                                  ZornHighlight,
                                  ZornFX};

    // The kind itself is the index, so the order of the list decides only the order of loading.
    for (const EEffect id : Common)
        m_EffectCalls[id].Precache();
}

// Takes the number of an EEntityEffect or of an EClientFX and loads the kinds paired with it in
// OnDemand. A number without a row loads nothing and is not reported, so a new on-demand effect
// needs its row as well as its code.
void XCLFXManager::PrecacheEffect(int code)
{
    // The loop goes on after a match because a code may have more rows. For EClientFX::RingSmoke
    // it meets HeavySmoke first and RingSmoke next; stopping at the first match would leave
    // RingSmoke itself unloaded.
    for (const XOnDemand& row : OnDemand)
    {
        // Only the numbers are compared. This works as long as the two enums do not use the same
        // number for different things: on a clash, one code would load the kinds of both.
        if (row.m_nCode == code)
            m_EffectCalls[row.m_eKind].Precache();
    }
}

// Goes by the numbers of the kinds and not by the two lists, so it also reaches a kind that was
// entered in neither of them.
void XCLFXManager::PrecacheAllEffect()
{
    // Kinds count from 1, and the last one equals NumEffectKinds, hence the <= in the test. With 3
    // kinds the loop would load 1, 2 and 3, and 0 is never used as an index. A new kind is covered
    // once NumEffectKinds includes it. The braces in EEffect{id} refuse a narrowing conversion, so
    // this compiles only while the enum's underlying type can hold any int.
    for (int id = 1; id <= NumEffectKinds; ++id)
        m_EffectCalls[EEffect{id}].Precache();
}
