/*
 * Traces a moving box through axis-aligned blocks, bodies and rooms. Each block is grown by the
 * box's size, so that the move becomes that of a point; EnterBox or CrossTop then finds the face
 * it meets, and Record keeps the contact only when it is nearer than the last. Trace begins a new
 * result, while ClipToBodies continues the one it is given, so it comes second when both are
 * wanted.
 */
#include "host/services/Geometry.h"

#include <algorithm>

namespace host
{
namespace
{

/// Where a move meets a face.
struct TContact
{
    float fraction = 0;
    int axis = 0;
    float side = 0;     ///< the sign of the face's normal
    float position = 0; ///< of the face on its axis
};

bool IsMet(EContent content, ETraceMask mask)
{
    switch (mask)
    {
    case ETraceMask::Water:
        return content == EContent::Water;
    case ETraceMask::Transparent:
        return content != EContent::Solid;
    case ETraceMask::Decals:
    case ETraceMask::Floor:
    case ETraceMask::FlatFloor:
        return content == EContent::Solid;
    case ETraceMask::Ground:
        return true;
    // Solid and Shot end here: they meet whatever is not water.
    default:
        return content != EContent::Water;
    }
}

// A point on a face is not inside, so a box resting on a floor does not count as stuck in it.
bool IsStrictlyInside(const XVec3& p, const XBBox& box)
{
    return p.x > box.min.x && p.x < box.max.x && p.y > box.min.y && p.y < box.max.y && p.z > box.min.z &&
           p.z < box.max.z;
}

// Finds the part of the move that lies between the faces on all three axes at once. Moving in x
// from 0 to 10 against a box from 4 to 6, it enters at 0.4 and leaves at 0.6, which gives a
// contact at 4 with side -1.
std::optional<TContact> EnterBox(const XVec3& start, const XVec3& end, const XBBox& box)
{
    // Stays negative when there is no movement or when the start is already past every front face,
    // and then there is no contact.
    TContact entry{.fraction = -1};
    float exit = 1;
    for (int axis = 0; axis < 3; ++axis)
    {
        const float step = end[axis] - start[axis];
        // Dividing by this step is impossible, so the start alone decides. Sliding exactly along a
        // face misses the box.
        if (step == 0)
        {
            if (start[axis] <= box.min[axis] || start[axis] >= box.max[axis])
                return std::nullopt;
            continue;
        }
        const float front = step > 0 ? box.min[axis] : box.max[axis];
        const float back = step > 0 ? box.max[axis] : box.min[axis];
        // The box is entered only once the last axis is, so the largest fraction names the face
        // that is met.
        if (const float fraction = (front - start[axis]) / step; fraction > entry.fraction)
            entry = {fraction, axis, step > 0 ? -1.0f : 1.0f, front};
        exit = std::min(exit, (back - start[axis]) / step);
    }
    // Leaving one axis before entering another is a miss. As the exit is at most 1, a face touched
    // just at the end of the move is not met either.
    return entry.fraction >= 0 && entry.fraction < exit ? std::optional(entry) : std::nullopt;
}

// Water is met only at its top, from above or below, and the normal points up both ways. From y 14
// to 6 with the top at 10, the fraction is -4 / -8 = 0.5.
std::optional<TContact> CrossTop(const XVec3& start, const XVec3& end, const XBBox& box)
{
    const float level = box.max.y;
    // Past this test the two heights differ, so the division below cannot be by zero.
    if ((start.y < level) == (end.y < level))
        return std::nullopt;

    const float fraction = (level - start.y) / (end.y - start.y);
    // The height is set exactly, since rounding could put the point just above the box.
    if (!box.TestPoint(Lerp(start, end, fraction).WithY(level)))
        return std::nullopt;
    return TContact{fraction, 1, 1, level};
}

/// Returns whether the contact is nearer than what the result held.
bool Record(TXTraceResult& result, const XVec3& start, const XVec3& end, const std::optional<TContact>& contact)
{
    if (!contact || contact->fraction >= result.m_fFraction)
        return false;

    result.m_fFraction = contact->fraction;
    result.m_vEnd = Lerp(start, end, contact->fraction);
    result.m_vEnd[contact->axis] = contact->position; // exactly, so that the next trace starts outside
    result.m_vNormal = g_vNull;
    result.m_vNormal[contact->axis] = contact->side;
    // Makes normal · point + distance zero on the face: a floor at y 5 has side 1 and distance -5.
    result.m_fPlaneDistance = -contact->side * contact->position;
    return true;
}

// Returns whether this block now decides the result. A move that starts inside and ends outside is
// let out: it only sets m_bStartSolid and returns false.
bool Clip(TXTraceResult& result, const XVec3& start, const XVec3& end, const XBBox& box, const TBlock& block)
{
    // A block from 0 to 10 and a box from -1 to 1 give -1 to 11, the range in which the box's
    // origin would overlap the block.
    const XBBox grown{block.bounds.min - box.max, block.bounds.max - box.min};
    const bool isWater = block.content == EContent::Water;
    if (!isWater && IsStrictlyInside(start, grown))
    {
        result.m_bStartSolid = true;
        if (!IsStrictlyInside(end, grown))
            return false;
        result.m_bAllSolid = true;
        result.m_fFraction = 0;
        result.m_vEnd = start;
    }
    else if (!Record(result, start, end, isWater ? CrossTop(start, end, grown) : EnterBox(start, end, grown)))
        return false;

    result.m_nSurfaceFlags = block.surface << 8;
    result.m_nMaterial = block.surface;
    result.m_nEntity = block.entity;
    return true;
}

float DistanceToEdge(const XVec3& point, const XBBox& box)
{
    // Height plays no part. On a block from 0 to 100 in x and z, the point x 30, z 45 is 30 from
    // the edge; a point beyond the edge gives 0.
    return std::max(0.0f,
                    std::min({point.x - box.min.x, box.max.x - point.x, point.z - box.min.z, box.max.z - point.z}));
}

} // namespace

void CGeometry::Trace(TXTraceResult& result, const XVec3& start, const XVec3& end, const XBBox& box,
                      ETraceMask mask) const
{
    ++s_nTraces;
    // The points may be fields of the result.
    TXTraceResult fresh{.m_vEnd = end, .m_fClearance = result.m_fClearance};
    const TBlock* nearest = nullptr;
    if (mask == ETraceMask::Portals)
        TraceToRoom(fresh, start, end);
    else
    {
        for (const TBlock& block : m_Blocks)
        {
            // Clip succeeds only for a block that takes over the result, so the last success is
            // the one to remember.
            if (IsMet(block.content, mask) && Clip(fresh, start, end, box, block))
                nearest = &block;
        }
    }
    if (nearest && mask == ETraceMask::FlatFloor)
        fresh.m_fClearance = std::min(fresh.m_fClearance, DistanceToEdge(fresh.m_vEnd, nearest->bounds));
    result = fresh;
}

// Writes to the result while still reading the points, so unlike in Trace they must not be fields
// of it.
void CGeometry::ClipToBodies(TXTraceResult& result, const XVec3& start, const XVec3& end, const XBBox& box,
                             int skip) const
{
    for (const TBlock& body : m_Bodies)
    {
        if (body.entity != skip)
            Clip(result, start, end, box, body);
    }
}

void CGeometry::TraceToRoom(TXTraceResult& result, const XVec3& start, const XVec3& end) const
{
    const int room = FindRoom(end);
    // A move that ends outside every room, or in the room where it began, leaves the result as it
    // was.
    if (room < 0 || room == FindRoom(start))
        return;

    // A move that ends on the very threshold, or that begins where two rooms overlap, enters through no face.
    if (!Record(result, start, end, EnterBox(start, end, m_Rooms[room - 1].bounds)))
        result.m_fFraction = 0;
    result.m_nRoom = room;
}

// Rooms are numbered from 1 in list order, so callers subtract 1 to index m_Rooms. Where rooms
// overlap, the first one listed wins.
int CGeometry::FindRoom(const XVec3& point) const
{
    const auto room = std::ranges::find_if(m_Rooms, [&](const TRoom& r) { return r.bounds.TestPoint(point); });
    return room == m_Rooms.end() ? -1 : static_cast<int>(room - m_Rooms.begin()) + 1;
}

void CGeometry::AddFloor(float height, int surface)
{
    constexpr float Reach = 1000000;
    // The slab hangs below the given height: a floor at 5 spans y from -999995 to 5, deep enough
    // that a fast move does not start beneath it.
    m_Blocks.push_back({{{-Reach, height - Reach, -Reach}, {Reach, height, Reach}}, surface});
}

} // namespace host
