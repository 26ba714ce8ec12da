/*
 * Implements code page 1251 with its own tables, without the C library's locale. Text is converted
 * one character to one unit, and case is changed by widening a byte, moving it between paired
 * letter runs and narrowing it again.
 */
#include "shared/platform/CodePage.h"

#include <algorithm>

namespace platform
{
namespace
{

// Code page 1251: ASCII, 64 assorted characters, then the Russian alphabet in Unicode's order.
constexpr unsigned char FirstAssorted = 0x80;
constexpr unsigned char FirstRussian = 0xC0;
// The position in this string is the byte minus 0x80, so no entry may be left out; byte 0x98
// simply stands for unit 0x98 to hold its place.
constexpr std::u16string_view Assorted =
    u"\u0402\u0403\u201A\u0453\u201E\u2026\u2020\u2021\u20AC\u2030\u0409\u2039\u040A\u040C\u040B\u040F"
    u"\u0452\u2018\u2019\u201C\u201D\u2022\u2013\u2014\x98\u2122\u0459\u203A\u045A\u045C\u045B\u045F"
    u"\u00A0\u040E\u045E\u0408\u00A4\u0490\u00A6\u00A7\u0401\u00A9\u0404\u00AB\u00AC\u00AD\u00AE\u0407"
    u"\u00B0\u00B1\u0406\u0456\u0491\u00B5\u00B6\u00B7\u0451\u2116\u0454\u00BB\u0458\u0405\u0455\u0457";
static_assert(Assorted.size() == FirstRussian - FirstAssorted);

char16_t Widen(char character)
{
    const auto byte = static_cast<unsigned char>(character);
    // Bytes 0xC0 to 0xFF run parallel to U+0410 to U+044F, so an offset replaces a table.
    if (byte >= FirstRussian)
        return static_cast<char16_t>(u'А' + (byte - FirstRussian));
    return byte >= FirstAssorted ? Assorted[byte - FirstAssorted] : byte;
}

char Narrow(char16_t unit)
{
    if (unit < FirstAssorted)
        return static_cast<char>(unit);
    if (unit >= u'А' && unit <= u'я')
        return static_cast<char>(FirstRussian + (unit - u'А'));
    const size_t place = Assorted.find(unit);
    return place == Assorted.npos ? '?' : static_cast<char>(FirstAssorted + place);
}

template <class From, class To>
size_t Convert(std::basic_string_view<From> text, std::span<To> buffer, To (*convert)(From))
{
    if (buffer.empty())
        return 0;
    // Leaves room for the terminator, which goes where transform stopped: "abcde" into a buffer of
    // 4 gives "abc" and returns 3.
    text = text.substr(0, buffer.size() - 1);
    *std::ranges::transform(text, buffer.begin(), convert).out = 0;
    return text.size();
}

/// Letters that follow each other in both cases, by the first of each.
struct TLetterRun
{
    char16_t capital;
    char16_t small;
    int count;
};

// The third run covers U+0400 to U+040F with their small forms 0x50 higher. Byte 0xA8 widens to
// U+0401, is at place 1 of that run, and becomes U+0451, byte 0xB8.
constexpr TLetterRun Letters[] = {{u'A', u'a', 26}, {u'А', u'а', 32}, {u'Ѐ', u'ѐ', 16}, {u'Ґ', u'ґ', 1}};

void ChangeCase(std::span<char> text, char16_t TLetterRun::*from, char16_t TLetterRun::*to)
{
    for (char& character : text)
    {
        // Widened once, before the runs are tried, so a letter already changed is not matched a
        // second time.
        const char16_t unit = Widen(character);
        for (const TLetterRun& run : Letters)
            if (const int place = unit - run.*from; place >= 0 && place < run.count)
                character = Narrow(static_cast<char16_t>(run.*to + place));
    }
}

} // namespace

size_t AnsiToWide(std::string_view text, std::span<char16_t> buffer)
{
    return Convert(text, buffer, Widen);
}

size_t WideToAnsi(std::u16string_view text, std::span<char> buffer)
{
    return Convert(text, buffer, Narrow);
}

void LowerAnsi(std::span<char> text)
{
    ChangeCase(text, &TLetterRun::capital, &TLetterRun::small);
}

void UpperAnsi(std::span<char> text)
{
    ChangeCase(text, &TLetterRun::small, &TLetterRun::capital);
}

bool IsLeadByte(unsigned char)
{
    // Each character of 1251 is a single byte, so callers that split text by lead bytes advance
    // one byte at a time.
    return false;
}

bool IsDoubleByteCharacter(unsigned char, unsigned char)
{
    return false;
}

void CollateByAnsiCodePage() {}

} // namespace platform
