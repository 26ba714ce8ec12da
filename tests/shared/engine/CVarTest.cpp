/*
 * Checks that a CVar holds the same value as text, float and int, whichever form it was given in.
 */
#include "shared/engine/CVar.h"

#include <gtest/gtest.h>

TEST(CVar, KeepsItsThreeFormsInStep)
{
    const std::tuple<CVar, std::string, float, int> cases[] = {
        {{"v", "", 0}, "", 0, 0},
        {{"v", " 12.7abc", 0}, " 12.7abc", 12.7f, 12},
        {{"v", std::string(300, 'x').c_str(), 0}, std::string(255, 'x'), 0, 0},
        {{"v", -3, 0}, "-3", -3, -3},
        {{"v", 2.0f, 0}, "2", 2, 2},
        {{"v", -1.5f, 0}, "-1.500000", -1.5f, -1},
    };
    for (const auto& [variable, text, real, integer] : cases)
    {
        EXPECT_EQ(variable.GetString(), text);
        EXPECT_EQ(std::pair(variable.GetFloat(), variable.GetInt()), std::pair(real, integer)) << text;
    }
}

TEST(CVar, MayBeGivenItsOwnText)
{
    CVar variable("v", "x 42", 0);
    // The new text lies inside the variable's own, two characters in, so the assignment must not
    // overwrite it before it is read.
    variable = variable.GetString() + 2;
    EXPECT_STREQ(variable.GetString(), "42");
    EXPECT_EQ(variable.GetInt(), 42);
}
