#include "shared/xmath/Quat.h"

#include "shared/xmath/Arc.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Mat3.h"
#include "shared/xmath/Vec4.h"

#include <limits>

// The angles are negated because our matrices hold the axes in rows, not in columns.
XQuat::XQuat(const XEuler& angles)
    : XQuat(FromAxis(AxisX, -angles.roll) * FromAxis(AxisZ, -angles.pitch) * FromAxis(AxisY, -angles.yaw))
{
}

XQuat::XQuat(const XMat3& m)
{
    const float trace = m[0][0] + m[1][1] + m[2][2];
    if (trace > 0)
    {
        const float scale = 2 * std::sqrt(trace + 1);
        *this = {(m[2][1] - m[1][2]) / scale, (m[0][2] - m[2][0]) / scale, (m[1][0] - m[0][1]) / scale, scale / 4};
        return;
    }

    // Near a half turn w is too small to divide by: start from the largest of x, y and z.
    int i = m[1][1] > m[0][0] ? 1 : 0;
    if (m[2][2] > m[i][i])
        i = 2;
    const int j = (i + 1) % 3;
    const int k = (i + 2) % 3;
    const float scale = 2 * std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1);

    XVec3 v;
    v[i] = scale / 4;
    v[j] = (m[j][i] + m[i][j]) / scale;
    v[k] = (m[k][i] + m[i][k]) / scale;
    *this = {v.x, v.y, v.z, (m[k][j] - m[j][k]) / scale};
}

XQuat XQuat::FromAxis(const XVec3& axis, float degrees)
{
    const auto [sine, cosine] = SinCos(DegToRad(degrees) * 0.5f);
    return {axis.x * sine, axis.y * sine, axis.z * sine, cosine};
}

void XQuat::Slerp(const XQuat& from, const XQuat& to, float t)
{
    *this = ::Slerp(from, to, t);
}

XQuat Slerp(const XQuat& from, const XQuat& to, float t)
{
    const XVec4 a{from.x, from.y, from.z, from.w};
    const XVec4 b{to.x, to.y, to.z, to.w};
    const float cosine = Dot(a, b);
    const TArcWeights weights = ArcWeights(std::abs(cosine), t, std::numeric_limits<float>::epsilon());
    const XVec4 blend = a * weights.from + b * (cosine < 0 ? -weights.to : weights.to);
    return {blend.x, blend.y, blend.z, blend.w};
}
