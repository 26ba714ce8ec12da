#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Kind.h"

#include <cmath>

namespace
{

using enum EField;

/// Bursts of arcs from a point, or from the owner, to the surfaces around.
///
/// Dir: the arcs' reach and their rate. Param: thin, calm arcs when set. Aux: the age from which the next burst counts.
struct CLFX_Electro1 : TEffectKind<EEffect::Electro1>
{
    static constexpr float Life = 2;
    static constexpr float BurstInterval = 0.2f;

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Owner, Param});
        fx.m_vDir = {params.m_vDir.x, params.m_vDir.y, 0};
        fx.m_fEndTime = Life;
        fx.m_fAux = Life; // Ahead of every age: no burst yet.
    }

    static bool Update(XCLEffect& fx)
    {
        const float elapsed = fx.m_fAge < fx.m_fAux ? BurstInterval : fx.m_fAge - fx.m_fAux;
        if (elapsed < BurstInterval)
            return true;

        const XVec3 source = fx.m_pOwner ? fx.m_pOwner->m_vOrigin : fx.m_vOrigin;
        for (int arcs = ToInt(elapsed * fx.m_vDir.y * 5); arcs > 0; --arcs)
            Strike(source, fx.m_vDir.x, fx.m_nParam != 0 ? 0.5f : 1);
        fx.m_fAux = fx.m_fAge - 0.1f * FloatRand();
        return true;
    }

    /// An arc towards one surface, which bends away halfway if it finds another.
    static void Strike(const XVec3& source, float reach, float scale)
    {
        constexpr uint32_t Color = 0xFF5070B0;
        const std::optional<XVec3> target = FindSurface(source, reach);
        if (!target)
            return;

        const XVec3 middle = Midpoint(source, *target);
        const float life = FloatRandRng(0.1f, 2);
        const std::optional<XVec3> other = FindSurface(middle, reach);
        g_pCLFX->SpawnElectro(source, other.value_or(*target), life, other ? &middle : nullptr, scale, scale, Color);
    }

    static std::optional<XVec3> FindSurface(const XVec3& from, float reach)
    {
        const TXTraceResult trace = TraceWorld(from, from + RandDirection() * reach, ETraceMask::Particles);
        return IsDistantHit(trace) ? std::optional(trace.m_vEnd) : std::nullopt;
    }
};

/// A glowing spark with a halo and a tail, that bounces until it lies still.
///
/// Dir: the velocity. Param: the colour. Aux: the phase of its flicker, and negative once it lies still.
struct CLFX_Spark : TEffectKind<EEffect::Spark>
{
    static constexpr int Glow = 0, Tail = 1;

    static void Precache() { LoadShaders({"textures/sfx/flare", "textures/marks/laser"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = (1 + FloatRand()) * 0.5f;
        fx.m_fAux = static_cast<float>(Rand());
        TakeShaders(fx, 2);
    }

    static bool Update(XCLEffect& fx)
    {
        const XVec3 start = fx.m_vOrigin;
        const float size = 90 * fx.m_fEndTime;
        if (fx.m_fAux > 0 && !Move(fx, size))
            return false;

        const uint32_t color = Flicker(fx);
        DrawPlainSprite(fx, Glow, size, color);
        DrawPlainSprite(fx, Glow, 3 * size, WithAlpha(color, 0x80));

        const XVec3 tail = Direction(fx.m_vOrigin, start) * (0.09f * fx.m_vDir.WithY(0).Length());
        g_pCLFX->SpawnTracer2(fx.m_vOrigin, fx.m_vOrigin + tail, 0xFF102050, ColorBlack, 20, fx.m_hShaders[Tail]);
        return true;
    }

    /// It looks a step and its own radius ahead, so as to turn before it enters a surface. False when it is buried.
    static bool Move(XCLEffect& fx, float size)
    {
        const XVec3 ahead = fx.m_vDir.getNormalized() * size * 0.5f;
        const XVec3 start = Fly(fx, 8000);
        const TXTraceResult trace =
            TraceWorld(start, fx.m_vOrigin + (fx.m_vOrigin - start) + ahead, ETraceMask::Particles);
        if (trace.m_bAllSolid)
            return false;
        if (!IsDistantHit(trace))
            return true;

        fx.m_vDir = Fling(Rebound(fx.m_vDir, trace.m_vNormal, 1.7f), 0.4f, 0.6f);
        if (fx.m_vDir.y >= 10)
            fx.m_vOrigin += trace.m_vNormal;
        else
            fx.m_fAux = -1;
        return true;
    }

    static uint32_t Flicker(const XCLEffect& fx)
    {
        const float level =
            (1 - Square(Saturate(LifeFraction(fx)))) * (0.7f + 0.29f * std::sin(30 * fx.m_fAge + fx.m_fAux));
        const auto dim = [level](int channel) { return ToInt(static_cast<float>(channel) * level); };
        const auto color = static_cast<uint32_t>(fx.m_nParam);
        return MergeChannels(0xFF, dim(RedOf(color)), dim(GreenOf(color)), dim(BlueOf(color)));
    }
};

} // namespace

void AddDischarge(CKindTable& table)
{
    table.Add<CLFX_Electro1, CLFX_Spark>();
}
