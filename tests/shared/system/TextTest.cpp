/*
 * Covers the text helpers: comparison without case, copies into bounded buffers, path trimming,
 * encoding conversion and the check on command arguments. Many expectations sit on a limit, where
 * a text is cut or refused as a whole. The last test runs in child processes because it depends on
 * environment variables.
 */
#include "shared/system/Text.h"

#include "shared/platform/Environment.h"

#include <gtest/gtest.h>

using namespace std::literals;

TEST(Text, ComparesAndSearchesWithoutCase)
{
    EXPECT_TRUE(EqualsNoCase("Map_1", "mAP_1"));
    // Letters are compared in lower case: _ is 0x5F, below b at 0x62 but above B at 0x42. Bytes
    // count as unsigned, so C0 sorts after z.
    EXPECT_LT(CompareNoCase("a_", "AB"), 0);
    EXPECT_GT(CompareNoCase("\xC0", "z"), 0);
    EXPECT_LT(CompareNoCase("ab", "ABC"), 0);
    EXPECT_EQ(FindNoCase("aAaB", "ab"), 2u);
    EXPECT_EQ(FindNoCase("ab", "", 2), 2u);
    EXPECT_FALSE(EndsWithNoCase("v", ".ssv"));
}

TEST(Text, CopiesAreCutAndTerminated)
{
    char buffer[6];
    EXPECT_EQ(CopyText(buffer, "abc"), 3u);
    // The result is the new total length: five characters and the terminator fill the buffer.
    EXPECT_EQ(AppendText(buffer, "defg"), 5u);
    EXPECT_STREQ(buffer, "abcde");
    EXPECT_EQ(std::string_view(Str_GetFirstToken((" \t" + std::string(200, 'x')).c_str())).size(), 127u);
    EXPECT_EQ(std::string_view(Str_FixSlashes(std::string(600, '\\'))), std::string(519, '/'));
}

TEST(Text, PathAndWordHelpers)
{
    EXPECT_STREQ(Str_StripOffExtension("a.b/c"), "a.b/c");
    EXPECT_STREQ(Str_StripOffExtension("a.tar.gz"), "a.tar");
    EXPECT_STREQ(Str_StripOffExtension(".cfg"), ".cfg");
    // After the first try fails on the third a, the search must resume one character on, not after
    // the part already compared.
    EXPECT_STREQ(Str_ReturnAfter("aab", "aaab!"), "!");
    EXPECT_STREQ(Str_ReturnAfter("=", "key"), "key");
    EXPECT_STREQ(Str_ReturnAfter("", "key"), "");
    EXPECT_EQ(Str_ReturnAfter("=", nullptr), nullptr);
    EXPECT_STREQ(Str_RemoveLeadingSpaces(" a b"), "ab");
    EXPECT_STREQ(Str_RemoveLeadingSpaces("a b"), "a b");
    EXPECT_STREQ(Str_GetFirstToken(nullptr), "");
    EXPECT_TRUE(Str_IsNumeric("-12", false));
    EXPECT_FALSE(Str_IsNumeric("-12", true));
    EXPECT_FALSE(Str_IsNumeric("1.2.3", false));

    // An array, not a literal, because the call shortens the text in place. A failed cut leaves it
    // as it was.
    char path[] = "c:/game/models/a";
    EXPECT_FALSE(Str_CutBeforeString(path, "sounds"));
    EXPECT_TRUE(Str_CutBeforeString(path, "models"));
    EXPECT_STREQ(path, "models/a");
}

TEST(Text, ConvertsBetweenEncodings)
{
    EXPECT_TRUE(Str_UTF8ToWideChar("aЯ€\U0001F600") == u"aЯ€\U0001F600"sv);
    // An overlong form, an encoded surrogate, a stray continuation byte and a cut sequence each
    // give one replacement character, not one per byte.
    EXPECT_TRUE(Str_UTF8ToWideChar("\xC0\xAF|\xED\xA0\x80|\x80|\xE2\x82") == u"\uFFFD|\uFFFD|\uFFFD|\uFFFD"sv);
    EXPECT_STREQ(Str_WideCharToMBCS(u"Я\u4E2D"), "\xDF?");

    char utf8[11];
    EXPECT_EQ(WideToUtf8(utf8, u"aЯ€\U0001F600"), 10u);
    EXPECT_STREQ(utf8, "aЯ€\U0001F600");
    // Six bytes leave five for text. The first two characters take 1 + 2, and the euro sign needs
    // 3 more, so it is left out whole.
    EXPECT_EQ(WideToUtf8(std::span(utf8, 6), u"aЯ€"), 3u);
}

TEST(Text, OutsideTextCannotEndACommand)
{
    EXPECT_TRUE(IsSafeCommandArgument("my save \xDF"));
    // The view literals keep the length of the text with the embedded zero; a plain C string would
    // end at "a" and be accepted.
    for (const std::string_view text : {"a;quit"sv, "a\nquit"sv, "a\" b"sv, "a\0b"sv})
        for (const EArgumentForm form : {EArgumentForm::Quoted, EArgumentForm::Parenthesised, EArgumentForm::Word})
            EXPECT_FALSE(IsSafeCommandArgument(text, form)) << text;
}

TEST(Text, AnArgumentKeepsToItsForm)
{
    using enum EArgumentForm;
    // Parentheses must balance in order: "save (2)" passes, while "a)(b" has equal counts but
    // closes before it opens.
    const struct
    {
        std::string_view text;
        bool quoted, parenthesised, word;
    } rows[] = {
        {"plain", true, true, true},       {"two words", true, true, false},
        {"a,b", true, true, false},        {"save (2)", true, true, false},
        {"a) quit (", true, false, false}, {"(a", true, false, false},
        {"a)(b", true, false, false},      {"", true, true, true},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(IsSafeCommandArgument(row.text, Quoted), row.quoted) << row.text;
        EXPECT_EQ(IsSafeCommandArgument(row.text, Parenthesised), row.parenthesised) << row.text;
        EXPECT_EQ(IsSafeCommandArgument(row.text, Word), row.word) << row.text;
    }
}

#ifndef _WIN32
// The marker is read once a run, so each case needs a process of its own.
TEST(TextDeathTest, TheDeveloperMarkerKeepsFilesOutOfTheUserFolder)
{
    // This style starts the test program anew for each child, so no marker value read earlier is
    // inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWithPath = [](const char* marker) {
        setenv(DeveloperMachineVariable, marker, 1);
        setenv(platform::DocumentsVariable, "/tmp", 1);
        // The exit check matches its pattern against the child's stderr.
        std::fputs(Str_GetFullSetupPath("saves\\a"), stderr);
        std::_Exit(0);
    };
    // Only "1" counts as the marker here and returns the path untouched; "11" sends it to the user
    // folder with forward slashes.
    EXPECT_EXIT(exitWithPath("1"), testing::ExitedWithCode(0), "^saves\\\\a$");
    EXPECT_EXIT(exitWithPath("11"), testing::ExitedWithCode(0), "^/tmp/MF2/saves/a$");
}
#endif
