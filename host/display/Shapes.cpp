/*
 * Turns boxes, balls and rods into quads and hands their corners, with normals, to the caller's
 * sink, four in a row for a quad. A box is six flat faces; a ball is a rod without length whose
 * points are then scaled into the box. Nothing is stored, so the sink must use each corner as it
 * comes.
 */
#include "host/display/Shapes.h"

namespace host
{
namespace
{

constexpr int Sides = 14;
constexpr int CapRings = 4;
constexpr std::pair<int, int> QuadCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

} // namespace

std::array<TFace, 6> FacesOf(const XBBox& box)
{
    const XVec3 x = Scale(box.Size(), AxisX);
    const XVec3 y = Scale(box.Size(), AxisY);
    const XVec3 z = Scale(box.Size(), AxisZ);
    return {{{box.min + y, x, z, AxisY},
             {box.min, x, z, -AxisY},
             {box.min + x, z, y, AxisX},
             {box.min, z, y, -AxisX},
             {box.min + z, x, y, AxisZ},
             {box.min, x, y, -AxisZ}}};
}

void MakeBox(const XBBox& box, const TQuadSink& put)
{
    for (const TFace& face : FacesOf(box))
    {
        for (const auto& [u, v] : QuadCorners)
            put(face.At(u, v), face.normal);
    }
}

void MakeBall(const XBBox& box, const TQuadSink& put)
{
    MakeRod(g_vNull, g_vNull, 0.5f, 0.5f, 1, [&](const XVec3& position, const XVec3& normal) {
        put(box.Center() + Scale(position, box.Size()), normal);
    });
}

void MakeRod(const XVec3& from, const XVec3& to, float fromRadius, float toRadius, float bulge, const TQuadSink& put)
{
    const XVec3 axis = from == to ? AxisY : Direction(from, to);
    // The helper axis must not be parallel to the rod, or the cross product would vanish.
    const XVec3 side = Cross(axis, std::abs(axis.z) < 0.9f ? AxisZ : AxisX).getNormalized();
    const XVec3 front = Cross(axis, side);

    // The rings run from one pole to the other; the equator is there twice, once at each end.
    const auto putPoint = [&](int ring, int step) {
        const bool isFar = ring > CapRings;
        // Rings 0 to 4 climb from -90 to 0 degrees around `from`, rings 5 to 9 from 0 to 90 around
        // `to`. Taking off `isFar` puts ring 5 on the equator again, so the strip between rings 4
        // and 5 is the side wall.
        const TSinCos latitude = SinCos(HalfPi * (ring - CapRings - isFar) / CapRings);
        const TSinCos longitude = SinCos(TwoPi * step / Sides);
        const XVec3 outward = (side * longitude.cos + front * longitude.sin) * latitude.cos;
        put((isFar ? to : from) + (outward + axis * (latitude.sin * bulge)) * (isFar ? toRadius : fromRadius),
            outward + axis * latitude.sin);
    };
    for (int ring = 0; ring <= 2 * CapRings; ++ring)
    {
        for (int step = 0; step < Sides; ++step)
        {
            // At the last step, 13 + 1 = 14 makes a full turn and closes the ring.
            for (const auto& [up, round] : QuadCorners)
                putPoint(ring + up, step + round);
        }
    }
}

} // namespace host
