/*
 * Turns keys into the one-character control codes that the module reads as typed text, and
 * converts text between UTF-8 and ANSI. Both conversions go by way of UTF-16, in buffers sized for
 * the worst case and then cut to the length written.
 */
#include "host/Typing.h"

#include "shared/engine/ConsoleKeys.h"
#include "shared/platform/CodePage.h"
#include "shared/system/Text.h"

namespace host
{
namespace
{

using enum EKey;

struct TControlCode
{
    EKey key;
    EConsoleKey code;
    bool needsControl = false;
};

constexpr TControlCode ControlCodes[] = {
    {Backspace, EConsoleKey::Backspace}, {Tab, EConsoleKey::Tab},       {Enter, EConsoleKey::Enter},
    {PadEnter, EConsoleKey::Enter},      {Home, EConsoleKey::Home},     {End, EConsoleKey::End},
    {Left, EConsoleKey::Left},           {Right, EConsoleKey::Right},   {Up, EConsoleKey::Up},
    {Down, EConsoleKey::Down},           {Delete, EConsoleKey::Delete}, {PageDown, EConsoleKey::PageDown},
    {PageUp, EConsoleKey::PageUp},       {Insert, EConsoleKey::Insert}, {C, EConsoleKey::Copy, true},
    {V, EConsoleKey::Paste, true},       {X, EConsoleKey::Left, true},
};

/// Of a 16-bit character, in either encoding.
constexpr size_t MaxBytes = 3;

} // namespace

std::string GetControlCode(EKey key, bool withControl)
{
    for (const TControlCode& entry : ControlCodes)
    {
        // Control does not hinder the plain entries: Home types its code either way, while C alone
        // gives an empty string and C with Control the Copy code.
        if (entry.key == key && (withControl || !entry.needsControl))
            return {static_cast<char>(entry.code)};
    }
    return {};
}

std::string Utf8ToAnsi(std::string_view text)
{
    // A UTF-8 byte makes at most one UTF-16 unit, so the text's own length is enough.
    std::u16string wide(text.size() + 1, 0);
    wide.resize(Utf8ToWide(wide, text));
    std::string ansi(MaxBytes * wide.size() + 1, 0);
    ansi.resize(platform::WideToAnsi(wide, ansi));
    return ansi;
}

std::string AnsiToUtf8(std::string_view text)
{
    std::u16string wide(text.size() + 1, 0);
    wide.resize(platform::AnsiToWide(text, wide));
    std::string utf8(MaxBytes * wide.size() + 1, 0);
    utf8.resize(WideToUtf8(utf8, wide));
    return utf8;
}

} // namespace host
