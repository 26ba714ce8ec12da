/*
 * Builds the hits of heavy guns from shared ingredients: a model in the effect's one instance,
 * child effects and, on concrete and sand, thrown earth. Create spawns everything at once and sets
 * the end time to Forever. The end therefore hangs on the model: Update returns false, and so ends
 * the effect, according to the state of that instance.
 */
#include "cl/vid/fx/kinds/Ingredients.h"

namespace
{

using enum EField;

// The hits of cannon and aircraft guns. Origin is the point, and Dir the surface's normal.

void ThrowEarth(const XCLEffect& fx, const XCLEffectParams& params, float speed)
{
    // Only the base speed differs between the callers, 10000 for concrete and 15000 for sand; the
    // range on top of it is the same for both.
    const XFan fan{.m_vAxis = fx.m_vDir,
                   .m_fSpread = 0.5f,
                   .m_fSpeed = speed,
                   .m_fSpeedRange = 10000,
                   .m_pfnScatter = RandCenteredVector};
    SpawnRubble(fx, ERubble::Earth, 30, fan, params);
}

/// A shell's hit on concrete.
struct CLFX_HitConcreteBig : TEffectKind<EEffect::HitConcreteBig, EOwns::OneInstance>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/concrete_smoke.mif"});
        PrecacheKinds({EEffect::GrenadeExplosion, EEffect::ExplosionTrail, EEffect::ConcreteGib, EEffect::EarthPiece3});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        constexpr int32_t WithoutPieces = 1;

        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model()).Aim(fx.m_vOrigin, fx.m_vDir);
        SpawnChild(fx, EEffect::GrenadeExplosion,
                   {.m_vOrigin = fx.m_vOrigin, .m_vDir = fx.m_vDir, .m_nParam = WithoutPieces});
        SpawnGibTrails(fx, EGibTrail::Concrete, 20, fx.m_vDir, 30000);
        ThrowEarth(fx, params, 10000);
    }

    static bool Update(XCLEffect& fx)
    {
        Rumble(fx, 0.5f, 4000, 40000);
        const CInstance smoke = InstanceOf(fx);
        // Without an instance the effect ends at its first update. Otherwise it lives through the
        // first 0.2 s whatever the model does, and from then on PlayOut decides.
        return smoke && (fx.m_fAge <= 0.2f || smoke.PlayOut());
    }
};

/// A shell's hit on sand.
struct CLFX_HitSandBig : TEffectKind<EEffect::HitSandBig, EOwns::OneInstance>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/sand_smoke.mif"});
        PrecacheKinds({EEffect::EarthGrow, EEffect::EarthPiece3});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model());
        SpawnPlume(fx, 15,
                   {.m_fScatter = 500,
                    .m_fHeight = 2000,
                    .m_fHeightRange = 2000,
                    .m_fWidth = 200,
                    .m_fWidthRange = 500,
                    .m_fGrowth = 3,
                    .m_fGrowthRange = 3});
        ThrowEarth(fx, params, 15000);
        SpawnFireball(fx, {.m_vOrigin = fx.m_vOrigin, .m_fSize = 8000});
        InstanceOf(fx).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect& fx)
    {
        Rumble(fx, 1, 3000, 40000);
        // Up to and including the first second the effect lasts only while the model plays, so a
        // model that stops at 0.6 s ends it there. After that PlayOut decides.
        return fx.m_fAge > 1 ? PlayOut(fx) : InstanceOf(fx).IsPlaying();
    }
};

/// The hit of an aircraft's gun. Param: 0 on sand, 1 on water.
struct CLFX_HitSandFly : TEffectKind<EEffect::HitSandFly, EOwns::OneInstance>
{
    static void Precache()
    {
        // The order matters: Create uses Param as the index into this list, so sand must stay
        // first and water second.
        LoadModels({"mifs/sfx/plane_hit_sand.mif", "mifs/sfx/plane_hit_water.mif"});
        PrecacheKinds({EEffect::EarthGrow});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model(fx.m_nParam));

        // Any number but 0 counts as water here, yet the model above is picked by the number
        // itself, so callers must keep to 0 and 1.
        const bool onWater = fx.m_nParam != 0;
        // On water the plume's pieces are twice as wide and live twice as long: width 100 instead
        // of 50, life 0.6 instead of 0.3.
        const float scale = onWater ? 2 : 1;
        SpawnPlume(fx, 5,
                   {.m_eSheet = onWater ? ESheet::Water : ESheet::Earth,
                    .m_fScatter = 125,
                    .m_fHeight = 500,
                    .m_fHeightRange = 500,
                    .m_fWidth = 50 * scale,
                    .m_fWidthRange = 125 * scale,
                    .m_fGrowth = 4,
                    .m_fGrowthRange = 1,
                    .m_fLife = 0.3f * scale});
        InstanceOf(fx).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect& fx) { return InstanceOf(fx).IsPlaying(); }
};

} // namespace

void AddShellHits(CKindTable& table)
{
    table.Add<CLFX_HitConcreteBig, CLFX_HitSandBig, CLFX_HitSandFly>();
}
