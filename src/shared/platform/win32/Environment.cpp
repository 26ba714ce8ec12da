/*
 * Reads and sets environment variables, finds the documents folder and ends the program on a fatal
 * error. A folder named by DocumentsVariable goes before the one that the shell reports.
 */
#include "shared/platform/Environment.h"

#include <cstdlib>
#include <shlobj.h>
#include <windows.h>

namespace platform
{

bool GetEnvironment(const char* name, std::span<char> value)
{
    const DWORD length = GetEnvironmentVariableA(name, value.data(), static_cast<DWORD>(value.size()));
    // A value that fits gives its length without the terminator, one that does not gives the
    // larger size it needs, and a missing or empty one gives 0.
    return length > 0 && length < value.size();
}

void SetEnvironment(const char* name, const char* value)
{
    SetEnvironmentVariableA(name, value);
}

bool GetDocumentsFolder(std::span<char> path)
{
    if (GetEnvironment(DocumentsVariable, path))
        return CreateDirectoryA(path.data(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;

    char documents[MAX_PATH];
    // TRUE has the shell create the folder if it is missing.
    if (!SHGetSpecialFolderPathA(nullptr, documents, CSIDL_PERSONAL, TRUE) ||
        static_cast<size_t>(lstrlenA(documents)) >= path.size())
        return false;
    lstrcpyA(path.data(), documents);
    return true;
}

void FatalExit(const char* message)
{
    FatalAppExitA(0, message);
    std::abort();
}

} // namespace platform
