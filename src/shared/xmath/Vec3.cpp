/*
 * Derives angles from a direction, turns points by a quaternion, and measures or blends
 * directions. `ToEuler` joins the two angle methods, and `RotatePointAroundVector` stores what
 * `RotateAround` returns.
 */
#include "shared/xmath/Vec3.h"

#include "shared/xmath/Arc.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Quat.h"

XEuler XVec3::ToEuler() const
{
    return {ToYaw(), ToPitch(), 0};
}

float XVec3::ToPitch() const
{
    // `atan2` has no useful angle along Z, so it is fixed here: +Z gives 270.
    if (x == 0 && y == 0)
        return z > 0 ? 270.0f : 90.0f;
    return RadToDeg(std::atan2(x, z)) - 90;
}

float XVec3::ToYaw() const
{
    if (x == 0 && y == 0)
        return 0;
    return RadToDeg(std::atan2(y, std::sqrt(x * x + z * z)));
}

void XVec3::RotatePointAroundVector(const XVec3& axis, const XVec3& point, float degrees)
{
    *this = RotateAround(axis, point, degrees);
}

float XVec3::DistanceToLine(const XVec3& a, const XVec3& b) const
{
    const XVec3 offset = *this - b;
    const XVec3 line = b - a;
    const float along = Dot(offset, line);
    // Zero when the nearest point is `b`, and also when `a` equals `b`, which would divide by zero
    // below.
    if (along == 0)
        return offset.Length();

    const float sineSquared = 1 - Square(along) / (line.LengthSquared() * offset.LengthSquared());
    // Rounding can push the value just below 0, which must not reach the root.
    return sineSquared >= MathEpsilon ? std::sqrt(offset.LengthSquared() * sineSquared) : 0;
}

void XVec3::LerpVector(XVec3& a, XVec3& b, float t)
{
    a.Normalize();
    b.Normalize();
    const TArcWeights weights = ArcWeights(Dot(a, b), t, MathEpsilon);
    *this = a * weights.from + b * weights.to;
}

XVec3 RotateAround(const XVec3& axis, const XVec3& point, float degrees)
{
    const XQuat turn = XQuat::FromAxis(axis.getNormalized(), degrees);
    const XQuat turned = turn * XQuat{point.x, point.y, point.z, 0} * turn.Conjugate();
    return {turned.x, turned.y, turned.z};
}
