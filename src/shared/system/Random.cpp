/*
 * A linear congruential generator modulo 2^32; seeded with 1, it first draws 41.
 */
#include "shared/system/Random.h"

#include "shared/xmath/Vec3.h"

namespace
{

constinit uint32_t g_nRandomState = 1;

} // namespace

void SeedRandom(uint32_t seed)
{
    g_nRandomState = seed;
}

int Rand()
{
    g_nRandomState = g_nRandomState * 214013 + 2531011;
    return static_cast<int>(g_nRandomState >> 16) & RandMax;
}

XVec3 randnorm()
{
    // Braces fix the draws' order.
    return XVec3{SignedRand(), SignedRand(), SignedRand()}.getNormalized();
}
