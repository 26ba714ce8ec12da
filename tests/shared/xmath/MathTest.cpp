/*
 * Fixes the conventions of the maths types through small cases that can be worked by hand: axes,
 * signs of angles, order of multiplication, plane equations and the treatment of edges. Results
 * that pass through trigonometry or division are mostly compared with a tolerance by Near and
 * SameRotation. Where equality is exact, the value has to come out to the last bit.
 */
#include "shared/xmath/BBox.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Mat4.h"
#include "shared/xmath/Plane.h"
#include "shared/xmath/Quat.h"
#include "shared/xmath/Viewer.h"
#include "tests/support/IsNear.h"

#include <gtest/gtest.h>

namespace
{
testing::AssertionResult Near(const XVec3& actual, const XVec3& expected, float tolerance = 0.001f)
{
    return IsNear(actual, expected, tolerance);
}

// Compares rotations by their axes, since different angles, or a quaternion and its negative, can
// describe the same rotation.
bool SameRotation(const XMat3& a, const XMat3& b)
{
    return Near(a.forward, b.forward) && Near(a.up, b.up) && Near(a.left, b.left);
}
} // namespace

TEST(Angles, PitchLooksUpYawTurnsRightAndRollTiltsLeft)
{
    // Unturned, forward is X, up is Y and left is Z. The angles stand in the order pitch, yaw,
    // roll, in degrees.
    EXPECT_TRUE(SameRotation(XMat3(XEuler{90, 0, 0}), {AxisY, -AxisX, AxisZ}));
    EXPECT_TRUE(SameRotation(XMat3(XEuler{0, 90, 0}), {-AxisZ, AxisY, AxisX}));
    EXPECT_TRUE(SameRotation(XMat3(XEuler{0, 0, 90}), {AxisX, AxisZ, -AxisY}));

    XMat4 view;
    view.FromEuler({0, 90, 0});
    // The view matrix undoes the viewer's rotation: yaw 90 looks along -Z, and the view brings
    // that direction back to X.
    EXPECT_TRUE(Near(view.RotateVector(-AxisZ), AxisX));
}

TEST(Angles, SurviveMatricesAndQuaternions)
{
    // The half turns reach each branch of the conversion from a matrix.
    for (const XEuler angles : {XEuler{20, -130, 75}, {0, 0, 179}, {0, 179, 0}, {5, 175, 170}, {-80, 40, -10}})
    {
        const XMat3 rotation(angles);
        EXPECT_TRUE(SameRotation(XMat3(XQuat(angles)), rotation));
        EXPECT_TRUE(SameRotation(XMat3(XQuat(rotation)), rotation));
        EXPECT_TRUE(Near(XEuler(XMat4(rotation)).AsVector(), angles.AsVector(), 0.01f));
    }
    // Looking straight up, yaw and roll turn about the same axis, so the split between them is a
    // convention: all of it goes to yaw. Precision is poorer here, hence the wider tolerance.
    EXPECT_TRUE(Near(XEuler(XMat3(XEuler{90, 30, 0})).AsVector(), {90, 30, 0}, 0.05f));
}

TEST(Angles, InterpolationTakesTheShortWay)
{
    // From 170 to -150 is 40 degrees across the half turn; three quarters of it lead to 200, which
    // is -160.
    EXPECT_TRUE(Near(Slerp(XEuler{0, 170, 0}, {0, -150, 0}, 0.75f).AsVector(), {0, -160, 0}, 0.01f));
    // Equal angles leave no arc to divide, and the result must still be those angles.
    EXPECT_TRUE(Near(Slerp(XEuler{10, 20, 30}, {10, 20, 30}, 0.3f).AsVector(), {10, 20, 30}, 0.01f));

    XVec3 from{2, 0, 0}, to{0, 5, 0}, between;
    // A third of the right angle gives the cosine and sine of 30 degrees. The lengths 2 and 5 do
    // not count, because LerpVector normalises its arguments in place, as the check of the second
    // one shows.
    between.LerpVector(from, to, 1.0f / 3);
    EXPECT_TRUE(Near(between, {0.866f, 0.5f, 0}));
    EXPECT_EQ(to, AxisY);
}

TEST(Vectors, GiveTheAnglesOfTheirDirection)
{
    // Near compares plain numbers, so 270 and -90 are different answers here: exact Z yields the
    // first, and a direction a hair beside it the second.
    const std::pair<XVec3, XVec3> cases[] = {{AxisX, {0, 0, 0}},      {-AxisZ, {0, 90, 0}},
                                             {AxisZ, {0, 270, 0}},    {{1e-9f, 0, 1}, {0, -90, 0}},
                                             {{1, 1, 0}, {45, 0, 0}}, {{-1, 0, -1}, {0, -225, 0}}};
    for (const auto& [direction, angles] : cases)
    {
        EXPECT_TRUE(Near(direction.ToEuler().AsVector(), angles));
        // ToPitch gives the turn about the vertical, which is the second angle, and ToYaw the
        // first.
        EXPECT_NEAR(direction.ToPitch(), angles.y, 0.001f);
        EXPECT_NEAR(direction.ToYaw(), angles.x, 0.001f);
    }
}

TEST(Vectors, RotateMeasureAndNormalise)
{
    // RotateAround takes degrees and an axis of whatever length, here 7, while RotateAxis below
    // takes radians.
    EXPECT_TRUE(Near(RotateAround({0, 0, 7}, {2, 0, 1}, 90), {0, 2, 1}));
    EXPECT_TRUE(Near(XMat4::RotateAxis(AxisZ, HalfPi).MultiplyVector({2, 0, 1}), {0, 2, 1}));
    EXPECT_NEAR(XVec3(9, 3, 4).DistanceToLine(g_vNull, AxisX), 5, 0.001f);
    // A vector this short becomes zero and is not blown up to unit length.
    EXPECT_EQ(XVec3(0, 0, 0.0000001f).getNormalized(), g_vNull);
}

