#pragma once

// The module's one stream of random numbers. The order of draws is part of an effect's look, and C++ leaves the order
// of a call's arguments and an operator's operands open: draw into locals, or inside braces.

#include <cstdint>

struct XVec3;

constexpr int RandMax = 32767;

/// Restarts the stream. It begins as if seeded with 1.
void SeedRandom(uint32_t seed);

/// One draw, 0 to RandMax.
int Rand();

/// [low, high].
inline double RandDouble(double low, double high)
{
    return low + (high - low) * Rand() / RandMax;
}

/// [0, 1), from the low 12 bits of a draw.
inline float FloatRand()
{
    return static_cast<float>(Rand() & 4095) / 4096;
}

/// [-1, 1).
inline float FloatRand_bx2()
{
    return -1 + 2 * FloatRand();
}

/// [-1, 1), falling as the low 12 bits of a draw rise.
inline float SignedRand()
{
    return static_cast<float>(2047 - (Rand() & 4095)) / 2048;
}

/// [base, base + range).
inline float FloatRandRng(float base, float range)
{
    return base + range * FloatRand();
}

/// A direction of length 1 (very rarely the zero vector), from three draws.
XVec3 randnorm();
