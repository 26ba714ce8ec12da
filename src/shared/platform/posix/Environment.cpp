#include "shared/platform/Environment.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace platform
{
namespace
{

bool Join(std::span<char> buffer, const char* head, const char* tail)
{
    return head && static_cast<size_t>(std::snprintf(buffer.data(), buffer.size(), "%s%s", head, tail)) < buffer.size();
}

} // namespace

bool GetEnvironment(const char* name, std::span<char> value)
{
    return Join(value, std::getenv(name), "");
}

void SetEnvironment(const char* name, const char* value)
{
    setenv(name, value, 1);
}

bool GetDocumentsFolder(std::span<char> path)
{
    const char* chosen = std::getenv("ARDEX_DOCUMENTS");
    if (!(chosen ? Join(path, chosen, "") : Join(path, std::getenv("HOME"), "/Documents")))
        return false;

    mkdir(path.data(), 0777);
    struct stat status = {};
    return stat(path.data(), &status) == 0 && S_ISDIR(status.st_mode);
}

void FatalExit(const char* message)
{
    std::fprintf(stderr, "%s\n", message);
    std::abort();
}

} // namespace platform
