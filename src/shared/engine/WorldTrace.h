#pragma once

#include "shared/engine/Main.h"
#include "shared/engine/Render.h"
#include "shared/engine/Trace.h"
#include "shared/xmath/BBox.h"
#include "shared/xmath/Vec3.h"

/// Moves a point, or a box around it, through the level's geometry.
inline TXTraceResult TraceWorld(const XVec3& from, const XVec3& to, ETraceMask mask, const XBBox& box = g_bbNull)
{
    TXTraceResult trace;
    gm->pRender->Trace(&trace, from, to, box, mask);
    return trace;
}
