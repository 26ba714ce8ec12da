/*
 * Makes fuel explosions and the fires they leave behind. A blast either sets fire to the ground
 * directly or throws burning lumps, which start a fire where they land. The burning time travels
 * with them in the third of Angles, from the blast or lump through StartGroundFire to the fire.
 * For this reason an effect that starts ground fires must have copied Angles first. The larger
 * blasts leave the flames and wreckage to child effects and live only as long as they shake the
 * ground.
 */
#include "cl/vid/fx/kinds/Ingredients.h"

#include <cmath>

namespace
{

using enum EField;

/// The `m_nParam` of a FuelGib: how it falls, and whether FloatParam limits its flight.
constexpr int32_t LightGib = 0, HeavyGib = 1, TimedHeavyGib = 2;

// Param is left at its default, so these fires do not ask for the circling light.
void StartGroundFire(const XCLEffect& fx, const XVec3& position)
{
    SpawnChild(fx, EEffect::FuelFire, {.m_vOrigin = position, .m_Angles = {0, 0, fx.m_Angles[2]}});
}

/// A fireball with burning streaks, that sets the ground around it on fire.
///
/// Angles: the fireball's size, nothing, the ground fires' burning time. Param: no shake when set.
struct CLFX_FuelExplosion : TEffectKind<EEffect::FuelExplosion, EOwns::OneInstance>
{
    // Indices into the shaders in the order Precache loads them; both are taken in Create.
    static constexpr int Fireball = 0, ShockRing = 1;

    static void Precache()
    {
        LoadModels({"mifs/sfx/fuel_boom.mif"});
        LoadShaders({"textures/sfx/expl01", "textures/sfx/shockwave2"});
        PrecacheKinds({EEffect::FuelFire, EEffect::ThermoBoom, EEffect::ExplosionTrail});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Angles, Param});
        fx.m_fEndTime = Forever;
        fx.m_fAux = 360 * FloatRand();
        CreateInstance(fx, Model()).Place(fx.m_vOrigin);
        TakeShaders(fx, 2);
        AddBlastGust(fx.m_vOrigin);
        ThrowStreaks(fx);
        IgniteGround(fx);
        SpawnThermoBoom(fx, fx.m_vOrigin, g_vNull);
    }

    static bool Update(XCLEffect& fx)
    {
        const float size = fx.m_Angles[0];
        const float fade = FadeOut(fx.m_fAge);
        DrawAnimatedSprite(fx, Fireball, size, Grey(0.75f * fade));
        // The ring shows only while fade is above 0.75. Over that stretch it grows from 2000 to
        // 2000 + size, and its brightness falls from about 0.28 to exactly zero, so it does not
        // vanish abruptly at the limit.
        if (fade > 0.75f)
            DrawPlainSprite(fx, ShockRing, 2000 + size * (4 - 4 * fade), Grey(1.125f * (fade - 0.75f)));
        if (fx.m_nParam == 0)
            EarthQuake(fx.m_vOrigin, 2000 * fade, 10000);
        return InstanceOf(fx).IsPlaying();
    }

    static void ThrowStreaks(const XCLEffect& fx)
    {
        for (int i = 0; i < 100; ++i)
        {
            // One direction serves for both the offset and the velocity, so a streak starts away
            // from the centre and flies straight outward.
            const XVec3 direction = RandDirection();
            XCLEffectParams streak{.m_vOrigin = fx.m_vOrigin + Fling(direction, 500, 500),
                                   .m_vDir = Fling(direction, 4000, 1000),
                                   .m_fParam = FloatRandRng(0.5f, 1.5f)};
            streak.m_Angles = {FloatRandRng(15, 5), FloatRandRng(0.25f, 0.05f), 0.5f};
            SpawnChild(fx, EEffect::ExplosionTrail, streak);
        }
    }

    static void IgniteGround(const XCLEffect& fx)
    {
        const TXTraceResult ground = ProbeGround(fx.m_vOrigin);
        if (!ground.IsValidHit())
            return;

        const XVec3& normal = ground.m_vNormal;
        // Reordering the components of the normal gives a second vector to cross with. For level
        // ground, (0, 1, 0) becomes (1, 0, 0), which makes along (0, 0, -1) and across (-1, 0, 0),
        // two axes lying in the ground.
        const XVec3 along = Cross(normal, {normal.y, normal.z, normal.x}).getNormalized();
        const XVec3 across = Cross(normal, along).getNormalized();
        for (int i = 0; i < 3; ++i)
        {
            XVec3 spot = fx.m_vOrigin + along * 3000 * FloatRand_bx2();
            spot += across * 3000 * FloatRand_bx2();
            // A spot can lie past an edge or on ground of another height, so it is probed again
            // and dropped if nothing is there. Three fires are therefore the most, not a fixed
            // number.
            if (ProbeGround(spot).IsValidHit())
                StartGroundFire(fx, spot);
        }
    }

    static TXTraceResult ProbeGround(const XVec3& point)
    {
        // The probe reaches only 100 up and down. A blast higher above the floor than that lights
        // no ground fires.
        return TraceWorld(point.Raised(100), point.Raised(-100), ETraceMask::FlatFloor);
    }
};

