#pragma once

#include "shared/system/Flags.h"

#include <cstdint>

/// The toolkit's key codes, to which the host maps its keys. A printable character is its ANSI byte.
enum class ETulleKey : uint32_t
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

/// The keys held, in a key event's shift word and the desk top's shift state, above the mouse buttons' bits. Each of
/// Shift, Ctrl and Alt comes with the bit of the key on its side.
enum class EShiftKey : uint32_t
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
using TShiftState = TFlags<EShiftKey>;

/// Shift, Ctrl and Alt, whichever side.
inline constexpr TShiftState ModifierKeys{EShiftKey::Shift, EShiftKey::Ctrl, EShiftKey::Alt};
/// Either Shift key, as the bits of a shift word may tell it.
inline constexpr TShiftState AnyShift{EShiftKey::Shift, EShiftKey::LeftShift, EShiftKey::RightShift};
