#pragma once

#include "shared/xmath/Mat3.h"
#include "shared/xmath/Vec3.h"
#include "shared/xmath/Vec4.h"

struct XEuler;

/// A transform of row vectors, stored row by row: forward, up, left, translation. All zero by default.
struct XMat4
{
    float m[16] = {};

    constexpr XMat4() = default;
    constexpr XMat4(const XVec4& a, const XVec4& b, const XVec4& c, const XVec4& d)
        : m{a.x, a.y, a.z, a.w, b.x, b.y, b.z, b.w, c.x, c.y, c.z, c.w, d.x, d.y, d.z, d.w}
    {
    }
    constexpr explicit XMat4(const XMat3& rotation, const XVec3& origin = g_vNull)
        : XMat4({rotation.forward, 0}, {rotation.up, 0}, {rotation.left, 0}, {origin, 1})
    {
    }
    /// Places an object: takes its local space into the world.
    XMat4(const XEuler& angles, const XVec3& origin) : XMat4(XMat3(angles), origin) {}

    static constexpr XMat4 Translate(float x, float y, float z) { return XMat4(XMat3_Identity, {x, y, z}); }
    /// A turn about a unit axis, in radians.
    static XMat4 RotateAxis(const XVec3& axis, float radians);
    /// Projections that look down -Z and give depths of -1..1.
    static XMat4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static XMat4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);

    constexpr void setIdentity() { *this = XMat4(XMat3_Identity); }
    /// Becomes the view rotation of the angles, world into local: the transpose of their `XMat3`.
    void FromEuler(const XEuler& angles) { *this = XMat4(XMat3(angles).Transposed()); }

    constexpr float& operator()(int row, int column) { return m[4 * row + column]; }
    constexpr float operator()(int row, int column) const { return m[4 * row + column]; }
    constexpr bool operator==(const XMat4&) const = default;

    constexpr XVec4 Row(int row) const { return {m[4 * row], m[4 * row + 1], m[4 * row + 2], m[4 * row + 3]}; }
    constexpr XVec4 Column(int column) const { return {m[column], m[4 + column], m[8 + column], m[12 + column]}; }
    constexpr XVec3 Forward() const { return Row(0).XYZ(); }
    constexpr XVec3 Up() const { return Row(1).XYZ(); }
    constexpr XVec3 Left() const { return Row(2).XYZ(); }
    constexpr XMat3 Rotation() const { return {Forward(), Up(), Left()}; }
    constexpr XVec3 GetTranslate() const { return Row(3).XYZ(); }
    constexpr void GetTranslate(XVec3& out) const { out = GetTranslate(); }
    constexpr void SetTranslate(const XVec3& origin) { SetRow(3, origin); }

    /// Leaves the row's fourth element alone.
    constexpr void SetRow(int row, const XVec3& v)
    {
        m[4 * row] = v.x;
        m[4 * row + 1] = v.y;
        m[4 * row + 2] = v.z;
    }

    friend constexpr XVec4 operator*(const XVec4& v, const XMat4& matrix)
    {
        return matrix.Row(0) * v.x + matrix.Row(1) * v.y + matrix.Row(2) * v.z + matrix.Row(3) * v.w;
    }

    /// This transform, then `next`.
    constexpr XMat4 operator*(const XMat4& next) const
    {
        return {Row(0) * next, Row(1) * next, Row(2) * next, Row(3) * next};
    }
    constexpr void MultiplyMatrix(const XMat4& a, const XMat4& b) { *this = a * b; }
    constexpr void MultiplyThis(const XMat4& next) { *this = *this * next; }

    /// Transforms a direction: no translation.
    constexpr XVec3 RotateVector(const XVec3& v) const { return v * Rotation(); }
    constexpr void RotateVector(const XVec3& v, XVec3& out) const { out = RotateVector(v); }
    /// Transforms a point.
    constexpr XVec3 MultiplyVector(const XVec3& point) const { return RotateVector(point) + GetTranslate(); }
    constexpr void MultiplyVector(const XVec3& point, XVec3& out) const { out = MultiplyVector(point); }
    /// Transforms a point and divides it by the resulting w.
    XVec3 MultiplyVectorAndProject(const XVec3& point) const;
    void MultiplyVectorAndProject(const XVec3& point, XVec3& out) const { out = MultiplyVectorAndProject(point); }

    [[nodiscard]] constexpr XMat4 Transposed() const { return {Column(0), Column(1), Column(2), Column(3)}; }
    constexpr void GetTransposed(XMat4& out) const { out = Transposed(); }
    constexpr void Transpose() { *this = Transposed(); }

    /// Inverts in place. A singular matrix stays as it is and gives false.
    bool Inverse();
};

static_assert(sizeof(XMat4) == 64);

inline constexpr XMat4 XMat4_Indentity{XMat3_Identity};
