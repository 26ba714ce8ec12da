/*
 * Reads the seed as leading decimal digits; an unset variable, other text or a number above
 * 4294967295 gives none.
 */
#include "shared/system/FixedSeed.h"

#include "shared/platform/Environment.h"

#include <charconv>

std::optional<uint32_t> GetFixedSeed()
{
    char digits[16] = {};
    uint32_t seed = 0;
    if (!platform::GetEnvironment(FixedSeedVariable, digits) ||
        std::from_chars(digits, digits + sizeof digits, seed).ec != std::errc())
        return std::nullopt;
    return seed;
}
