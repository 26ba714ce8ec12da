/*
 * Converts text between the system's ANSI code page and UTF-16, and changes case, tests double
 * bytes and sets collation by that same code page. Both conversions go through Convert, which cuts
 * text that is too long and always terminates a buffer that is not empty.
 */
#include "shared/platform/CodePage.h"

#include <clocale>

#include <windows.h>

namespace platform
{
namespace
{

/// Windows fails a conversion that does not fit, so the text is shortened until it does.
template <class From, class To, class Converter>
size_t Convert(std::basic_string_view<From> text, std::span<To> buffer, Converter convert)
{
    if (buffer.empty())
        return 0;

    constexpr size_t MostBytesOfCharacter = 4;
    const int room = static_cast<int>(buffer.size() - 1);
    // Text beyond this could not fit, as no character takes more than 4 units of it. A buffer of
    // one leaves no room and so no text, and only the terminator is written.
    text = text.substr(0, room * MostBytesOfCharacter);

    int length = 0;
    // A unit of text gives at most 4 units of output, so each pass drops no more than it must and
    // then measures again: 13 needed with room for 10 drops (3 + 3) / 4 = 1 unit.
    while (!text.empty() && (length = convert(text, nullptr, 0)) > room)
        text.remove_suffix((length - room + MostBytesOfCharacter - 1) / MostBytesOfCharacter);

    length = text.empty() ? 0 : convert(text, buffer.data(), room);
    buffer[length] = 0;
    return length;
}

} // namespace

size_t AnsiToWide(std::string_view text, std::span<char16_t> buffer)
{
    return Convert(text, buffer, [](std::string_view from, char16_t* to, int room) {
        return MultiByteToWideChar(CP_ACP, 0, from.data(), static_cast<int>(from.size()), reinterpret_cast<WCHAR*>(to),
                                   room);
    });
}

size_t WideToAnsi(std::u16string_view text, std::span<char> buffer)
{
    // Left to itself Windows picks a look-alike, which may be a quote or a slash. UTF-8 lacks nothing and takes no
    // flag.
    const DWORD flags = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    return Convert(text, buffer, [flags](std::u16string_view from, char* to, int room) {
        return WideCharToMultiByte(CP_ACP, flags, reinterpret_cast<const WCHAR*>(from.data()),
                                   static_cast<int>(from.size()), to, room, nullptr, nullptr);
    });
}

void LowerAnsi(std::span<char> text)
{
    CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
}

void UpperAnsi(std::span<char> text)
{
    CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
}

bool IsLeadByte(unsigned char byte)
{
    return IsDBCSLeadByte(byte);
}

bool IsDoubleByteCharacter(unsigned char lead, unsigned char trail)
{
    const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
    // A lead byte alone is not enough: the pair must convert to exactly one wide character, and an
    // invalid pair gives 0.
    return IsLeadByte(lead) && MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes, 2, nullptr, 0) == 1;
}

void CollateByAnsiCodePage()
{
    // Only collation changes, so strcoll follows the code page while number formats and the rest
    // stay as they were.
    std::setlocale(LC_COLLATE, ".ACP");
}

} // namespace platform
