// The largest explosions: columns of growing puffs, and the burning pieces that fall out of them.

#include "cl/vid/fx/kinds/Ingredients.h"

namespace
{

using enum EField;

constexpr float TrailSpacing = 1000;

/// A puff of the model Param that travels in a straight line while it grows.
///
/// Angles: final size, growth time, emission time. Dir is spawned as a velocity and kept as a direction, with the speed
/// in Aux.
struct CLFX_ExplosionHandler2 : TEffectKind<EEffect::ExplosionHandler2, EOwns::OneInstance>
{
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Angles, Param});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, fx.m_nParam).Aim(fx.m_vOrigin, params.m_vDir);
        fx.m_fAux = params.m_vDir.Length();
        fx.m_vDir = params.m_vDir.getNormalized();
    }

    static bool Update(XCLEffect& fx)
    {
        constexpr float MaxSize = 4;
        const CInstance puff = InstanceOf(fx);
        if (!puff)
            return false;

        const auto [finalSize, growthTime, emissionTime] = fx.m_Angles;
        const float growth = fx.m_fAge < growthTime ? SafeDivide(fx.m_fAge, growthTime) : 1;
        fx.m_vOrigin += fx.m_vDir * (G_FrameStep() * fx.m_fAux);
        puff.Aim(fx.m_vOrigin, fx.m_vDir);
        puff.SetSize(std::min(Lerp(1, finalSize, growth), MaxSize));
        return fx.m_fAge > emissionTime ? puff.PlayOut() : puff.IsPlaying();
    }
};

struct XPuff
{
    XVec3 m_vOrigin;
    XVec3 m_vVelocity;
    float m_fEmissionTime = 0;
    float m_fFinalSize = 0;
};

void SpawnPuff(const XCLEffect& fx, int model, const XPuff& puff)
{
    constexpr float GrowthTime = 8;
    SpawnChild(fx, EEffect::ExplosionHandler2,
               {.m_vOrigin = puff.m_vOrigin,
                .m_vDir = puff.m_vVelocity,
                .m_Angles = {puff.m_fFinalSize, GrowthTime, puff.m_fEmissionTime},
                .m_nParam = model});
}

/// How much larger than the lowest a column's puff grows, before it is divided by the cube of their number.
constexpr float Billow(float level, float levels)
{
    const float above = levels - level;
    return level * (levels * levels * levels - above * above * above);
}

/// A burning piece of an aircraft or, with Param 1, of a submarine. It slows as its emission time runs out.
///
/// Dir: the velocity. FloatParam: the emission time.
struct CLFX_AirplaneExplosionAux : TEffectKind<EEffect::AirplaneExplosionAux, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/airplane_trail.mif", "mifs/sfx/submarine_trail.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param, FloatParam});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model(fx.m_nParam)).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance trail = InstanceOf(fx);
        if (!trail)
            return false;
        if (fx.m_fAge > fx.m_fParam)
            trail.StopEmitting();

        // The pace keeps falling after the emission time, until the piece moves backwards.
        const float pace = 0.25f + SafeDivide(0.75f * (fx.m_fParam - fx.m_fAge), fx.m_fParam);
        const float step = G_FrameStep();
        const XVec3 from = fx.m_vOrigin;
        fx.m_vOrigin += fx.m_vDir * step * pace;
        fx.m_vDir.y -= step * (fx.m_nParam == 0 ? 18000 : 15000);
        trail.EmitAlong(from, fx.m_vOrigin, TrailSpacing);
        return trail.IsPlaying();
    }
};

