#pragma once

#include <cstdint>

namespace Key
{
/// The toolkit's key codes, into which the host turns the engine's keys before they reach the desk top.
enum ECode : uint32_t
{
    Tab = 0x09,
    Enter = 0x0D,
    Backspace = 0x12,
    Home = 0x13,
    End = 0x14,
    Delete = 0x15,
    Insert = 0x17,
    Right = 0x19,
    Left = 0x1A,
    Escape = 0x1B,
    PageDown = 0x1C,
    PageUp = 0x1D,
    Down = 0x1E,
    Up = 0x1F,
};

/// The bits of a key event's `shift` word that say a modifier is held, on either side.
enum EShift : uint32_t
{
    Shift = 0x20,
    Ctrl = 0x40,
    Alt = 0x80,
};
} // namespace Key
