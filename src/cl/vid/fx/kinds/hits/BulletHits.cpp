/*
 * Shows what a bullet does to the surface it strikes. Kinds that own their models go through
 * Strike, which picks the model, spawns a heavy hit's flash and aims the impact; an Update in one
 * of the two templates then decides how long they last. Leaves and powder only spawn children and
 * end at their first update, while the metal mark draws itself frame by frame until it has faded.
 */
#include "cl/vid/fx/kinds/Kind.h"
#include "shared/engine/ClientFX.h"

namespace
{

using enum EField;

// A hit gets the point as Origin, the surface's normal as Dir and the message's type as Param.

bool IsHeavyHit(const XCLEffectParams& params)
{
    const EClientFX type{params.m_nParam};
    return type == EClientFX::HeavyBulletHit || type == EClientFX::HeavyBulletRicochet;
}

/// The light of a heavy bullet's hit, which widens while it fades.
struct XHitFlash
{
    XVec3 m_vColor{1.5f, 1.3f, 1};
    float m_fLife = 0.3f;
    float m_fStartRadius = 1500;
    float m_fEndRadius = 3500;

    void Spawn(const XCLEffect& fx) const
    {
        // The light kind takes its colour in Dir, and its duration and two radii in Angles.
        // Halfway through a default flash, at age 0.15, the colour is half as bright and the
        // radius is 2500. The offset along Dir lifts the light off the surface.
        SpawnChild(fx, EEffect::DynamicLight,
                   {.m_vOrigin = fx.m_vOrigin + fx.m_vDir * 500,
                    .m_vDir = m_vColor,
                    .m_Angles = {m_fLife, m_fStartRadius, m_fEndRadius}});
    }
};

/// Sparks that fly up and away from the surface.
void ShowerSparks(const XVec3& origin, const XVec3& normal, int count, float width)
{
    for (int i = 0; i < count; ++i)
    {
        // Half the normal bends the random upward direction away from the surface, which presumes
        // a normal of unit length. A Param2 of 250 takes a quarter of the opacity per unit of age
        // after landing, so a landed spark is gone 4 units later.
        XCLEffectParams spark{.m_vOrigin = origin,
                              .m_vDir = Fling(RandUpwardVector().getNormalized() + normal * 0.5f, 1000, 5000),
                              .m_nParam2 = 250,
                              .m_fParam = FloatRandRng(3, 5),
                              .m_vParam = {18000, 0, 0}};
        // The width argument is one bound of the random half-width, and 10 is the other.
        spark.m_Angles = {FloatRandRng(width, 10), FloatRandRng(0.02f, 0.03f), 0.2f};
        g_pCLFX->SpawnEffect(EEffect::NewMetalSpark, ClientEffectKey, spark);
    }
}

/// A hit that shows one model for an ordinary bullet, and another with a flash for a heavy one.
template <EEffect Id, EOwns Owns = EOwns::OneInstance>
struct TBulletHit : TEffectKind<Id, Owns>
{
    // These index the list that a kind gives to LoadModels, so its order is fixed: ordinary,
    // heavy, then smoke.
    static constexpr int OrdinaryModel = 0, HeavyModel = 1, SmokeModel = 2;
    static constexpr int Impact = 0, Smoke = 1;

