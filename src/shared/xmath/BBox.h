#pragma once

#include "shared/xmath/Vec3.h"

/// A segment in the form that box tests want.
struct XLineSegment
{
    XVec3 halfDirection;
    XVec3 center;

    constexpr XLineSegment(const XVec3& a, const XVec3& b) : halfDirection((b - a) * 0.5f), center(Midpoint(a, b)) {}
};

/// An axis-aligned box; its faces belong to it.
struct XBBox
{
    XVec3 min;
    XVec3 max;

    static constexpr XBBox Around(const XVec3& center, const XVec3& half) { return {center - half, center + half}; }
    static constexpr XBBox Around(const XVec3& center, float half) { return Around(center, XVec3::All(half)); }

    constexpr bool operator==(const XBBox&) const = default;
    constexpr XBBox operator+(const XVec3& offset) const { return {min + offset, max + offset}; }

    constexpr XVec3 Center() const { return Midpoint(min, max); }
    constexpr XVec3 Size() const { return max - min; }

    constexpr void AddPoint(const XVec3& point) { *this = {Min(min, point), Max(max, point)}; }
    /// Scales about the centre.
    constexpr void UniScale(float scale) { *this = Around(Center(), Size() * (0.5f * scale)); }
    /// The cube about the centre whose edge is twice this box's longest.
    XBBox LargestBBox() const;

    constexpr bool TestPoint(const XVec3& point) const { return TestBBox({point, point}); }

    /// Whether the boxes overlap or touch.
    constexpr bool TestBBox(const XBBox& other) const
    {
        return min.x <= other.max.x && min.y <= other.max.y && min.z <= other.max.z && other.min.x <= max.x &&
               other.min.y <= max.y && other.min.z <= max.z;
    }

    bool TestLine(const XLineSegment& segment) const;
    bool TestLine(const XVec3& a, const XVec3& b) const { return TestLine(XLineSegment(a, b)); }

    /// Whether this box lies in `outer` with at least `margin` to spare on every side.
    bool IsInside(const XBBox& outer, const XVec3& margin) const;
    bool IsInside(const XBBox& outer, float margin) const { return IsInside(outer, XVec3::All(margin)); }

    constexpr XVec3 ClosestPoint(const XVec3& point) const { return Min(Max(point, min), max); }
    /// The gap from this box to `other`; zero when they overlap.
    XVec3 Distance(const XBBox& other) const;
    /// Stretches or cuts a vector from the origin, which the box must hold, so that it ends on the surface.
    void NormalizeVector(XVec3& v) const;
};

static_assert(sizeof(XBBox) == 24);

inline constexpr XBBox g_bbNull;
