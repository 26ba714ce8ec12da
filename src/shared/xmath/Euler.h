#pragma once

#include "shared/xmath/Vec3.h"

struct XMat3;
struct XMat4;

/// An orientation in degrees. Pitch looks up, yaw turns right (+X toward -Z), roll tilts the up vector toward +Z.
struct XEuler
{
    float pitch = 0;
    float yaw = 0;
    float roll = 0;

    constexpr XEuler() = default;
    constexpr XEuler(float pitch, float yaw, float roll) : pitch(pitch), yaw(yaw), roll(roll) {}
    /// Takes three numbers that travel as a vector; `XVec3::ToEuler` gives the angles of a direction.
    constexpr explicit XEuler(const XVec3& angles) : pitch(angles.x), yaw(angles.y), roll(angles.z) {}
    explicit XEuler(const XMat3& rotation);
    explicit XEuler(const XMat4& transform);

    /// The three numbers as a vector; `Forward` gives the direction.
    constexpr XVec3 AsVector() const { return {pitch, yaw, roll}; }

    constexpr float& operator[](int index) { return index == 0 ? pitch : index == 1 ? yaw : roll; }
    constexpr float operator[](int index) const { return AsVector()[index]; }
    constexpr bool operator==(const XEuler&) const = default;

    constexpr XEuler operator-() const { return XEuler(-AsVector()); }
    constexpr XEuler operator+(const XEuler& other) const { return XEuler(AsVector() + other.AsVector()); }
    constexpr XEuler operator-(const XEuler& other) const { return XEuler(AsVector() - other.AsVector()); }
    constexpr XEuler operator*(float scale) const { return XEuler(AsVector() * scale); }
    constexpr XEuler& operator+=(const XEuler& other) { return *this = *this + other; }
    constexpr XEuler& operator-=(const XEuler& other) { return *this = *this - other; }
    constexpr XEuler& operator*=(float scale) { return *this = *this * scale; }

    /// Any output may be null. At zero angles they are the X, Y and Z axes.
    void AngleVectors(XVec3* forward, XVec3* up, XVec3* left) const;
    XVec3 Forward() const;
    XVec3 Up() const;
    XVec3 Left() const;

    /// Pitch comes out in -90..90, yaw and roll in -180..180; near the vertical the roll is 0.
    void ConvertFromMatrix3(const XMat3& rotation);
    void ConvertFromMatrix4(const XMat4& transform);

    /// Becomes the orientation at `t` on the shortest turn between the two.
    void Lerp(const XEuler& from, const XEuler& to, float t);
};

static_assert(sizeof(XEuler) == 12);

inline constexpr XEuler g_eNull;

constexpr XEuler operator*(float scale, const XEuler& angles)
{
    return angles * scale;
}

/// `XEuler::Lerp` as an expression.
XEuler Slerp(const XEuler& from, const XEuler& to, float t);
