// Messages of blood.

#include "cl/sys/Cvars.h"
#include "cl/vid/fx/common/Dice.h"
#include "cl/vid/fx/families/Decals.h"
#include "cl/vid/fx/messages/MessageHandler.h"
#include "shared/engine/Main.h"
#include "shared/system/Numeric.h"
#include "shared/xmath/BBox.h"
#include "shared/xmath/Mat3.h"
#include "shared/xmath/Vec4.h"

#include <algorithm>

namespace
{

/// The looks of a blood stream.
constexpr int32_t LightSpray = 0, LightBurst = 2, HeavyBurst = 3, HeavySpray = 4;

// Two cross products complete `forward` to three perpendicular axes: for (1, 0, 0) the side is (0,
// 0, 1) and the middle axis (0, 1, 0). `forward` must not be vertical, or there is no side to
// derive.
XEuler AnglesFacing(const XVec3& forward)
{
    const XVec3 side = Cross(forward, AxisY).getNormalized();
    return XEuler(XMat3(forward, Cross(side, forward).getNormalized(), side));
}

XVec3 RandSprayDirection(const XVec3& forward)
{
    const XVec3 across = Cross(AxisY, forward).getNormalized();
    const XVec3 upright = Cross(across, forward).getNormalized();
    // The third component weighs most but is multiplied by 0.2 below: the forward share is 0.2 +
    // 0.58 z, so 0.78 for a random z of 1 and -0.38 for -1. Some drops therefore fly against
    // `forward`. The sign of the other two axes does not matter, since their scatter is signed.
    const XVec3 scatter = Scale(RandSignedVector(), {0.9f, 0.9f, 2.9f});
    return forward * 0.2f + across * scatter.x + upright * scatter.y + forward * 0.2f * scatter.z;
}

} // namespace

// In this message `pos` is the direction of the shot, and `vec` the point that it hit.
void XCLFXManager::CMessageHandler::SpawnBodyHit() const
{
    if (!cl_blood->IsSet())
        return;
    // The first hit loads the stains, whether or not it finds its body.
    m_Manager.m_pMarks->BloodShaders();
    if (!m_pEntity)
        return;

    if (IsAboutPlayer() && cl_fx_onscreenblood->IsSet())
        Spawn(EEffect::OnCameraBlood, {});

    const XVec3 shot = m_Message.pos.getNormalized();
    // An unmarked piercing wound leaves no stains, but still gets its streams below.
    if (EWound{m_Message.param} != EWound::PiercingUnmarked)
        MarkWithBlood(shot);
    SpawnBloodStreams(shot);
}

void XCLFXManager::CMessageHandler::MarkWithBlood(const XVec3& shot) const
{
    constexpr XVec4 White{1, 1, 1, 1};
    const XBloodShaders& shaders = m_Manager.m_pMarks->BloodShaders();

    const int splat = shaders.m_hBig[ToInt(2 * FloatRand())];
    const float splatSize = FloatRandRng(200, 300);
    // Starts at the hit point and reaches 5000 along the shot, to stain what stands behind the
    // body.
    m_Manager.ImpactMark(splat, m_Message.vec, shot * 5000, splatSize, White, 200 * FloatRand(), false, false,
                         &m_Message);

    // A copy, so that the flag applies to the second mark alone and the message stays as it came.
    CClientFX onBody = m_Message;
    onBody.flags |= CClientFX::MarksEntity;
    const int stain = shaders.m_hSmall[Rand() % shaders.m_hSmall.size()];
    const float stainSize = FloatRandRng(50, 20);
    // Starts 100 before the hit point and covers 300, so it ends 200 beyond it and passes through
    // the struck surface.
    m_Manager.ImpactMark(stain, m_Message.vec - shot * 100, shot * 300, stainSize, White, 200 * FloatRand(), true,
                         false, &onBody);
}

void XCLFXManager::CMessageHandler::SpawnBloodStreams(const XVec3& shot) const
{
    const XVec3 back = -shot;
    // The angles are worked out once, when the lambda is made, and shared by all streams of the
    // hit. A burst passes no direction and so gets the null vector.
    const auto stream = [&, angles = AnglesFacing(back)](int32_t look, const XVec3& direction = g_vNull) {
        Spawn(EEffect::BloodStream, {.m_vOrigin = m_Message.vec,
                                     .m_vDir = direction,
                                     .m_Angles = angles,
                                     .m_pOwner = m_pEntity,
                                     .m_nParam = look});
    };

    // A `param` that matches no case spawns no stream.
    switch (EWound{m_Message.param})
    {
    case EWound::Light:
        stream(LightBurst);
        for (int i = 0; i < 4; ++i)
            stream(LightSpray, RandSprayDirection(back));
        break;

    case EWound::Heavy:
        stream(HeavyBurst);
        for (int i = 0; i < 10; ++i)
            stream(HeavySpray, RandSprayDirection(back));
        break;

    case EWound::PiercingUnmarked:
    case EWound::Piercing:
        Spawn(EEffect::BodyShotB41, {.m_vOrigin = m_Message.vec, .m_vDir = back});
        stream(LightBurst);
        // Unlike the sprays above, these follow the shot onwards instead of back towards the
        // shooter, although their angles still face back.
        for (int i = 0; i < 10; ++i)
            stream(HeavySpray, (RandCenteredVector() * 0.5f + shot) * 3);
        break;
    }
}

void XCLFXManager::CMessageHandler::SpawnBloodPool() const
{
    constexpr float LargestFitted = 1000;
    if (!cl_blood->IsSet() || !m_pEntity)
        return;

    // A fitted pool is no wider than the flat floor around it.
    const bool fitted = m_Message.param != 0;
    // The clearance starts at the upper limit, so it has a defined value even if the trace leaves
    // it alone.
    TXTraceResult floor{.m_fClearance = LargestFitted};
    gm->pRender->Trace(&floor, m_Message.pos, m_Message.pos.Raised(-3000), g_bbNull,
                       fitted ? ETraceMask::FlatFloor : ETraceMask::Floor);
    // No pool without a floor within 3000 below, nor a fitted one where less than 300 is clear.
    if (floor.m_fFraction >= 1 || (fitted && floor.m_fClearance < 300))
        return;

    // The pool is lifted 10 along the normal, off the floor. A clearance of 450 gives a fitted
    // size of 450, one of 2500 is cut to 1000, and a pool that is not fitted gets 800.
    m_Manager.SpawnBloodPool(floor.m_vEnd + floor.m_vNormal * 10, floor.m_vNormal,
                             fitted ? std::min(floor.m_fClearance, LargestFitted) : 800);
}
