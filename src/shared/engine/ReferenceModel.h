#pragma once

#include "shared/engine/AnimState.h"
#include "shared/engine/Model.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Quat.h"
#include "shared/xmath/Vec3.h"

#include <cstdint>

/// One tag's rotation in a ragdoll's pose.
struct XModelTag
{
    int32_t m_nTag = 0;
    XQuat m_qRotation{0, 0, 0, 1};
};

/// A ragdoll's pose as the renderer reads it. The tags stay the entity's.
struct XModelTagBatch
{
    int32_t m_nCount = 0;
    XModelTag* m_pTags = nullptr;
    uint32_t m_nActive = 0; ///< not 0: the pose replaces the animation
    XVec3 m_vRoot{};
};

/// One model for one frame. As constructed it is all zero, but for the scale.
struct XReferenceModel
{
    static constexpr IXModelAnimState NoAnimation{.m_bPlaying = false, .m_nOverlayAnimation = 0};

    int32_t m_hModel = 0;
    int32_t m_nSceneId = 0; ///< the entity's number, or another key for `IArdexRender::GetModel`
    uint16_t m_nRoom = 0;
    uint16_t m_nPadding = 0;
    uint32_t m_nFlags = 0; ///< of `RenderFlag`
    XVec3 m_vOrigin{};
    XEuler m_Angles{};
    XVec3 m_vScale{1, 1, 1};
    IXModelAnimState m_Anim[2] = {NoAnimation, NoAnimation};
    int32_t m_nParts[2] = {}; ///< the two turnable parts, -1 for none
    XQuat m_qParts[2] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    uint32_t m_nReserved[8] = {};
    const XModelTagBatch* m_pRagdoll = nullptr;
    XVec3 m_vMotion{}; ///< with `RenderFlag::Motion`
};
static_assert(sizeof(void*) != 4 || sizeof(XReferenceModel) == 340);
