/*
 * Checks which names are accepted as plain file names and which ones Windows would take for a
 * device such as CON or COM1, alone or as any part of a path. Each test runs a list of names that
 * must pass and a list of close ones that must not, so that the rules are pinned from both sides.
 */
#include "shared/system/FileNames.h"

#include <gtest/gtest.h>

using namespace std::literals;

TEST(FileNames, APlainFileNameCannotLeaveItsFolder)
{
    // Dots are refused only where they mean a folder or end the name; in front or in the middle
    // they are fine, and a byte that is no UTF-8 is too.
    for (const std::string_view name : {"x.form"sv, "my save"sv, ".hidden"sv, "a..b"sv, "\xDF.form"sv})
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    for (const std::string_view name : {""sv, "."sv, ".."sv, ".. "sv, " "sv, "../x.form"sv, "..\\..\\x.form"sv,
                                        "ui/x.form"sv, "C:x.form"sv, "*.form"sv, "x?.form"sv, "a<b"sv, "a|b"sv,
                                        // Windows drops what ends them, and so would write another file.
                                        "shut.xsa."sv, "my save "sv, "x. "sv, "..."sv})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST(FileNames, TheNamesOfDevicesAreRefusedWithAnyExtensionAndCase)
{
    // What counts is the part before the first dot or colon, without the spaces that end it:
    // "aux.tar.gz" and "aux .txt" both come down to "aux".
    for (const std::string_view name : {"con"sv, "CON"sv, "Nul.txt"sv, "aux.tar.gz"sv, "prn"sv, "com1"sv, "COM9.sav"sv,
                                        "lpt1"sv, "LpT9"sv, "con."sv, "nul "sv, "aux .txt"sv, "com3. ."sv, "com1:"sv,
                                        "CONIN$"sv, "conout$"sv, "ConIn$.form"sv, "CONOUT$ .x"sv, "conin$:"sv,
                                        // The superscripts one to three, in UTF-8 and in the Western code page.
                                        "COM\xC2\xB9"sv, "com\xC2\xB2.sls"sv, "Com\xC2\xB3 "sv, "LPT\xC2\xB9"sv,
                                        "lpt\xC2\xB2:"sv, "LPT\xC2\xB3"sv, "COM\xB9"sv, "lpt\xB2.txt"sv, "LPT\xB3"sv})
    {
        EXPECT_TRUE(IsDeviceName(name)) << name;
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    }
    // Near misses: the digit must be a single one from 1 to 9, a leading space or dot makes
    // another name, and the '$' belongs to the console names.
    for (const std::string_view name :
         {"console"sv, "com10"sv, "com0"sv, "lpt"sv, "nul_"sv, "xcon"sv, " con"sv, ".con"sv, "con_1.txt"sv, "comx"sv,
          ""sv, "conin"sv, "conout"sv, "conin$$"sv, "xconout$"sv, "conerr$"sv,
          // Only one to three have superscripts that Windows reads as digits.
          "com\xE2\x81\xB4"sv, "COM\xC2\xB9\xC2\xB9"sv, "com1\xC2\xB9"sv, "aux\xC2\xB9"sv, "COM\xC2"sv})
        EXPECT_FALSE(IsDeviceName(name)) << name;
    EXPECT_TRUE(IsPlainFileName("console"));
}

TEST(FileNames, APathNamesADeviceByAnyOfItsFoldersOrItsFile)
{
    // Either slash separates the parts, and a device name in a folder's place is enough.
    for (const std::string_view path : {"waves/con.xsa"sv, "waves\\ambient\\NUL"sv, "lpt2/hum.xsa"sv, "a/aux.b/c"sv,
                                        "CONIN$/x.form"sv, "ui\\conout$.form"sv})
        EXPECT_TRUE(NamesDevice(path)) << path;
    // An empty path and a lone slash have no part that could name a device.
    for (const std::string_view path : {"waves/ambient/hum.xsa"sv, "console/com10.xsa"sv, ""sv, "/"sv})
        EXPECT_FALSE(NamesDevice(path)) << path;
}
