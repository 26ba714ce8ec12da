#include "Tulle/PropSystem/Geometry.h"
#include "tests/support/ToolkitTest.h"

TEST(Geometry, EdgesCountForHitsButNotForSize)
{
    const TRect2D rect(10, 20, 110, 70);
    EXPECT_EQ(rect.Size(), TPoint2D(100, 50));
    EXPECT_TRUE(rect.PointIn({110, 70}));
    EXPECT_TRUE(rect.PointIn({10, 20}));
    EXPECT_FALSE(rect.PointIn({111, 70}));
    EXPECT_FALSE(rect.PointIn({9, 20}));
    EXPECT_FALSE(TRect2D(5, 0, 5, 9).IsValid());
}

TEST(Geometry, RectanglesChangeInPlace)
{
    EXPECT_EQ(TRect2D(10, 20, 110, 70).Normalize(), TRect2D(0, 0, 100, 50));
    EXPECT_EQ(TRect2D(30, 0, 10, 5).Normalize().Width(), -20);
    EXPECT_EQ(TRect2D(0, 0, 10, 10).Expand({1, 2}).Move({5, 7}).Shrink(3).MoveBack(1), TRect2D(6, 7, 12, 15));
    EXPECT_EQ(TRect2D(0, 0, 10, 10).Limit({5, -5, 20, 8}), TRect2D(5, 0, 10, 8));
    EXPECT_FALSE(TRect2D(0, 0, 10, 10).Limit({20, 20, 30, 30}).IsValid());
}
