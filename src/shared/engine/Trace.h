#pragma once

#include "shared/xmath/Vec3.h"

#include <cstdint>

/// What a trace can hit, named by who asks. The single bits are the engine's affair.
enum class ETraceMask : uint32_t
{
    Solid = 0,
    Particles = 0x2,        ///< what sparks, brass and arcs strike
    Debris = 0x8,           ///< what gibs, splinters and drops land on
    Shot = 0x4D,            ///< the world and the entities in it
    Camera = 0x100,         ///< what the view may not pass
    Water = 0x300,          ///< water surfaces only
    Portals = 0x10000,      ///< the openings between rooms; gives the room entered
    Decals = 0x80100,       ///< what takes a mark
    Ground = 0x100002,      ///< what weather falls on
    GroundProbe = 0x100080, ///< a second look at the ground found
    Transparent = 0x100300, ///< water and glass
    Floor = 0x200000,       ///< what blood can pool on
    FlatFloor = 0x200100,   ///< the same, measuring the clearance
};

/// The outcome of a trace. As constructed it says "nothing hit".
struct TXTraceResult
{
    static constexpr int32_t NoEntityHit = 4095;

    /// Whether something was met from outside, so that the end point and the normal are of use.
    bool IsValidHit() const { return !m_bAllSolid && !m_bStartSolid && m_fFraction < 1; }
    /// The surface's number in `IArdexSurfaces`: 0 is plain and hard, 1 is earth.
    int GetSurface() const { return m_nSurfaceFlags >> 8; }

    bool m_bAllSolid = false;
    bool m_bStartSolid = false;
    float m_fFraction = 1; ///< of the way travelled; 1 when nothing was hit
    XVec3 m_vEnd{};
    XVec3 m_vNormal{};
    float m_fPlaneDistance = 0;
    int32_t m_nSurfaceFlags = 0; ///< the surface's number above eight bits of the engine's
    float m_fClearance = 0;      ///< flat room around the end point: the caller presets it, the trace may lower it
    int32_t m_nMaterial = 0;
    int32_t m_nEntity = NoEntityHit;
    int32_t m_nRoom = -1; ///< behind the portal that was crossed
};