TEST(Scalars, PackIntoFewerBits)
{
    // The short counts 256ths and drops the rest: -1.51 * 256 = -386.56 is kept as -386.
    EXPECT_EQ(XMATH_ShortToFloat(XMATH_FloatToShort(-1.51f)), -1.5078125f);
    // The sign is not restored: -2 returns as its low 24 bits.
    EXPECT_EQ(XMATH_Int24ToInt(XMATH_IntToInt24(-2)), 0xFFFFFE);
    EXPECT_NEAR(XMATH_InvSqrt(4), 0.5f, 0.001f);
}

TEST(Matrices, ApplyFromLeftToRight)
{
    XMat4 matrix = XMat4::Translate(1, 0, 0);
    matrix.MultiplyThis(XMat4(XEuler{0, 90, 0}, {0, 5, 0}));
    // X is first moved to 2, then turned to -Z, then raised by 5. The opposite order would give
    // {1, 5, -1}.
    EXPECT_TRUE(Near(matrix.MultiplyVector(AxisX), {0, 5, -2}));
    // At depth 10 the frustum is ten times its near size, so x = 10 lies on the right edge and y =
    // -10 halfway to the bottom; the far plane maps to depth 1.
    EXPECT_TRUE(Near(XMat4::Frustum(-1, 1, -2, 2, 1, 10).MultiplyVectorAndProject({10, -10, -10}), {1, -0.5f, 1}));
    EXPECT_TRUE(Near(XMat4::Ortho(0, 4, 0, 2, 1, 3).MultiplyVector({4, 0, -1}), {1, -1, -1}));
}

TEST(Matrices, InvertUnlessSingular)
{
    const XMat4 matrix{{2, 1, 0, 3}, {0, -1, 4, 1}, {5, 2, 1, -2}, {1, 0, 3, 7}};
    XMat4 inverse = matrix;
    ASSERT_TRUE(inverse.Inverse());
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR((matrix * inverse).m[i], XMat4_Indentity.m[i], 0.0001f) << i;

    // The second row is twice the first, so the determinant is 0. Inverse must then fail and leave
    // its matrix as it was.
    const XMat4 flat{{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    inverse = flat;
    EXPECT_FALSE(inverse.Inverse());
    EXPECT_EQ(inverse, flat);
}

TEST(Planes, MeetLinesAndEachOther)
{
    // A plane holds the points where normal * point + distance = 0, so this one is y = 2.
    const XPlane floor{AxisY, -2};
    // The second argument is the end point, not a direction: the way from y = 4 to y = 0 meets the
    // plane halfway.
    EXPECT_EQ(floor.IntersectRay({0, 4, 0}, {8, 0, 0}), XVec3(4, 2, 0));

    XVec3 corner;
    ASSERT_TRUE(floor.IntersectPlanes({AxisX, -1}, {-AxisZ, 3}, &corner));
    EXPECT_EQ(corner, XVec3(1, 2, 3));
    EXPECT_FALSE(floor.IntersectPlanes({AxisX, 0}, {-AxisY, 5}, nullptr));

    XPlaneEx plane{{-AxisY, 0}};
    plane.UpdateFlag();
    EXPECT_EQ(plane.flags, 0b01'010u);
}

TEST(Boxes, MeetBoxesAndSegments)
{
    const XBBox box{{0, 0, 0}, {2, 2, 2}};
    // The boxes share only the face at x = 2, and touching counts as meeting.
    EXPECT_TRUE(box.TestBBox(box + XVec3{2, 0, 0}));
    // The gap is signed per axis: 5 - 2 = 3 along x, -1 - 0 = -1 along z, and 0 where the boxes
    // overlap.
    EXPECT_EQ(box.Distance(box + XVec3{5, 0, -3}), XVec3(3, 0, -1));
    EXPECT_TRUE(box.IsInside(box, 0));
    EXPECT_FALSE(box.IsInside(box, XVec3{0, 0, 0.1f}));

    EXPECT_TRUE(box.TestLine({-1, 1, 1}, {1, 2.5f, 1}));
    // At x = 0 the segment is already at y = 2.5, above the box.
    EXPECT_FALSE(box.TestLine({-1, 1.5f, 1}, {1, 3.5f, 1})) << "passes the corner";
    EXPECT_FALSE(box.TestLine({-3, 1, 1}, {-1, 1, 1})) << "stops short";

    XVec3 ray{1, -4, 0};
    // The ray is scaled as a whole until its largest part reaches the face at -2, so its direction
    // is kept.
    XBBox::Around(g_vNull, 2).NormalizeVector(ray);
    EXPECT_TRUE(Near(ray, {0.5f, -2, 0}));
}

TEST(Viewer, StartsAsTheEngineExpects)
{
    const XViewer viewer;
    EXPECT_EQ(std::tie(viewer.m_fFov, viewer.m_fHudFov, viewer.m_fAspect, viewer.m_fNear, viewer.m_fFar),
              std::tuple(90.0f, 90.0f, 4.0f / 3, 150.1f, 50000.0f));
    EXPECT_EQ(std::tie(viewer.m_vOrigin, viewer.m_vTarget, viewer.m_nRoom, viewer.m_bAnglesGiven),
              std::tuple(g_vNull, AxisX, 0, false));
    EXPECT_EQ(std::tie(viewer.m_mView, viewer.m_mProjection), std::tie(XMat4_Indentity, XMat4_Indentity));
    EXPECT_EQ(viewer.GetClassID(), 3);
}
