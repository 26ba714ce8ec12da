/*
 * Turns short descriptions of fireballs, rubble, trails and plumes into child effects, packing
 * their values into the general parameters that each child kind reads. Rumble spawns nothing and
 * works from the effect's age alone.
 */
#include "cl/vid/fx/kinds/Ingredients.h"

void SpawnFireball(const XCLEffect& fx, const XFireball& fireball)
{
    constexpr int LightSmoke = 1;
    SpawnChild(fx, EEffect::SimpleExplosion,
               {.m_vOrigin = fireball.m_vOrigin,
                .m_Angles = {fireball.m_fSize, fireball.m_fDelay, fireball.m_fDuration},
                .m_pOwner = fireball.m_pOwner,
                .m_nParam = LightSmoke,
                .m_nParam2 = fireball.m_nColor});
}

void SpawnRubble(const XCLEffect& fx, ERubble material, int count, const XFan& fan, XCLEffectParams piece)
{
    constexpr float Life = 13;
    // These fields overwrite what the caller put into its copy of the piece, and SpawnFan does the
    // same with the direction. The first two angles pass through.
    piece.m_vOrigin = fx.m_vOrigin;
    piece.m_Angles[2] = Life;
    piece.m_nParam = ToUnderlying(material);
    SpawnFan(fx, EEffect::EarthPiece3, count, fan, piece);
}

void SpawnGibTrails(const XCLEffect& fx, EGibTrail trail, int count, const XVec3& axis, float gravity)
{
    for (int i = 0; i < count; ++i)
    {
        // The random direction is added to the axis, so a longer axis narrows the spread and a
        // zero one throws all around.
        SpawnChild(fx, EEffect::ConcreteGib,
                   {.m_vOrigin = fx.m_vOrigin,
                    .m_vDir = Fling(RandDirection() + axis, 30000, 30000),
                    .m_Angles = {0.2f, -gravity, FloatRandRng(0.5f, 1)},
                    .m_nParam = ToUnderlying(trail)});
    }
}

void SpawnPlume(const XCLEffect& fx, int count, const XPlume& plume)
{
    for (int i = 0; i < count; ++i)
    {
        // One jitter serves both foot and tilt, so a sheet leans towards the side it stands on. A
        // jitter of 0.5 along x, a scatter of 200 and a radius of 50 put the foot 150 units out.
        const XVec3 jitter = RandCenteredVector();
        const XVec3 up = (fx.m_vDir + jitter * plume.m_fLean).getNormalized();
        const XVec3 height = Fling(up, plume.m_fHeight, plume.m_fHeightRange);
        // Blast has a single texture: a variant of 1 would make its 2 into 3, which is Water.
        const int variant = plume.m_eSheet == ESheet::Blast ? 0 : Rand() & 1;
        SpawnChild(
            fx, EEffect::EarthGrow,
            {.m_vOrigin = fx.m_vOrigin + jitter * plume.m_fScatter + jitter.getNormalized() * plume.m_fRadius,
             .m_vDir = height,
             .m_Angles = {FloatRandRng(plume.m_fWidth, plume.m_fWidthRange),
                          FloatRandRng(plume.m_fGrowth, plume.m_fGrowthRange) * plume.m_fGrowthScale, plume.m_fLife},
             .m_nParam = ToUnderlying(plume.m_eSheet) + variant,
             .m_vParam = jitter});
    }
}

bool Rumble(const XCLEffect& fx, float duration, float rate, float radius)
{
    if (fx.m_fAge >= duration)
        return false;
    // With a duration of 2, an age of 0.5 and a rate of 4 the strength is 6.
    EarthQuake(fx.m_vOrigin, (duration - fx.m_fAge) * rate, radius);
    return true;
}
