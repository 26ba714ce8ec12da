/*
 * Builds rotation rows from angles, through XEuler::AngleVectors, or from a quaternion.
 */
#include "shared/xmath/Mat3.h"

#include "shared/xmath/Euler.h"
#include "shared/xmath/Quat.h"

XMat3::XMat3(const XEuler& angles)
{
    angles.AngleVectors(&forward, &up, &left);
}

XMat3::XMat3(const XQuat& rotation)
{
    // The quaternion must have unit length, or the rows are not a pure rotation. (0, 0.707, 0,
    // 0.707) turns forward to +Z.
    const auto [x, y, z, w] = rotation;
    forward = {1 - 2 * (y * y + z * z), 2 * x * y - 2 * w * z, 2 * x * z + 2 * w * y};
    up = {2 * x * y + 2 * w * z, 1 - 2 * (x * x + z * z), 2 * y * z - 2 * w * x};
    left = {2 * x * z - 2 * w * y, 2 * y * z + 2 * w * x, 1 - 2 * (x * x + y * y)};
}
