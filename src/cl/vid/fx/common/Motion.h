#pragma once

#include "shared/engine/WorldTrace.h"
#include "shared/xmath/Vec3.h"

/// Whether a trace met a surface after it had come some way.
constexpr bool IsDistantHit(const TXTraceResult& trace)
{
    return trace.m_fFraction > 0.05f && trace.m_fFraction < 1 && !trace.m_bStartSolid;
}

/// Takes away `overbounce` times the part of a velocity that goes into a surface: 1 slides, 2 mirrors.
constexpr XVec3 Rebound(const XVec3& velocity, const XVec3& normal, float overbounce)
{
    return velocity - normal * (Dot(velocity, normal) * overbounce);
}

/// Whether time stands still at a point. No stasis field reaches the client's effects.
constexpr bool G_IsInStatis(const XVec3&)
{
    return false;
}
