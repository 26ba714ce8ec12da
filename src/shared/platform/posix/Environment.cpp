#include "shared/platform/Environment.h"

#include "shared/platform/SystemNames.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <sys/stat.h>

namespace platform
{
namespace
{

/// False, leaving the buffer alone, when there is no head or the two do not fit with a terminator.
bool Join(std::span<char> buffer, const char* head, std::string_view tail)
{
    if (!head)
        return false;
    const std::string_view first = head;
    if (first.size() + tail.size() >= buffer.size())
        return false;
    *std::ranges::copy(tail, std::ranges::copy(first, buffer.begin()).out).out = 0;
    return true;
}

} // namespace

// Values are the game's text, held by the system in its own characters, as Windows's narrow calls hold them.

bool GetEnvironment(const char* name, std::span<char> value)
{
    const char* held = std::getenv(name);
    return held && ToGameName(held, value);
}

void SetEnvironment(const char* name, const char* value)
{
    setenv(name, SystemName(value).c_str(), 1);
}

bool GetDocumentsFolder(std::span<char> path)
{
    // The system's name, in UTF-8, is handed over in the game's characters.
    std::array<char, 4096> native{};
    const char* chosen = std::getenv(DocumentsVariable);
    if (!(chosen ? Join(native, chosen, "") : Join(native, std::getenv("HOME"), "/Documents")))
        return false;

    mkdir(native.data(), 0777);
    struct stat status = {};
    return stat(native.data(), &status) == 0 && S_ISDIR(status.st_mode) && ToGameName(native.data(), path);
}

void FatalExit(const char* message)
{
    std::fprintf(stderr, "%s\n", message);
    std::abort();
}

} // namespace platform
