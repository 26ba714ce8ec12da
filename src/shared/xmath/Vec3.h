#pragma once

#include "shared/xmath/Scalar.h"

#include <cmath>

struct XEuler;

/// A point or a direction (X forward, Y up, Z left), or a colour of three floats.
struct XVec3
{
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr XVec3() = default;
    constexpr XVec3(float x, float y, float z) : x(x), y(y), z(z) {}

    /// The same value on every axis.
    static constexpr XVec3 All(float value) { return {value, value, value}; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr bool operator==(const XVec3&) const = default;

    constexpr XVec3 operator-() const { return {-x, -y, -z}; }
    constexpr XVec3 operator+(const XVec3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr XVec3 operator-(const XVec3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr XVec3 operator*(float scale) const { return {x * scale, y * scale, z * scale}; }
    constexpr XVec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr XVec3& operator+=(const XVec3& other) { return *this = *this + other; }
    constexpr XVec3& operator-=(const XVec3& other) { return *this = *this - other; }
    constexpr XVec3& operator*=(float scale) { return *this = *this * scale; }
    constexpr XVec3& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr XVec3 WithY(float height) const { return {x, height, z}; }
    /// Moved up by `height`, or down when it is negative.
    constexpr XVec3 Raised(float height) const { return {x, y + height, z}; }

    constexpr bool IsZero() const { return x == 0 && y == 0 && z == 0; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// Of length 1, or zero when too short to have a direction.
    [[nodiscard]] XVec3 getNormalized() const
    {
        const float length = Length();
        return length > MathEpsilon ? *this / length : XVec3{};
    }
    void Normalize() { *this = getNormalized(); }

    /// The angles of this direction: yaw in -270..90 (but 270 along +Z), no roll. Needs Euler.h.
    XEuler ToEuler() const;
    /// Despite its name, the horizontal angle of `ToEuler`.
    float ToPitch() const;
    /// Despite its name, the vertical angle of `ToEuler`.
    float ToYaw() const;

    /// Becomes `point` turned about `axis`, which need not be of length 1. Seen from its tip, counter-clockwise.
    void RotatePointAroundVector(const XVec3& axis, const XVec3& point, float degrees);
    /// The distance to the endless line through `a` and `b`.
    float DistanceToLine(const XVec3& a, const XVec3& b) const;
    /// Normalises `a` and `b`, then becomes the direction at `t` on the arc between them.
    void LerpVector(XVec3& a, XVec3& b, float t);
};

static_assert(sizeof(XVec3) == 12);

inline constexpr XVec3 g_vNull;
inline constexpr XVec3 AxisX{1, 0, 0};
inline constexpr XVec3 AxisY{0, 1, 0};
inline constexpr XVec3 AxisZ{0, 0, 1};

constexpr XVec3 operator*(float scale, const XVec3& v)
{
    return v * scale;
}

constexpr float Dot(const XVec3& a, const XVec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr XVec3 Cross(const XVec3& a, const XVec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The product axis by axis.
constexpr XVec3 Scale(const XVec3& a, const XVec3& b)
{
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

constexpr XVec3 Min(const XVec3& a, const XVec3& b)
{
    return {b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y, b.z < a.z ? b.z : a.z};
}

constexpr XVec3 Max(const XVec3& a, const XVec3& b)
{
    return {a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y, a.z < b.z ? b.z : a.z};
}

inline XVec3 Abs(const XVec3& v)
{
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

constexpr XVec3 Lerp(const XVec3& from, const XVec3& to, float t)
{
    return from + (to - from) * t;
}

constexpr XVec3 Midpoint(const XVec3& a, const XVec3& b)
{
    return (a + b) * 0.5f;
}

/// `v` mirrored in the plane of a unit normal.
constexpr XVec3 Reflect(const XVec3& v, const XVec3& normal)
{
    return v - normal * (2 * Dot(v, normal));
}

constexpr float DistanceSquared(const XVec3& a, const XVec3& b)
{
    return (a - b).LengthSquared();
}

inline float Distance(const XVec3& a, const XVec3& b)
{
    return (a - b).Length();
}

/// The unit vector from one point to another; zero when they coincide.
inline XVec3 Direction(const XVec3& from, const XVec3& to)
{
    return (to - from).getNormalized();
}

/// `XVec3::RotatePointAroundVector` as an expression.
XVec3 RotateAround(const XVec3& axis, const XVec3& point, float degrees);
