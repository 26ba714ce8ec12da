#pragma once

#include "shared/engine/Types.h"
#include "shared/xmath/Vec3.h"

#include <cstdint>

/// What a client effect message announces. The values travel over the network.
enum class EClientFX : int32_t
{
    None = 0,

    // Hits: `pos` is the hit point, `vec` the start of the shot, `values` the normal, `param` the surface.
    BulletHit = 73,
    BulletRicochet,
    HeavyBulletHit,
    HeavyBulletRicochet,
    MeleeHit,
    KnifeHit,
    GlassHit,

    // A spent case from `entity`.
    PistolBrass = 80,
    RifleBrass,
    CannonBrass,

    // Explosions.
    DirectedGrenadeExplosion = 83, ///< Tests the surface along `vec`.
    GroundGrenadeExplosion,        ///< Tests the surface below `pos`.
    StunExplosion,
    SimpleExplosion,
    WindowExplosion,
    FuelExplosionBig,
    FuelExplosionMedium,
    FuelExplosion,
    FuelExplosion2,
    GrenadeExplosion,
    GrenadeExplosionOnEarth,
    HitSandBig,
    HitConcreteBig,
    BigBombExplosion,
    MetalExplosion,
    AirplaneExplosion,
    RoofExplosion,
    HiTechExplosion,
    RockExplosion,
    HouseExplosion,
    GasBottleExplosion,
    BarrelExplosion,
    ExtinguisherExplosion,
    ThermoExplosion,
    AirplaneDebris,
    StationaryGunExplosion,
    TankRocketOnEarth,
    TankRocketOnConcrete,
    EarthDebris,
    BrickDebris,

    Tracer = 113,
    SparkEmitter,
    DeathMessage, ///< `entity` the victim's client, `extra` the killer's, `param` the means of death.
    BodyHit,
    BloodPool,
    Blur,
    Stasis,
    BulletFlare,
    DetachEffects,      ///< The effects of `entity` whose key is `extra`.
    DetachOtherEffects, ///< The effects of `entity` with any other key.
    PrecacheEffect,
    BlockWeapon,
    EntityInfo,

    // Pick-ups.
    ObtainHealth = 126,
    ObtainWeapon,
    ObtainAmmo,
    ObtainPowerup,
    ObtainArmor,
    ObtainDiaryNote,

    BlackFlash = 132,
    BlackFlashReversed,
    Overlay,
    Fire,
    Ability, ///< `extra` is an EAbilityCommand.
    RemoveEntityMarks,
    RemoveRoomMarks,
    StopAttachedModel,
    SimpleSmoke,
    HitSandFly,
    TankSmoke,
    RingSmoke,
    HeavySmoke,
    EarthQuake,
    EntityEarthQuake,
    WaterOnCamera,
    BloodOnCamera,
    Steam,
    SomeSparks,
    MeleeDamage,
    FireWall,
    ShowModel,
    FastGib,
    WaterSplash,
    ParticleTrail,
    TorpedoHit,
    ShipExplosion,
    Storm,
    WaterWaves,
    SubmarinePiece,
    FinalExplosion,

    CrosshairSize = 163,
    UseHint,
    PlaceAndTime,

    // The damage detector: `extra` is the alarm's id, which is the entity it follows.
    DamageHit = 166, ///< `extra` holds the bits of a float, the direction in degrees.
    AddProximityAlarm,
    AddDistanceAlarm,
    AddMarkerAlarm,
    ActivateAlarm,
    DeleteAlarm,
    RegisterAlarmTexture,

    DynamicLight = 173,
    RedExplosion,
    GlobeLightning,
    TelekineticAttack,
    TwoPointLightning,
    ZornDoc,
    ZornDamage,
    RainSplashFog,
    BloodShowerOnCamera,

    HelpMessage = 182,
    BaseMessage,
    Ignored,
    RadioSound,
    StreamControl,
    AudioControl,
    PopupObjectives,
    PointSound,
    PhysicContact,
    CompasMark,
    Fade, ///< `param` holds EFadeFlag bits; `extra` the duration in its low half, the hold time in its high half.
    MissionTimer,
    HUDMessage,
    HUDClearQueue,
    AimScaleEntity,
    TorpedoReload,
    TorpedoSprite,
    TripleHit,
    HUDScheme,
    Tutorial,

