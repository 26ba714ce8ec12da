/*
 * Formats printf-style text into a bounded buffer of char or char16_t, from arguments that carry
 * their own types. `NextConversion` finds each conversion with a `TConversionReader`, and
 * `TFormatter` copies the text between them, resolves the '*' counts and writes each argument by
 * its type as much as by its letter. Output that does not fit is cut off, and a non-empty buffer
 * always ends in a terminator. `VaPacked` does the same into static buffers, one set for each
 * character width.
 */
#include "shared/system/Format.h"

#include "shared/platform/CodePage.h"
#include "shared/system/Numeric.h"
#include "shared/system/Text.h"
#include "shared/templates/RotatingBuffers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace
{

using EType = CFormatArg::EType;

// '%' is in the list so that "%%" is read as a conversion of its own. A letter that is not here,
// such as 'n', makes no conversion, and its text is written as it stands.
constexpr std::string_view ConversionLetters = "%cCdiouxXeEfgGpsS";
// Also keeps the counting in `TakeCount` within an int: 1048576 * 10 + 9 is far below its limit.
constexpr int MaxFieldWidth = 1 << 20;
// Bounds the stack buffer of `WriteReal`. The largest double has 309 digits before the point, so
// with the point and 160 decimals it needs 470 of the 476 characters there.
constexpr int MaxRealPrecision = 160;
// The size of the stack buffer that text of the other width is converted into, counted in
// characters of the format's width.
constexpr size_t MaxConvertedText = 4096;

constinit TRotatingBuffers<char, 16, 1024> g_NarrowResults;
constinit TRotatingBuffers<char16_t, 16, 1024> g_WideResults;

/// Reads what follows a '%'.
template <class Char>
class TConversionReader
{
public:
    TConversionReader(std::basic_string_view<Char> format, size_t percent) : m_Format(format), m_nPosition(percent + 1)
    {
        m_Result.m_nBegin = percent;
    }

    // The parts are taken in the fixed order of a conversion: flags, width, precision, size
    // prefix, letter. A '.' without digits means a precision of 0, while no '.' leaves the
    // precision absent. If no known letter follows, there is no conversion and the half-filled
    // result is dropped.
    std::optional<CFormatConversion> Read()
    {
        while (TakeFlag())
        {
        }
        m_Result.m_nWidth = TakeCount(CFormatConversion::Absent);
        if (Take('.'))
            m_Result.m_nPrecision = TakeCount(0);
        TakeSizePrefix();

        const auto letter = std::ranges::find(ConversionLetters, Peek());
        if (letter == ConversionLetters.end())
            return std::nullopt;
        m_Result.m_cLetter = *letter;
        m_Result.m_nEnd = m_nPosition + 1;
        return m_Result;
    }

private:
    // The zero past the end equals none of the characters looked for, so a format that ends inside
    // a conversion stops the reader without further checks.
    Char Peek() const { return m_nPosition < m_Format.size() ? m_Format[m_nPosition] : Char{}; }

    bool Take(char c)
    {
        if (Peek() != c)
            return false;
        ++m_nPosition;
        return true;
    }

    bool Take(char c, bool& flag)
    {
        const bool taken = Take(c);
        flag |= taken;
        return taken;
    }

    // Takes one flag at a time; `Read` repeats it, so flags may come in any order and more than
    // once.
    bool TakeFlag()
    {
        return Take('-', m_Result.m_bLeftAligned) || Take('0', m_Result.m_bZeroPadded) ||
               Take('+', m_Result.m_bPlusSign) || Take(' ', m_Result.m_bBlankSign) || Take('#', m_Result.m_bAlternate);
    }

    // Gives a marker for '*', which `ResolveStars` later replaces with an argument's value, or
    // `otherwise` if no digit follows. The count is capped at each digit, so that a long row of
    // digits cannot overflow.
    int TakeCount(int otherwise)
    {
        if (Take('*'))
            return CFormatConversion::FromArgument;
        if (!IsDigit(Peek()))
            return otherwise;
        int count = 0;
        for (; IsDigit(Peek()); ++m_nPosition)
            count = std::min(count * 10 + (Peek() - '0'), MaxFieldWidth);
        return count;
    }

    /// Only 'h' matters: the arguments know their own sizes.
    void TakeSizePrefix()
    {
        // The digits of I64 and I32 belong to the prefix and have to be taken with it, or the
        // letter would not be found behind them.
        if (Take('I'))
        {
            if (Take('6'))
                Take('4');
            else if (Take('3'))
                Take('2');
        }
        while (Take('h', m_Result.m_bShort) || Take('l') || Take('L') || Take('w') || Take('z'))
        {
        }
    }

    std::basic_string_view<Char> m_Format;
    size_t m_nPosition;
    CFormatConversion m_Result;
};

template <class Char>
std::optional<CFormatConversion> NextConversion(std::basic_string_view<Char> format, size_t from)
{
    // A '%' that starts no conversion is passed over, and the search goes on right behind it. In
    // "5%, %d" the one at 1 is followed by a comma and fails, so the result runs from 4 to 6.
    for (size_t at = format.find('%', from); at != format.npos; at = format.find('%', at + 1))
    {
        if (const auto conversion = TConversionReader<Char>(format, at).Read())
            return conversion;
    }
    return std::nullopt;
}

template <class Char>
int CountArguments(std::basic_string_view<Char> format)
{
    int count = 0;
    // Going on from the end of the conversion keeps the second '%' of "%%" from being taken for a
    // new start.
    for (auto found = NextConversion(format, 0); found; found = NextConversion(format, found->m_nEnd))
        count += found->ArgumentCount();
    return count;
}

bool IsText(const CFormatArg& arg)
{
    return arg.m_eType == EType::Text || arg.m_eType == EType::WideText;
}

bool IsUnsigned(const CFormatArg& arg)
{
    return arg.m_eType == EType::UInt32 || arg.m_eType == EType::UInt64;
}

/// A 32-bit argument is read as C reads it, as signed whatever its own type.
int64_t SignedValue(const CFormatArg& arg)
{
    if (arg.m_eType == EType::Real)
        return ToInt<int64_t>(arg.m_fReal);
    if (IsText(arg))
        return 0;
    // A UInt32 of 4294967295 gives -1. The bits of an Int32 are taken at full width, so they must
    // already carry the sign through all 64.
    return arg.m_eType == EType::UInt32 ? static_cast<int32_t>(arg.m_nBits) : static_cast<int64_t>(arg.m_nBits);
}

uint64_t UnsignedValue(const CFormatArg& arg)
{
    const auto bits = static_cast<uint64_t>(SignedValue(arg));
    // Cuts off the sign extension again: an Int32 of -1 prints with %x as ffffffff and not as
    // sixteen digits.
    return arg.m_eType == EType::Int32 || arg.m_eType == EType::UInt32 ? static_cast<uint32_t>(bits) : bits;
}

double RealValue(const CFormatArg& arg)
{
    if (arg.m_eType == EType::Real)
        return arg.m_fReal;
    // Unsigned arguments bypass `SignedValue` here, so that 4294967295 stays itself and does not
    // become -1.
    return IsUnsigned(arg) ? static_cast<double>(arg.m_nBits) : static_cast<double>(SignedValue(arg));
}

/// The letter that serves the argument: text is always written as text, and a number never is.
char LetterFor(char letter, const CFormatArg& arg)
{
    if (IsText(arg))
        return 's';
    if (ToLower(letter) != 's')
        return letter;
    if (arg.m_eType == EType::Real)
        return 'g';
    // A null pointer keeps the 's', for which `Convert` writes "(null)". Null text comes this way
    // too, since `SetText` stores it as a null pointer.
    if (arg.m_eType == EType::Pointer)
        return arg.m_nBits == 0 ? 's' : 'p';
    return IsUnsigned(arg) ? 'u' : 'd';
}

/// Puts the arguments that '*' asks for in its place, and returns the rest.
FormatArgs ResolveStars(CFormatConversion& conversion, FormatArgs args)
{
    // Takes from the front without a check: `Run` has made sure that there are arguments enough
    // for the stars and the value. The clamp comes before the cast, as 4294967296 cut to an int
    // would be 0.
    const auto take = [&args] {
        const int64_t value = SignedValue(args.front());
        args = args.subspan(1);
        return static_cast<int>(std::clamp<int64_t>(value, -MaxFieldWidth, MaxFieldWidth));
    };
    // The width has to be taken before the precision, since the arguments stand in that order. A
    // negative width means left alignment, so -8 acts as the flag '-' with a width of 8; a
    // negative precision counts as none.
    if (conversion.m_nWidth == CFormatConversion::FromArgument)
    {
        const int width = take();
        conversion.m_bLeftAligned |= width < 0;
        conversion.m_nWidth = std::abs(width);
    }
    if (conversion.m_nPrecision == CFormatConversion::FromArgument)
        conversion.m_nPrecision = std::max(take(), CFormatConversion::Absent);
    return args;
}

std::string_view SignOf(bool negative, const CFormatConversion& conversion)
{
    if (negative)
        return "-";
    if (conversion.m_bPlusSign)
        return "+";
    return conversion.m_bBlankSign ? " " : "";
}

/// The characters from `first` to `last`, made capitals if `letter` is one.
std::string_view InCaseOf(char letter, char* first, char* last)
{
    // `std::to_chars` writes small letters only, so hexadecimal digits, exponents, "inf" and "nan"
    // are raised here for a capital letter.
    if (letter != ToLower(letter))
        std::transform(first, last, first, ToUpper<char>);
    return {first, last};
}

// Writes one formatted text into the buffer it is given. `m_nLength` never passes the last place,
// which is kept for the terminator. It is not reset, so an object serves one `Run`.
template <class Char>
class TFormatter
{
public:
    using View = std::basic_string_view<Char>;

    explicit TFormatter(std::span<Char> buffer) : m_Buffer(buffer) {}

    size_t Run(View format, FormatArgs args)
    {
        // Without a place for the terminator `Room` would wrap around to a huge number.
        if (m_Buffer.empty())
            return 0;
        size_t done = 0;
        while (auto conversion = NextConversion(format, done))
        {
            Write(format.substr(done, conversion->m_nBegin - done));
            done = conversion->m_nEnd;
            // A conversion that lacks arguments is copied as written and uses none up, so a later
            // one may still take them: "%*d %d" with the single argument 7 gives "%*d 7".
            if (conversion->m_cLetter == '%')
                Fill('%', 1);
            else if (conversion->ArgumentCount() > std::ssize(args))
                Write(format.substr(conversion->m_nBegin, done - conversion->m_nBegin));
            else
            {
                args = ResolveStars(*conversion, args);
                Convert(*conversion, args.front());
                args = args.subspan(1);
            }
        }
        Write(format.substr(done));
        // The length returned is that of the text as cut to the buffer, without the terminator.
        m_Buffer[m_nLength] = 0;
        return m_nLength;
    }

private:
    size_t Room() const { return m_Buffer.size() - 1 - m_nLength; }

    /// Text of the buffer's width, or ASCII.
    template <class Source>
    void Write(std::basic_string_view<Source> text)
    {
        // Narrow text going into a wide buffer is widened character by character with no code page
        // applied, which is right for ASCII only. Other text has to pass through the converting
        // `WriteText` first.
        const size_t count = std::min(text.size(), Room());
        std::copy_n(text.data(), count, m_Buffer.data() + m_nLength);
        m_nLength += count;
    }

    void Fill(char c, std::ptrdiff_t wanted)
    {
        // The padding is negative when a field is wider than its width; it has to become 0 before
        // the cast turns it into a huge count.
        const size_t count = std::min(static_cast<size_t>(std::max<std::ptrdiff_t>(wanted, 0)), Room());
        std::fill_n(m_Buffer.data() + m_nLength, count, c);
        m_nLength += count;
    }

    template <class Source>
    void WriteField(const CFormatConversion& conversion, std::string_view prefix, std::ptrdiff_t zeros,
                    std::basic_string_view<Source> body)
    {
        // The zero padding goes between sign and digits, the blanks outside both, and left
        // alignment overrides the flag '0'. For "%08.3f" and -3.14159 the prefix is "-" and the
        // body "3.142", which leaves 8 - 1 - 0 - 5 = 2 zeros: "-003.142".
        const std::ptrdiff_t padding = conversion.m_nWidth - std::ssize(prefix) - zeros - std::ssize(body);
        if (!conversion.m_bLeftAligned && !conversion.m_bZeroPadded)
            Fill(' ', padding);
        Write(prefix);
        if (!conversion.m_bLeftAligned && conversion.m_bZeroPadded)
            Fill('0', padding);
        Fill('0', zeros);
        Write(body);
        if (conversion.m_bLeftAligned)
            Fill(' ', padding);
    }

    void Convert(CFormatConversion conversion, const CFormatArg& arg)
    {
        // Changes the copy only. From here on the letter suits the argument's type, and its case
        // still tells %c from %C and small digits from capitals.
        conversion.m_cLetter = LetterFor(conversion.m_cLetter, arg);
        switch (ToLower(conversion.m_cLetter))
        {
        case 's':
            if (arg.m_eType == EType::WideText)
                return WriteText(conversion, std::u16string_view(arg.m_pWideText, arg.m_nLength));
            return WriteText(conversion, IsText(arg) ? std::string_view(arg.m_pText, arg.m_nLength) : "(null)");
        case 'c':
            return WriteCharacter(conversion, arg);
        case 'e':
            return WriteReal(conversion, RealValue(arg), std::chars_format::scientific);
        case 'f':
            return WriteReal(conversion, RealValue(arg), std::chars_format::fixed);
        case 'g':
            return WriteReal(conversion, RealValue(arg), std::chars_format::general);
        case 'o':
            return WriteUnsigned(conversion, arg, 8, "0");
        case 'u':
            return WriteUnsigned(conversion, arg, 10, "");
        case 'x':
            return WriteUnsigned(conversion, arg, 16, conversion.m_cLetter == 'x' ? "0x" : "0X");
        case 'p':
            // Pointers are written as capital hexadecimal digits at full size: with 8-byte
            // pointers the precision is 16, which fills up with zeros on the left.
            conversion.m_cLetter = 'X';
            conversion.m_nPrecision = 2 * sizeof(void*);
            return WriteUnsigned(conversion, arg, 16, "0X");
        default:
            return WriteSigned(conversion, arg);
        }
    }

    void WriteText(const CFormatConversion& conversion, View text)
    {
        // Cuts the text but never lengthens it. The precision of converted text counts characters
        // after the conversion, since that overload ends here.
        if (conversion.m_nPrecision >= 0)
            text = text.substr(0, static_cast<size_t>(conversion.m_nPrecision));
        WriteField(conversion, "", 0, text);
    }

    /// Text of the other width.
    template <class Source>
    void WriteText(const CFormatConversion& conversion, std::basic_string_view<Source> text)
    {
        Char converted[MaxConvertedText];
        // The converted text has the type `View`, for which the overload that is no template is
        // preferred, so this does not call itself.
        if constexpr (std::is_same_v<Char, char>)
            WriteText(conversion, View(converted, platform::WideToAnsi(text, converted)));
        else
            WriteText(conversion, View(converted, platform::AnsiToWide(text, converted)));
    }

    /// %c is a character of the format's width, %C one of the other.
    void WriteCharacter(CFormatConversion conversion, const CFormatArg& arg)
    {
        // A precision does not apply to a character; "%.0c" would otherwise write nothing.
        conversion.m_nPrecision = CFormatConversion::Absent;
        const auto narrow = static_cast<char>(SignedValue(arg));
        const auto wide = static_cast<char16_t>(SignedValue(arg));
        if ((conversion.m_cLetter == 'c') == std::is_same_v<Char, char>)
            WriteText(conversion, std::string_view(&narrow, 1));
        else
            WriteText(conversion, std::u16string_view(&wide, 1));
    }

    void WriteSigned(const CFormatConversion& conversion, const CFormatArg& arg)
    {
        // With 'h' only the low 16 bits count: 70000 prints as 4464.
        const int64_t value = conversion.m_bShort ? static_cast<int16_t>(SignedValue(arg)) : SignedValue(arg);
        const auto bits = static_cast<uint64_t>(value);
        // Negating the unsigned bits is defined even for the lowest int64_t, whose magnitude has
        // no signed counterpart.
        WriteDigits(conversion, SignOf(value < 0, conversion), value < 0 ? 0 - bits : bits, 10);
    }

    void WriteUnsigned(const CFormatConversion& conversion, const CFormatArg& arg, int base, std::string_view prefix)
    {
        const uint64_t value = conversion.m_bShort ? static_cast<uint16_t>(UnsignedValue(arg)) : UnsignedValue(arg);
        // Zero gets no prefix: "%#x" writes 0 as "0", but 255 as "0xff".
        WriteDigits(conversion, conversion.m_bAlternate && value != 0 ? prefix : "", value, base);
    }

    void WriteDigits(CFormatConversion conversion, std::string_view prefix, uint64_t value, int base)
    {
        // Octal needs the most room, 22 digits for 64 bits. A longer precision does not touch this
        // array, since its zeros are only counted and `WriteField` writes them.
        char text[24];
        // As in C, a zero with the precision 0 has no digits at all, and a given precision
        // switches the flag '0' off. "%.5d" with 42 has two digits and gets three zeros: "00042".
        const bool noDigits = value == 0 && conversion.m_nPrecision == 0;
        char* const end = noDigits ? text : std::to_chars(text, std::end(text), value, base).ptr;
        conversion.m_bZeroPadded &= conversion.m_nPrecision < 0;
        const std::ptrdiff_t zeros = std::max<std::ptrdiff_t>(conversion.m_nPrecision - (end - text), 0);
        WriteField(conversion, prefix, zeros, InCaseOf(conversion.m_cLetter, text, end));
    }

    void WriteReal(CFormatConversion conversion, double value, std::chars_format style)
    {
        char text[std::numeric_limits<double>::max_exponent10 + MaxRealPrecision + 8];
        const int precision = conversion.m_nPrecision < 0 ? 6 : std::min(conversion.m_nPrecision, MaxRealPrecision);
        // The number is converted without its sign, which goes into the prefix, so that zero
        // padding can come between the two.
        char* const end = std::to_chars(text, std::end(text), std::fabs(value), style, precision).ptr;
        // Infinity and NaN are padded with blanks, as zeros before "inf" would make no number.
        conversion.m_bZeroPadded &= std::isfinite(value);
        // `signbit` also sees the sign of a negative zero, which "%f" writes as "-0.000000"; a NaN
        // shows no minus.
        const bool negative = std::signbit(value) && !std::isnan(value);
        WriteField(conversion, SignOf(negative, conversion), 0, InCaseOf(conversion.m_cLetter, text, end));
    }

    std::span<Char> m_Buffer;
    size_t m_nLength = 0;
};

} // namespace

