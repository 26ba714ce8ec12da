/*
 * Numbers the means of death from 0 without gaps and declares the tests that group them. The
 * number is also the index into the table of names, so a value added, removed or moved here needs
 * the same change there.
 */
#pragma once

#include <cstdint>

/// What dealt the damage. The values travel in messages, and the names are keys of the message books.
enum class EMeansOfDeath : int32_t
{
    MOD_NONE,
    MOD_QUIT,
    MOD_SUICIDE,
    MOD_STILL_SUICIDE,
    MOD_FALL,
    MOD_CLAMP,
    MOD_CRUSH,
    MOD_METEORITE,
    MOD_HAZARDOUS_ENVIRONMENT,
    MOD_STATIS_STARTING,
    MOD_ACTIVE_FLAME,
    MOD_PASSIVE_FLAME,
    MOD_MELEE,
    MOD_KNIFE,
    MOD_MOLOTOV,
    MOD_GRENADE_M39,
    MOD_GRENADE_STUN,
    // `IsBulletMOD` accepts everything from here to `MOD_FLAK`, so only bullet weapons belong in
    // between.
    MOD_WALTER,
    MOD_LUGER,
    MOD_COLT,
    MOD_ITHACA37,
    MOD_K98,
    MOD_SVT40,
    MOD_B41,
    MOD_M1918,
    MOD_MP40,
    MOD_STG44,
    MOD_FG42,
    MOD_PPSH,
    MOD_THOMPSON,
    MOD_MG42,
    MOD_MGDP,
    MOD_BIGGUN,
    MOD_FLAK,
    MOD_ROCKET,
    MOD_ROCKET_SPLASH,
    MOD_BALL_LIGHTNING,
    MOD_FLAMETHROWER,
    MOD_FORCED_DEATH,
};

// 39, as `MOD_FORCED_DEATH` is 38; that value must stay last for the count to hold.
inline constexpr int MeansOfDeathCount = static_cast<int>(EMeansOfDeath::MOD_FORCED_DEATH) + 1;

const char* GetModName(EMeansOfDeath mod);

bool IsActiveFlameMOD(EMeansOfDeath mod);
bool IsFlameMOD(EMeansOfDeath mod);
bool IsHeavyBloodMOD(EMeansOfDeath mod);
bool IsIgnoreArmour(EMeansOfDeath mod);
bool IsShellShockMOD(EMeansOfDeath mod);
bool IsForceShellShockMOD(EMeansOfDeath mod);
bool IsBulletMOD(EMeansOfDeath mod);
bool IsExplodeMOD(EMeansOfDeath mod);
