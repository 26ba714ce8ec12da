#include "cl/vid/fx/kinds/Ingredients.h"

namespace
{

using enum EField;

/// A rocket that veers at random, trails fire and sparks, and bursts on what it hits.
///
/// Dir: the velocity. Angles: time between turns, vertical acceleration, degrees of turn a second. Param: turns at
/// right angles to its flight when set. The effect keeps the age of its last turn in FloatParam (negative once it has
/// burst), the turn's axis in VectorParam, and in Aux the age up to which sparks have been shed.
struct CLFX_Firework : TEffectKind<EEffect::Firework, EOwns::TwoInstances>
{
    static constexpr int Rocket = 0, Flame = 1, NumInstances = 2;
    static constexpr float StraightTime = 0.3f;
    static constexpr float BurnTime = 4;

    static void Precache()
    {
        LoadModels({"mifs/sfx/firework.mif", "mifs/sfx/flaming2.mif"});
        PrecacheKinds({EEffect::MetalSpark});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param});
        fx.m_fEndTime = Forever;
        fx.m_fParam = StraightTime;
        fx.m_vParam = RandDirection();

        CreateInstance(fx, Model(Rocket), Rocket);
        const CInstance flame = CreateInstance(fx, Model(Flame), Flame);
        InstanceOf(fx, Rocket).Aim(fx.m_vOrigin, fx.m_vDir);
        flame.SetSize(0.2309401f);
        flame.Send(EInstanceCommand::SetEmitterSize, {0.2f, 0.4f, 0.2f});
        flame.Send(EInstanceCommand::SetEmitterSpeed, {1, 0.58f, 1});
    }

    /// A damaged save must not owe an endless number of sparks.
    static void AfterLoad(XCLEffect& fx) { fx.m_fAux = std::max(0.0f, fx.m_fAux); }

    static bool Update(XCLEffect& fx)
    {
        const XVec3 previous = Fly(fx, -fx.m_Angles[1]);
        if (fx.m_fParam > 0)
            BurstOnImpact(fx, previous);

        const bool spent = fx.m_fAge > BurnTime || fx.m_fParam < 0;
        if (!spent)
        {
            Veer(fx);
            ShedSparks(fx, previous);
        }

        const CInstance rocket = InstanceOf(fx, Rocket);
        const CInstance flame = InstanceOf(fx, Flame);
        if (!rocket || !flame)
            return false;
        rocket.EmitAlong(previous, fx.m_vOrigin, 200);
        flame.EmitAlong(previous, fx.m_vOrigin, 200);
        return !spent || PlayOut(fx, NumInstances);
    }

    static void BurstOnImpact(XCLEffect& fx, const XVec3& previous)
    {
        const TXTraceResult trace = TraceWorld(previous, fx.m_vOrigin, ETraceMask::Debris);
        if (!trace.IsValidHit())
            return;
        fx.m_fParam = -1;
        SpawnChild(fx, EEffect::FireworkExplosion, {.m_vOrigin = fx.m_vOrigin, .m_vDir = trace.m_vNormal});
    }

    static void Veer(XCLEffect& fx)
    {
        const float interval = fx.m_Angles[0];
        const float turnRate = fx.m_Angles[2];
        if (fx.m_fAge - fx.m_fParam > interval)
        {
            fx.m_vParam = fx.m_nParam == 0
                              ? RandDirection()
                              : Cross(fx.m_vDir, Scale(RandUpwardVector(), {0.5f, 1, 0.5f})).getNormalized();
            fx.m_fParam = fx.m_fAge;
        }
        if (fx.m_fParam > StraightTime)
            fx.m_vDir = RotateAround(fx.m_vParam, fx.m_vDir, G_FrameStep() * turnRate);
    }

    /// Spreads the sparks that are due along this frame's path.
    static void ShedSparks(XCLEffect& fx, const XVec3& previous)
    {
        constexpr float Interval = 0.005f;
        constexpr XSparkLook Spark{.m_fLength = 0.07f, .m_fHalfWidth = 10};

        const float span = fx.m_fAge - fx.m_fAux;
        if (span <= Interval)
            return;

        const XVec3 stride = (fx.m_vOrigin - previous) / span * Interval;
        for (XVec3 position = previous; fx.m_fAge - fx.m_fAux > Interval; position += stride)
        {
            const XVec3 backward = RandCenteredVector() * 0.2f - fx.m_vDir.getNormalized();
            const XVec3 origin = position + RandDirection() * 50;
            SpawnChild(fx, EEffect::MetalSpark, Spark.At(origin, Fling(backward * fx.m_vDir.Length(), 0.15f, 0.15f)));
            fx.m_fAux += Interval;
        }
    }
};

