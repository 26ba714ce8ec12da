/*
 * Checks that the growth between two counts is given in whole per cent, rounded up, and what comes
 * out when the first count is nought or the result is beyond an int.
 */
#include "host/Program.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

TEST(Stats, AGrowthIsRoundedUpSoThatABoundHoldsOnlyAtMostThatMuch)
{
    struct Case
    {
        size_t before, now;
        int percent;
    };
    constexpr int Most = std::numeric_limits<int>::max();
    // 12567198 to 12659830 is about 0.74 %, so 1. From 1 to 30000000 is 2999999900 %, more than an
    // int holds, so the largest int stands for it.
    const Case cases[] = {
        {333, 339, 2},                                            // 1.8 %
        {1000, 1021, 3},                                          // 2.1 %: a bound of 2 must not hold
        {1000, 1020, 2},                                          // exactly 2 %
        {200, 200, 0},           {200, 150, -25},     {0, 40, 0}, // nothing to grow from
        {12567198, 12659830, 1}, {1, 30000000, Most},             // beyond an int: no bound holds
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::GrowthInPerCent(c.before, c.now), c.percent) << c.before << " to " << c.now;
}

TEST(Stats, BetweenTheEndsOfARunACountThatComesFromNoughtPassesNoBound)
{
    EXPECT_EQ(host::GrowthFromFirstInPerCent(0, 40), std::numeric_limits<int>::max());
    EXPECT_EQ(host::GrowthFromFirstInPerCent(0, 0), 0);
    EXPECT_EQ(host::GrowthFromFirstInPerCent(1000, 1021), 3);
}

} // namespace
