#pragma once

#include "host/services/Scripts.h"
#include "host/world/Things.h"
#include "shared/xmath/Euler.h"

#include <map>
#include <string>
#include <vector>

class CMedia;

namespace host
{

struct TLevel;

struct TArm
{
    bool owned = false;
    int clip = 0;
    int spare = 0;
};

struct TPlayer
{
    static constexpr int MaxHealth = 100;
    static constexpr float MaxEnergy = 100;
    static constexpr float StandingEye = 1600;

    bool IsAlive() const { return health > 0; }
    XVec3 Eye() const { return origin.Raised(eyeHeight); }
    /// The input's angles turn the other way than the world's.
    XEuler Aim() const { return {-pitch, -yaw, 0}; }
    TArm& Arm() { return arms[static_cast<size_t>(weapon)]; }

    XVec3 origin; ///< of the feet
    XVec3 velocity;
    float pitch = 0; ///< degrees downward
    float yaw = 0;   ///< degrees to the left
    float eyeHeight = StandingEye;
    float fov = 90;
    bool onGround = true;
    int health = MaxHealth;
    int armor = 0;
    float energy = MaxEnergy;
    bool hasKey = false;
    std::array<TArm, Weapons.size()> arms{};
    int weapon = Pistol;
    float busyTime = 0; ///< seconds until the weapon fires again, or the dead player returns
    float recoil = 0;   ///< 1 at a shot
    float lowered = 0;  ///< 1 when the weapon is out of sight
};

struct TThing
{
    bool IsAlive() const { return health > 0; }

    EThing kind = EThing::None;
    XVec3 origin;
    XEuler angles;
    int health = 0;
    int waypoint = 0;
    bool provoked = false; ///< a guard who shoots back
    float timer = 0;       ///< seconds until a guard's next shot, or an ally's next words
};

/// All that changes in a level, and so all that a saved game holds of it.
struct TWorldState
{
    static constexpr int MaxThings = 512;
    static constexpr int MaxSavedValues = 256;
    /// Of a saved value's name, and of a text; in bytes.
    static constexpr size_t MaxSavedName = 127;
    static constexpr size_t MaxSavedText = 259;
    /// A larger whole number would not come back exactly.
    static constexpr int64_t MaxSavedInteger = int64_t{1} << 53;

    /// The level as it begins.
    static TWorldState Begin(const TLevel& level, uint32_t seed);
    /// Games saved before the level's scripts lack their part.
    enum class ELayout
    {
        WithoutScripts,
        WithScripts,
    };
    /// Loading fails the archive on a value that no game can hold.
    void Archive(CMedia& archive, ELayout layout = ELayout::WithScripts);
    /// -1 to 1.
    float Roll();

    TPlayer player;
    /// First those of the level's file, in its order.
    std::vector<TThing> things;
    uint32_t dice = 0;
    float time = 0; ///< seconds; below 0 while the level fades in
    /// The scripts have let the player through the gate.
    bool gateOpen = false;
    /// Made by `Begin`, as the level's file places its things; a saved game's is not.
    bool begun = false;
    /// What the scripts keep in their table `saved`.
    std::map<std::string, TScriptValue> savedValues;
};

TPlayer MakePlayer(const TLevel& level);
TThing MakeThing(EThing kind, const XVec3& origin, const XEuler& angles = g_eNull);

} // namespace host
