// An entity's pose between two server frames.

#include "cl/game/ClEntManager.h"
#include "cl/game/entity/ClEnt.h"
#include "cl/game/entity/Ragdoll.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/PerformanceCustom.h"
#include "shared/system/SysTimer.h"

#include <algorithm>

namespace
{

constexpr float HalfTurnsPerDegree = 1.0f / 180;

// Keeps the old animation blending into the new one. The two server states stay different until
// the next one arrives, so the blend starts over on each client frame until then and runs on
// afterwards. Progress grows by 2 per second: with g_crossblendtime at 0.5, the blend ends about
// 0.25 seconds after the last restart.
void RunCrossBlend(const IXModelAnimState& from, const IXModelAnimState& to, IXModelAnimState& out)
{
    if (to.m_nAnimation != from.m_nAnimation)
    {
        out.m_bCrossBlend = true;
        out.m_nBlendAnimation = from.m_nAnimation;
        out.m_fBlendFrame = from.m_fFrame;
        out.m_fBlendTime = out.m_fBlendProgress = out.m_fBlendWeight = 0;
    }

    out.m_fBlendTime += g_Timer->m_fFrameTime;
    out.m_fBlendProgress += 2 * g_Timer->m_fFrameTime;
    if (out.m_bCrossBlend && out.m_fBlendProgress > g_crossblendtime->GetFloat())
    {
        out.m_bCrossBlend = false;
        out.m_nBlendAnimation = to.m_nAnimation;
    }
}

void LerpOverlay(const IXModelAnimState& from, const IXModelAnimState& to, IXModelAnimState& out, float t)
{
    if (to.m_nOverlayAnimation < 0)
    {
        out.m_nOverlayAnimation = NoOverlay;
        return;
    }

    out.m_nOverlayAnimation = to.m_nOverlayAnimation;
    // An overlay that has just appeared has nothing to blend from, so it is taken over as it is. A
    // negative number means no overlay.
    if (from.m_nOverlayAnimation < 0)
    {
        out.m_fOverlayWeight = to.m_fOverlayWeight;
        out.m_fOverlayFrame = to.m_fOverlayFrame;
        return;
    }

    // Held at 0 from below but not capped above.
    t = std::max(t, 0.0f);
    out.m_fOverlayFrame = Lerp(from.m_fOverlayFrame, to.m_fOverlayFrame, t);
    out.m_fOverlayWeight = (1 - t) * from.m_fOverlayWeight + t * to.m_fOverlayWeight;
}

// The animation system matches the feet to the ground by how far the entity has walked and turned.

void ResetMovement(IXModelAnimState& anim, const XVec3& origin, const XEuler& angles)
{
    const float yaw = angles.yaw * HalfTurnsPerDegree;
    anim.m_vMovement = {0, yaw, yaw};
    anim.m_vLastOrigin = origin;
}

void TrackMovement(IXModelAnimState& anim, const XVec3& origin, const XEuler& angles)
{
    const float yaw = angles.yaw * HalfTurnsPerDegree;
    const float walked = Dot(origin - anim.m_vLastOrigin, angles.Forward());
    const float turned = yaw - anim.m_vMovement.z;
    // x falls as the entity walks forward, y sums the turns, and z keeps the yaw that the next
    // turn is measured from. Walking 10 units ahead takes x from 0 to -10; turning from 90 to 108
    // degrees adds 0.1 to y. Sideways steps count for nothing, as the distance is taken along the
    // forward direction.
    anim.m_vMovement = {anim.m_vMovement.x - walked, anim.m_vMovement.y + turned, yaw};
    anim.m_vLastOrigin = origin;
}

} // namespace

