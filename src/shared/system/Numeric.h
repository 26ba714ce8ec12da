#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

/// The one way from a float to an integer: truncates toward zero, saturates, and maps NaN to 0.
template <std::integral Int = int32_t, std::floating_point Real>
constexpr Int ToInt(Real value)
{
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<Real>(Limits::max()))
        return Limits::max();
    if (value > static_cast<Real>(Limits::min()))
        return static_cast<Int>(value);
    return value <= static_cast<Real>(Limits::min()) ? Limits::min() : Int{0};
}

/// The integer in a type that may be narrower: it saturates at that type's limits.
template <std::integral To, std::integral From>
constexpr To Saturated(From value)
{
    using Limits = std::numeric_limits<To>;
    if (std::cmp_greater(value, Limits::max()))
        return Limits::max();
    if (std::cmp_less(value, Limits::min()))
        return Limits::min();
    return static_cast<To>(value);
}

/// `a * b / c`, truncated toward zero as integers divide, and 0 where `c` is 0. A product too large for 64 bits is
/// worked out in doubles, saturating.
constexpr int64_t MulDiv(int64_t a, int64_t b, int64_t c)
{
    constexpr double Exact = 0x1p62;
    if (c == 0)
        return 0;
    const double product = static_cast<double>(a) * static_cast<double>(b);
    if (product > -Exact && product < Exact)
        return a * b / c;
    return ToInt<int64_t>(product / static_cast<double>(c));
}

/// The quotient, or 0 where there is none.
template <class A, class B>
constexpr std::common_type_t<A, B> SafeDivide(A dividend, B divisor)
{
    using T = std::common_type_t<A, B>;
    const T a = static_cast<T>(dividend);
    const T b = static_cast<T>(divisor);
    if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
    {
        if (b == -1 && a == std::numeric_limits<T>::min())
            return std::numeric_limits<T>::max();
    }
    return b == 0 ? T{0} : static_cast<T>(a / b);
}

/// An enumerator's number.
template <class E>
constexpr std::underlying_type_t<E> ToUnderlying(E value)
{
    return static_cast<std::underlying_type_t<E>>(value);
}

/// The index of the lowest set bit; -1 for 0.
constexpr int BitNumber(int value)
{
    return value == 0 ? -1 : std::countr_zero(static_cast<uint32_t>(value));
}

// These read the number at the start of a text as atoi and atof do in the classic locale: white space is skipped,
// reading stops at the first character that does not belong, and no number (or a null text) gives 0. Integers
// saturate. "inf" and "nan" are no numbers. `used` receives how many characters were taken, 0 without a number.

int32_t ParseInt(std::string_view text, size_t* used = nullptr);
int32_t ParseInt(const char* text);
int64_t ParseInt64(std::string_view text, size_t* used = nullptr);
float ParseFloat(std::string_view text, size_t* used = nullptr);
float ParseFloat(const char* text);
double ParseDouble(std::string_view text, size_t* used = nullptr);
/// Hexadecimal digits, with or without "0x".
uint32_t ParseHex(std::string_view text, size_t* used = nullptr);
/// A number as C writes it: hexadecimal after "0x", octal after another leading 0, else decimal.
uint32_t ParseUnsigned(std::string_view text, size_t* used = nullptr);

/// The number that a text holds as `read` reads numbers, when the reader stops only at the text's end, as C's readers
/// tell it: so "12abc" and "12 " are no numbers, where the reader alone would give 12, and an empty text is 0.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text, Number (*read)(std::string_view, size_t*))
{
    size_t used = 0;
    const Number number = read(text, &used);
    return used == text.size() ? std::optional(number) : std::nullopt;
}

/// The number that a person typed into a field, as `ParseWhole` reads it but for blanks after it; nothing when no
/// number was typed.
template <class Number>
std::optional<Number> ParseTyped(std::string_view text, Number (*read)(std::string_view, size_t*))
{
    text = text.substr(0, text.find_last_not_of(" \t\n\v\f\r") + 1);
    if (text.empty())
        return std::nullopt;
    return ParseWhole(text, read);
}

/// A single-precision number that a text holds, as `ParseTyped` reads it with `ParseDouble` (a field's text or a word
/// of a file); nothing also beyond a float's range.
std::optional<float> ParseTypedFloat(std::string_view text);
