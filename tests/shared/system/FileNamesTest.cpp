#include "shared/system/FileNames.h"

#include <gtest/gtest.h>

using namespace std::literals;

TEST(FileNames, APlainFileNameCannotLeaveItsFolder)
{
    for (const std::string_view name : {"x.form"sv, "my save"sv, ".hidden"sv, "a..b"sv, "\xDF.form"sv})
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    for (const std::string_view name : {""sv, "."sv, ".."sv, ".. "sv, " "sv, "../x.form"sv, "..\\..\\x.form"sv,
                                        "ui/x.form"sv, "C:x.form"sv, "*.form"sv, "x?.form"sv, "a<b"sv, "a|b"sv})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}
