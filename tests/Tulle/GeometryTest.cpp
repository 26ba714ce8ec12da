/*
 * Checks the arithmetic of rectangles and how the geometry types are registered, written and set
 * as text. The plain tests need no toolkit; the others look the types up in the global types list
 * that the fixture provides.
 */
#include "Tulle/PropSystem/Geometry.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/support/ToolkitTest.h"

TEST(Geometry, EdgesCountForHitsButNotForSize)
{
    const TRect2D rect(10, 20, 110, 70);
    // The size is the plain difference of the edges, 110 - 10 by 70 - 20, although the points on
    // the right and bottom edges count as inside.
    EXPECT_EQ(rect.Size(), TPoint2D(100, 50));
    EXPECT_TRUE(rect.PointIn({110, 70}));
    EXPECT_TRUE(rect.PointIn({10, 20}));
    EXPECT_FALSE(rect.PointIn({111, 70}));
    EXPECT_FALSE(rect.PointIn({9, 20}));
    // Equal left and right edges make the rectangle invalid.
    EXPECT_FALSE(TRect2D(5, 0, 5, 9).IsValid());
}

TEST(Geometry, RectanglesChangeInPlace)
{
    EXPECT_EQ(TRect2D(10, 20, 110, 70).Normalize(), TRect2D(0, 0, 100, 50));
    // The rectangle moves to the origin, but swapped edges are not put in order: 10 - 30 stays
    // -20.
    EXPECT_EQ(TRect2D(30, 0, 10, 5).Normalize().Width(), -20);
    // Step by step: (-1, -2, 11, 12), (4, 5, 16, 19), (7, 8, 13, 16), (6, 7, 12, 15).
    EXPECT_EQ(TRect2D(0, 0, 10, 10).Expand({1, 2}).Move({5, 7}).Shrink(3).MoveBack(1), TRect2D(6, 7, 12, 15));
    EXPECT_EQ(TRect2D(0, 0, 10, 10).Limit({5, -5, 20, 8}), TRect2D(5, 0, 10, 8));
    EXPECT_FALSE(TRect2D(0, 0, 10, 10).Limit({20, 20, 30, 30}).IsValid());
}

using GeometryTypes = ToolkitTest;

TEST_F(GeometryTypes, ARectangleIsStoredInItsFieldOrder)
{
    CClassInfo* info = g_pTypesList->FindClassInfo("TRect2D");
    ASSERT_NE(info, nullptr);
    TRect2D rect(1, 2, 3, 4);
    CBaseInterpriter out;
    EXPECT_EQ(info->WritePropertys(&rect, out), 0);
    // The fields run right, left, bottom, top, while the constructor takes left, top, right,
    // bottom.
    EXPECT_EQ(out.GetText(), "right\t\t3\nleft\t\t1\nbottom\t\t4\ntop\t\t2\n");

    TPoint2D point;
    EXPECT_EQ(g_pTypesList->FindClassInfo("TPoint2D")->SetPropertyValue(&point, "y", "-7"), 0);
    EXPECT_EQ(point, TPoint2D(0, -7));
}

TEST_F(GeometryTypes, ASecondRegistrationIsReportedAndAdded)
{
    const int types = g_pTypesList->Count();
    TPoint2D::Register();
    ExpectProblem("can not register struct 'TPoint2D' this name is already in use");
    // The name clash is reported, but the list still grows by one.
    EXPECT_EQ(g_pTypesList->Count(), types + 1);
}