/// The game's last explosion, which keeps throwing fireballs. Aux counts down to the next.
struct CLFX_FinalExplosion : TEffectKind<EEffect::FinalExplosion>
{
    static void Precache() { PrecacheKinds({EEffect::FinalExplosionEx}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = Forever;
        for (int i = 0; i < 3; ++i)
            ThrowFireball(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        if (CountDown(fx.m_fAux))
        {
            fx.m_fAux = 0.1f;
            ThrowFireball(fx);
        }
        return fx.m_fAge < 6;
    }

    static void ThrowFireball(const XCLEffect& fx)
    {
        const XVec3 outward = XVec3{FloatRand(), FloatRand() - 0.2f, FloatRand_bx2()}.getNormalized();
        SpawnChild(fx, EEffect::FinalExplosionEx, {.m_vOrigin = fx.m_vOrigin + outward * 25000, .m_vDir = outward});
    }
};

/// One fireball of the last explosion, with up to two burning pieces and a column of puffs that drift along Dir.
struct CLFX_FinalExplosionEx : TEffectKind<EEffect::FinalExplosionEx, EOwns::OneInstance>
{
    static constexpr int FireballModel = 0, PuffModel = 1;

    static void Precache()
    {
        LoadModels({"mifs/sfx/final_explosion_ex.mif", "mifs/sfx/final_explosion_eh.mif"});
        PrecacheKinds({EEffect::FinalExplosionGib});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = Forever;
        for (int pieces = Rand() % 3; pieces > 0; --pieces)
            ThrowPiece(fx);
        CreateInstance(fx, Model(FireballModel)).Aim(fx.m_vOrigin, fx.m_vDir);
        RaiseColumn(fx);
    }

    static bool Update(XCLEffect& fx) { return InstanceOf(fx).IsPlaying(); }

    static void ThrowPiece(const XCLEffect& fx)
    {
        const XVec3 scatter = RandDirection();
        SpawnChild(fx, EEffect::FinalExplosionGib,
                   {.m_vOrigin = fx.m_vOrigin + scatter * 3000,
                    .m_vDir = Fling(fx.m_vDir + scatter * 0.2f, 5000, 30000),
                    .m_Angles = {-FloatRandRng(25000, 25000), 0, 0},
                    .m_fParam = FloatRandRng(3, 10)});
    }

    static void RaiseColumn(const XCLEffect& fx)
    {
        constexpr float Levels = 7, PerLevel = 0.1428571f;
        for (float level = 0; level < Levels; ++level)
        {
            const XVec3 heading = (fx.m_vDir + RandFlatVector() * 0.25f).getNormalized();
            SpawnPuff(fx, Model(PuffModel),
                      {.m_vOrigin = fx.m_vOrigin.Raised(-4000 + 1000 * level),
                       .m_vVelocity = Fling(heading, 10000 * level * PerLevel + 3000, 1000),
                       .m_fEmissionTime = FloatRandRng(3 * level * PerLevel + 2, 1),
                       .m_fFinalSize = 0.5f + Billow(level, Levels) * 0.002915452f});
        }
    }
};

/// A burning piece of the last explosion.
///
/// Dir: the velocity. First angle: the vertical acceleration. FloatParam: the emission time.
struct CLFX_FinalExplosionGib : TEffectKind<EEffect::FinalExplosionGib, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/final_explosion_gib.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, FloatParam});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model()).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance trail = InstanceOf(fx);
        if (!trail)
            return false;

        const XVec3 from = Fly(fx, -fx.m_Angles[0]);
        trail.EmitAlong(from, fx.m_vOrigin, TrailSpacing);
        return fx.m_fAge > fx.m_fParam ? trail.PlayOut() : trail.IsPlaying();
    }
};

