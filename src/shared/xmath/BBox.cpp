/*
 * Holds the box operations that work axis by axis: a separating-axis test against a segment,
 * containment with a margin, the gap between boxes, and fitting a vector to the surface.
 */
#include "shared/xmath/BBox.h"

#include <algorithm>

namespace
{
float Largest(const XVec3& v)
{
    return std::max({v.x, v.y, v.z});
}
} // namespace

XBBox XBBox::LargestBBox() const
{
    return Around(Center(), Largest(Size()));
}

bool XBBox::TestLine(const XLineSegment& segment) const
{
    // All terms are relative to the box centre. The comparisons are strict, so touching counts as
    // a hit, and a segment of zero length becomes a point test.
    const XVec3 half = Size() * 0.5f;
    const XVec3 offset = segment.center - Center();
    const XVec3 reach = Abs(segment.halfDirection);
    const XVec3 across = Abs(Cross(segment.halfDirection, offset));

    // They are apart if a box axis, or its cross product with the segment, separates them.
    for (int axis = 0; axis < 3; ++axis)
    {
        const int j = (axis + 1) % 3;
        const int k = (axis + 2) % 3;
        if (std::abs(offset[axis]) > half[axis] + reach[axis] || across[axis] > half[j] * reach[k] + half[k] * reach[j])
            return false;
    }
    return true;
}

bool XBBox::IsInside(const XBBox& outer, const XVec3& margin) const
{
    const XVec3 spare = Min(outer.max - max, min - outer.min);
    return spare.x >= margin.x && spare.y >= margin.y && spare.z >= margin.z;
}

XVec3 XBBox::Distance(const XBBox& other) const
{
    if (TestBBox(other))
        return g_vNull;

    // Clamping twice gives the gap per axis: for 0..5 against 8..10, the centre 2.5 clamps to 8,
    // which clamps back to 5, leaving 3.
    const XVec3 nearest = other.ClosestPoint(Center());
    return nearest - ClosestPoint(nearest);
}

void XBBox::NormalizeVector(XVec3& v) const
{
    // Makes the vector long enough to pass a face, so the loop only has to shorten it. In a box of
    // -1..1, (3, 4, 0) becomes (2.4, 3.2, 0), then (1, 1.33, 0), then (0.75, 1, 0).
    v = v.getNormalized() * Square(1 + Largest(Max(Abs(min), Abs(max))));
    for (int axis = 0; axis < 3; ++axis)
    {
        if (v[axis] > 0 && v[axis] > max[axis])
            v *= max[axis] / v[axis];
        else if (v[axis] < 0 && v[axis] < min[axis])
            v *= min[axis] / v[axis];
    }
}
