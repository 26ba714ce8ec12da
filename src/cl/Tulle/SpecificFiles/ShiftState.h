#pragma once

// The game desk top's shift-state word, read from the engine's keys: the mouse buttons held in the low five bits
// (1 left, 2 right, 4 middle), each Shift, Ctrl and Alt key on its side, and a bit for either side of each.

#include "Tulle/EventSystem/KeyCodes.h"

#include <cstdint>

namespace ShiftState
{
/// What says that a Ctrl key is held.
inline constexpr uint32_t AnyCtrl = Key::Ctrl | Key::LeftCtrl | Key::RightCtrl;

[[nodiscard]] constexpr bool IsShiftHeld(uint32_t shift)
{
    return (shift & Key::AnyShift) != 0;
}

[[nodiscard]] constexpr bool IsCtrlHeld(uint32_t shift)
{
    return (shift & AnyCtrl) != 0;
}

/// The word as the engine's keys are now.
[[nodiscard]] uint32_t AutoDetectShift();
} // namespace ShiftState
