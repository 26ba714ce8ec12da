#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float TwoPi = 2 * Pi;
inline constexpr float HalfPi = Pi / 2;

/// Lengths and determinants up to this count as zero.
inline constexpr float MathEpsilon = 0.000001f;

constexpr float DegToRad(float degrees)
{
    return degrees * (Pi / 180);
}

constexpr float RadToDeg(float radians)
{
    return radians * (180 / Pi);
}

constexpr float Square(float value)
{
    return value * value;
}

/// The value held to 0..1.
constexpr float Saturate(float value)
{
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// `from` at 0 and `to` at 1; not clamped.
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

/// The sine and cosine of one angle, computed together.
struct TSinCos
{
    float sin;
    float cos;
};

inline TSinCos SinCos(float radians)
{
    return {std::sin(radians), std::cos(radians)};
}

/// An unsigned 24-bit number, least significant byte first.
struct int24
{
    uint8_t bytes[3] = {};
};

/// 1 / sqrt(x) to within 0.2%.
constexpr float XMATH_InvSqrt(float x)
{
    const float guess = std::bit_cast<float>(0x5F3759DFu - (std::bit_cast<uint32_t>(x) >> 1));
    return guess * (1.5f - 0.5f * x * guess * guess);
}

/// Keeps the sign, the exponent and seven bits of the mantissa.
constexpr short XMATH_FloatToShort(float value)
{
    return static_cast<short>(std::bit_cast<uint32_t>(value) >> 16);
}

constexpr float XMATH_ShortToFloat(short value)
{
    return std::bit_cast<float>(uint32_t{static_cast<uint16_t>(value)} << 16);
}

constexpr int24 XMATH_IntToInt24(int value)
{
    return {{static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16)}};
}

/// Does not extend the sign.
constexpr int XMATH_Int24ToInt(int24 value)
{
    return value.bytes[0] | value.bytes[1] << 8 | value.bytes[2] << 16;
}
