#pragma once

// Which triangles of a model a decal covers. Everything is in the space of the model's vertices.

#include "shared/xmath/Vec3.h"

#include <array>
#include <optional>
#include <span>

class IXModel;

struct XMarkRay
{
    XVec3 m_vStart;
    XVec3 m_vDirection;
};

struct XMarkHit
{
    XVec3 m_vPoint;
    XVec3 m_vNormal;
};

using XTriangle = std::array<XVec3, 3>;

XTriangle TriangleOf(IXModel& model, int triangle);

/// The ray has no end.
std::optional<XMarkHit> FindNearestHit(IXModel& model, const XMarkRay& ray);

/// Lists the triangles within `radius` of the hit that face within `maxAngle` radians of its normal, and returns how
/// many. `loose` also takes those that face any way, or miss the radius across one edge.
int MarkTriangles(std::span<int> out, IXModel& model, const XMarkHit& hit, float radius, float maxAngle, bool loose);
