#pragma once

#include "shared/xmath/BBox.h"

#include <array>
#include <functional>

namespace host
{

/// A side of a box: a corner, the two edges that leave it, and the way it looks. On a wall `along` is level.
struct TFace
{
    XVec3 At(float u, float v) const { return corner + along * u + across * v; }

    XVec3 corner;
    XVec3 along;
    XVec3 across;
    XVec3 normal;
};

std::array<TFace, 6> FacesOf(const XBBox& box);

/// Takes the corners of quads, four in turn.
using TQuadSink = std::function<void(const XVec3& position, const XVec3& normal)>;

void MakeBox(const XBBox& box, const TQuadSink& put);
/// Fills the box.
void MakeBall(const XBBox& box, const TQuadSink& put);
/// A cylinder or cone whose ends bulge by a fraction of their radius: 0 is flat, 1 a half ball.
void MakeRod(const XVec3& from, const XVec3& to, float fromRadius, float toRadius, float bulge, const TQuadSink& put);

} // namespace host
