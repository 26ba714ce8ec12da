// The stasis field, which is the engine's post effect, and the arcs on it.

#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/families/ElectricArcs.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "cl/vid/fx/kinds/electric/ChargeGlow.h"
#include "shared/engine/ClientFX.h"

namespace
{

/// Holds the field around its owner.
struct CLFX_StatisFX : TOwnedEffectKind<EEffect::StatisFX>
{
    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;

        IArdexRender& render = *gm->pRender;
        render.SetPostEffect(EPostEffect::Stasis);
        render.GetPostEffectParams2() = 700;
        render.GetPostEffectParams3() = 710;
        render.GetPostEffectParams() = fx.m_pOwner->m_vOrigin;
        g_pCLFX->SpawnEffect(EEffect::StatisElectro, ToUnderlying(EClientFX::Stasis));
        AddChargeGlow(fx.m_pOwner->m_vOrigin, 5000, fx.m_fAge);
        return true;
    }

    static void Delete(XCLEffect&) { gm->pRender->SetPostEffect(EPostEffect::Off); }
};

/// Arcs that crawl over the field for as long as it is on. Param is set in the effect that runs.
struct CLFX_StatisElectro : TSingleEffectKind<EEffect::StatisElectro>
{
    static void Create(XCLEffect& fx, const XCLEffectParams&)
    {
        fx.m_fEndTime = Forever;
        if (Claim(fx))
            fx.m_nParam = 1;
        else
            fx.m_fAux = Forever;
    }

    static bool Update(XCLEffect& fx)
    {
        if (CountDown(fx.m_fAux))
        {
            fx.m_fAux = 0;
            for (int i = 0; i < 3; ++i)
                LayArc(gm->pRender->GetPostEffectParams(), 0.9f * gm->pRender->GetPostEffectParams2());
        }
        return gm->pRender->IsPostEffectOn() == EPostEffect::Stasis;
    }

    /// A loop from a point of the sphere, towards its centre or another such point, and back.
    static void LayArc(const XVec3& center, float radius)
    {
        const XVec3 outward = RandSignedVector();
        const XVec3 aside = RandSignedVector();
        const XVec3 start = center + outward.getNormalized() * radius;
        const XVec3 bend = Rand() & 1 ? center + (outward + aside).getNormalized() * radius : center;
        const float life = FloatRandRng(0.1f, 0.2f);
        const float jitter = FloatRandRng(0.5f, 1);
        const float width = FloatRandRng(0.3f, 0.7f);
        g_pCLFX->SpawnElectro(start, start, life, &bend, jitter, width, ArcColor);
    }
};

} // namespace

void AddStasis(CKindTable& table)
{
    table.Add<CLFX_StatisFX, CLFX_StatisElectro>();
}
