#pragma once

#include <cstdint>
#include <optional>

/// An engine that wants a run to repeat exactly puts a seed in this environment variable. The random numbers then
/// start from it, and the wall clock shows nowhere.
constexpr const char* FixedSeedVariable = "ARDEX_SEED";

std::optional<uint32_t> GetFixedSeed();