// out is read as well as written: its blend times carry on from the call before, so a caller must
// pass the same record each frame. A new animation starts at the frame of the newer state, with no
// interpolation.
void LerpAnimState(const IXModelAnimState* from, const IXModelAnimState* to, IXModelAnimState* out, float t)
{
    out->m_nAnimation = to->m_nAnimation;
    out->m_fFrame = to->m_fFrame;
    if (from->m_nAnimation == to->m_nAnimation)
    {
        // Past a wrap the frame runs on beyond 1.
        const float wrap = to->m_fFrame < from->m_fFrame ? 1.0f : 0.0f;
        // From 0.9 to 0.1 the wrap adds 1, so t = 0.75 gives 0.9 + 0.2 * 0.75 = 1.05.
        out->m_fFrame = from->m_fFrame + (to->m_fFrame - from->m_fFrame + wrap) * t;
    }

    if (!cl_crossblend->IsSet())
    {
        out->m_bCrossBlend = false;
        out->m_nBlendAnimation = to->m_nAnimation;
        return;
    }
    RunCrossBlend(*from, *to, *out);
    LerpOverlay(*from, *to, *out, t);
}

void CClEnt::Lerp()
{
    const CPerformanceCustom profile("Lerp");
    if (IsSuspended())
        return;

    // Has to be saved before the pose changes, because ExecuteAnimCommands compares the two to
    // find the commands passed and the animations ended.
    m_aPreviousAnim = m_aAnim;
    const bool blend = !Has(EEntityFlag::NoLerp);
    if (blend)
        BlendStates(g_pCEM->m_fLerpFrac);
    else
        SnapToCurrentState();
    LerpRagDollData(blend);
}

void CClEnt::SnapToCurrentState()
{
    m_vOrigin = IsLocalPlayer() ? g_pCEM->m_View.m_vOrigin : m_Current.origin;
    m_eAngles = m_Current.angles;
    m_aAnim[0] = m_Current.anim[0];
    // An engine-placed model gets neither a second channel nor part rotations. For the others the
    // parts still turn by the fraction, although the rest snaps.
    if (!(m_Current.model & PlacedInstanceFlag))
    {
        m_aAnim[1] = m_Current.anim[1];
        LerpPartRotations(g_pCEM->m_fLerpFrac);
    }
    // Starts the count afresh, so that a jump is not taken for distance walked.
    ResetMovement(m_aAnim[0], m_vOrigin, m_eAngles);
}

void CClEnt::BlendStates(float fraction)
{
    // In a cut-scene the player's entity is the camera, and the view follows it rather than the other way round.
    const CPlayerState& player = g_pCEM->m_PlayerState;
    if (IsLocalPlayer() && !(player.IsCutScene() && Number() == player.entity))
        m_vOrigin = g_pCEM->m_View.m_vOrigin;
    else
        m_vOrigin = LerpExact(m_Previous.origin, m_Current.origin, fraction);
    m_eAngles.Lerp(m_Previous.angles, m_Current.angles, fraction);

    LerpAnimState(&m_Previous.anim[0], &m_Current.anim[0], &m_aAnim[0], fraction);
    if (Has(EEntityFlag::SecondChannel))
    {
        LerpAnimState(&m_Previous.anim[1], &m_Current.anim[1], &m_aAnim[1], fraction);
        LerpPartRotations(fraction);
    }
    // Reads the origin and angles of this frame, so it comes after both are set.
    TrackMovement(m_aAnim[0], m_vOrigin, m_eAngles);
}

void CClEnt::LerpPartRotations(float fraction)
{
    for (int part = 0; part < CEntityState::NumParts; ++part)
        m_aPartRotations[part].Slerp(XQuat(m_Previous.partAngles[part]), XQuat(m_Current.partAngles[part]), fraction);
}

void CClEnt::LerpRagDollData(bool lerp)
{
    // An empty value stands for a frame that is not blended.
    if (m_pRagdoll)
        m_pRagdoll->UpdateBatch(lerp ? std::optional(g_pCEM->m_fLerpFrac) : std::nullopt);
}

// Null without a ragdoll or before it has a pose. The batch stays the property of the ragdoll.
XModelTagBatch* CClEnt::GetRagdollBatch()
{
    return m_pRagdoll && m_pRagdoll->HasPose() ? &m_pRagdoll->m_Batch : nullptr;
}
