#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// The game names its files in the ANSI code page; the system's own calls off Windows take and give UTF-8, so that the
// disk holds the characters themselves. Windows's narrow calls do the same conversion on their own.

namespace platform
{

/// From the code page into UTF-8. Neither conversion cuts a name: when it does not fit, the buffer holds an empty
/// one, and the result is false.
bool ToSystemName(std::string_view name, std::span<char> buffer);

/// From UTF-8 into the code page. A character that the code page lacks, and a byte that is no UTF-8, become '?'.
bool ToGameName(std::string_view name, std::span<char> buffer);

std::string SystemName(std::string_view name);
std::string GameName(std::string_view name);

/// A name of the game's as a path of the system's, and back, the same on every system.
inline std::filesystem::path SystemPath(std::string_view name)
{
    const std::string system = SystemName(name);
    return std::filesystem::path(std::u8string(system.begin(), system.end()));
}

inline std::string GameName(std::u8string_view system)
{
    return GameName(std::string_view(reinterpret_cast<const char*>(system.data()), system.size()));
}

inline std::string GamePath(const std::filesystem::path& path)
{
    return GameName(path.u8string());
}

} // namespace platform
