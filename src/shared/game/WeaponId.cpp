/*
 * Gives each weapon id its text name from a table whose positions are the enum's values. The
 * lookup checks the id first, so a number outside the enum gets a placeholder text and never
 * reaches the table.
 */
#include "shared/game/WeaponId.h"

#include <iterator>

namespace
{
// The order must follow EWeaponId exactly, because the enum's value is the index: Luger is 6 and
// finds "luger".
constexpr const char* WeaponNames[] = {"none",
                                       "melee",
                                       "molotov",
                                       "grenade",
                                       "grenade_stun",
                                       "walter",
                                       "luger",
                                       "colt",
                                       "ithaca37",
                                       "k98",
                                       "k98_sniper",
                                       "svt40",
                                       "svt40_no_sniper",
                                       "b41",
                                       "m1918",
                                       "mp40",
                                       "stg44",
                                       "fg42",
                                       "ppsh",
                                       "thompson",
                                       "mg42",
                                       "mgdp",
                                       "panzer",
                                       "ball_lightning",
                                       "phenix",
                                       "cannon",
                                       "cannon_light",
                                       "bludgeon",
                                       "buttofweapon",
                                       "biggun",
                                       "biggun_grenade"};
// Breaks the build when a weapon is added without a name, or the reverse. It compares counts only,
// so two swapped names would still compile.
static_assert(std::size(WeaponNames) == WeaponCount);
} // namespace

const char* NameFromWeaponId(EWeaponId weapon)
{
    // A negative id fails the check too, as its unsigned form is huge. The result is a string
    // literal in either case: never null, and not to be freed.
    return IsValidWeapon(weapon) ? WeaponNames[static_cast<int>(weapon)] : "<UnknownWeaponID>";
}
