/*
 * Intersects three planes and prepares plane data for box tests. A point p lies on a plane when
 * Dot(normal, p) + dist is 0.
 */
#include "shared/xmath/Plane.h"

#include <utility>

bool XPlane::IntersectPlanes(const XPlane& b, const XPlane& c, XVec3* point) const
{
    const XVec3 edge = Cross(b.normal, c.normal);
    // Near 0 when two of the planes are parallel or all three share a direction, so there is no
    // single point. Normals X, Y, Z with distances -1, -2, -3 meet at (1, 2, 3).
    const float determinant = Dot(normal, edge);
    if (std::abs(determinant) < MathEpsilon)
        return false;

    if (point)
        *point = -(edge * dist + Cross(c.normal, normal) * b.dist + Cross(normal, b.normal) * c.dist) / determinant;
    return true;
}

// Afterwards `max` is the corner farthest along the normal and `min` the one farthest against it,
// so they may no longer be ordered per axis.
void XPlane::ReorderBoundBox(XVec3& min, XVec3& max) const
{
    for (int axis = 0; axis < 3; ++axis)
        if (normal[axis] < 0)
            std::swap(min[axis], max[axis]);
}

void XPlaneEx::UpdateFlag()
{
    uint32_t signs = 0;
    uint32_t along = NotAxial;
    for (int axis = 0; axis < 3; ++axis)
    {
        if (normal[axis] < 0)
            signs |= 1u << axis;
        if (std::abs(normal[axis]) == 1)
            along = axis;
    }
    // Bits 0 to 2 mark negative components, with the axis above them: (0, -1, 0) gives 2 | 1 <<
    // AxisShift. Call this again whenever the normal changes.
    flags = signs | along << AxisShift;
}
