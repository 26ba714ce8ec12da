/*
 * Pins down how the number helpers behave at their limits: conversions saturate instead of
 * overflowing, and a zero divisor gives 0. The parsing cases go from readers that take a number
 * off the start of a text to wrappers that give no value when other characters follow it. The last
 * cases fix the random sequence, which must be seeded before drawing, and the byte reader's
 * lasting failure.
 */
#include "shared/system/Numeric.h"

#include "shared/system/ByteReader.h"
#include "shared/system/Color.h"
#include "shared/system/Random.h"
#include "shared/xmath/Vec3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

TEST(Numeric, TruncationSaturates)
{
    EXPECT_EQ(ToInt(-2.9f), -2);
    EXPECT_EQ(ToInt(2147483648.0f), INT32_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt<uint32_t>(-1.0f), 0u);
    // Channels outside 0 to 1 are clamped: 2 becomes 0xFF, while -1 and NaN become 0. The fraction
    // is cut, not rounded: 0.5 * 255 = 127.5 gives 0x7F.
    EXPECT_EQ(PackUnitARGB(2, 0.5f, -1, NAN), 0xFF7F0000);
    EXPECT_EQ(SafeDivide(1.0f, 0), 0);
    EXPECT_EQ(SafeDivide(INT32_MIN, -1), INT32_MAX);
}

TEST(Numeric, NarrowingAndScalingSaturate)
{
    EXPECT_EQ(Saturated<int32_t>(int64_t{3'000'000'000}), INT32_MAX);
    EXPECT_EQ(Saturated<int32_t>(int64_t{-3'000'000'000}), INT32_MIN);
    EXPECT_EQ(Saturated<uint8_t>(-1), 0u);
    EXPECT_EQ(Saturated<int32_t>(uint32_t{5}), 5);

    EXPECT_EQ(MulDiv(7, -3, 2), -10) << "toward zero";
    EXPECT_EQ(MulDiv(7, 3, 0), 0);
    // The product is 2^80, so it must not be held in 64 bits on the way, although the quotient
    // 2^50 fits.
    EXPECT_EQ(MulDiv(int64_t{1} << 40, int64_t{1} << 40, int64_t{1} << 30), int64_t{1} << 50);
    EXPECT_EQ(MulDiv(INT64_MAX, INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(MulDiv(INT64_MIN, INT64_MAX, 2), INT64_MIN);
}

TEST(Numeric, ParsesTheStartOfAText)
{
    size_t used = 0;
    // The count includes skipped blanks and the sign: space, tab, +, 1 and 2 make 5.
    EXPECT_EQ(ParseInt(" \t+12abc", &used), 12);
    EXPECT_EQ(used, 5u);
    EXPECT_EQ(ParseInt("--1", &used), 0);
    EXPECT_EQ(used, 0u);
    EXPECT_EQ(ParseInt("-99999999999999999999999"), INT32_MIN);
    EXPECT_EQ(ParseInt(nullptr), 0);
    EXPECT_EQ(ParseHex("0xfF00z"), 0xFF00u);
    // A minus wraps modulo 2^32, so -4294967295 becomes 1. A magnitude beyond 32 bits gives the
    // maximum even after a minus.
    EXPECT_EQ(ParseUnsigned("-1"), 0xFFFFFFFFu);
    EXPECT_EQ(ParseUnsigned("-0x10"), 0xFFFFFFF0u);
    EXPECT_EQ(ParseUnsigned("-4294967295"), 1u);
    EXPECT_EQ(ParseUnsigned("-99999999999"), 0xFFFFFFFFu);
    EXPECT_EQ(ParseHex("-fffffffff"), 0xFFFFFFFFu);

    const std::pair<const char*, float> reals[] = {{"-.5x", -0.5f}, {"1,5", 1},          {"+1e2", 100}, {"2e", 2},
                                                   {"nan", 0},      {"1e999", INFINITY}, {"1e-999", 0}, {"", 0}};
    for (const auto& [text, value] : reals)
        EXPECT_EQ(ParseFloat(text), value) << text;
}

TEST(Numeric, AFieldsNumberIsTheWholeText)
{
    struct TRow
    {
        const char* text;
        std::optional<int64_t> asInteger;  ///< As `ParseInt64` reads it.
        std::optional<uint32_t> asLiteral; ///< As `ParseUnsigned` reads it, C's way.
        std::optional<float> asFloat;
    };
    // 010 separates the readers: 10 in decimal, 8 as a C octal literal. 1e39 exceeds the largest
    // float, about 3.4e38, and counts as no value here, whereas ParseFloat turns 1e999 into
    // infinity.
    const TRow rows[] = {
        {" -12 ", -12, 0u - 12u, -12.0f},
        {" ", std::nullopt, std::nullopt, std::nullopt},
        {"0x1F", std::nullopt, 31, std::nullopt},
        {"010", 10, 8, 10.0f},
        {"1e9", std::nullopt, std::nullopt, 1e9f},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt, std::nullopt},
        {"1e39", std::nullopt, std::nullopt, std::nullopt},
        {"-1e39", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const TRow& row : rows)
    {
        EXPECT_EQ(ParseTyped(row.text, ParseInt64), row.asInteger) << row.text;
        EXPECT_EQ(ParseTyped(row.text, ParseUnsigned), row.asLiteral) << row.text;
        EXPECT_EQ(ParseTypedFloat(row.text), row.asFloat) << row.text;
    }
}

TEST(Numeric, AWholeTextEndsWhereItsNumberEnds)
{
    // Unlike ParseTyped, this refuses a trailing blank and reads an empty text as zero.
    EXPECT_EQ(ParseWhole("12 ", ParseInt64), std::nullopt);
    EXPECT_EQ(ParseWhole(" 12", ParseInt64), 12);
    EXPECT_EQ(ParseWhole("-", ParseDouble), std::nullopt);
    EXPECT_EQ(ParseWhole("", ParseDouble), 0.0);
}

TEST(Random, ASeedFixesTheDrawsAndTheirOrder)
{
    SeedRandom(1);
    EXPECT_EQ(Rand(), 41);
    EXPECT_EQ(Rand(), 18467);
    EXPECT_EQ(Rand(), 6334);

    // The same draws give (2006, -36, -191) / 2048.
    SeedRandom(1);
    // Each component matches 2047 minus the low twelve bits of its draw: 18467 mod 4096 = 2083
    // gives -36. Drawing in another order would swap the axes.
    const XVec3 direction = randnorm();
    EXPECT_NEAR(direction.x, 0.99534f, 1e-4f);
    EXPECT_NEAR(direction.y, -0.01786f, 1e-4f);
    EXPECT_NEAR(direction.z, -0.09477f, 1e-4f);
}

TEST(ByteReader, FailsForGoodAtTheEnd)
{
    const uint8_t bytes[] = {0x34, 0x12, 0x00, 0x00, 0x80, 0x3F, 0x07};
    CByteReader reader(bytes, sizeof bytes);
    EXPECT_EQ(reader.Read<uint16_t>(), 0x1234);
    EXPECT_EQ(reader.Read<float>(), 1);
    EXPECT_FALSE(reader.Failed());
    // One byte is left, too few for four. The next read would fit, yet it also gives 0 because the
    // failure sticks.
    EXPECT_EQ(reader.Read<int32_t>(), 0);
    EXPECT_EQ(reader.Read<uint8_t>(), 0);
    EXPECT_TRUE(reader.Failed());
}
