#pragma once

// Random values for effects. The order of draws is part of an effect's look, and C++ fixes it only between statements,
// inside braces (designated initialisers too), and from a call's argument into the call. So never draw in two
// arguments of one call or on both sides of an operator: `Fling(RandDirection() + up, 500, 100)` is safe,
// `RandDirection() * FloatRand()` is not. Everything here draws x, then y, then z.

#include "shared/system/Random.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Vec3.h"

/// [-0.5, 0.5).
inline float RandCentered()
{
    return FloatRand() - 0.5f;
}

/// A sprite's rotation, 0 to 32.767.
inline float RandRotation()
{
    return static_cast<float>(Rand()) * 0.001f;
}

/// Each axis in [-0.5, 0.5).
inline XVec3 RandCenteredVector()
{
    return {RandCentered(), RandCentered(), RandCentered()};
}

/// Each axis in [-1, 1).
inline XVec3 RandSignedVector()
{
    return {FloatRand_bx2(), FloatRand_bx2(), FloatRand_bx2()};
}

/// x and z in [-0.5, 0.5), y in [0, 1).
inline XVec3 RandUpwardVector()
{
    return {RandCentered(), FloatRand(), RandCentered()};
}

/// x and z in [-0.5, 0.5), from two draws.
inline XVec3 RandFlatVector()
{
    return {RandCentered(), 0, RandCentered()};
}

/// A random vector of the centred or the signed cube, normalised.
inline XVec3 RandDirection()
{
    return RandCenteredVector().getNormalized();
}

/// Each angle in [0, range).
inline XEuler RandAngles(float range = 360)
{
    return {range * FloatRand(), range * FloatRand(), range * FloatRand()};
}

inline XVec3 RandBoxPoint(const XVec3& center, const XVec3& size)
{
    return center + Scale(RandCenteredVector(), size);
}

/// The direction times a speed in [speed, speed + range), drawn after whatever the direction drew.
inline XVec3 Fling(const XVec3& direction, float speed, float range)
{
    return direction * FloatRandRng(speed, range);
}

/// The velocities of a burst of debris: (axis + spread * random vector) * random speed. The sum is not normalised.
struct XFan
{
    XVec3 m_vAxis;
    float m_fSpread = 1;
    float m_fSpeed = 0;
    float m_fSpeedRange = 0;
    XVec3 (*m_pfnScatter)() = RandDirection;

    XVec3 Velocity() const { return Fling(m_vAxis + m_pfnScatter() * m_fSpread, m_fSpeed, m_fSpeedRange); }
};
