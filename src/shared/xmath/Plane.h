#pragma once

#include "shared/xmath/Vec3.h"

#include <cstdint>

/// The points p with `Dot(normal, p) + dist == 0`.
struct XPlane
{
    XVec3 normal;
    float dist = 0;

    static constexpr XPlane Through(const XVec3& point, const XVec3& normal) { return {normal, -Dot(normal, point)}; }

    constexpr bool operator==(const XPlane&) const = default;

    /// Positive on the side that the normal points to.
    constexpr float DistanceTo(const XVec3& point) const { return Dot(normal, point) + dist; }

    /// How many times `direction` leads from `from` to the plane; not finite when it runs parallel.
    constexpr float getIntersectTime(const XVec3& from, const XVec3& direction) const
    {
        return -DistanceTo(from) / Dot(normal, direction);
    }

    /// Where the endless line through the two points meets the plane.
    constexpr XVec3 IntersectRay(const XVec3& from, const XVec3& to) const
    {
        return Lerp(from, to, getIntersectTime(from, to - from));
    }

    /// Whether three planes meet in one point. `point` may be null.
    bool IntersectPlanes(const XPlane& b, const XPlane& c, XVec3* point) const;

    /// Turns a box's corners into the one farthest behind the plane and the one farthest in front of it.
    void ReorderBoundBox(XVec3& min, XVec3& max) const;
};

static_assert(sizeof(XPlane) == 16);

/// A plane that remembers the signs and the axis of its normal.
struct XPlaneEx : XPlane
{
    static constexpr int AxisShift = 3;
    static constexpr uint32_t NotAxial = 3;

    /// Bits 0 to 2: x, y, z is negative. Bits 3 and 4: the axis that the normal lies along, or `NotAxial`.
    uint32_t flags = 0;

    void UpdateFlag();
};
