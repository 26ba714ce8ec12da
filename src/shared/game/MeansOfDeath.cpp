/*
 * Names the means of death and sorts them into groups that damage code can ask about. The groups
 * are independent lists and may overlap: `MOD_MOLOTOV` counts as flame and as explosion, and
 * `MOD_MG42` as bullet, heavy blood and armour-ignoring. A new value therefore has to be
 * considered for each group separately.
 */
#include "shared/game/MeansOfDeath.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

using enum EMeansOfDeath;

namespace
{
// Indexed by the enum's value, so a name must stand at the same place as its enumerator.
constexpr const char* ModNames[] = {"MOD_NONE",
                                    "MOD_QUIT",
                                    "MOD_SUICIDE",
                                    "MOD_STILL_SUICIDE",
                                    "MOD_FALL",
                                    "MOD_CLAMP",
                                    "MOD_CRUSH",
                                    "MOD_METEORITE",
                                    "MOD_HAZARDOUS_ENVIRONMENT",
                                    "MOD_STATIS_STARTING",
                                    "MOD_ACTIVE_FLAME",
                                    "MOD_PASSIVE_FLAME",
                                    "MOD_MELEE",
                                    "MOD_KNIFE",
                                    "MOD_MOLOTOV",
                                    "MOD_GRENADE_M39",
                                    "MOD_GRENADE_STUN",
                                    "MOD_WALTER",
                                    "MOD_LUGER",
                                    "MOD_COLT",
                                    "MOD_ITHACA37",
                                    "MOD_K98",
                                    "MOD_SVT40",
                                    "MOD_B41",
                                    "MOD_M1918",
                                    "MOD_MP40",
                                    "MOD_STG44",
                                    "MOD_FG42",
                                    "MOD_PPSH",
                                    "MOD_THOMPSON",
                                    "MOD_MG42",
                                    "MOD_MGDP",
                                    "MOD_BIGGUN",
                                    "MOD_FLAK",
                                    "MOD_ROCKET",
                                    "MOD_ROCKET_SPLASH",
                                    "MOD_BALL_LIGHTNING",
                                    "MOD_FLAMETHROWER",
                                    "MOD_FORCED_DEATH"};
// Catches a missing or surplus name, but not two names that have changed places.
static_assert(std::size(ModNames) == MeansOfDeathCount);

bool IsOneOf(EMeansOfDeath mod, std::initializer_list<EMeansOfDeath> group)
{
    return std::ranges::find(group, mod) != group.end();
}
} // namespace

const char* GetModName(EMeansOfDeath mod)
{
    // Unsigned, so that one comparison rejects both ends: -1 becomes 4294967295 and gives
    // "<bad_mod>", just as 39 does.
    const auto index = static_cast<uint32_t>(mod);
    return index < MeansOfDeathCount ? ModNames[index] : "<bad_mod>";
}

bool IsActiveFlameMOD(EMeansOfDeath mod)
{
    return IsOneOf(mod, {MOD_ACTIVE_FLAME, MOD_MOLOTOV, MOD_FLAMETHROWER});
}

bool IsFlameMOD(EMeansOfDeath mod)
{
    // The active flames and `MOD_PASSIVE_FLAME`. The list is written out again, so a new active
    // flame must be added to both functions.
    return IsOneOf(mod, {MOD_ACTIVE_FLAME, MOD_PASSIVE_FLAME, MOD_MOLOTOV, MOD_FLAMETHROWER});
}

bool IsHeavyBloodMOD(EMeansOfDeath mod)
{
    return IsOneOf(mod, {MOD_ITHACA37, MOD_SVT40, MOD_B41, MOD_FG42, MOD_MG42, MOD_MGDP});
}

bool IsIgnoreArmour(EMeansOfDeath mod)
{
    // Differs from the heavy blood group although four weapons are in both: the Colt and K98 are
    // only here, the Ithaca and SVT40 only there.
    return IsOneOf(mod, {MOD_COLT, MOD_K98, MOD_B41, MOD_FG42, MOD_MG42, MOD_MGDP});
}

bool IsShellShockMOD(EMeansOfDeath mod)
{
    return IsOneOf(mod, {MOD_GRENADE_M39, MOD_ROCKET_SPLASH});
}

bool IsForceShellShockMOD(EMeansOfDeath mod)
{
    return IsOneOf(mod, {MOD_CLAMP, MOD_MELEE, MOD_KNIFE});
}

bool IsBulletMOD(EMeansOfDeath mod)
{
    // The one group that rests on the enum's order: it spans 17 to 33, both ends included, so a
    // value inserted between them becomes a bullet without any change here. `MOD_BIGGUN` and
    // `MOD_FLAK` are inside, `MOD_ROCKET` at 34 is just outside.
    return mod >= MOD_WALTER && mod <= MOD_FLAK;
}

bool IsExplodeMOD(EMeansOfDeath mod)
{
    return IsOneOf(mod, {MOD_HAZARDOUS_ENVIRONMENT, MOD_MOLOTOV, MOD_GRENADE_M39, MOD_GRENADE_STUN, MOD_ROCKET,
                         MOD_ROCKET_SPLASH});
}
