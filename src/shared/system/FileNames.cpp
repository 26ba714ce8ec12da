#include "shared/system/FileNames.h"

#include <algorithm>
#include <array>

namespace
{

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

/// Windows takes the superscripts one to three for digits in a device's name. They stand in UTF-8 or as the one byte of
/// the Western code page, so that neither way of writing them slips through, whatever the code page of the text.
bool IsSuperscriptDigit(std::string_view text)
{
    constexpr std::array<std::string_view, 6> Superscripts = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3",
                                                              "\xB9",     "\xB2",     "\xB3"};
    return std::ranges::find(Superscripts, text) != Superscripts.end();
}

} // namespace

bool IsPlainFileName(std::string_view name)
{
    // Windows drops the dots and blanks at a name's end: ".. " is the parent folder, and "x." another file's name.
    return !name.empty() && !name.ends_with('.') && !name.ends_with(' ') &&
           name.find_first_of("/\\:*?<>|") == std::string_view::npos && !IsDeviceName(name);
}

bool IsDeviceName(std::string_view name)
{
    // The device is named by what stands before the first dot or colon, less the blanks at its end.
    std::string_view stem = name.substr(0, name.find_first_of(".:"));
    stem = stem.substr(0, stem.find_last_not_of(' ') + 1);
    constexpr std::array<std::string_view, 6> Devices = {"con", "prn", "aux", "nul", "conin$", "conout$"};
    if (std::ranges::any_of(Devices, [&](std::string_view device) { return EqualsNoCase(stem, device); }))
        return true;
    if (stem.size() < 4 || !(EqualsNoCase(stem.substr(0, 3), "com") || EqualsNoCase(stem.substr(0, 3), "lpt")))
        return false;
    const std::string_view number = stem.substr(3);
    return (number.size() == 1 && number[0] >= '1' && number[0] <= '9') || IsSuperscriptDigit(number);
}

bool NamesDevice(std::string_view path)
{
    while (!path.empty())
    {
        const size_t end = std::min(path.find_first_of("/\\"), path.size());
        if (IsDeviceName(path.substr(0, end)))
            return true;
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return false;
}
