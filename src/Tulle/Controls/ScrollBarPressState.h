#pragma once

#include "Tulle/PropSystem/WeakRef.h"
#include "shared/system/Flags.h"

#include <cstdint>

class CBaseControl;

enum class EScrollBarRepeat : uint32_t
{
    RepeatStarted = 0x1, ///< The first delay of the repeat has passed; only a release over the bar itself clears it.
    Stepped = 0x2,       ///< The held arrow has stepped since it was pressed, so its click takes no step of its own.
};
using TScrollBarRepeatFlags = TFlags<EScrollBarRepeat>;

/// A scroll bar's arrow press and its repeat. Times are the host timer's milliseconds, compared as unsigned 32-bit
/// differences.
struct TScrollBarPressState
{
    uint32_t last_step_time = 0; ///< Of the last repeated step; 0 for none.
    uint32_t press_time = 0;     ///< When an arrow was pressed; 0 while none is held.
    TScrollBarRepeatFlags repeat_flags;
    TWeakRef<CBaseControl> pressed_button; ///< The arrow held, `less` or `more`.
};
