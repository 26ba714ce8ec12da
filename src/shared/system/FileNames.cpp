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

} // namespace

bool IsPlainFileName(std::string_view name)
{
    // Windows drops the dots and blanks at a name's end, so ".. " is the parent folder too.
    return name.find_first_not_of(". ") != std::string_view::npos &&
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
    return stem.size() == 4 && (EqualsNoCase(stem.substr(0, 3), "com") || EqualsNoCase(stem.substr(0, 3), "lpt")) &&
           stem[3] >= '1' && stem[3] <= '9';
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
