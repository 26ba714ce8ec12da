/*
 * Multiplies the number of physical pages by the page size, giving 0 when the count is unknown.
 */
#include "shared/platform/MemoryStatus.h"

#include <unistd.h>

namespace platform
{

uint64_t GetPhysicalMemory()
{
    const int64_t pages = sysconf(_SC_PHYS_PAGES);
    return pages > 0 ? pages * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace platform
