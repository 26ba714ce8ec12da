#pragma once

#include "shared/xmath/Vec3.h"

struct XEuler;
struct XQuat;

/// A rotation of row vectors: its rows are the images of the X, Y and Z axes. All zero by default.
struct XMat3
{
    XVec3 forward;
    XVec3 up;
    XVec3 left;

    constexpr XMat3() = default;
    constexpr XMat3(const XVec3& forward, const XVec3& up, const XVec3& left) : forward(forward), up(up), left(left) {}
    explicit XMat3(const XEuler& angles);
    explicit XMat3(const XQuat& rotation);
    XMat3& operator=(const XEuler& angles) { return *this = XMat3(angles); }
    void FromEuler(const XEuler& angles) { *this = angles; }

    constexpr XVec3& operator[](int row) { return row == 0 ? forward : row == 1 ? up : left; }
    constexpr const XVec3& operator[](int row) const { return row == 0 ? forward : row == 1 ? up : left; }
    constexpr XVec3 Column(int column) const { return {forward[column], up[column], left[column]}; }
    constexpr bool operator==(const XMat3&) const = default;

    /// Takes a local offset into the world.
    friend constexpr XVec3 operator*(const XVec3& v, const XMat3& m)
    {
        return m.forward * v.x + m.up * v.y + m.left * v.z;
    }

    /// This rotation, then `next`.
    constexpr XMat3 operator*(const XMat3& next) const { return {forward * next, up * next, left * next}; }
    constexpr void MultiplyMatrix(const XMat3& a, const XMat3& b) { *this = a * b; }
    constexpr void MultiplyThis(const XMat3& next) { *this = *this * next; }

    [[nodiscard]] constexpr XMat3 Transposed() const { return {Column(0), Column(1), Column(2)}; }
    constexpr void Transpose() { *this = Transposed(); }
};

static_assert(sizeof(XMat3) == 36);

inline constexpr XMat3 XMat3_Identity{AxisX, AxisY, AxisZ};
