#pragma once

#include "shared/engine/Types.h"
#include "shared/templates/FastStatic.h"
#include "shared/xmath/Vec3.h"

#include <array>

struct XBeamNode
{
    XVec3 m_vStart;
    XVec3 m_vDrift; ///< How far it has moved by the end of the beam's life.
};

/// A band of light along a smooth curve, which drifts apart as it fades.
struct XBeamElement : TPoolLinks<XBeamElement>
{
    static constexpr size_t NumNodes = 8;

    void Update() const;

    int m_hShader = NoHandle;
    float m_fStartTime = 0; ///< Seconds of the frame clock.
    float m_fLife = 0;
    std::array<XBeamNode, NumNodes> m_Nodes;
};

class CBeams
{
public:
    void Spawn(const char* shader, const XVec3& from, const XVec3& to, float life);
    void UpdateBeams();
    void Clear() { m_Pool.Initialize(); }

private:
    XFastStatic<XBeamElement> m_Pool{128};
};

/// One step of cutting the corner at `p1`: the two edges' midpoints, and what the corner becomes.
void G_Smooth(const XVec3& p0, const XVec3& p1, const XVec3& p2, XVec3& m01, XVec3& q1, XVec3& m12);
