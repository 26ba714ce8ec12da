#pragma once

#include "shared/platform/Export.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Frustum.h"
#include "shared/xmath/Mat4.h"
#include "shared/xmath/Vec3.h"

/// A camera. The module describes it, and the renderer fills in the frustum and the matrices.
/// The engine relies on the layout and links against the exported members.
struct XViewer
{
    static constexpr int ClassID = 3;

    ARDEX_EXPORT XViewer();
    ARDEX_EXPORT XViewer(const XViewer& other);
    ARDEX_EXPORT XViewer& operator=(const XViewer& other);
    ARDEX_EXPORT int GetClassID() const;

    int m_nRendererData = 0;
    XFrustum m_Frustum;
    int m_nRoom = 0;
    bool m_bAnglesGiven = false; ///< Look along `m_eAngles` instead of at `m_vTarget`.
    XVec3 m_vOrigin;
    XVec3 m_vTarget = AxisX;
    XEuler m_eAngles;
    float m_fRoll = 0; ///< Degrees, as are the fields of view.
    float m_fFov = 90;
    float m_fHudFov = 90; ///< For the weapon in the player's hands.
    float m_fAspect = 4.0f / 3;
    float m_fNear = 150.1f;
    float m_fFar = 50000;
    XMat4 m_mView = XMat4_Indentity; ///< Its columns are the camera's right, up and forward axes.
    XMat4 m_mProjection = XMat4_Indentity;
    XMat4 m_mViewProjection;
    XMat4 m_mRendererData;
};

static_assert(sizeof(XViewer) == 440);