/// A shower of burning streaks, and after the countdown in Aux a column of puffs that leans towards the viewer.
struct CLFX_RedExplosion : TEffectKind<EEffect::RedExplosion>
{
    static void Precache() { LoadModels({"mifs/sfx/jeep_explosion_eh.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        fx.m_vOrigin = params.m_vOrigin;
        fx.m_fEndTime = 2;
        fx.m_fAux = 0.5f;
        for (int i = 0; i < 100; ++i)
            ThrowStreak(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        Rumble(fx, 1, 5000, 30000);
        if (CountDown(fx.m_fAux))
        {
            fx.m_fAux = Forever;
            RaiseColumn(fx);
        }
        return true;
    }

    static void ThrowStreak(const XCLEffect& fx)
    {
        constexpr int Light = 1;
        const XVec3 outward = RandSignedVector().Raised(0.5f).getNormalized();
        const XVec3 origin = fx.m_vOrigin + Fling(outward, 1500, 500);
        const XVec3 velocity = Fling(outward, 5000, 1000);
        const float flightTime = FloatRandRng(1.5f, 1.5f);
        SpawnChild(fx, EEffect::ExplosionTrail,
                   {.m_vOrigin = origin,
                    .m_vDir = velocity,
                    .m_Angles = {FloatRandRng(25, 25), FloatRandRng(0.25f, 0.05f), 0.7f},
                    .m_nParam = Light,
                    .m_fParam = flightTime});
    }

    static void RaiseColumn(const XCLEffect& fx)
    {
        constexpr float Levels = 5;
        const XVec3 toViewer = Direction(fx.m_vOrigin, ViewPosition());
        for (float level = 0; level < Levels; ++level)
        {
            const XVec3 heading = (AxisY + RandFlatVector() * 0.1f + toViewer * (0.1f * level)).getNormalized();
            SpawnPuff(fx, Model(),
                      {.m_vOrigin = (fx.m_vOrigin + toViewer * (1500 + 200 * level)).Raised(1500 + 300 * level),
                       .m_vVelocity = Fling(heading, 3000 + 1000 * level, 1000),
                       .m_fEmissionTime = FloatRandRng(1 + 0.2f * level, 1),
                       .m_fFinalSize = 0.5f + Billow(level, Levels) * 0.008f});
        }
    }
};

/// A fireball, gobs of burning fuel and a column of puffs on the viewer's side.
struct CLFX_FuelExplosionMedium : TEffectKind<EEffect::FuelExplosionMedium>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/b_shark_eh.mif"});
        PrecacheKinds({EEffect::FuelGib, EEffect::SimpleExplosion});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        fx.m_vOrigin = params.m_vOrigin;
        fx.m_fEndTime = Forever;
        SpawnFireball(fx, {.m_vOrigin = fx.m_vOrigin.Raised(1750), .m_fSize = 20000});
        ThrowFuel(fx, params);
        RaiseColumn(fx);
    }

    static bool Update(XCLEffect&) { return false; }

    static void ThrowFuel(const XCLEffect& fx, XCLEffectParams gob)
    {
        constexpr int LivesForFloatParam = 2;
        gob.m_Angles[2] = 10;
        gob.m_nParam = LivesForFloatParam;
        gob.m_fParam = 20;
        SpawnFan(fx, EEffect::FuelGib, 5,
                 {.m_vAxis = AxisY, .m_fSpeed = 25000, .m_fSpeedRange = 15000, .m_pfnScatter = RandUpwardVector}, gob);
    }

    static void RaiseColumn(const XCLEffect& fx)
    {
        constexpr float Levels = 6;
        const XVec3 toViewer = Direction(fx.m_vOrigin, ViewPosition());
        for (float level = 0; level < Levels; ++level)
        {
            const XVec3 heading = (AxisY + RandFlatVector() * 0.25f).getNormalized();
            SpawnPuff(fx, Model(),
                      {.m_vOrigin = (fx.m_vOrigin + toViewer * (500 + 300 * level)).Raised(-2000 + 1000 * level),
                       .m_vVelocity = Fling(heading, 3000 + 10000 * level * 0.1666667f, 1000),
                       .m_fEmissionTime = FloatRandRng(2 + 0.5f * level, 1),
                       .m_fFinalSize = 0.5f + Billow(level, Levels) * 0.00462963f * 0.75f});
        }
    }
};

} // namespace

void AddHugeExplosions(CKindTable& table)
{
    table.Add<CLFX_ExplosionHandler2, CLFX_AirplaneExplosionAux, CLFX_FinalExplosion, CLFX_FinalExplosionEx,
              CLFX_FinalExplosionGib, CLFX_RedExplosion, CLFX_FuelExplosionMedium>();
}
