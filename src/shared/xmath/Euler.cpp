/*
 * Converts between angles and axis vectors. AngleVectors defines the convention,
 * ConvertFromMatrix3 solves its formulas backwards, and Slerp goes through quaternions and a
 * matrix back to angles, so the two must change together.
 */
#include "shared/xmath/Euler.h"

#include "shared/xmath/Mat3.h"
#include "shared/xmath/Mat4.h"
#include "shared/xmath/Quat.h"

#include <algorithm>

XEuler::XEuler(const XMat3& rotation)
{
    ConvertFromMatrix3(rotation);
}

XEuler::XEuler(const XMat4& transform)
{
    ConvertFromMatrix4(transform);
}

void XEuler::AngleVectors(XVec3* forward, XVec3* up, XVec3* left) const
{
    const auto [sp, cp] = SinCos(DegToRad(pitch));
    const auto [sy, cy] = SinCos(DegToRad(yaw));
    if (forward)
        *forward = {cp * cy, sp, -cp * sy};
    // Forward does not depend on roll, so its sine and cosine are skipped when nothing else is
    // wanted.
    if (!up && !left)
        return;

    const auto [sr, cr] = SinCos(DegToRad(roll));
    if (up)
        *up = {sr * sy - sp * cr * cy, cp * cr, sp * cr * sy + sr * cy};
    if (left)
        *left = {sp * sr * cy + cr * sy, -sr * cp, cr * cy - sp * sr * sy};
}

XVec3 XEuler::Forward() const
{
    XVec3 forward;
    AngleVectors(&forward, nullptr, nullptr);
    return forward;
}

XVec3 XEuler::Up() const
{
    XVec3 up;
    AngleVectors(nullptr, &up, nullptr);
    return up;
}

XVec3 XEuler::Left() const
{
    XVec3 left;
    AngleVectors(nullptr, nullptr, &left);
    return left;
}

void XEuler::ConvertFromMatrix3(const XMat3& rotation)
{
    const auto& [forward, up, left] = rotation;
    // forward.y is the sine of the pitch; rounding may push it just past 1, where asin would give
    // NaN.
    const float elevation = std::asin(std::clamp(forward.y, -1.0f, 1.0f));
    pitch = RadToDeg(elevation);
    if (std::abs(std::cos(elevation)) > 0.001f)
    {
        yaw = RadToDeg(-std::atan2(forward.z, forward.x));
        roll = RadToDeg(-std::atan2(left.y, up.y));
    }
    else
    {
        // Near the vertical, forward.x, forward.z, left.y and up.y all approach 0, so yaw and roll
        // cannot be told apart. Yaw takes the whole turn: pitch 90, yaw 30, roll 20 comes back as
        // yaw 50, roll 0.
        yaw = RadToDeg(std::atan2(left.x, left.z));
        roll = 0;
    }
}

void XEuler::ConvertFromMatrix4(const XMat4& transform)
{
    ConvertFromMatrix3(transform.Rotation());
}

void XEuler::Lerp(const XEuler& from, const XEuler& to, float t)
{
    *this = Slerp(from, to, t);
}

XEuler Slerp(const XEuler& from, const XEuler& to, float t)
{
    // Blending the angles themselves would take yaw 170 to -170 through 0 instead of through 180.
    return XEuler(XMat3(Slerp(XQuat(from), XQuat(to), t)));
}
