#pragma once

// The form editor's design grid: whether it is used and drawn are bits of the desk top's state word
// (`EDeskTopState::Grid`, `EDeskTopState::ShowGrid`); its step lives here.

#include <cstdint>

/// The grid step in pixels, never below 1: moves and sizes are divided by it.
inline constinit int32_t g_guied_controls_align = 5;

/// Takes a new step. One below 1 is refused and the old step stays: false then.
bool SetEditorGridStep(int64_t step);
