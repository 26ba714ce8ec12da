#pragma once

#include <cstdint>

namespace platform
{

/// The high-resolution counter; it never goes back.
int64_t ReadCounter();

/// Counts of `ReadCounter` in a second.
int64_t GetCounterFrequency();

/// Milliseconds since the system started; wraps after 49 days.
uint32_t GetTicks();

} // namespace platform
