#pragma once

#include <cstdint>

namespace Key
{
/// The toolkit's key codes, into which the host turns the engine's keys before they reach the desk top. A printable
/// character is its ANSI byte.
enum ECode : uint32_t
{
    SelectAll = 0x01,
    Copy = 0x03, ///< With Ctrl.
    Tab = 0x09,
    Enter = 0x0D,
    Backspace = 0x12,
    Home = 0x13,
    End = 0x14,
    Delete = 0x15,
    Paste = 0x16, ///< With Ctrl.
    Insert = 0x17,
    Cut = 0x18, ///< With Ctrl.
    Right = 0x19,
    Left = 0x1A,
    Escape = 0x1B,
    PageDown = 0x1C,
    PageUp = 0x1D,
    Down = 0x1E,
    Up = 0x1F,
    FirstCharacter = 0x20, ///< This code and those above it are typed characters.
};

/// The bits of a key event's `shift` word that say a modifier is held, on either side, and on which side.
enum EShift : uint32_t
{
    Shift = 0x20,
    Ctrl = 0x40,
    Alt = 0x80,
    LeftShift = 0x100,
    RightShift = 0x200,
    LeftCtrl = 0x400,
    RightCtrl = 0x800,
    LeftAlt = 0x1000,
    RightAlt = 0x2000,
};

/// Shift, Ctrl and Alt, whichever side.
inline constexpr uint32_t Modifiers = Shift | Ctrl | Alt;
/// What says that a Shift key is held.
inline constexpr uint32_t AnyShift = Shift | LeftShift | RightShift;
} // namespace Key
