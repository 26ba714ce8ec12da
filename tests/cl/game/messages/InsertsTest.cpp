/*
 * Checks that ExpandInserts replaces numbered inserts in a pattern, gives an empty text for a
 * faulty pattern and cuts a long result.
 */
#include "cl/game/messages/Inserts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

TEST(Inserts, FillsOnlyThePatternAndRefusesFaultyOnes)
{
    // The second insert contains a "%1" and a "%s" of its own, which must come out as they are
    // instead of being expanded again.
    constexpr std::array inserts{u"Ann", u"100%1 %s"};
    constexpr std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"%2 fell to %1", u"100%1 %s fell to Ann"},
        {u"[%1!-5s!]", u"[Ann  ]"},
        {u"5%% %1%!%n%t%b%.", u"5% Ann!\r\n\t ."},
        {u"cut%0 %9", u"cut"},
        {u"%1 and %3", u""},
        {u"%12", u""},
        {u"%1!s", u""},
        {u"ends in %", u""},
    };
    for (size_t index = 0; index < std::size(cases); ++index)
        EXPECT_TRUE(ExpandInserts(cases[index].first, inserts) == cases[index].second) << "case " << index;
}

TEST(Inserts, CutsALongResult)
{
    const std::u16string name(100, u'x');
    const std::array inserts{name.c_str()};
    // Two names of 100 make 200 characters, of which 127 remain.
    EXPECT_EQ(ExpandInserts(u"%1%1", inserts).Length(), 127);
}