    WeaponOffset = 202,
    TelekineticTrail,
    RenderSwitchByName,
    RenderSwitchById,
    LevelCleanUp,
    PlayVideo,
    WeaponChange, ///< `entity` is non-zero while the player may select weapons.
    RegisterWeapon,
    MasterFilter,
    GameOver,
    RoomEnvironment,
    RoomAmbient,
    ZornHighlight,
    ZornFX,
};

static_assert(EClientFX::BrickDebris == EClientFX{112} && EClientFX::EntityInfo == EClientFX{125} &&
                  EClientFX::FinalExplosion == EClientFX{162} && EClientFX::BloodShowerOnCamera == EClientFX{181} &&
                  EClientFX::Tutorial == EClientFX{201} && EClientFX::ZornFX == EClientFX{215},
              "the runs of message types must meet");

/// The sub-commands of EClientFX::Ability.
enum class EAbilityCommand : uint32_t
{
    BeginPostEffect,
    EndPostEffect,
    Nothing,
    BloodOnCamera,
    BerserkReady,
    BerserkExpired,
    BerserkOn,
    BerserkOff,
    SniperReady,
    SniperExpired,
    SniperOn,
    SniperOff,
    BerserkUsed,
    SniperUsed,
    Experience,
};

/// The mode of EClientFX::Fade.
enum class EFadeFlag : uint32_t
{
    FromBlack = 0x1,
    Active = 0x2,
    HoldAtEnd = 0x4,
    Holding = 0x8,
    KeepDuration = 0x10,
    KeepStart = 0x20,
    KeepHoldTime = 0x40,
};

/// `param` of EClientFX::Tracer.
enum class ETracer : int32_t
{
    Burst = 1,
    Always = 2,
    Shell = 3,
    Slow = 4
};

/// `param` of EClientFX::BodyHit.
enum class EWound : int32_t
{
    Heavy,
    Light,
    PiercingUnmarked,
    Piercing
};

/// `param` of EClientFX::UseHint: which of the use hints the HUD shows.
enum class EUseHint : int32_t
{
    TechnicsUse,
    ItemUse,
    ObjectUse,
    BombUse,
    SpecialMessage1,
    SpecialMessage2,
    SpecialMessage3,
};

/// `param` of EClientFX::CompasMark.
enum class ECompasMark : int32_t
{
    Enemy,
    Friend, ///< The only kind that the sonar shows.
    Neutral,
    Target,
    SecondTarget,
    NearEnemy, ///< Shown only within the rim and on the player's level.
    Plane,
    Torpedo,
    Remove, ///< No kind: the message takes the mark away.
};

/// `param` of EClientFX::HUDMessage and EClientFX::HUDClearQueue: the queues of HUD messages. Each feeds the slot of
/// the same place in the module's table of HUD names.
enum EHUDQueue : int
{
    ObjectiveQueue,
    HelpQueue,
    DialogQueue,
    UseQueue,
    EmotionQueue,
    NumHUDQueues
};

/// A one-off happening that the server reports. What the fields mean depends on the type.
struct CClientFX
{
    /// Bits of `flags`.
    static constexpr uint32_t HasParam = 0x2;
    static constexpr uint32_t HasText = 0x8;
    static constexpr uint32_t MarksEntity = 0x200; ///< A decal goes on `entity`'s model, not on the world.

    int32_t entity = 0; ///< An entity or client number, or a small value.
    EClientFX type = EClientFX::None;
    uint32_t flags = 0;
    int32_t param = 0;
    XVec3 pos{};
    XVec3 vec{};        ///< A second point, or a direction.
    uint32_t extra = 0; ///< A second entity number, a key, an id or a sub-command.
    TShortText text;
    XVec3 values{}; ///< The surface normal of a hit, or three plain numbers.
};
