#pragma once

#include <cstdint>

/// The engine's entity. The module holds it only as a handle that it compares and passes back to the world; a
/// handle of a destroyed entity stays safe to pass, and the world then answers as for null.
class CEntObj;

/// The kinds of entity, one bit each, so that a set of kinds is a mask (the debug drawing's filter, the doors).
enum class TEntityType : uint32_t
{
    None = 0,
    Player = 0x1,
    Character = 0x2,
    Item = 0x4,
    Weapon = 0x8,
    Light = 0x10,
    Door = 0x20,
    Trigger = 0x40,
    Sound = 0x80,
    Camera = 0x100,
    Effect = 0x200,
    Static = 0x400,
    Mover = 0x800,
    Ladder = 0x1000,
    Spawn = 0x2000,
    Breakable = 0x4000,
    Gate = 0x1000000, ///< a door that slides
};

constexpr uint32_t TypeBits(TEntityType type)
{
    return static_cast<uint32_t>(type);
}

/// Either kind of door.
inline constexpr uint32_t DoorTypesMask = TypeBits(TEntityType::Door) | TypeBits(TEntityType::Gate);

constexpr bool IsDoorType(TEntityType type)
{
    return (TypeBits(type) & DoorTypesMask) != 0;
}

/// What the entity inspector's Sound and Script modes ask the engine to show.
enum class EEditorMode : int32_t
{
    Sound = 1,
    Script = 2,
};

/// The most rooms that an entity's located-in or viewed-from list holds.
inline constexpr int MaxEntityRooms = 128;
