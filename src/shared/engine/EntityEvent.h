#pragma once

#include <cstdint>

/// The types of CEvent that a client entity acts on. Argument 0 is always the command's name.
enum class EEntityEvent : int32_t
{
    Sound = 1,        ///< Sound slot, sound name.
    SwipeOn = 85,     ///< Swipe id, first tag, second tag, shader, life time, colour.
    SwipeOff = 86,    ///< Swipe id.
    AttachModel = 197 ///< Model, tag, life time, command time, key.
};

/// Which animation channels an event speaks for: the bits of its source word.
enum class EEventSource : uint32_t
{
    Channel1 = 0x1,
    Channel0 = 0x2,
};

/// Where a one-shot sound plays on an entity. Each slot has its own rule for a sound that finds it busy.
enum class ESoundSlot : int32_t
{
    Body,   ///< Another sound cuts the one that plays.
    Weapon, ///< Cuts the one that plays; the local player's shots overlap instead.
    Voice,  ///< Refused while busy.
    Item,   ///< Overlaps.
    Dialog, ///< Overlaps; no sound stops it.
    Auto,   ///< Overlaps.
    Action, ///< Another sound cuts the one that plays; no sound stops it.
};

constexpr int NumSoundSlots = 7;

/// Added to a slot's number for a sound that the engine may not interrupt.
constexpr int SoundSlotProtected = 0x80;
