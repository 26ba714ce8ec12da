/*
 * Computes the light at a point from three sources: a general light that brightens towards rooms
 * open to the sky, lamps that no solid hides, and a darkening near other surfaces. The constructor
 * collects the solids and sorts the rooms into lamplit and open ones; the queries then just read
 * these lists. Their cost grows with the number of lamps times solids, which suits baking better
 * than drawing.
 */
#include "host/display/Lighting.h"

#include "shared/system/Numeric.h"

#include <algorithm>

namespace host
{
namespace
{

constexpr XVec3 Daylight{0.55f, 0.6f, 0.7f};
constexpr XVec3 Gloom{0.38f, 0.38f, 0.42f};
constexpr XVec3 Lamplight{0.95f, 0.78f, 0.52f};
constexpr float DaylightReach = 3000;
constexpr float LampSpacing = 6000;
constexpr float LampReach = 8000;
/// A lamp shines from this far below its ceiling, which it thus lights too.
constexpr float LampDrop = 600;

// Never more than `limit`, which is also the answer for an empty list. Squares are compared so
// that one root is enough.
float DistanceToNearest(const std::vector<XBBox>& boxes, const XVec3& point, float limit)
{
    float nearest = Square(limit);
    for (const XBBox& box : boxes)
        nearest = std::min(nearest, DistanceSquared(box.ClosestPoint(point), point));
    return std::sqrt(nearest);
}

} // namespace

CLighting::CLighting(const CGeometry& geometry)
{
    for (const TBlock& block : geometry.m_Blocks)
    {
        if (block.content == EContent::Solid)
            m_Solids.push_back(block.bounds);
    }
    for (const TRoom& room : geometry.m_Rooms)
    {
        if (!HangLamps(geometry, room.bounds))
            m_OpenRooms.push_back(room.bounds);
    }
}

/// False, and no lamps, for a room that is mostly open to the sky.
bool CLighting::HangLamps(const CGeometry& geometry, const XBBox& room)
{
    const XVec3 size = room.Size();
    // Rounds to the nearest count: a width of 15000 gives 2.5 + 0.5 = 3 columns. A small room
    // still gets one column and two rows.
    const int columns = std::max(ToInt(size.x / LampSpacing + 0.5f), 1);
    const int rows = std::max(ToInt(size.z / LampSpacing + 0.5f), 2);
    std::vector<XVec3> lamps;
    for (int column = 0; column < columns; ++column)
    {
        for (int row = 0; row < rows; ++row)
        {
            // Each lamp is sought from the middle of its cell, at 0.6 of the room's height; 3
            // columns lie at 1/6, 1/2 and 5/6 of the width. The trace climbs a full room height,
            // so it also finds a ceiling somewhat above the room's bounds.
            const XVec3 below = room.min + Scale(size, {(column + 0.5f) / columns, 0.6f, (row + 0.5f) / rows});
            TXTraceResult ceiling;
            geometry.Trace(ceiling, below, below.Raised(size.y), g_bbNull, ETraceMask::Solid);
            if (ceiling.IsValidHit())
                lamps.push_back(ceiling.m_vEnd);
        }
    }

    // Half is enough: 2 ceilings found in 4 tries make the room covered. With fewer, the lamps
    // found are dropped.
    const bool isCovered = 2 * std::ssize(lamps) >= columns * rows;
    if (isCovered)
        m_Lamps.insert(m_Lamps.end(), lamps.begin(), lamps.end());
    return isCovered;
}

XVec3 CLighting::OnSurface(const XVec3& point, const XVec3& normal) const
{
    // The light is gathered 20 units off the surface, or the solid it belongs to would hide the
    // lamps.
    return Gather(point + normal * 20, normal) * GetOpenness(point, normal);
}

XVec3 CLighting::InAir(const XVec3& point) const
{
    // In the air there is no surface to face the light, so a shortened upward normal stands in and
    // weakens the effect of direction.
    return Gather(point, AxisY * 0.6f);
}

bool CLighting::IsBuried(const XBBox& box) const
{
    // Both corners must lie in the same solid, which then holds the whole box.
    return std::ranges::any_of(m_Solids, [&](const XBBox& s) { return s.TestPoint(box.min) && s.TestPoint(box.max); });
}

bool CLighting::IsClear(const XVec3& from, const XVec3& to) const
{
    const XLineSegment ray(from, to);
    return std::ranges::none_of(m_Solids, [&](const XBBox& solid) { return solid.TestLine(ray); });
}

XVec3 CLighting::Gather(const XVec3& point, const XVec3& normal) const
{
    // 1 at an open room, 0 from 3000 units on or if there is none. Squared, it falls off fast: at
    // 1500 units a quarter of the way from `Gloom` to `Daylight` remains.
    const float outdoors = 1 - DistanceToNearest(m_OpenRooms, point, DaylightReach) / DaylightReach;
    XVec3 light = Lerp(Gloom, Daylight, Square(outdoors)) * (1 + Dot(normal, {0.06f, 0.1f, -0.03f}));
    for (const XVec3& lamp : m_Lamps)
    {
        const XVec3 source = lamp.Raised(-LampDrop);
        const float reach = 1 - Distance(point, source) / LampReach;
        // The cheap test of reach comes first and spares the search through all solids. A surface
        // turned away from the lamp still gets 0.3 of its light.
        if (reach > 0 && IsClear(point, source))
            light += Lamplight * (Square(reach) * (0.3f + 0.7f * Saturate(Dot(normal, Direction(point, source)))));
    }
    return light;
}

/// Stepping away from a surface, nothing else should come nearer than the surface itself.
float CLighting::GetOpenness(const XVec3& point, const XVec3& normal) const
{
    float openness = 0.45f;
    // Two steps find both narrow corners and wider recesses. With nothing nearer than the surface,
    // the sum is 0.45 + 2 * 0.275 = 1; a solid 175 units from the first point halves that step's
    // share, giving 0.8625.
    for (const float step : {350.0f, 1100.0f})
        openness += 0.275f * DistanceToNearest(m_Solids, point + normal * step, step) / step;
    return openness;
}

} // namespace host