/// A large fireball with rising smoke and flying metal.
struct CLFX_FuelExplosion2 : TEffectKind<EEffect::FuelExplosion2>
{
    static void Precache()
    {
        PrecacheKinds({EEffect::SimpleExplosion, EEffect::ExplosionHandler, EEffect::ConcreteGib});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Origin);
        fx.m_fEndTime = Forever;
        SpawnFireball(fx, {.m_vOrigin = fx.m_vOrigin, .m_fSize = 13000});
        for (int i = 0; i < 5; ++i)
        {
            // The sideways quarter unit tilts the flight by at most about 14 degrees from the
            // vertical.
            SpawnChild(fx, EEffect::ExplosionHandler,
                       {.m_vOrigin = fx.m_vOrigin,
                        .m_vDir = Fling(AxisY + RandFlatVector().getNormalized() * 0.25f, 3000, 3000),
                        .m_Angles = {FloatRandRng(2, 2), FloatRandRng(4, 3), FloatRandRng(1500, 1500)},
                        .m_nParam = WreckageSmoke::Scaled});
        }
        SpawnGibTrails(fx, EGibTrail::Metal, 10, AxisY, 20000);
    }

    static bool Update(XCLEffect& fx) { return Rumble(fx, 1.5f, 4000, 20000); }
};

/// A fire on the ground. The third of Angles: its burning time. Param: the model's slot; 1 adds a circling light.
struct CLFX_FuelFire : TEffectKind<EEffect::FuelFire, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/fuel_fire_small.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Angles, Param});
        fx.m_fEndTime = Forever;
        // Origin is missing from the copied fields because the fire is stored 50 above the point
        // it was given.
        fx.m_vOrigin = params.m_vOrigin.Raised(50);
        CreateInstance(fx, Model(fx.m_nParam)).Aim(fx.m_vOrigin, AxisY);
    }

    static bool Update(XCLEffect& fx)
    {
        // The last 3 of the burning time are left for dying down: a fire with 10 starts to play
        // out after age 7, and one with less than 3 does so at once.
        if (fx.m_fAge > fx.m_Angles[2] - 3)
            return PlayOut(fx);

        if (fx.m_nParam == 1)
        {
            // The light circles once in 4 units of age, while its height takes 8 to swing up and
            // down. At age 1 it stands at about (2000, 354, 0) from the fire.
            const float turn = fx.m_fAge * Pi / 2;
            const XVec3 orbit{2000 * std::sin(turn), 500 * std::cos(turn / 2), 2000 * std::cos(turn)};
            AddLight(fx.m_vOrigin + orbit, {0.4f, 0.2f, 0.1f}, 8000);
        }
        return true;
    }
};

/// A burning lump that bounces off walls and starts a fire where it lands.
///
/// Dir: the velocity. The third of Angles: the fire's burning time.
struct CLFX_FuelGib : TEffectKind<EEffect::FuelGib, EOwns::OneInstance>
{
    // Aux holds one of these two values, and the sign is what Update tests.
    static constexpr float Flying = 1, Landed = -1;

