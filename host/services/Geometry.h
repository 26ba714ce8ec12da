#pragma once

#include "shared/engine/Trace.h"
#include "shared/xmath/BBox.h"

#include <optional>
#include <string>
#include <vector>

namespace host
{

enum class EContent
{
    Solid,
    Glass,
    Water, ///< only its top is met, from above or below
};

struct TBlock
{
    XBBox bounds;
    int surface = 0;
    EContent content = EContent::Solid;
    int entity = TXTraceResult::NoEntityHit; ///< for an entity's body

    bool operator==(const TBlock&) const = default;
};

struct TRoom
{
    std::string name;
    XBBox bounds;
};

/// A level as boxes; empty until a level or a test fills it. A point on a block's face is outside it.
class CGeometry
{
public:
    /// Meets the blocks of the level.
    void Trace(TXTraceResult& result, const XVec3& start, const XVec3& end, const XBBox& box, ETraceMask mask) const;
    /// Goes on with a finished trace: shortens it to a body, other than the given entity's, that lies in its way.
    void ClipToBodies(TXTraceResult& result, const XVec3& start, const XVec3& end, const XBBox& box, int skip) const;

    /// Rooms count from 1; -1 outside all.
    int FindRoom(const XVec3& point) const;

    /// A wide slab whose top is at the given height.
    void AddFloor(float height = 0, int surface = 0);

    std::vector<TBlock> m_Blocks;
    std::vector<TBlock> m_Bodies;
    std::vector<TRoom> m_Rooms;

    /// The traces of every geometry and mask so far, so that a run can tell what its frames cost without a clock. A
    /// level's geometry replaces the engine's when the level starts, and the count goes on.
    static size_t GetTraceCount() { return s_nTraces; }

private:
    void TraceToRoom(TXTraceResult& result, const XVec3& start, const XVec3& end) const;

    inline static size_t s_nTraces = 0;
};

} // namespace host
