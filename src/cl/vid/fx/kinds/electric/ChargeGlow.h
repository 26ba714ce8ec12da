#pragma once

#include "cl/vid/fx/common/Drawing.h"

/// The pulsing blue light above something charged.
inline void AddChargeGlow(const XVec3& origin, float radius, float age)
{
    AddLight(origin.Raised(1000), {0.3f, 0.5f, 1}, radius + 100 * std::sin(4 * Pi * age));
}
