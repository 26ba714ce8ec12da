#include "Tulle/GUIShared/FileNameMask.h"
#include "Tulle/GUIShared/Str.h"

#include "tests/support/EngineTest.h"

namespace
{

using FileNameMask = EngineTest;

struct TMaskRow
{
    const char* mask;
    const char* name;
    bool fits;
};

constexpr TMaskRow MaskRows[] = {
    // Masks that fit anything, before any other rule.
    {"*.*", "", true},
    {"*.*", "no_dot", true},
    {"*", "", true},
    {"", "anything", true},
    // The whole name in another case.
    {"ReadMe.TXT", "readme.txt", true},
    // The length comes first: the wildcards count as characters.
    {"*.bmp", "a.bmp", true},
    {"*.bmp", "A.BMP", true},
    {"*.bmp", ".bmp", false},
    {"*.bmp", "a.bm", false},
    // A mask needs to fit only the start of the name.
    {"*.bmp", "x.bmp.old", true},
    {"*.bmp", "photo.png", false},
    // A '?' is one character; one right after a '*' is nothing.
    {"a?c", "abc", true},
    {"a?c", "abd", false},
    {"a?c", "ab", false},
    {"*?a", "abc", true},
    // Literal characters before the first wildcard, in any case.
    {"b*", "abc", false},
    {"A*", "abc", true},
    // Runs between wildcards are found from the left; an empty run removes nothing.
    {"*a*", "bab", true},
    {"**x", "abx", true},
    {"*x*y", "xxyy", true},
    {"*q*", "abc", false},
};

TEST_F(FileNameMask, NamesFitMasksByTheToolkitsOwnRule)
{
    for (const TMaskRow& row : MaskRows)
    {
        XStr mask = row.mask;
        XStr name = row.name;
        EXPECT_EQ(CFileName::MaskCompare(mask, name), row.fits) << row.mask << " / " << row.name;
        EXPECT_EQ(MatchesMaskList(row.mask, row.name), row.fits) << row.mask << " / " << row.name;
    }
}

TEST_F(FileNameMask, TheMatchConsumesBothFromTheFront)
{
    XStr mask = "a*c?";
    XStr name = "abcdef";
    EXPECT_TRUE(CFileName::MaskCompare(mask, name));
    EXPECT_EQ(mask, "");
    EXPECT_EQ(name, "ef");

    XStr literal = "ax";
    XStr other = "ab";
    EXPECT_FALSE(CFileName::MaskCompare(literal, other));
    EXPECT_EQ(literal, "x") << "the 'a' that did fit is gone";
    EXPECT_EQ(other, "b");
}

TEST_F(FileNameMask, AListFitsWhenAnyOfItsPartsAsTheyStandDoes)
{
    constexpr std::string_view Images = "*.bmp;*.tga;*.dds;*.jpg;*.shd";
    for (const char* name : {"sky.bmp", "ROCK.TGA", "wall.dds", "face.jpg", "water.shd"})
        EXPECT_TRUE(MatchesMaskList(Images, name)) << name;
    EXPECT_FALSE(MatchesMaskList(Images, "notes.txt"));
    EXPECT_FALSE(MatchesMaskList(Images, "a.tg"));

    EXPECT_TRUE(MatchesMaskList("*.cff; *.txt", "form.cff"));
    EXPECT_FALSE(MatchesMaskList("*.cff; *.txt", "notes.txt")) << "the blank is a character of the second mask";
    EXPECT_TRUE(MatchesMaskList("*.cff; *.txt", " notes.txt"));
}

} // namespace