/// A firework's burst, off the surface whose normal is Dir.
struct CLFX_FireworkExplosion : TEffectKind<EEffect::FireworkExplosion>
{
    static void Precache() { PrecacheKinds({EEffect::MetalSpark}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        constexpr XSparkLook Spark{.m_fLength = 0.03f, .m_fLife = 0.2f, .m_fHalfWidth = 7.5f};

        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = Forever;
        SpawnFan(fx, EEffect::MetalSpark, 80, {.m_vAxis = fx.m_vDir, .m_fSpeed = 1000, .m_fSpeedRange = 5000},
                 Spark.At(fx.m_vOrigin));
    }

    static bool Update(XCLEffect&) { return false; }
};

/// An ember that falls trailing fire, and skids on along the floor.
///
/// Dir: the velocity. Angles: vertical acceleration, unused, life. Aux is positive until it has landed.
struct CLFX_FireDust : TEffectKind<EEffect::FireDust, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/fire_dust.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles});
        fx.m_fEndTime = Forever;
        fx.m_fAux = 1;
        CreateInstance(fx, Model()).Place(fx.m_vOrigin);
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance fire = InstanceOf(fx);
        if (!fire)
            return false;

        const bool falling = fx.m_fAux > 0;
        const XVec3 previous = Fly(fx, falling ? -fx.m_Angles[0] : 0);
        if (falling)
            LandOnFloor(fx, previous);

        if (fx.m_fAge > fx.m_Angles[2])
            return fire.PlayOut();
        fire.EmitAlong(previous, fx.m_vOrigin, 300);
        return true;
    }

    static void LandOnFloor(XCLEffect& fx, const XVec3& previous)
    {
        const TXTraceResult trace = TraceWorld(previous, fx.m_vOrigin, ETraceMask::Debris);
        if (!trace.IsValidHit() || trace.m_vNormal.y <= 0.9f)
            return;
        fx.m_fAux = -1;
        fx.m_vOrigin = trace.m_vEnd;
        fx.m_vDir = Fling(RandFlatVector().getNormalized() * fx.m_vDir.Length() * 0.75f, 0.5f, 0.5f);
    }
};

/// A spray of Param golden sparks around Dir.
struct CLFX_SomeSparks : TEffectKind<EEffect::SomeSparks>
{
    static void Precache() { PrecacheKinds({EEffect::MetalSpark}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        constexpr XSparkLook Spark{.m_fLength = 0.05f,
                                   .m_fAcceleration = -10000,
                                   .m_fLife = 1.5f,
                                   .m_fHalfWidth = 7.5f,
                                   .m_nColor = 0xFFF0C080};

        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = Forever;

        // The count is the server's, and only the pool bounds it.
        const XFan fan{.m_vAxis = fx.m_vDir, .m_fSpread = 0.5f, .m_fSpeed = 500, .m_fSpeedRange = 5000};
        for (int i = 0; i < params.m_nParam; ++i)
        {
            if (!SpawnChild(fx, EEffect::MetalSpark, Spark.At(fx.m_vOrigin, fan.Velocity())))
                break;
        }
    }

    static bool Update(XCLEffect&) { return false; }
};

/// Six bursts of fire driven along Dir. It has no life of its own.
struct CLFX_FireWall : TEffectKind<EEffect::FireWall>
{
    static void Precache() { PrecacheKinds({EEffect::ExplosionHandler}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        fx.m_vOrigin = params.m_vOrigin;
        fx.m_vDir = params.m_vDir.getNormalized();
        for (int i = 0; i < 6; ++i)
        {
            const XVec3 scatter = RandCenteredVector();
            SpawnChild(fx, EEffect::ExplosionHandler,
                       {.m_vOrigin = fx.m_vOrigin + scatter * (Dot(fx.m_vDir, scatter) * 3000),
                        .m_vDir = Fling(fx.m_vDir, 1000, 6000),
                        .m_Angles = {15, 15, 3000},
                        .m_nParam = WreckageSmoke::None | FlameParam::FadesIn});
        }
    }

    static bool Update(XCLEffect&) { return false; }
};

} // namespace

void AddFireworks(CKindTable& table)
{
    table.Add<CLFX_Firework, CLFX_FireworkExplosion, CLFX_FireDust, CLFX_SomeSparks, CLFX_FireWall>();
}
