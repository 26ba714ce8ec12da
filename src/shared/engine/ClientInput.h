#pragma once

#include "shared/system/Flags.h"

#include <cstdint>

/// The actions that a player can hold down.
enum class EButton : uint32_t
{
    Attack1 = 0x1,
    Attack2 = 0x2,
    Reload = 0x4,
    Use = 0x8,
    Attack3 = 0x10,
    Forward = 0x20,
    Backward = 0x40,
    Left = 0x80,
    Right = 0x100,
    Duck = 0x200,
    Jump = 0x400,
    Run = 0x800,
    PlayerList = 0x1000,
    Zoom = 0x2000,
    RotateLeft = 0x4000,
    RotateRight = 0x8000,
    RotateUp = 0x10000,
    RotateDown = 0x20000,
    Push = 0x40000,
    LeanLeft = 0x80000,
    LeanRight = 0x100000,
    Statis = 0x200000,
    Attack4 = 0x400000,
};

/// The player's command of one frame.
struct CClientInput
{
    TFlags<EButton> buttons;
    uint32_t number = 0; ///< Counts the commands of a level; the server acknowledges it.
    float pitch = 0;     ///< Degrees; positive looks down.
    float yaw = 0;
    float forwardMove = 0;
    float sideMove = 0; ///< Positive moves right.
    float upMove = 0;
    float frameTime = 0;
};

static_assert(sizeof(CClientInput) == 32);
