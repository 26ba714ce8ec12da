#pragma once

// The ingredients that blasts and hits of every family are put together from.

#include "cl/vid/fx/Rubble.h"
#include "cl/vid/fx/kinds/Kind.h"

/// The usual tint of a fireball.
constexpr uint32_t FireballGrey = 0xFFC0C0C0;

/// The `m_nParam` of a SimpleExplosion without smoke.
constexpr int32_t DarkFireball = 0x2, BrightFireball = 0x10002;

/// The `m_nParam` of a DirectExplosion: one of its sprites, and at will any of the switches.
namespace FlameParam
{
constexpr int32_t SecondSprite = 1, ThirdSprite = 2;
constexpr int32_t Smokeless = 0x10000;
constexpr int32_t FadesIn = INT32_MIN;
} // namespace FlameParam

/// The `m_nParam` of an ExplosionHandler: its smoke. FlameParam::FadesIn may be added, but the kind does so itself.
namespace WreckageSmoke
{
constexpr int32_t Natural = 0, Scaled = 1, None = 2;
} // namespace WreckageSmoke

/// A SimpleExplosion with the dark fireball and the light smoke. With an owner the origin is an offset in its frame.
struct XFireball
{
    XVec3 m_vOrigin{};
    float m_fSize = 0;
    float m_fDelay = 0;
    float m_fDuration = 1;
    uint32_t m_nColor = FireballGrey;
    const CClEnt* m_pOwner = nullptr;
};

void SpawnFireball(const XCLEffect& fx, const XFireball& fireball);

/// The `m_nParam` of a MetalExplosion or an ExplodeStationaryGun. Any other number gives the fireball but no blast.
namespace MetalBlast
{
constexpr int32_t Full = 0, WithoutFire = 1;
} // namespace MetalBlast

/// Throws pieces that last 13 units of age from the effect's origin. `piece` gives the fields that are not set here.
void SpawnRubble(const XCLEffect& fx, ERubble material, int count, const XFan& fan, XCLEffectParams piece = {});

/// The commonest models of a ConcreteGib: its `m_nParam`.
enum class EGibTrail : int32_t
{
    Concrete = 0,
    Metal = 2,
    Ship = 3
};

/// Hurls fast, short-lived trails from the effect's origin, all around `axis`.
void SpawnGibTrails(const XCLEffect& fx, EGibTrail trail, int count, const XVec3& axis, float gravity);

/// The textures of an EarthGrow: its `m_nParam`.
enum class ESheet : int32_t
{
    Earth = 0, ///< Two variants.
    Blast = 2,
    Water = 3 ///< Two variants.
};

/// Sheets of earth or water thrown up around the effect's origin, leaning away from its `m_vDir`. Each range is added
/// to its value at random.
struct XPlume
{
    ESheet m_eSheet = ESheet::Earth;
    float m_fScatter = 0; ///< The side of the cube that the feet stand in.
    float m_fRadius = 0;  ///< How much farther out each foot stands.
    float m_fLean = 1;
    float m_fHeight = 0;
    float m_fHeightRange = 0;
    float m_fWidth = 0;
    float m_fWidthRange = 0;
    float m_fGrowth = 0;
    float m_fGrowthRange = 0;
    float m_fGrowthScale = 1; ///< Multiplies the growth once its range has been added.
    float m_fLife = 1;
};

void SpawnPlume(const XCLEffect& fx, int count, const XPlume& plume);

/// How a MetalSpark looks and falls.
struct XSparkLook
{
    float m_fLength = 0;       ///< In seconds of flight.
    float m_fAcceleration = 0; ///< Vertical.
    float m_fLife = 0;
    float m_fHalfWidth = 0;
    uint32_t m_nColor = ColorWhite;

    XCLEffectParams At(const XVec3& origin, const XVec3& velocity = g_vNull) const
    {
        return {.m_vOrigin = origin,
                .m_vDir = velocity,
                .m_Angles = {m_fLength, m_fAcceleration, m_fLife},
                .m_nParam2 = m_nColor,
                .m_fParam = m_fHalfWidth};
    }
};

/// Shakes the view from the effect's origin by `rate` times what is left of `duration`; false once that is over.
bool Rumble(const XCLEffect& fx, float duration, float rate, float radius);
