// Bricks and pieces of props: they fly, bounce, come to rest and sink into the ground. Dir is the velocity of each.

#include "cl/vid/fx/kinds/Ingredients.h"
#include "cl/vid/fx/kinds/debris/GasGib.h"
#include "shared/system/PackedBits.h"

#include <cmath>

namespace
{

using enum EField;

/// Each angle into [0, 360). What is within a hair of a full turn's start becomes 0.
XEuler WrapAngles(const XEuler& angles)
{
    const auto wrap = [](float angle) {
        constexpr float Hair = 0.0001f;
        const float rest = std::fmod(angle, 360.0f);
        return rest < -Hair ? rest + 360 : rest >= Hair ? rest : 0;
    };
    return {wrap(angles.pitch), wrap(angles.yaw), wrap(angles.roll)};
}

/// A brick, which turns in its last hop so as to land flat.
///
/// Param: the model's slot in the low word; unless all of it is 0, the brick lies on another face. The effect keeps
/// its spin in Angles, in degrees a second.
struct CLFX_Brick : TEffectKind<EEffect::Brick, EOwns::OneInstance>
{
    static constexpr float Gravity = 20000;

    static void Precache() { LoadModels({"mifs/sfx/brick1.mif", "mifs/sfx/brick2.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = 20;
        fx.m_Angles = RandAngles();
        if (const CInstance brick = CreateInstance(fx, Model(LowWord(fx.m_nParam))))
            brick.Place(fx.m_vOrigin, RandAngles());
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance brick = InstanceOf(fx);
        if (!brick)
            return false;

        const XBounce bounce = TraceAndBounce(fx, ETraceMask::Debris, Gravity);
        XEuler angles = brick.Angles();
        if (bounce.m_eContact == XBounce::EContact::Floor)
        {
            fx.m_vOrigin = bounce.m_Trace.m_vEnd;
            fx.m_Angles = TurnToRest(fx, angles) * SafeDivide(Gravity / 2, fx.m_vDir.y);
        }
        else if (bounce.m_eContact == XBounce::EContact::Wall)
        {
            fx.m_Angles = RandAngles();
        }

        SinkAtEnd(fx, fx.m_fEndTime);
        if (!IsResting(fx))
            angles += fx.m_Angles * G_FrameStep();
        brick.Place(fx.m_vOrigin.Raised(100), WrapAngles(angles));
        return true;
    }

    static XEuler TurnToRest(const XCLEffect& fx, const XEuler& angles)
    {
        const bool onEdge = fx.m_nParam == 0;
        const XVec3 heading = onEdge ? angles.Forward() : angles.Left();
        XEuler turn = WrapAngles(heading.WithY(0).ToEuler() - angles + XEuler(0, 0, onEdge ? 90 : 0));
        if (turn.pitch >= 180)
            turn.pitch -= 360;
        if (turn.roll >= 180)
            turn.roll -= 360;
        // Half a turn about the vertical leaves a brick looking the same.
        if (turn.yaw >= 180)
            turn.yaw -= 180;
        return turn;
    }
};

/// Gravity and tumbling keep to the whole frame step, also in slow motion.
constexpr float GibGravity = 80000;

/// A gib flies at full speed up to the age of 0.1, and has slowed to a tenth of it at 0.2.
float SlowMotionStep(const XCLEffect& fx)
{
    const float step = G_FrameStep();
    return fx.m_fAge > 0.1f ? step * (0.1f + 9 * std::max(0.2f - fx.m_fAge, 0.0f)) : step;
}

/// A piece of a prop that trails smoke, and stays until the smoke has gone. Param 0 is a short-lived scrap.
template <EEffect Id>
struct TSmokingGib : TEffectKind<Id, EOwns::TwoInstances>
{
    static constexpr int Piece = 0, Smoke = 1;

    static float Life(const XCLEffect& fx) { return fx.m_nParam != 0 ? 4 : 2; }

    static void Launch(XCLEffect& fx, const XCLEffectParams& params, int pieceModel, int smokeModel, float angleRange)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, pieceModel, Piece);
        CreateInstance(fx, smokeModel, Smoke);
        if (const CInstance piece = InstanceOf(fx, Piece))
            piece.Place(fx.m_vOrigin, RandAngles(angleRange));
        InstanceOf(fx, Smoke).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    /// `tumbleRate` is in degrees a second.
    static void Move(XCLEffect& fx, ETraceMask mask, float tumbleRate)
    {
        const float step = SlowMotionStep(fx);
        TraceAndBounce(fx, mask, GibGravity, step);
        SinkAtEnd(fx, Life(fx), step);
        InstanceOf(fx, Piece).Tumble(fx.m_vOrigin, IsResting(fx) ? 0 : G_FrameStep() * tumbleRate);
        InstanceOf(fx, Smoke).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static bool Lingers(const XCLEffect& fx) { return fx.m_fAge <= Life(fx) || InstanceOf(fx, Smoke).PlayOut(); }
};

/// A piece of a gas bottle, a barrel of gas or an extinguisher. Param: an EGasGib, with or without GasGibMark.
struct CLFX_GasGib : TSmokingGib<EEffect::GasGib>
{
    static constexpr int BottleSmoke = 8, BarrelSmoke = 9, MarkedSmoke = 10;

    static void Precache()
    {
        LoadModels({"mifs/sfx/gas_gib.mif", "mifs/sfx/balon_gib1.mif", "mifs/sfx/balon_gib2.mif",
                    "mifs/sfx/balon_gib3.mif", "mifs/sfx/balon_gib4.mif", "mifs/sfx/bochka_gib1.mif",
                    "mifs/sfx/bochka_gib2.mif", "mifs/sfx/bochka_gib3.mif", "mifs/sfx/gas_gib_smoke.mif",
                    "mifs/sfx/gas_gib_smoke2.mif", "mifs/sfx/gas_gib_smoke3.mif"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        constexpr uint32_t SecondTextureSet = 1 << RenderFlag::TextureSetShift;

        // With the mark set, `whole` equals no enumerator.
        const EGasGib whole{params.m_nParam};
        const bool isMarked = (params.m_nParam & GasGibMark) != 0;
        const bool isOfBarrel = whole >= EGasGib::BarrelPart && whole <= EGasGib::BarrelScrap;
        const int pieceSlot = whole == EGasGib::BarrelScrap ? 0 : params.m_nParam & ~GasGibMark;
        const int smokeSlot = isOfBarrel ? BarrelSmoke : isMarked ? MarkedSmoke : BottleSmoke;
        Launch(fx, params, Model(pieceSlot), Model(smokeSlot), 360);

        if (const CInstance piece = InstanceOf(fx, Piece))
        {
            piece->SetFlags(piece->GetFlags() & RenderFlag::TextureSetMask);
            piece->SetFlags(piece->GetFlags() | (isMarked ? 0 : SecondTextureSet));
        }
    }

    static bool Update(XCLEffect& fx)
    {
        Move(fx, ETraceMask::Debris, 180);
        const bool hasLanded = fx.m_fAux < 0;
        if (fx.m_fAge > 1.2f || hasLanded)
            InstanceOf(fx, Smoke).StopEmitting();
        return Lingers(fx);
    }
};

/// A piece of a barrel. Param: the model's slot.
struct CLFX_BochkaGib : TSmokingGib<EEffect::BochkaGib>
{
    static constexpr int SmokeModel = 2;

    static void Precache()
    {
        LoadModels({"mifs/sfx/gas_gib.mif", "mifs/sfx/bochka_gib.mif", "mifs/sfx/bochka_gib_smoke.mif"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        Launch(fx, params, Model(params.m_nParam), Model(SmokeModel), 3600);
    }

    static bool Update(XCLEffect& fx)
    {
        Move(fx, ETraceMask::Solid, 1800);
        return Lingers(fx);
    }
};

/// The model Param, hurled roughly along Dir; it strikes sparks where it hits hard. FloatParam: its life.
struct CLFX_FastGib : TEffectKind<EEffect::FastGib, EOwns::OneInstance>
{
    static constexpr float RestSpeed = 1000;
    static constexpr float SparkSpeed = 60000;

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Origin);
        fx.m_fEndTime = params.m_fParam;
        fx.m_vDir = Fling((params.m_vDir + RandCenteredVector() * 0.2f).getNormalized(), 25000, 75000);
        if (const CInstance piece = CreateInstance(fx, params.m_nParam))
            piece.Place(fx.m_vOrigin, RandAngles(3600));
    }

    static bool Update(XCLEffect& fx)
    {
        const float step = SlowMotionStep(fx);
        const bool isMoving = fx.m_vDir.LengthSquared() > Square(RestSpeed);
        if (isMoving)
            Move(fx, step);
        SinkAtEnd(fx, fx.m_fEndTime, step);
        InstanceOf(fx).Tumble(fx.m_vOrigin, isMoving ? G_FrameStep() * 1800 : 0);
        return true;
    }

    static void Move(XCLEffect& fx, float step)
    {
        const XVec3 previous = Fly(fx, 0, step);
        const TXTraceResult trace = TraceWorld(previous, fx.m_vOrigin, ETraceMask::Debris);
        if (!trace.IsValidHit())
        {
            fx.m_vDir.y -= GibGravity * G_FrameStep();
            return;
        }

        const XVec3& normal = trace.m_vNormal;
        const bool isHard = fx.m_vDir.LengthSquared() > Square(SparkSpeed);
        fx.m_vDir = fx.m_vDir * 0.33f - normal * (Dot(normal, fx.m_vDir) * 0.8f);
        fx.m_vOrigin = trace.m_vEnd + normal * 10;
        if (isHard)
            StrikeSparks(fx, normal);
    }

    static void StrikeSparks(const XCLEffect& fx, const XVec3& normal)
    {
        constexpr XSparkLook Spark{.m_fLength = 0.03f, .m_fAcceleration = -10000, .m_fLife = 0.1f, .m_fHalfWidth = 25};
        const XFan fan{
            .m_vAxis = normal * 0.5f, .m_fSpeed = 20000, .m_fSpeedRange = 10000, .m_pfnScatter = RandCenteredVector};
        SpawnFan(fx, EEffect::MetalSpark, 20, fan, Spark.At(fx.m_vOrigin));
    }
};

} // namespace

void AddBouncingDebris(CKindTable& table)
{
    table.Add<CLFX_Brick, CLFX_GasGib, CLFX_BochkaGib, CLFX_FastGib>();
}
