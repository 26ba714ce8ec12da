#include "Tulle/VisualDataEditors/SpinNumber.h"

#include <gtest/gtest.h>

namespace
{

TEST(SpinNumber, ReadsDigitsWithOneSignAndOneSeparatorOfEitherKind)
{
    struct TCase
    {
        const char* text;
        std::optional<double> number;
    };
    for (const TCase& row : {TCase{"1.5", 1.5},
                             {"1,5", 1.5},
                             {"-12", -12},
                             {"+3", 3},
                             {"-,25", -0.25},
                             {"007", 7},
                             {".", 0},
                             {"5-", 5},
                             {"1-5", 1},
                             {"", std::nullopt},
                             {"1.2.3", std::nullopt},
                             {"1,2.3", std::nullopt},
                             {"--1", std::nullopt},
                             {"+-1", std::nullopt},
                             {"12a", std::nullopt},
                             {" 1", std::nullopt},
                             {"1e3", std::nullopt}})
        EXPECT_EQ(ScanSpinNumber(row.text), row.number) << '"' << row.text << '"';
}

} // namespace