    static void Precache()
    {
        LoadModels({"mifs/sfx/fuel_trail.mif"});
        PrecacheKinds({EEffect::FuelFire});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles});
        const bool timed = params.m_nParam == TimedHeavyGib;
        // TimedHeavyGib is folded into HeavyGib once its time limit is stored, so later tests need
        // to know only two weights. Other gibs live for at most 6.
        fx.m_nParam = timed ? HeavyGib : params.m_nParam;
        fx.m_fEndTime = timed ? params.m_fParam : 6;
        fx.m_fAux = Flying;

        const CInstance trail = CreateInstance(fx, Model());
        if (fx.m_nParam == HeavyGib)
            trail.SetSize(2);
    }

    static bool Update(XCLEffect& fx)
    {
        const XVec3 from = fx.m_vOrigin;
        if (fx.m_fAux > 0)
            Move(fx);

        const CInstance trail = InstanceOf(fx);
        // Tested a second time because Move may just have landed the gib. The trail then gets no
        // further segment, and its play-out starts in the same update.
        if (fx.m_fAux > 0)
        {
            trail.EmitAlong(from, fx.m_vOrigin, 100);
            trail.Place(fx.m_vOrigin);
        }
        return fx.m_fAux >= Flying || trail.PlayOut();
    }

    static void Move(XCLEffect& fx)
    {
        const XVec3 from = fx.m_vOrigin;
        fx.m_vOrigin += fx.m_vDir * G_FrameStep();

        const TXTraceResult trace = TraceWorld(from, fx.m_vOrigin, ETraceMask::FlatFloor);
        if (trace.IsValidHit())
        {
            // A normal steeper than this means a slope of less than about 26 degrees, which counts
            // as ground. Anything steeper is treated as a wall and the lump flies on.
            if (trace.m_vNormal.y > 0.9f)
            {
                fx.m_fAux = Landed;
                fx.m_vOrigin = trace.m_vEnd;
                StartGroundFire(fx, trace.m_vEnd);
            }
            // This also runs on landing, but Update no longer calls Move for a landed gib, so the
            // new velocity goes unused.
            fx.m_vDir = Rebound(fx.m_vDir, trace.m_vNormal, 1.2f);
            fx.m_vOrigin += trace.m_vNormal * 10;
        }
        // Gravity is applied after the move, so it first shows in the next step. In a step of 0.02
        // a light gib loses 200 of upward speed and a heavy one 800.
        fx.m_vDir.y -= G_FrameStep() * (fx.m_nParam == LightGib ? 10000 : 40000);
    }
};

/// A huge fireball with burning lumps and a column of fire.
struct CLFX_FuelExplosionBig : TEffectKind<EEffect::FuelExplosionBig>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/b_shark_eh.mif"});
        PrecacheKinds({EEffect::FuelGib, EEffect::SimpleExplosion});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Origin);
        fx.m_fEndTime = Forever;
        SpawnFireball(fx, {.m_vOrigin = fx.m_vOrigin.Raised(1750), .m_fSize = 20000});
        ThrowLumps(fx, params);
        RaiseColumn(fx);
    }

    static bool Update(XCLEffect& fx) { return Rumble(fx, 2.5f, 1200, 80000); }

    // The parameters are taken by value, so they can be turned into a template for the lumps
    // without touching the caller's. Fields not set here keep what the caller passed.
    static void ThrowLumps(const XCLEffect& fx, XCLEffectParams lump)
    {
        constexpr float FlightTime = 20, BurningTime = 10;
        lump.m_nParam = TimedHeavyGib;
        lump.m_fParam = FlightTime;
        lump.m_Angles[2] = BurningTime;
        SpawnFan(fx, EEffect::FuelGib, 5,
                 {.m_vAxis = AxisY, .m_fSpeed = 25000, .m_fSpeedRange = 15000, .m_pfnScatter = RandUpwardVector}, lump);
    }

    /// It stands in front of the fireball. Its upper stages are faster, larger and burn longer.
    static void RaiseColumn(const XCLEffect& fx)
    {
        constexpr int Stages = 7;
        // The camera's position is read once, at creation; the column does not move round if the
        // camera does.
        const XVec3 center = fx.m_vOrigin + Direction(fx.m_vOrigin, CameraPosition()) * 2000;
        for (int i = 0; i < Stages; ++i)
        {
            // Converted to float first, since dividing the integers would give a height of 0 for
            // each stage.
            const auto stage = static_cast<float>(i);
            const float height = stage / Stages;
            // The burning time climbs steeply with the stage: 0.5 for the lowest, about 2.9 for
            // stage 3 and 6.5 for stage 6.
            const float burningTime = 0.5f + stage * (1 - Square(1 - height) * (1 - height));
            const XVec3 direction = (AxisY + RandFlatVector() * 0.25f).getNormalized();
            // The starting points run from 4000 below the centre to 2000 above it in steps of
            // 1000. The model goes along in Param because it is this kind that loads it.
            SpawnChild(fx, EEffect::ExplosionHandler2,
                       {.m_vOrigin = center.Raised(1000 * stage - 4000),
                        .m_vDir = Fling(direction, 3000 + 10000 * height, 1000),
                        .m_Angles = {burningTime, 8, FloatRandRng(2 + 3 * height, 1)},
                        .m_nParam = Model()});
        }
    }
};

} // namespace

void AddFuelExplosions(CKindTable& table)
{
    table.Add<CLFX_FuelExplosion, CLFX_FuelExplosion2, CLFX_FuelFire, CLFX_FuelGib, CLFX_FuelExplosionBig>();
}
