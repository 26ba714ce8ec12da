#include "cl/vid/fx/kinds/Kind.h"

namespace
{

using enum EField;

/// A light of the colour Dir that fades out. Angles: duration, first radius, last radius.
struct CLFX_DynamicLight : TEffectKind<EEffect::DynamicLight>
{
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles});
        fx.m_fEndTime = fx.m_Angles[0];
    }

    static bool Update(XCLEffect& fx)
    {
        const auto [duration, firstRadius, lastRadius] = fx.m_Angles;
        const float progress = SafeDivide(fx.m_fAge, duration);
        AddLight(fx.m_vOrigin, fx.m_vDir * (1 - progress), Lerp(firstRadius, lastRadius, progress));
        return true;
    }
};

/// The flash of an explosive bullet in a body, facing along Dir.
struct CLFX_BodyShotB41 : TEffectKind<EEffect::BodyShotB41>
{
    static void Precache() { LoadModels({"mifs/sfx/sfx_hit_body_b41.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir});
        SpawnShowModel(fx, Model(), fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect&) { return false; }
};

/// A spark that bounces about, comes to rest and fades. While young it is faster, longer and wider.
///
/// Dir: the velocity. Angles: half-width, length in seconds of flight, age by which the boost is gone. FloatParam: the
/// age at which it lands; an earlier landing makes it that old. Param2: thousandths of opacity lost per unit of age
/// from then on. VectorParam's x: gravity.
struct CLFX_NewMetalSpark : TEffectKind<EEffect::NewMetalSpark>
{
    static void Precache() { LoadShaders({"textures/sfx/new_spark"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param2, FloatParam, VectorParam});
        fx.m_fEndTime = Forever;
        TakeShaders(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        const auto [halfWidth, length, boostTime] = fx.m_Angles;
        const float boost = FadeOut(fx.m_fAge, boostTime);
        if (fx.m_fAge < fx.m_fParam)
            Move(fx, 1 + 4 * boost);
        else
            fx.m_vDir = fx.m_vDir.getNormalized() * 100;

        const float opacity = Saturate(1 - (fx.m_fAge - fx.m_fParam) * static_cast<float>(fx.m_nParam2) * 0.001f);
        const uint32_t color = Translucent(ColorWhite, opacity);
        const XVec3& head = fx.m_vOrigin;
        const XVec3 tail = head - fx.m_vDir * length * (1 + 5 * boost);
        const XVec3 side = FacingSide(tail, head, CameraPosition()) * halfWidth * (1 + 2 * boost);
        DrawRibbon(fx.m_hShaders[0], XRibbonEdge::Around(tail, side, color, 0),
                   XRibbonEdge::Around(head, side, color, 1));
        return opacity > 0;
    }

    static void Move(XCLEffect& fx, float pace)
    {
        const float step = G_FrameStep();
        const XVec3 from = fx.m_vOrigin;
        fx.m_vOrigin += fx.m_vDir * step * pace;

        const TXTraceResult trace = TraceWorld(from, fx.m_vOrigin, ETraceMask::Particles);
        if (trace.m_bStartSolid || trace.m_bAllSolid)
            Land(fx, trace.m_fFraction == 1 ? from : trace.m_vEnd);
        else if (trace.m_fFraction == 1)
            fx.m_vDir.y -= fx.m_vParam.x * step;
        else
            Bounce(fx, trace, step);
    }

    static void Bounce(XCLEffect& fx, const TXTraceResult& trace, float step)
    {
        if (const bool isFloor = trace.m_vNormal.y > 0.9f; isFloor && Settles(fx.m_vDir, step))
            Land(fx, trace.m_vEnd);
        else if (isFloor)
            fx.m_vDir *= FloatRandRng(0.2f, 0.6f);

        fx.m_vDir = Rebound(fx.m_vDir, trace.m_vNormal, 1.5f);
        fx.m_vOrigin += trace.m_vNormal * 10;
    }

    /// In long frames every spark does, as it would only jitter on the floor.
    static bool Settles(const XVec3& velocity, float step)
    {
        return step > 0.05f || std::abs(velocity.y) < 100 ||
               (velocity.LengthSquared() < Square(1000) && FloatRand() > 0.7f);
    }

    static void Land(XCLEffect& fx, const XVec3& position)
    {
        fx.m_vOrigin = position;
        fx.m_fAge = fx.m_fParam;
    }
};

} // namespace

void AddFlashesAndSparks(CKindTable& table)
{
    table.Add<CLFX_DynamicLight, CLFX_BodyShotB41, CLFX_NewMetalSpark>();
}
