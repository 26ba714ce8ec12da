/*
 * Reads the performance counter, whose counts divided by its frequency give seconds, and the
 * millisecond tick count, which wraps after about 49.7 days.
 */
#include "shared/platform/Clock.h"

#include <windows.h>

namespace platform
{

int64_t ReadCounter()
{
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    return count.QuadPart;
}

int64_t GetCounterFrequency()
{
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

uint32_t GetTicks()
{
    return GetTickCount();
}

} // namespace platform
