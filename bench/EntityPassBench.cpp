// The entity pass should stay within six times a bare loop that blends each entity's two states and submits it, and
// cost no more than one and a half times as much for each of 4,095 entities as for each of 512.

#include "bench/Stage.h"
#include "cl/game/ClEntManager.h"

namespace
{

/// Much cheaper than the turn along the shortest arc that entities make, and wrong where the yaw wraps.
XEuler BlendYawAlone(const XEuler& from, const XEuler& to, float fraction)
{
    return {0, Lerp(from.yaw, to.yaw, fraction), 0};
}

template <XEuler (*BlendAngles)(const XEuler&, const XEuler&, float)>
void BlendAndSubmit()
{
    XReferenceModel ref;
    for (const CClEnt* const ent : g_pCEM->m_Entities->UpdateList())
    {
        const CEntityState& from = ent->m_Previous;
        const CEntityState& to = ent->m_Current;
        ref.m_hModel = to.model;
        ref.m_nSceneId = ent->Number();
        ref.m_vOrigin = Lerp(from.origin, to.origin, CStage::Fraction);
        ref.m_Angles = BlendAngles(from.angles, to.angles, CStage::Fraction);
        ref.m_Anim[0].m_fFrame = Lerp(from.anim[0].m_fFrame, to.anim[0].m_fFrame, CStage::Fraction);
        gm->pRender->AddAttachedInstance(ref);
    }
}

void AddEntities()
{
    g_pCEM->AddEntities();
}

void EntityPass(benchmark::State& state, void (*pass)(), int count)
{
    CStage stage(count);
    stage.engine.Measure(state, ETimed::Module, pass);
    ReportCostOfEach(state, count);
    if (stage.engine.calls.models != count)
        state.SkipWithError("not every entity was submitted");
}

} // namespace

BENCH(EntityPass, LinearFloor, BlendAndSubmit<BlendYawAlone>, CStage::MostSoldiers);
BENCH(EntityPass, Floor, BlendAndSubmit<Slerp>, CStage::MostSoldiers);
BENCH(EntityPass, 4095, AddEntities, CStage::MostSoldiers);
BENCH(EntityPass, 512, AddEntities, 512);
