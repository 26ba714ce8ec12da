/*
 * Blows up a heavy bomb, a mounted gun and large metal objects. Each Create starts its model
 * instances and throws its fireball and debris at once; after that Update only shakes the ground
 * and watches whether the instances still play. The two metal kinds share a template, whose
 * Explode fills in the effect before the derived Create throws anything. The template keeps smoke
 * and boom in separate instance slots, as the boom is not made for each blast.
 */
#include "cl/vid/fx/kinds/Ingredients.h"
#include "shared/engine/Sound.h"

namespace
{

using enum EField;

/// A heavy bomb's blast, heard and felt from afar.
struct CLFX_BigBombBoom : TEffectKind<EEffect::BigBombBoom, EOwns::OneInstance>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/concrete_smoke2.mif"});
        PrecacheKinds({EEffect::SimpleExplosion, EEffect::ConcreteGib, EEffect::EarthPiece3, EEffect::EarthGrow});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Origin);
        fx.m_fEndTime = Forever;
        // The caller's Dir is not copied: this blast points straight up whatever was passed.
        fx.m_vDir = AxisY;
        SpawnFireball(
            fx, {.m_vOrigin = fx.m_vOrigin.Raised(5000), .m_fSize = 50000, .m_fDuration = 2, .m_nColor = ColorWhite});
        SpawnPlume(fx, 15,
                   {.m_eSheet = ESheet::Blast,
                    .m_fScatter = 5000,
                    .m_fHeight = 15000,
                    .m_fHeightRange = 15000,
                    .m_fWidth = 2000,
                    .m_fWidthRange = 5000,
                    .m_fGrowth = 3,
                    .m_fGrowthRange = 3});
        CreateInstance(fx, Model()).Aim(fx.m_vOrigin, AxisY);

        const XFan fan{.m_vAxis = AxisY,
                       .m_fSpread = 0.5f,
                       .m_fSpeed = 30000,
                       .m_fSpeedRange = 30000,
                       .m_pfnScatter = RandCenteredVector};
        SpawnRubble(fx, ERubble::Big, 40, fan, params);
        // Played at the listener with a null position, so the distance to the bomb does not matter
        // to the call.
        gm->pSound->PlaySound3D(g_pCLFX->Sounds()[EEffectSound::BigExplosion], &g_vNull, ESoundFlags::AtListener);
    }

    static bool Update(XCLEffect& fx)
    {
        // The result is dropped here, so the model and not the shaking decides how long the effect
        // lives.
        Rumble(fx, 2, 3000, 150000);
        return InstanceOf(fx).IsPlaying();
    }
};

/// Metal blown apart along Dir. Param: a MetalBlast.
template <EEffect Id>
struct TMetalExplosion : TEffectKind<Id>
{
    // Each number serves both as the model's index and as its instance slot. The Precache of a
    // derived kind must therefore load the smoke model first and the boom model second.
    static constexpr int Smoke = 0, Boom = 1;

    static void Explode(XCLEffect& fx, const XCLEffectParams& params, float fireballSize)
    {
        // Dir is left out of the copied fields because it is stored normalized below; the throwing
        // methods add it to scatter or use it as an axis.
        CopyFields(fx, params, {Origin, Param});
        fx.m_fEndTime = Forever;
        fx.m_vDir = params.m_vDir.getNormalized();
        // Model is inherited from a base that depends on Id, so it has to be qualified for the
        // compiler to find it.
        CreateInstance(fx, TMetalExplosion::Model(Smoke), Smoke).Aim(fx.m_vOrigin, fx.m_vDir);
        // Full gives smoke, fireball and boom, WithoutFire gives smoke alone, and any other Param
        // gives smoke and fireball.
        if (fx.m_nParam != MetalBlast::WithoutFire)
            SpawnFireball(fx, {.m_vOrigin = fx.m_vOrigin, .m_fSize = fireballSize});
        if (fx.m_nParam == MetalBlast::Full)
            CreateInstance(fx, TMetalExplosion::Model(Boom), Boom).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    /// They fly at up to twice the speed.
    static void ThrowPieces(const XCLEffect& fx, int count, float speed)
    {
        SpawnRubble(fx, ERubble::Metal, count,
                    {.m_vAxis = fx.m_vDir, .m_fSpread = 0.5f, .m_fSpeed = speed, .m_fSpeedRange = speed});
    }

    static bool Update(XCLEffect& fx)
    {
        // Rumble is called before the return statement so that it runs on each update. Its result
        // matters only when there is no smoke instance, where the shaking stands in for the smoke
        // as the measure of life.
        const bool shaking = Rumble(fx, 1, 4000, 40000);
        const CInstance smoke = InstanceOf(fx, Smoke);
        return (smoke ? smoke.IsPlaying() : shaking) || InstanceOf(fx, Boom).IsPlaying();
    }

    static void Delete(XCLEffect& fx)
    {
        FreeInstances(fx, 1);
        // The boom slot is filled only by a Full blast, hence the conditional free.
        FreeInstanceIfMade(fx, Boom);
    }
};

/// A mounted gun blowing up.
struct CLFX_ExplodeStationaryGun : TMetalExplosion<EEffect::ExplodeStationaryGun>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/metal_smoke.mif", "mifs/sfx/metal_boom2.mif"});
        PrecacheKinds({EEffect::SimpleExplosion, EEffect::EarthPiece3});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        // Explode has to come first, since ThrowPieces reads the origin and the normalized Dir
        // that it stores.
        Explode(fx, params, 3000);
        ThrowPieces(fx, 5, 3000);
    }
};

/// A large metal object blowing up; in full, with shrapnel.
struct CLFX_MetalExplosion : TMetalExplosion<EEffect::MetalExplosion>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/metal_smoke.mif", "mifs/sfx/metal_boom.mif"});
        PrecacheKinds({EEffect::SimpleExplosion, EEffect::ConcreteGib, EEffect::EarthPiece3});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        Explode(fx, params, 10000);
        if (fx.m_nParam == MetalBlast::Full)
            ThrowShrapnel(fx);
        ThrowPieces(fx, 20, 10000);
    }

    static void ThrowShrapnel(const XCLEffect& fx)
    {
        for (int i = 0; i < 10; ++i)
        {
            // Halving the height before normalizing flattens the spray: (0.6, 0.8, 0) becomes
            // (0.6, 0.4, 0), which lowers the angle from about 53 to 34 degrees. Adding the unit
            // Dir afterwards favours pieces that already head that way, as the sum is longest for
            // them.
            const XVec3 scatter = Scale(RandUpwardVector(), {1, 0.5f, 1}).getNormalized();
            SpawnChild(fx, EEffect::ConcreteGib,
                       {.m_vOrigin = fx.m_vOrigin,
                        .m_vDir = Fling(scatter + fx.m_vDir, 30000, 40000),
                        .m_Angles = {0.25f, -20000, FloatRandRng(0.8f, 0.25f)},
                        .m_nParam = ToUnderlying(EGibTrail::Metal)});
        }
    }
};

} // namespace

void AddBombExplosions(CKindTable& table)
{
    table.Add<CLFX_BigBombBoom, CLFX_ExplodeStationaryGun, CLFX_MetalExplosion>();
}
