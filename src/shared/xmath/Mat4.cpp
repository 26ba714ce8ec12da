/*
 * Builds rotation and projection matrices for row vectors, projects points through them, and
 * inverts a general 4x4 matrix.
 */
#include "shared/xmath/Mat4.h"

#include <initializer_list>

XMat4 XMat4::RotateAxis(const XVec3& axis, float radians)
{
    const auto [x, y, z] = axis;
    const auto [s, c] = SinCos(radians);
    const float t = 1 - c;
    // The axis must have unit length. A quarter turn about Z gives (0, 1, 0) as the first row, so
    // X goes to Y.
    return XMat4(XMat3{{x * x + (1 - x * x) * c, x * y * t + z * s, x * z * t - y * s},
                       {x * y * t - z * s, y * y + (1 - y * y) * c, y * z * t + x * s},
                       {x * z * t + y * s, y * z * t - x * s, z * z + (1 - z * z) * c}});
}

XMat4 XMat4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    const float width = right - left;
    const float height = top - bottom;
    const float depth = zFar - zNear;
    return {{2 / width, 0, 0, 0},
            {0, 2 / height, 0, 0},
            {0, 0, -2 / depth, 0},
            {-(right + left) / width, -(top + bottom) / height, -(zFar + zNear) / depth, 1}};
}

XMat4 XMat4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar)
{
    const float width = right - left;
    const float height = top - bottom;
    const float depth = zFar - zNear;
    // The -1 in the third row makes w equal to -z, which the later division needs. With zNear 1
    // and zFar 3, z = -3 gives 3 / 3 = 1 and z = -1 gives -1 / 1 = -1.
    return {{2 * zNear / width, 0, 0, 0},
            {0, 2 * zNear / height, 0, 0},
            {(right + left) / width, (top + bottom) / height, -(zFar + zNear) / depth, -1},
            {0, 0, -2 * zFar * zNear / depth, 0}};
}

XVec3 XMat4::MultiplyVectorAndProject(const XVec3& point) const
{
    // The point must not end up with a w of 0, as one at z = 0 does under Frustum.
    const XVec4 projected = XVec4{point, 1} * *this;
    return projected.XYZ() * (1 / projected.w);
}

bool XMat4::Inverse()
{
    // The cofactors, grouped as cross products of the rows' first three elements.
    const XVec3 a = Forward(), b = Up(), c = Left(), d = GetTranslate();
    const auto [aw, bw, cw, dw] = Column(3);
    XVec3 s = Cross(a, b);
    XVec3 t = Cross(c, d);
    XVec3 u = a * bw - b * aw;
    XVec3 v = c * dw - d * cw;

    // isnormal turns away zero, subnormal, infinite and NaN determinants before anything is
    // written, so a failed call leaves the matrix intact.
    const float determinant = Dot(s, v) + Dot(t, u);
    if (!std::isnormal(determinant))
        return false;

    // Each product below holds exactly one of these four terms, so dividing them here scales the
    // whole result once.
    for (XVec3* term : {&s, &t, &u, &v})
        *term /= determinant;

    // The vectors were taken from rows, so these are the columns of the inverse and must be
    // transposed before they are stored.
    const XMat4 columns{{Cross(b, v) + t * bw, -Dot(b, t)},
                        {Cross(v, a) - t * aw, Dot(a, t)},
                        {Cross(d, u) + s * dw, -Dot(d, s)},
                        {Cross(u, c) - s * cw, Dot(c, s)}};
    *this = columns.Transposed();
    return true;
}