void CFormatArg::SetReal(double value)
{
    m_eType = EType::Real;
    m_fReal = value;
}

void CFormatArg::SetPointer(const void* pointer)
{
    m_eType = EType::Pointer;
    m_nBits = reinterpret_cast<uintptr_t>(pointer);
}

void CFormatArg::SetText(const char* text)
{
    // A string view must not be built from null, so null text is stored as a null pointer.
    if (text)
        SetText(std::string_view(text));
    else
        SetPointer(nullptr);
}

void CFormatArg::SetText(const char16_t* text)
{
    if (text)
        SetText(std::u16string_view(text));
    else
        SetPointer(nullptr);
}

void CFormatArg::SetText(std::string_view text)
{
    // Only the address and the length are kept: the text needs no terminator, but it has to
    // outlive the formatting.
    m_eType = EType::Text;
    m_pText = text.data();
    m_nLength = text.size();
}

void CFormatArg::SetText(std::u16string_view text)
{
    m_eType = EType::WideText;
    m_pWideText = text.data();
    m_nLength = text.size();
}

size_t FormatPacked(std::span<char> buffer, std::string_view format, FormatArgs args)
{
    return TFormatter<char>(buffer).Run(format, args);
}

size_t FormatPacked(std::span<char16_t> buffer, std::u16string_view format, FormatArgs args)
{
    return TFormatter<char16_t>(buffer).Run(format, args);
}

const char* VaPacked(std::string_view format, FormatArgs args)
{
    // The result lies in a static buffer that the caller does not own, and longer text is cut to
    // that buffer's size.
    const std::span<char> buffer = g_NarrowResults.Next();
    FormatPacked(buffer, format, args);
    return buffer.data();
}

const char16_t* VaPacked(std::u16string_view format, FormatArgs args)
{
    const std::span<char16_t> buffer = g_WideResults.Next();
    FormatPacked(buffer, format, args);
    return buffer.data();
}

std::optional<CFormatConversion> FindConversion(std::string_view format, size_t from)
{
    // The positions in the result count from the start of `format`, not from `from`, so `m_nEnd`
    // can be passed in as the next `from`.
    return NextConversion(format, from);
}

std::optional<CFormatConversion> FindConversion(std::u16string_view format, size_t from)
{
    return NextConversion(format, from);
}

int CountFormatArguments(std::string_view format)
{
    return CountArguments(format);
}

int CountFormatArguments(std::u16string_view format)
{
    return CountArguments(format);
}
