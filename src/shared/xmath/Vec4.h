/*
 * Holds four floats and their arithmetic, built on `XVec3` for the first three with a separate
 * step for `w`. The compound operators go through the binary ones, so a change to one of those
 * reaches both forms. `LerpVector` alone is defined outside the header.
 */
#pragma once

#include "shared/xmath/Vec3.h"

/// Four floats: a homogeneous point, or a colour with its alpha in `w`.
struct XVec4
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr XVec4() = default;
    constexpr XVec4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr XVec4(const XVec3& v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    constexpr XVec3 XYZ() const { return {x, y, z}; }
    // An index other than 0, 1 or 2 reaches `w`; there is no range check.
    constexpr float& operator[](int index) { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }
    constexpr float operator[](int index) const { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }
    constexpr bool operator==(const XVec4&) const = default;

    constexpr XVec4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr XVec4 operator+(const XVec4& other) const { return {XYZ() + other.XYZ(), w + other.w}; }
    constexpr XVec4 operator-(const XVec4& other) const { return {XYZ() - other.XYZ(), w - other.w}; }
    constexpr XVec4 operator*(float scale) const { return {XYZ() * scale, w * scale}; }
    // Does not test for zero, which is why `LerpVector` demands arguments that have a length.
    constexpr XVec4 operator/(float divisor) const { return {XYZ() / divisor, w / divisor}; }
    constexpr XVec4& operator+=(const XVec4& other) { return *this = *this + other; }
    constexpr XVec4& operator-=(const XVec4& other) { return *this = *this - other; }
    constexpr XVec4& operator*=(float scale) { return *this = *this * scale; }
    constexpr XVec4& operator/=(float divisor) { return *this = *this / divisor; }

    float Length() const { return std::sqrt(XYZ().LengthSquared() + w * w); }

    /// Normalises `a` and `b`, neither of which may be zero, then becomes the direction at `t` between them.
    void LerpVector(XVec4& a, XVec4& b, float t);
};

// Holds as long as the four floats are the only data and have no padding.
static_assert(sizeof(XVec4) == 16);

constexpr XVec4 operator*(float scale, const XVec4& v)
{
    return v * scale;
}

constexpr float Dot(const XVec4& a, const XVec4& b)
{
    return Dot(a.XYZ(), b.XYZ()) + a.w * b.w;
}

constexpr XVec4 Lerp(const XVec4& from, const XVec4& to, float t)
{
    // `t` is not clamped: from 2 to 6 on one axis, 0.5 gives 4 and 1.5 gives 8.
    return from + (to - from) * t;
}
