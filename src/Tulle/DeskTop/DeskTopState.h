#pragma once

#include "shared/system/Flags.h"

#include <cstdint>

enum class EDeskTopState : uint32_t
{
    DesignMode = 0x1,
    TransitionsTest = 0x2, ///< The inspector plays chosen transitions: saves and edits leave the backed-up values.
    PointerCross = 0x4,    ///< The plain mouse pointer marks its position with a cross.
    GridSnap = 0x10,       ///< The form editor snaps to its grid, and its arrow keys step by it.
    GridDraw = 0x20,       ///< The form editor draws its grid, while it snaps to it too.
    DebugOverlay = 0x40,   ///< A derived desk top's: toggled by the developer menu's GUI command.
};

inline constinit TFlags<EDeskTopState> g_dwDeskTopStateFlags;

/// Whether input goes only to the toolkit's own tools, while the forms that they edit hold still.
inline bool IsDesignMode()
{
    return g_dwDeskTopStateFlags.Has(EDeskTopState::DesignMode);
}

/// The double-click interval, in milliseconds of the host timer. A press held longer than this and 50 more starts
/// a scroll arrow's repeat.
inline constexpr uint32_t g_dwMouseDblClickTime = 250;

/// The mouse buttons in the low bits of a button word or a shift state.
enum class EMouseButton : uint32_t
{
    Left = 0x1,
    Right = 0x2,
    Middle = 0x4,
};

/// The bits of a button word or shift state that hold the mouse buttons.
inline constexpr uint32_t MouseButtonsMask = 0x1F;

/// Whether `button` is the only mouse button held, whatever keys are down.
constexpr bool IsOnlyButton(uint32_t buttons, EMouseButton button)
{
    return (buttons & MouseButtonsMask) == static_cast<uint32_t>(button);
}
