/*
 * Breaks an aircraft up in mid-air. The parent effect does its spawning at creation: a fireball,
 * wreckage, dust clumps and sheets of paper, which then run as effects of their own. Dir and
 * Angles carry a child's motion and lifetimes, so the order of the numbers in Angles has to agree
 * between the spawning call and the child's Update. The wreckage in turn sheds DirectExplosion
 * fireballs as it flies. Where the end time is Forever, it is the result of Update that ends the
 * effect.
 */
#include "cl/vid/fx/kinds/Ingredients.h"

#include <cmath>

namespace
{

using enum EField;

/// Burning wreckage that flies straight, trails smoke and sheds fireballs.
///
/// Dir: the velocity. Angles: how long it sheds, how long it smokes, size. Param: a WreckageSmoke; any other number
/// counts as Scaled. Aux: the age of the last fireball.
struct CLFX_ExplosionHandler : TEffectKind<EEffect::ExplosionHandler>
{
    // Create adds FadesIn to Param, so the flag has to be masked off before Param can be compared
    // with a WreckageSmoke.
    static int32_t Form(const XCLEffect& fx) { return fx.m_nParam & ~FlameParam::FadesIn; }

    static void Precache()
    {
        LoadModels({"mifs/sfx/expl_smoke3.mif"});
        PrecacheKinds({EEffect::DirectExplosion});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles});
        fx.m_fEndTime = Forever;
        fx.m_nParam = params.m_nParam | FlameParam::FadesIn;
        // Wreckage without smoke gets no instance. That is why the kind is not declared with
        // EOwns::OneInstance and why Delete frees an instance only if one was made.
        if (Form(fx) != WreckageSmoke::None)
            CreateInstance(fx, Model());
    }

    static bool Update(XCLEffect& fx)
    {
        const auto [sheddingTime, smokingTime, size] = fx.m_Angles;
        // Fireballs come more than 0.4 of age apart and dim from 0.5 towards 0.125. With a
        // shedding time of 2, one shed at age 1 gets 0.5 * (1 - 0.375), about 0.31. This runs
        // before Fly, so a fireball starts out around the position of the previous update.
        if (fx.m_fAge < sheddingTime && fx.m_fAge - fx.m_fAux > 0.4f)
            ShedFireball(fx, size, 0.5f * (1 - SafeDivide(0.75f * fx.m_fAge, sheddingTime)));

        const XVec3 from = Fly(fx, 0);
        const CInstance smoke = InstanceOf(fx);
        smoke.EmitAlong(from, fx.m_vOrigin, 500);
        // The last factor is 1 at birth and 2 at smokingTime, so Scaled smoke of size 3000 grows
        // from 0.5 to 1. A smoking time of 0 does occur, for small roofs, and must not reach the
        // division.
        if (smokingTime != 0)
            smoke.SetSize((Form(fx) == WreckageSmoke::Natural ? 1 : size / 6000) * (fx.m_fAge / smokingTime + 1));
        return fx.m_fAge > smokingTime ? smoke.PlayOut() : fx.m_fAge < smokingTime;
    }

    static void Delete(XCLEffect& fx) { FreeInstanceIfMade(fx); }

    static void ShedFireball(XCLEffect& fx, float size, float brightness)
    {
        SpawnChild(fx, EEffect::DirectExplosion,
                   {.m_vOrigin = fx.m_vOrigin + Fling(RandDirection() * size, 0.5f, 0.5f),
                    .m_vDir = Fling(fx.m_vDir, 0.5f, 0.5f),
                    .m_Angles = {FloatRandRng(1, 0.5f) * size, 500, FloatRandRng(1, 1)},
                    .m_nParam = (fx.m_nParam & FlameParam::FadesIn) | FlameParam::Smokeless | FlameParam::ThirdSprite,
                    .m_nParam2 = Grey(brightness, brightness)});
        fx.m_fAux = fx.m_fAge;
    }
};

