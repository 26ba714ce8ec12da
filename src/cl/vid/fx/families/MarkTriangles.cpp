/*
 * Works on a model's triangles by brute force, in the space of its vertices. FindNearestHit gives
 * the point and normal where a ray first strikes, and MarkTriangles then lists the triangles near
 * that point.
 */
#include "cl/vid/fx/families/MarkTriangles.h"

#include "shared/engine/Main.h"
#include "shared/engine/Render.h"

#include <cmath>
#include <limits>

namespace
{

int TriangleCount(IXModel& model)
{
    return static_cast<int>(model.GetIndexCount() / 3);
}

XVec3 NormalOf(const XTriangle& triangle)
{
    return Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]).getNormalized();
}

/// How many of the triangle's edges the point lies beyond by more than the radius.
int CountEdgesMissed(const XTriangle& triangle, const XVec3& normal, const XVec3& point, float radius)
{
    // In the triangle's plane, with the first corner at the origin and the second on the x axis.
    const XVec3 axisX = Direction(triangle[0], triangle[1]);
    const XVec3 axisY = Cross(normal, axisX);
    const auto flat = [&](const XVec3& v) {
        return XVec3(Dot(v - triangle[0], axisX), Dot(v - triangle[0], axisY), 0);
    };
    const XVec3 p = flat(point);
    const XVec3 second(Distance(triangle[0], triangle[1]), 0, 0);
    const XVec3 third = flat(triangle[2]);

    // A cross product divided by the edge's length is the distance from that edge, so the radius
    // is multiplied by the length instead. For corners (0, 0), (10, 0), (0, 10), radius 2 and
    // point (-3, 2), the second test compares -30 with -20 and counts a miss.
    return (p.y < -radius) + (Cross(p, third).z < -radius * third.Length()) +
           (Cross(p - second, third - second).z > radius * Distance(second, third));
}

} // namespace

XTriangle TriangleOf(IXModel& model, int triangle)
{
    const int* const indices = model.GetIndices() + 3 * triangle;
    return {model.GetVertex(indices[0]), model.GetVertex(indices[1]), model.GetVertex(indices[2])};
}

std::optional<XMarkHit> FindNearestHit(IXModel& model, const XMarkRay& ray)
{
    std::optional<XMarkHit> hit;
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0, count = TriangleCount(model); i < count; ++i)
    {
        const XTriangle triangle = TriangleOf(model, i);
        float distance = 0;
        float u = 0;
        float v = 0;
        // The distance is in multiples of the ray's direction, and nothing limits it to 1, so hits
        // past the ray's end count too.
        if (gm->pRender->IntersectRayTriangle(ray.m_vStart, ray.m_vDirection, triangle[0], triangle[1], triangle[2],
                                              &distance, &u, &v) &&
            distance >= 0 && distance < nearest)
        {
            nearest = distance;
            hit = {ray.m_vStart + ray.m_vDirection * distance, NormalOf(triangle)};
        }
    }
    return hit;
}

int MarkTriangles(std::span<int> out, IXModel& model, const XMarkHit& hit, float radius, float maxAngle, bool loose)
{
    // The angle is in radians: 1 gives a least cosine of about 0.54.
    const float leastCosine = std::cos(maxAngle);
    size_t taken = 0;
    // The search stops quietly when the output is full.
    for (int i = 0, count = TriangleCount(model); i < count && taken < out.size(); ++i)
    {
        const XTriangle triangle = TriangleOf(model, i);
        const XVec3 normal = NormalOf(triangle);
        const bool facing =
            Dot(hit.m_vNormal, normal) >= leastCosine && std::abs(Dot(hit.m_vPoint - triangle[0], normal)) <= radius;
        // A strict mark needs a facing triangle and no missed edge; a loose one skips the facing
        // test and tolerates one.
        if ((loose || facing) && CountEdgesMissed(triangle, normal, hit.m_vPoint, radius) <= (loose ? 1 : 0))
            out[taken++] = i;
    }
    return static_cast<int>(taken);
}
