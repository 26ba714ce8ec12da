#pragma once

// What part of a control lies under the pointer: the answer of `CBaseControl::HitTest`, which then chooses the pointer
// shape and what a drag does. The desk top and the form editor share it.

#include "shared/system/Flags.h"

#include <cstdint>

enum class THitCode : uint8_t
{
    Outside = 0,
    Caption = 10, ///< Moves the control.
    TopLeft = 30, ///< 30 to 37 size the control by the edges that they name.
    Top = 31,
    TopRight = 32,
    Right = 33,
    BottomRight = 34,
    Bottom = 35,
    BottomLeft = 36,
    Left = 37,
    Inside = 60,
};

/// Whether the code is one that drags act on: the caption or an edge or corner.
constexpr bool IsDragCode(THitCode code)
{
    return code == THitCode::Caption || (code >= THitCode::TopLeft && code <= THitCode::Left);
}

enum class EHitTest : uint32_t
{
    NoSizingZones = 0x1, ///< Only the caption, the inside or nothing, and no margin outside the control.
    InsideOnly = 0x2,    ///< Only the inside or nothing.
};
using THitTestFlags = TFlags<EHitTest>;
