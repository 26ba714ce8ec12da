#pragma once

#include "shared/xmath/Vec3.h"

struct XEuler;
struct XMat3;

/// A rotation; none by default.
struct XQuat
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr XQuat() = default;
    constexpr XQuat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    /// The quaternion whose `XMat3` is that of the angles.
    explicit XQuat(const XEuler& angles);
    explicit XQuat(const XMat3& rotation);
    XQuat& operator=(const XMat3& rotation) { return *this = XQuat(rotation); }

    /// A turn about a unit axis.
    static XQuat FromAxis(const XVec3& axis, float degrees);

    constexpr bool operator==(const XQuat&) const = default;
    constexpr XQuat Conjugate() const { return {-x, -y, -z, w}; }

    /// The Hamilton product.
    constexpr XQuat operator*(const XQuat& other) const
    {
        const XVec3 a{x, y, z};
        const XVec3 b{other.x, other.y, other.z};
        const XVec3 v = b * w + a * other.w + Cross(a, b);
        return {v.x, v.y, v.z, w * other.w - Dot(a, b)};
    }

    /// Becomes the rotation at `t` on the shorter arc between the two.
    void Slerp(const XQuat& from, const XQuat& to, float t);
};

static_assert(sizeof(XQuat) == 16);

/// `XQuat::Slerp` as an expression.
XQuat Slerp(const XQuat& from, const XQuat& to, float t);