    static void Strike(XCLEffect& fx, const XCLEffectParams& params, const XHitFlash& flash = {})
    {
        // Origin and Dir have to be in place first, as the flash and the aiming below read them
        // from the effect.
        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = Forever;
        // From here on the effect's Param is a model index, 0 or 1, and no longer the message's
        // type. That is why IsHeavyHit looks at params.
        fx.m_nParam = IsHeavyHit(params) ? HeavyModel : OrdinaryModel;
        if (fx.m_nParam == HeavyModel)
            flash.Spawn(fx);
        CreateInstance(fx, TBulletHit::Model(fx.m_nParam), Impact).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static void PuffSmoke(XCLEffect& fx, float chance)
    {
        // Call this after Strike, which sets Origin and Dir, and only from a kind that owns two
        // instances and loads a third model.
        if (FloatRand() < chance)
            CreateInstance(fx, TBulletHit::Model(SmokeModel), Smoke).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect& fx)
    {
        // The smoke may outlast the impact, so either instance keeps the effect alive.
        return InstanceOf(fx, Impact).IsPlaying() || InstanceOf(fx, Smoke).IsPlaying();
    }
};

/// A hit whose model emits until it is told to stop.
template <EEffect Id>
struct TSplinteringHit : TBulletHit<Id>
{
    static void Create(XCLEffect& fx, const XCLEffectParams& params) { TBulletHit<Id>::Strike(fx, params); }
    // Hides the base's Update. The model emits through age 1, and from then on PlayOut decides how
    // long the effect remains.
    static bool Update(XCLEffect& fx) { return fx.m_fAge <= 1 || PlayOut(fx); }
};

struct CLFX_HitKafel : TSplinteringHit<EEffect::HitKafel>
{
    static void Precache() { LoadModels({"mifs/sfx/sfx_hit_kafel.mif", "mifs/sfx/sfx_hit_kafel_b41.mif"}); }
};

struct CLFX_HitWood : TSplinteringHit<EEffect::HitWood>
{
    static void Precache() { LoadModels({"mifs/sfx/sfx_hit_wood.mif", "mifs/sfx/sfx_hit_wood_b41.mif"}); }
};

struct CLFX_HitCarpet : TBulletHit<EEffect::HitCarpet>
{
    // The model is listed twice so that the heavy index has an entry too; a heavy hit differs by
    // its flash alone.
    static void Precache() { LoadModels({"mifs/sfx/sfx_hit_carpet.mif", "mifs/sfx/sfx_hit_carpet.mif"}); }
    static void Create(XCLEffect& fx, const XCLEffectParams& params) { Strike(fx, params, {.m_fLife = 0.5f}); }
};

struct CLFX_HitConcrete : TBulletHit<EEffect::HitConcrete, EOwns::TwoInstances>
{
    static void Precache()
    {
        LoadModels(
            {"mifs/sfx/sfx_hit_concrete.mif", "mifs/sfx/sfx_hit_concrete.mif", "mifs/sfx/sfx_hit_concrete_smoke.mif"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        Strike(fx, params, {.m_vColor = {0.8f, 0.7f, 0.5f}, .m_fLife = 0.5f});
        PuffSmoke(fx, 0.15f);
        // Ordinary and heavy bullets alike have this chance, about 1 hit in 50. The normal is
        // normalised because ShowerSparks weighs it against a unit vector.
        if (FloatRand() < 0.02f)
            ShowerSparks(fx.m_vOrigin, fx.m_vDir.getNormalized(), 45, 5);
    }
};

struct CLFX_HitSand : TBulletHit<EEffect::HitSand, EOwns::TwoInstances>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/sfx_hit_sand.mif", "mifs/sfx/sfx_hit_sand_b41.mif", "mifs/sfx/sfx_hit_sand_smoke.mif"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        Strike(fx, params);
        PuffSmoke(fx, 0.3f);
    }
};

/// Leaves, shown by a child.
struct CLFX_HitForest : TEffectKind<EEffect::HitForest>
{
    static void Precache() { LoadModels({"mifs/sfx/sfx_hit_forest.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir});
        SpawnShowModel(fx, Model(), fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect&) { return false; }
};

/// Powder, shown by children. Here Dir runs along the surface, and VectorParam is the normal.
struct CLFX_HitCocaine : TEffectKind<EEffect::HitCocaine>
{
    static constexpr int PuffModel = 0, SpillModel = 1;

    static void Precache() { LoadModels({"mifs/sfx/sfx_hit_cocaine.mif", "mifs/sfx/sfx_hit_cocaine_size.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, VectorParam});
        SpawnShowModel(fx, Model(PuffModel), fx.m_vOrigin, fx.m_vDir);
        // The spill faces along the normal, unlike the puff, which follows Dir along the surface.
        if (FloatRand() < 0.15f)
            SpawnShowModel(fx, Model(SpillModel), fx.m_vOrigin, fx.m_vParam);
    }

    static bool Update(XCLEffect&) { return false; }
};

/// The glow that a bullet leaves on metal, turned anew in every frame.
///
/// FloatParam: half its side. Param2: its fade time in milliseconds, which Aux keeps in seconds.
struct CLFX_MetalMark : TEffectKind<EEffect::MetalMark>
{
    static constexpr int HeavyModel = 0, SmokeModel = 1;

    static void Precache()
    {
        PrecacheKinds({EEffect::NewMetalSpark});
        LoadShaders({"textures/marks/bullet_metal_mrk"});
        LoadModels({"mifs/sfx/sfx_hit_metal_b41.mif", "mifs/sfx/sfx_steel_smoke.mif"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param, FloatParam});
        fx.m_fEndTime = 0.3f;
        // A Param2 of 250 becomes 0.25, the unit in which Update compares it with the age.
        fx.m_fAux = static_cast<float>(params.m_nParam2) * 0.001f;
        TakeShaders(fx);
        SpawnShowModel(fx, Model(SmokeModel), fx.m_vOrigin, fx.m_vDir);
        if (!IsHeavyHit(params))
            return;

        SpawnShowModel(fx, Model(HeavyModel), fx.m_vOrigin, fx.m_vDir);
        ShowerSparks(fx.m_vOrigin, fx.m_vDir, 35, 15);
        // Members left out keep their defaults, so this flash still lasts 0.3.
        XHitFlash{.m_vColor = XVec3::All(1.5f), .m_fStartRadius = 500, .m_fEndRadius = 1500}.Spawn(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        const float fadeTime = fx.m_fAux;
        if (fx.m_fAge > fadeTime)
            return false;
        // With a zero fade time this is reached only at age 0, as a later age has already returned
        // above. Nothing is drawn then.
        if (fadeTime == 0)
            return true;

        const float fade = FadeOut(fx.m_fAge, fadeTime);
        const XVec3& center = fx.m_vOrigin;
        AddLight(center, XVec3::All(1.5f * fade), 500);

        // The cross product with Dir puts up in the plane of the surface, and its random operand
        // gives a new angle each time. Side is perpendicular to both. A FloatParam of 20 gives a
        // sheet 40 across.
        const XVec3 up = Cross(fx.m_vDir, XVec3{FloatRand(), FloatRand(), 0}).getNormalized() * fx.m_fParam;
        const XVec3 side = Cross(fx.m_vDir, up).getNormalized() * fx.m_fParam;
        // The corners go in a zigzag, both on one side and then both on the other, not around the
        // edge.
        DrawSheet(fx.m_hShaders[0], center - side + up, center - side - up, center + side + up, center + side - up,
                  Grey(fade, fade));
        return true;
    }
};

} // namespace

void AddBulletHits(CKindTable& table)
{
    table.Add<CLFX_HitCarpet, CLFX_HitConcrete, CLFX_HitKafel, CLFX_HitWood, CLFX_HitSand, CLFX_HitForest,
              CLFX_HitCocaine, CLFX_MetalMark>();
}
