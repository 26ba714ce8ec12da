// A strike of lightning, and the kinds that decide where strikes go.

#include "cl/game/ClEntManager.h"
#include "cl/vid/fx/families/ElectricArcs.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "cl/vid/fx/kinds/electric/ChargeGlow.h"
#include "shared/engine/GameState.h"

namespace
{

using enum EField;

constexpr uint32_t YellowArcColor = 0xFFB07050;

/// One strike: a hit model at the origin and, while that plays, arcs from there to the owner or else to VectorParam.
///
/// Param: wide arcs when set. Param2: their colour. Aux counts down to the next.
struct CLFX_LightingFromEntityToOrigin : TEffectKind<EEffect::LightingFromEntityToOrigin, EOwns::OneInstance>
{
    static constexpr int BlueModel = 0, YellowModel = 1;

    static void Precache() { LoadModels({"mifs/sfx/lighting_hit.mif", "mifs/sfx/lighting_hit_yellow.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Owner, Param, Param2, VectorParam});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model(fx.m_nParam2 == YellowArcColor ? YellowModel : BlueModel)).Place(fx.m_vOrigin);
    }

    static bool Update(XCLEffect& fx)
    {
        if (fx.m_pOwner)
            fx.m_vParam = fx.m_pOwner->m_vOrigin;
        if (CountDown(fx.m_fAux))
        {
            fx.m_fAux = FloatRandRng(0.01f, 0.01f);
            LayArc(fx);
        }

        const CInstance hit = InstanceOf(fx);
        return fx.m_fAge > 0.1f ? hit.PlayOut() : hit.IsPlaying();
    }

    static void LayArc(const XCLEffect& fx)
    {
        const bool isWide = fx.m_nParam != 0;
        const XVec3 bend = Midpoint(fx.m_vOrigin, fx.m_vParam) + RandDirection() * 100;
        const float life = FloatRandRng(0.05f, 0.1f);
        const float jitter = isWide ? FloatRandRng(0.5f, 1) : FloatRandRng(0.1f, 0.2f);
        const float width = isWide ? FloatRandRng(0.5f, 1.5f) : FloatRandRng(0.1f, 0.3f);
        g_pCLFX->SpawnElectro(fx.m_vOrigin, fx.m_vParam, life, &bend, jitter, width, fx.m_nParam2);
    }
};

struct XStrike
{
    XVec3 m_vHit{};
    XVec3 m_vSource{};
    const CClEnt* m_pSource = nullptr; ///< Takes the place of the point.
    int32_t m_nWide = 0;
    uint32_t m_nColor = ArcColor;
};

void Strike(const XCLEffect& fx, const XStrike& strike)
{
    SpawnChild(fx, EEffect::LightingFromEntityToOrigin,
               {.m_vOrigin = strike.m_vHit,
                .m_pOwner = strike.m_pSource,
                .m_nParam = strike.m_nWide,
                .m_nParam2 = strike.m_nColor,
                .m_vParam = strike.m_vSource});
}

void PrecacheStrike()
{
    PrecacheKinds({EEffect::LightingFromEntityToOrigin});
}

/// What a ray meets, if that attracts lightning and is not too close.
std::optional<TXTraceResult> FindConductor(const XVec3& from, const XVec3& to, const CEntityState* ignore = nullptr)
{
    TXTraceResult trace;
    g_pCEM->Trace(&trace, ignore, from, to, g_bbNull, ETraceMask::Shot);
    IArdexSurfaces* const surfaces = g_pCEM->m_pSurfaces;
    if (trace.m_fFraction < 1 && trace.m_fFraction > 0.05f && surfaces &&
        surfaces->AttractsLightning(trace.GetSurface()))
        return trace;
    return std::nullopt;
}

/// A short arc out of a globe, in every frame in which time passes.
void Crackle(XCLEffect& fx, bool isShown = true)
{
    if (!CountDown(fx.m_fAux))
        return;
    fx.m_fAux = 0;
    if (!isShown)
        return;

    const XVec3 end = fx.m_vOrigin + RandDirection() * 300;
    const float life = FloatRandRng(0.1f, 0.2f);
    const float jitter = FloatRandRng(0.1f, 0.5f);
    const float width = FloatRandRng(0.1f, 0.3f);
    g_pCLFX->SpawnElectro(fx.m_vOrigin, end, life, nullptr, jitter, width, ArcColor);
}

/// Ball lightning on the owner, striking what is around it. FloatParam counts down to the next attempt.
struct CLFX_GlobeLighting : TOwnedEffectKind<EEffect::GlobeLighting>
{
    static void Precache() { PrecacheStrike(); }

    static bool Update(XCLEffect& fx)
    {
        if (!FollowOwner(fx))
            return false;

        Crackle(fx);
        if (CountDown(fx.m_fParam))
        {
            fx.m_fParam = 0.05f;
            const XVec3 end = fx.m_vOrigin + RandDirection() * 3000;
            if (const auto hit = FindConductor(fx.m_vOrigin, end, &fx.m_pOwner->m_Current); hit && !hit->m_bStartSolid)
                Strike(fx, {.m_vHit = hit->m_vEnd, .m_pSource = fx.m_pOwner});
        }
        AddChargeGlow(fx.m_vOrigin, 3000, fx.m_fAge);
        return true;
    }
};

/// Ball lightning that stays at a point for a short while. FloatParam counts down to the next attempt to strike.
///
/// Param is the mode. Two modes aim along Dir; the others strike farther, and anywhere. All but the first strike twice
/// over, and those from the yellow one on do not crackle.
struct CLFX_TemporaryGlobeLighting : TEffectKind<EEffect::TemporaryGlobeLighting>
{
    static constexpr int AimedSingle = 0, AimedYellow = 3;

    static void Precache() { PrecacheStrike(); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = FloatRandRng(2, 2);
    }

    static bool Update(XCLEffect& fx)
    {
        Crackle(fx, fx.m_nParam < AimedYellow);
        if (CountDown(fx.m_fParam))
        {
            fx.m_fParam = 0.005f;
            if (const auto hit = FindConductor(fx.m_vOrigin + fx.m_vDir * 50, fx.m_vOrigin + RandReach(fx)))
                StrikeAt(fx, hit->m_vEnd);
        }
        return true;
    }

    static XVec3 RandReach(const XCLEffect& fx)
    {
        XVec3 heading = RandSignedVector();
        if (fx.m_nParam != AimedSingle && fx.m_nParam != AimedYellow)
            return heading.getNormalized() * 5000;

        if (fx.m_vDir.LengthSquared() > 0.02f)
        {
            heading = heading * 0.4f + fx.m_vDir;
            if (Rand() & 1)
                heading.y -= 2;
        }
        return heading.getNormalized() * 3000;
    }

    static void StrikeAt(const XCLEffect& fx, const XVec3& hit)
    {
        const uint32_t color = fx.m_nParam == AimedYellow ? YellowArcColor : ArcColor;
        Strike(fx, {.m_vHit = hit, .m_vSource = fx.m_vOrigin, .m_nColor = color});
        if (fx.m_nParam == AimedSingle)
            return;

        const XVec3 offset = RandSignedVector() * 50;
        Strike(fx, {.m_vHit = hit + offset, .m_vSource = fx.m_vOrigin + offset, .m_nColor = color});
    }
};

/// One strike from the origin to VectorParam, a wide one when Param is set.
struct CLFX_LightingTwoPoint : TEffectKind<EEffect::LightingTwoPoint>
{
    static void Precache() { PrecacheStrike(); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Param, VectorParam});
        Strike(fx, {.m_vHit = fx.m_vParam, .m_vSource = fx.m_vOrigin, .m_nWide = fx.m_nParam});
    }

