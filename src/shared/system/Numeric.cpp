/*
 * Reads numbers from the start of a text. CNumberText steps over white space and one sign,
 * std::from_chars reads the bare magnitude, and each parser then applies the sign and its own rule
 * for values out of range.
 */
#include "shared/system/Numeric.h"

#include "shared/system/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace
{

/// A text past its leading white space and sign.
struct CNumberText
{
    explicit CNumberText(std::string_view text)
        : m_pStart(text.data()), m_pEnd(text.data() + text.size()),
          m_pDigits(std::find_if_not(m_pStart, m_pEnd, IsSpace<char>))
    {
        // The sign is taken off here because from_chars accepts no plus, and no minus for unsigned
        // types.
        if (m_pDigits != m_pEnd && (*m_pDigits == '-' || *m_pDigits == '+'))
            m_bNegative = *m_pDigits++ == '-';
    }

    std::string_view Digits() const { return {m_pDigits, m_pEnd}; }

    void ReportUsed(const char* stop, size_t* used) const
    {
        // Counts from the start of the text, so blanks and sign are included: "  -12x" gives 5. A
        // sign without digits gives 0.
        if (used)
            *used = stop == m_pDigits ? 0 : static_cast<size_t>(stop - m_pStart);
    }

    template <class UInt>
    UInt ReadMagnitude(int base, size_t* used, bool* outOfRange = nullptr) const
    {
        UInt value = 0;
        const std::from_chars_result result = std::from_chars(m_pDigits, m_pEnd, value, base);
        ReportUsed(result.ptr, used);
        const bool tooLarge = result.ec == std::errc::result_out_of_range;
        if (outOfRange)
            *outOfRange = tooLarge;
        return tooLarge ? std::numeric_limits<UInt>::max() : value;
    }

    /// As C's unsigned conversions read: a minus sign wraps the magnitude round, unless it is out of range.
    uint32_t ReadUnsigned(int base, size_t* used) const
    {
        bool outOfRange = false;
        const uint32_t magnitude = ReadMagnitude<uint32_t>(base, used, &outOfRange);
        // "-1" becomes 4294967295. A magnitude out of range is already the maximum and stays so.
        return m_bNegative && !outOfRange ? 0 - magnitude : magnitude;
    }

    const char* m_pStart;
    const char* m_pEnd;
    const char* m_pDigits;
    bool m_bNegative = false;
};

/// Of a number that no double holds: whether it is too small rather than too large.
bool IsTiny(std::string_view number)
{
    // With an exponent its sign decides, as in "1e-400". Without one, a number is tiny when
    // nothing but zeros stands before the point; a long whole number has no point and counts as
    // large.
    const size_t exponent = number.find_first_of("eE");
    if (exponent != number.npos)
        return number[exponent + 1] == '-';
    return number.find_first_not_of('0') == number.find('.');
}

} // namespace

int64_t ParseInt64(std::string_view text, size_t* used)
{
    const CNumberText number(text);
    const uint64_t magnitude = number.ReadMagnitude<uint64_t>(10, used);
    constexpr uint64_t Max = std::numeric_limits<int64_t>::max();
    // The negative side reaches one further, to 2^63. Negating while still unsigned avoids signed
    // overflow at that value.
    return static_cast<int64_t>(number.m_bNegative ? 0 - std::min(magnitude, Max + 1) : std::min(magnitude, Max));
}

int32_t ParseInt(std::string_view text, size_t* used)
{
    using Limits = std::numeric_limits<int32_t>;
    // Clamps the 64-bit result, so "3000000000" gives 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(ParseInt64(text, used), Limits::min(), Limits::max()));
}

int32_t ParseInt(const char* text)
{
    return ParseInt(ViewOf(text));
}

uint32_t ParseHex(std::string_view text, size_t* used)
{
    CNumberText number(text);
    if (StartsWithNoCase(number.Digits(), "0x"))
        number.m_pDigits += 2;
    // "0x1F" gives 31 with 4 characters used; "0x" alone gives 0 with none used.
    return number.ReadUnsigned(16, used);
}

uint32_t ParseUnsigned(std::string_view text, size_t* used)
{
    const CNumberText number(text);
    if (StartsWithNoCase(number.Digits(), "0x"))
        return ParseHex(text, used);
    // "010" is 8, while "08" stops after its first digit and gives 0.
    return number.ReadUnsigned(number.Digits().starts_with('0') ? 8 : 10, used);
}

double ParseDouble(std::string_view text, size_t* used)
{
    const CNumberText number(text);
    const std::string_view digits = number.Digits();
    double value = 0;
    std::from_chars_result result{number.m_pDigits, std::errc::invalid_argument};
    // Keeps out "inf", "nan" and a second minus sign, which from_chars would accept.
    if (!digits.empty() && (IsDigit(digits[0]) || digits[0] == '.'))
        result = std::from_chars(number.m_pDigits, number.m_pEnd, value);
    number.ReportUsed(result.ptr, used);

    if (result.ec == std::errc::invalid_argument)
        return 0;
    // from_chars leaves the value alone when out of range, so the text itself has to tell zero
    // from infinity.
    if (result.ec == std::errc::result_out_of_range)
        value = IsTiny({number.m_pDigits, result.ptr}) ? 0 : std::numeric_limits<double>::infinity();
    return number.m_bNegative ? -value : value;
}

float ParseFloat(std::string_view text, size_t* used)
{
    return static_cast<float>(ParseDouble(text, used));
}

float ParseFloat(const char* text)
{
    return ParseFloat(ViewOf(text));
}

std::optional<float> ParseTypedFloat(std::string_view text)
{
    const std::optional<double> number = ParseTyped(text, ParseDouble);
    // Tested before narrowing; "1e39" fits a double but not a float, and the infinity read from
    // "1e400" is refused too.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*number);
}
