/*
 * Compares points for gtest by the distance between them, not per axis; a gap equal to `tolerance`
 * passes.
 */
#pragma once

#include "shared/xmath/Vec3.h"

#include <gtest/gtest.h>

inline testing::AssertionResult IsNear(const XVec3& actual, const XVec3& expected, float tolerance = 0.01f)
{
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
}
