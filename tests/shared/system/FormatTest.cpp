/*
 * Checks the engine's own printf-like formatting, which knows the types of its arguments and so
 * can cope with a format that does not fit them. Va returns its text in one of a ring of buffers,
 * Format writes into the caller's, and two helpers examine a format without running it.
 */
#include "shared/system/Format.h"

#include "shared/system/Memory.h"
#include "shared/templates/SmartStr.h"
#include "shared/templates/StaticString.h"

#include <gtest/gtest.h>

using namespace std::literals;

TEST(Format, WritesNumbersAsPrintfDoes)
{
    // The last field is empty: with a precision of 0, a zero has no digits.
    EXPECT_STREQ(Va("%d|%5d|%-5d|%05d|%+d|% d|%.3d|%.0d", -7, 42, 42, -42, 1, 1, 5, 0),
                 "-7|   42|42   |-0042|+1| 1|005|");
    EXPECT_STREQ(Va("%x|%08X|%#x|%o|%u|%d", -1, 0xBEEF, 255, 8, -1, 0xFFFFFFFFu),
                 "ffffffff|0000BEEF|0xff|10|4294967295|-1");
    // "%hd" keeps the low 16 bits: 0x18000 becomes 0x8000, which is -32768.
    EXPECT_STREQ(Va("%I64d|%ld|%hd", INT64_MIN, 3, 0x18000), "-9223372036854775808|3|-32768");
    EXPECT_STREQ(Va("%f|%2.02f|%07.1f|%g|%E", 1.5f, 3.14159, -2.26, 0.0001, 1250.0),
                 "1.500000|3.14|-0002.3|0.0001|1.250000E+03");
    // A star takes its width from the arguments, and a negative one aligns to the left: -3 with 2
    // gives "2  ".
    EXPECT_STREQ(Va("%*d|%*d|%.*f|%c|100%%", 3, 1, -3, 2, 1, 0.75001, 'x'), "  1|2  |0.8|x|100%");
    EXPECT_EQ(std::string_view(Va("%p", nullptr)), std::string(2 * sizeof(void*), '0'));
}

TEST(Format, TakesEveryKindOfTextInBothWidths)
{
    const char* const null = nullptr;
    // The shortened view has no terminator after its second letter, so its length must be
    // respected.
    EXPECT_STREQ(
        Va("%s %s %-4s|%.2s %s", CStaticString<8>("one"), TSmartStr<255>("two"), "abc"sv.substr(0, 2), "xyz", null),
        "one two ab  |xy (null)");
    EXPECT_STREQ(Va("%S", u"Да"), "\xC4\xE0");
    EXPECT_TRUE(Va(u"%s %S %c%d", u"Да", "\xC4\xE0", u'№', 5) == u"Да Да №5"sv);
}

TEST(Format, SurvivesAFormatThatDoesNotMatchItsArguments)
{
    // The argument's type decides over the letter: 2.9 under "%d" is cut to 2, and a text under
    // "%d" is written as text.
    EXPECT_STREQ(Va("%d %f %s %d %d", 2.9f, 3, 17, "text", EMemoryTag::Toolkit), "2 3.000000 17 text 11");
    EXPECT_STREQ(Va("%n %d %s %", 1), "%n 1 %s %");
    // "% o" is itself a conversion, octal with a space flag, and takes the 4. Nothing is left for
    // "%*d", which stays as written.
    EXPECT_STREQ(Va("50% of %*d", 4), "504f %*d");
    EXPECT_EQ(std::string_view(Va("%99999999999d", 1)).size(), 1023u);
    // The sign, 309 digits and the point make 311, so 471 means that the precision was held to
    // 160.
    EXPECT_EQ(std::string_view(Va("%.999f", -1e308)).size(), 471u);
}

TEST(Format, CutsAtTheEndOfTheBuffer)
{
    char buffer[6];
    // Returns what was written, not the 6 that the full text needs.
    EXPECT_EQ(Format(buffer, "ab%sef", "cd"), 5u);
    EXPECT_STREQ(buffer, "abcde");
    EXPECT_EQ(Format(std::span<char>(), "x"), 0u);
}

TEST(Format, SixteenResultsOfVaLiveSideBySide)
{
    const char* const first = Va("first");
    // With the first call these make 16, so the next one comes round to the first buffer again and
    // overwrites it.
    for (int i = 0; i < 15; ++i)
        Va("%d", i);
    EXPECT_STREQ(first, "first");
    EXPECT_EQ(Va("again"), first);
}

TEST(Format, CountsTheArgumentsOfAnOutsideFormat)
{
    // Two for the "%s", two for "%*d" with its star, and none for "%%" or "%n".
    EXPECT_EQ(CountFormatArguments(u"%s killed %s, 100%% %n %*d"), 4);
    const auto conversion = FindConversion("a %-3S b");
    ASSERT_TRUE(conversion);
    EXPECT_EQ(conversion->m_cLetter, 'S');
    // The end is the index just past the letter, which stands at 5.
    EXPECT_EQ(conversion->m_nEnd, 6u);
}
