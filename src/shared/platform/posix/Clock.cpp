/*
 * Reads the monotonic clock in nanoseconds and derives the millisecond ticks from the same
 * reading.
 */
#include "shared/platform/Clock.h"

#include <ctime>

namespace platform
{

int64_t ReadCounter()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * GetCounterFrequency() + now.tv_nsec;
}

int64_t GetCounterFrequency()
{
    return 1'000'000'000;
}

uint32_t GetTicks()
{
    // Divides by 1,000,000; the cast then keeps the low 32 bits, which makes the ticks wrap.
    return static_cast<uint32_t>(ReadCounter() / (GetCounterFrequency() / 1000));
}

} // namespace platform