    static bool Update(XCLEffect&) { return false; }
};

/// Strikes between random points of the owner's box. Aux counts down to the next.
struct CLFX_RandomLightings : TOwnedEffectKind<EEffect::RandomLightings>
{
    static void Precache() { PrecacheStrike(); }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;
        if (!CountDown(fx.m_fAux))
            return true;

        fx.m_fAux = FloatRandRng(0.1f, 0.1f);
        const XBBox box = fx.m_pOwner->WorldBBox();
        const XVec3 source = RandBoxPoint(box.Center(), box.Size());
        Strike(fx, {.m_vHit = RandBoxPoint(box.Center(), box.Size()), .m_vSource = source, .m_nWide = 1});
        return true;
    }
};

/// A discharge from the owner's middle every second or two. Aux counts down to the next.
struct CLFX_ElectroLoop : TOwnedEffectKind<EEffect::ElectroLoop>
{
    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;
        if (!CountDown(fx.m_fAux))
            return true;

        fx.m_fAux = FloatRandRng(1, 1);
        SpawnChild(fx, EEffect::Electro1,
                   {.m_vOrigin = fx.m_pOwner->WorldBBox().Center(), .m_vDir = {20000, 5, 0}, .m_nParam = 1});
        return true;
    }
};

} // namespace

void AddLightning(CKindTable& table)
{
    table.Add<CLFX_LightingFromEntityToOrigin, CLFX_GlobeLighting, CLFX_TemporaryGlobeLighting, CLFX_LightingTwoPoint,
              CLFX_RandomLightings, CLFX_ElectroLoop>();
}
