#pragma once

#include "shared/engine/AnimState.h"
#include "shared/system/Flags.h"
#include "shared/xmath/BBox.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Vec3.h"

#include <array>
#include <cstdint>

enum class EWeaponId : int32_t;

/// Who steers the view.
enum class EViewType : int32_t
{
    Normal,
    Crew, ///< Faces the host entity.
    Vehicle,
    Spectator, ///< The server's angles, with no HUD and no bob.
    Fixed,
    Turret,
    Frozen,
    Dead,
    Gibbed,
    CutScene, ///< The player's entity is an animated camera.
    Scripted,
    Intermission,
};

enum class EMoveFlag : uint16_t
{
    OnGround = 0x1,
    Walking = 0x2,   ///< Halves the moves and the bob.
    AddAngles = 0x4, ///< The delta angles are to be added to the client's view angles,
    SetAngles = 0x8, ///< or to replace them.
    NoLerp = 0x20,
};

/// The player's movement.
struct CPMoveState
{
    EViewType viewType = EViewType::Normal;
    XVec3 origin;
    XVec3 velocity;
    TFlags<EMoveFlag> flags;
    uint32_t reserved = 0;
    bool viewLimited = false; ///< The four limits, in degrees, apply.
    int32_t maxYaw = 0;
    int32_t minYaw = 0;
    int32_t maxPitch = 0;
    int32_t minPitch = 0;
    std::array<XBBox, 2> boxes{};
    std::array<uint32_t, 25> reserved2{};
};

/// The weapon in the player's hands.
struct CWeaponState
{
    bool visible = false;
    bool locked = false; ///< No other weapon may be selected.

    // The weapon's model, placed relative to the view.
    XVec3 origin;
    XEuler angles;
    int32_t model = 0;
    IXModelAnimState anim;

    uint32_t reserved = 0;
    EWeaponId id{};
    int32_t ammoType = 0;
    float spread = 0; ///< Degrees.
    int32_t clip = 0; ///< Negative for a weapon without one, as is `ammo`.
    int32_t ammo = 0;

    // A second view model, of whose animation state only the animation and the frame count.
    int32_t secondModel = 0;
    IXModelAnimState secondAnim;

    int32_t explosiveGrenades = 0;
    int32_t stunGrenades = 0;
    int32_t molotovs = 0;
    EWeaponId selectedGrenade{};
};

/// A camera that the server places.
struct CCamera
{
    XVec3 origin;
    XEuler angles;
    float fov = 0;
    uint32_t reserved = 0;
    bool active = false;
    bool hidesPlayer = false; ///< Otherwise an active camera sees the player's own body.
    uint32_t reserved2 = 0;
};

/// One bit for each game item that the player holds.
struct TGameItemBits
{
    static constexpr int Count = 144;

    std::array<uint8_t, Count / 8> bytes{};

    bool Test(int bit) const { return bit >= 0 && bit < Count && (bytes[bit / 8] >> bit % 8 & 1) != 0; }
    bool operator==(const TGameItemBits&) const = default;
};

/// Values for the HUD's meters.
struct TPlayerStats
{
    float energy = 0; ///< Psychic energy; running needs some.
    int32_t tripleHeadshots = 0;
    int32_t knifeHits = 0;
    float knifeTimer = 0;
    int32_t headshots = 0;
    float headshotTimer = 0;
    int32_t energyThreshold = 0;
    float maxEnergy = 0;
    std::array<uint32_t, 7> reserved{};
    int32_t shield = 0;
};

/// What the server says of the local player in one frame.
struct CPlayerState
{
    CPMoveState move;
    XEuler viewAngles;
    XVec3 viewOffset;
    XEuler deltaAngles;
    CWeaponState weapon;
    int32_t health = 0;
    int32_t maxHealth = 0;
    int32_t armor = 0;
    int32_t hostEntity = 0;
    int32_t entity = 0; ///< The player's own.
    float fov = 0;
    int32_t ackedInput = 0;    ///< The number of the last CClientInput that the server ran.
    int32_t forcedRoom = 0;    ///< The room after a jump, or -1.
    uint32_t readyWeapons = 0; ///< A bit for each EWeaponId that can fire,
    uint32_t emptyWeapons = 0; ///< and for each other one that the player owns.
    CCamera camera;
    TGameItemBits items;
    TPlayerStats stats;

    bool IsCutScene() const { return move.viewType == EViewType::CutScene; }
    bool IsDeadView() const { return move.viewType == EViewType::Dead || move.viewType == EViewType::Gibbed; }
    XVec3 Eye() const { return move.origin + viewOffset; }
    uint32_t OwnedWeapons() const { return readyWeapons | emptyWeapons; }
};

static_assert(sizeof(CPMoveState) == 204 && sizeof(CWeaponState) == 276 && sizeof(CCamera) == 40);
static_assert(sizeof(CPlayerState) == 680);
