#pragma once

#include "shared/platform/Export.h"
#include "shared/xmath/Plane.h"

/// The planes that bound a view. The renderer fills it; the engine links against the exported members.
struct XFrustum
{
    ARDEX_EXPORT XFrustum();
    ARDEX_EXPORT XFrustum(const XFrustum& other);
    ARDEX_EXPORT XFrustum& operator=(const XFrustum& other);

    XPlane m_Planes[6];
    float m_fRendererData[4] = {};
};

static_assert(sizeof(XFrustum) == 112);
