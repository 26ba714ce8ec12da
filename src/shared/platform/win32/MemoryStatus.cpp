/*
 * Reports the installed physical memory in bytes, or 0 when the query fails.
 */
#include "shared/platform/MemoryStatus.h"

#include <windows.h>

namespace platform
{

uint64_t GetPhysicalMemory()
{
    // Windows rejects the structure unless its length is set before the call.
    MEMORYSTATUSEX status{.dwLength = sizeof status};
    return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : 0;
}

} // namespace platform
