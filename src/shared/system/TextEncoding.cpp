#include "shared/system/Text.h"

#include "shared/platform/CodePage.h"
#include "shared/templates/RotatingBuffers.h"

#include <bit>

namespace
{

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogateCount = 0x400;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;

/// The lowest code point that needs a UTF-8 sequence of each length.
constexpr char32_t FirstOfLength[] = {0, 0, 0x80, 0x800, FirstSupplementary};

constinit TRotatingBuffers<char16_t, 16, 2048> g_FromUtf8;
constinit TRotatingBuffers<char16_t, 16, 2048> g_FromAnsi;
constinit TRotatingBuffers<char, 16, 2048> g_FromWide;

bool IsAmong(char32_t surrogates, char32_t code)
{
    return code >= surrogates && code < surrogates + SurrogateCount;
}

bool IsSurrogate(char32_t code)
{
    return IsAmong(HighSurrogates, code) || IsAmong(LowSurrogates, code);
}

char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1))
    {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (text.front() & 0x3F);
    }
    return code < FirstOfLength[length] || code > LastCodePoint || IsSurrogate(code) ? Replacement : code;
}

char32_t TakeCodePoint(std::u16string_view& text)
{
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsAmong(HighSurrogates, first) || text.empty() || !IsAmong(LowSurrogates, text.front()))
        return IsSurrogate(first) ? Replacement : first;

    const char32_t second = text.front();
    text.remove_prefix(1);
    return FirstSupplementary + (first - HighSurrogates) * SurrogateCount + (second - LowSurrogates);
}

size_t Encode(char32_t code, char16_t* units)
{
    if (code < FirstSupplementary)
    {
        units[0] = static_cast<char16_t>(code);
        return 1;
    }
    units[0] = static_cast<char16_t>(HighSurrogates + (code - FirstSupplementary) / SurrogateCount);
    units[1] = static_cast<char16_t>(LowSurrogates + code % SurrogateCount);
    return 2;
}

size_t Encode(char32_t code, char* units)
{
    size_t length = 4;
    while (code < FirstOfLength[length])
        --length;
    for (size_t i = length - 1; i > 0; --i, code >>= 6)
        units[i] = static_cast<char>(0x80 | (code & 0x3F));
    units[0] = static_cast<char>(length == 1 ? code : 0xFF00u >> length | code);
    return length;
}

template <class To, class From>
size_t Transcode(std::span<To> buffer, std::basic_string_view<From> text)
{
    if (buffer.empty())
        return 0;
    size_t length = 0;
    while (!text.empty())
    {
        To units[4];
        const size_t count = Encode(TakeCodePoint(text), units);
        if (length + count >= buffer.size())
            break;
        std::char_traits<To>::copy(&buffer[length], units, count);
        length += count;
    }
    buffer[length] = 0;
    return length;
}

} // namespace

size_t Utf8ToWide(std::span<char16_t> buffer, std::string_view text)
{
    return Transcode(buffer, text);
}

size_t WideToUtf8(std::span<char> buffer, std::u16string_view text)
{
    return Transcode(buffer, text);
}

const char16_t* Str_UTF8ToWideChar(std::string_view text)
{
    const std::span<char16_t> buffer = g_FromUtf8.Next();
    Utf8ToWide(buffer, text);
    return buffer.data();
}

const char16_t* Str_UTF8ToWideChar(const char* text)
{
    return Str_UTF8ToWideChar(ViewOf(text));
}

const char16_t* Str_MBCSToWideChar(std::string_view text)
{
    const std::span<char16_t> buffer = g_FromAnsi.Next();
    platform::AnsiToWide(text, buffer);
    return buffer.data();
}

const char16_t* Str_MBCSToWideChar(const char* text)
{
    return Str_MBCSToWideChar(ViewOf(text));
}

const char* Str_WideCharToMBCS(std::u16string_view text)
{
    const std::span<char> buffer = g_FromWide.Next();
    platform::WideToAnsi(text, buffer);
    return buffer.data();
}

const char* Str_WideCharToMBCS(const char16_t* text)
{
    return Str_WideCharToMBCS(ViewOf(text));
}