/// An aircraft, flying along Dir, bursts into wreckage, dust and paper.
struct CLFX_AnotherAirplaneExplosion : TEffectKind<EEffect::AnotherAirplaneExplosion>
{
    static void Precache()
    {
        PrecacheKinds(
            {EEffect::SimpleExplosion, EEffect::ExplosionPaper, EEffect::ExplosionHandler, EEffect::ExplosionPaper2});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        constexpr uint32_t PaperColor = 0x40C4BCA8;

        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = Forever;
        SpawnFireball(fx, {.m_vOrigin = fx.m_vOrigin, .m_fSize = 20000});
        for (int i = 0; i < 15; ++i)
        {
            SpawnChild(fx, EEffect::ExplosionPaper,
                       {.m_vOrigin = fx.m_vOrigin,
                        .m_vDir = RandDrift(),
                        .m_Angles = {FloatRandRng(7.5f, 7.5f), RandSinking(), 0}});
        }
        for (int i = 0; i < 13; ++i)
        {
            // Dir is used at the length it came with, not normalized. If it is a unit vector, the
            // sideways half unit turns a piece at most 30 degrees away from it.
            SpawnChild(fx, EEffect::ExplosionHandler,
                       {.m_vOrigin = fx.m_vOrigin,
                        .m_vDir = Fling(RandFlatVector().getNormalized() * 0.5f + fx.m_vDir, 4000, 4000),
                        .m_Angles = {FloatRandRng(5, 2), FloatRandRng(10, 5), FloatRandRng(3000, 2000)}});
        }
        for (int i = 0; i < 70; ++i)
        {
            SpawnChild(fx, EEffect::ExplosionPaper2,
                       {.m_vOrigin = fx.m_vOrigin,
                        .m_vDir = RandDrift(),
                        .m_Angles = {FloatRandRng(500, 700), RandSinking(), FloatRand_bx2()},
                        .m_nParam2 = PaperColor});
        }
    }

    static bool Update(XCLEffect& fx)
    {
        // The light spreads as it dims: at age 5 it has half its colour and a radius of 27500, and
        // at age 10 the colour reaches zero. The effect ends at that same age, so the two tens
        // belong together.
        AddLight(fx.m_vOrigin, XVec3{1.6f, 0.8f, 0.4f} * (1 - 0.1f * fx.m_fAge), 15000 + 2500 * fx.m_fAge);
        Rumble(fx, 2, 2000, 100000);
        return fx.m_fAge < 10;
    }

    /// The velocity and the vertical acceleration of light debris.
    static XVec3 RandDrift() { return Fling(RandFlatVector().WithY(-0.5f).getNormalized() * 0.5f, 2000, 3000); }
    // Negative because up is positive in Angles. The paper kinds negate it again when they hand it
    // to Fly.
    static float RandSinking() { return -FloatRandRng(300, 300); }
};

/// A falling clump that trails dust. Dir: the velocity. Angles: flight time, vertical acceleration.
struct CLFX_ExplosionPaper : TEffectKind<EEffect::ExplosionPaper, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/beton_dust.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles});
        fx.m_fEndTime = Forever;
        if (const CInstance dust = CreateInstance(fx, Model()))
        {
            dust.Place(fx.m_vOrigin);
            dust.SetSize(FloatRandRng(0.5f, 1));
        }
    }

    static bool Update(XCLEffect& fx)
    {
        const float flightTime = fx.m_Angles[0];
        const float acceleration = fx.m_Angles[1];
        const XVec3 from = Fly(fx, -acceleration);
        InstanceOf(fx).EmitAlong(from, fx.m_vOrigin, 500);
        return fx.m_fAge > flightTime ? PlayOut(fx) : fx.m_fAge < flightTime;
    }
};

/// A fluttering sheet. Dir: the velocity. Angles: size, vertical acceleration, turns a unit of age. Param2: the colour.
struct CLFX_ExplosionPaper2 : TEffectKind<EEffect::ExplosionPaper2>
{
    static void Precache() { LoadShaders({"textures/sfx/kar"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param2});
        // Update keeps returning true, so this end time alone limits the sheet's life.
        fx.m_fEndTime = 20;
        fx.m_fAux = 360 * FloatRand();
        TakeShaders(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        const auto [size, acceleration, rate] = fx.m_Angles;
        const float turns = fx.m_fAge * rate;
        // Subtracting the floor keeps the animation phase from 0 up to 1 for negative rates too:
        // -1.5 turns give -1.5 + 2 = 0.5.
        DrawAnimatedSprite(fx.m_hShaders[0], fx.m_vOrigin, size, fx.m_nParam2, fx.m_fAux, turns - std::floor(turns));
        Fly(fx, -acceleration);
        return true;
    }
};

} // namespace

void AddAirBurst(CKindTable& table)
{
    table.Add<CLFX_ExplosionHandler, CLFX_AnotherAirplaneExplosion, CLFX_ExplosionPaper, CLFX_ExplosionPaper2>();
}
