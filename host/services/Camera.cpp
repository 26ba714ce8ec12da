/*
 * Completes a viewer from its origin, direction, field of view and depth range. The view and
 * projection matrices are multiplied in that order, as vectors are rows here, and the frustum
 * planes are then read from the product, so each step needs the one before.
 */
#include "host/services/Camera.h"

#include <algorithm>

namespace host
{
namespace
{

XMat3 GetOrientation(const XViewer& viewer)
{
    if (viewer.m_bAnglesGiven)
        return XMat3(viewer.m_eAngles);

    const XVec3 ahead = Direction(viewer.m_vOrigin, viewer.m_vTarget);
    // Rounding can leave the height slightly beyond 1, for which asin has no result.
    const float pitch = std::asin(std::clamp(ahead.y, -1.0f, 1.0f));
    const float yaw = std::atan2(-ahead.z, ahead.x);
    return XMat3(XEuler(RadToDeg(pitch), RadToDeg(yaw), viewer.m_fRoll));
}

XMat4 MakeView(const XVec3& origin, const XMat3& orientation)
{
    // Transposing a rotation inverts it. Left is negated because the camera's x points right.
    const XMat3 toCamera = XMat3(-orientation.left, orientation.up, orientation.forward).Transposed();
    return XMat4(toCamera, -origin * toCamera);
}

XMat4 MakeProjection(const XViewer& viewer)
{
    const float zoom = 1 / std::tan(DegToRad(std::clamp(viewer.m_fFov, 1.0f, 179.0f) / 2));
    // Maps the near distance to depth 0 and the far one to 1, so the two must differ.
    const float depth = viewer.m_fFar / (viewer.m_fFar - viewer.m_fNear);
    return {{zoom, 0, 0, 0}, {0, zoom * viewer.m_fAspect, 0, 0}, {0, 0, depth, 1}, {0, 0, -depth * viewer.m_fNear, 0}};
}

/// The normals point inward.
void FillFrustum(XFrustum& frustum, const XMat4& viewProjection)
{
    const XVec4 x = viewProjection.Column(0);
    const XVec4 y = viewProjection.Column(1);
    const XVec4 z = viewProjection.Column(2);
    const XVec4 w = viewProjection.Column(3);
    // Depth starts at 0 and not at -w, so z alone is the near plane.
    const XVec4 sides[] = {w + x, w - x, w + y, w - y, z, w - z};
    std::ranges::transform(sides, frustum.m_Planes, [](const XVec4& side) {
        const float length = std::max(side.XYZ().Length(), MathEpsilon);
        return XPlane{side.XYZ() / length, side.w / length};
    });
}

} // namespace

void CompleteViewer(XViewer& viewer)
{
    viewer.m_mView = MakeView(viewer.m_vOrigin, GetOrientation(viewer));
    viewer.m_mProjection = MakeProjection(viewer);
    viewer.m_mViewProjection = viewer.m_mView * viewer.m_mProjection;
    FillFrustum(viewer.m_Frustum, viewer.m_mViewProjection);
}

} // namespace host
