/*
 * Blends two directions of four components and normalises both arguments in place.
 */
#include "shared/xmath/Vec4.h"

#include "shared/xmath/Arc.h"

void XVec4::LerpVector(XVec4& a, XVec4& b, float t)
{
    a /= a.Length();
    b /= b.Length();
    const TArcWeights weights = ArcWeights(Dot(a, b), t, MathEpsilon);
    *this = a * weights.from + b * weights.to;
}
