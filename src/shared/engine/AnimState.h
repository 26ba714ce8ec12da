#pragma once

#include "shared/xmath/Vec3.h"

#include <cstdint>

/// The overlay animation of a state that has none.
inline constexpr int32_t NoOverlay = -1;

/// One animation channel of a model. A saved game holds everything before the overlay, in this order.
struct IXModelAnimState
{
    bool m_bReserved = false;
    bool m_bPlaying = true;
    bool m_bDriven = false; ///< the client, not the engine, advances a model that the engine placed
    bool m_bCrossBlend = false;
    uint32_t m_nRagdollActive = 0;
    int32_t m_nReserved = 0;
    int32_t m_nAnimation = 0;
    float m_fFrame = 0; ///< 0 to 1, wrapping
    float m_fReserved20 = 0;

    int32_t m_nBlendAnimation = 0; ///< the one being faded out
    float m_fBlendTime = 0;        ///< seconds since the blend began
    float m_fBlendFrame = 0;
    float m_fBlendProgress = 0; ///< ends the blend when it passes `g_crossblendtime`
    float m_fBlendWeight = 0;   ///< the renderer's; zeroed when a blend begins

    XVec3 m_vLastOrigin{};
    XVec3 m_vMovement{}; ///< x: distance walked, negated; y: half turns made; z: the last yaw in half turns
    XVec3 m_vRagdollRoot{};
    float m_fReserved80 = 0;

    int32_t m_nOverlayAnimation = NoOverlay;
    int32_t m_nOverlayParam = 0;
    float m_fOverlayWeight = 0;
    float m_fOverlayFrame = 0;
};
static_assert(sizeof(IXModelAnimState) == 100);
