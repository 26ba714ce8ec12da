#pragma once

// The flag words of a control. The sets are written to form scripts by the names they are registered under; where two
// names share a bit, both stay, since scripts hold either.

#include "Tulle/PropSystem/Geometry.h"
#include "shared/system/Flags.h"

#include <cstdint>

/// Which bounds of `TControlSizeLimits` apply.
enum class EControlSizeLimit : uint32_t
{
    MinWidth = 0x1,
    MinHeight = 0x2,
    MaxWidth = 0x4,
    MaxHeight = 0x8,
};
using TControlSizeLimitsFlags = TFlags<EControlSizeLimit>;
TYPE_NAME(TControlSizeLimitsFlags, "TControlSizeLimitsFlags");

/// What a control draws, and how its place and client area are measured.
enum class EControlDraw : uint32_t
{
    Border = 0x1,
    Header = 0x2,
    WindowContent = 0x4,
    ChildWindows = 0x8,
    SwapCaptionAndText = 0x10,    ///< The header shows the text and the content the caption.
    IncludeHeaderArea = 0x20,     ///< The control lies in its parent's header band, not its client area.
    IncludeScrollbarsArea = 0x40, ///< Set on scroll bars and system buttons; read by nothing.
    ScreenPositioned = 0x80,      ///< Registered as "include_scrollbars_area" too: `pos` is a screen position.
    DoFillAlpha = 0x100,          ///< The background is filled even with a translucent colour.
    DrawApart = 0x8000,           ///< Not registered: the parent does not draw it, its owner does.
};
using TControlDrawFlags = TFlags<EControlDraw>;
TYPE_NAME(TControlDrawFlags, "TControlDrawFlags");

enum class EControlState : uint32_t
{
    Active = 0x1, ///< Has the focus.
    Hidden = 0x2,
    Disabled = 0x4,
    MouseEntered = 0x8,
    ReadOnly = 0x10,
    Down = 0x20,
    MousePressed = 0x40,
    Selected = 0x80,
    Minimized = 0x100,
    Modal = 0x200,    ///< Shown modally by the desk top.
    AutoSize = 0x200, ///< The same bit: labels, tool bars and roll-ups size themselves to their content.

    // Not registered.
    SelectedInDesignMode = 0x20000000,
    InternalPart = 0x40000000, ///< A part of its parent that client rectangles and alignment leave out.
};
using TControlStateFlags = TFlags<EControlState>;
TYPE_NAME(TControlStateFlags, "TControlStateFlags");

/// What the form editor may do to a control.
enum class EControlDesign : uint32_t
{
    MoveX = 0x1,
    MoveY = 0x2,
    SizeX = 0x4,
    SizeY = 0x8,
};
using TControlDesignFlags = TFlags<EControlDesign>;
TYPE_NAME(TControlDesignFlags, "TControlDesignFlags");

/// What a control may do, and how it is laid out and found.
enum class EControlAbility : uint32_t
{
    HorMove = 0x1,
    VertMove = 0x2,
    HorzSize = 0x4,
    VertSize = 0x8,
    RelX = 0x10,      ///< Keeps its distance to the parent's right edge,
    RelY = 0x20,      ///< bottom edge,
    RelWidth = 0x40,  ///< and grows with its width
    RelHeight = 0x80, ///< or height.
    NoAcceptFocus = 0x100,
    OrderChange = 0x200, ///< Comes to the front when it gets the focus.
    HorzScrollBar = 0x400,
    VertScrollBar = 0x800,
    VirtualScrolling = 0x1000,
    SwapX = 0x2000,
    SwapY = 0x4000,
    UpDown = 0x8000,
    UpNextClick = 0x10000,
    CanClick = 0x20000,
    StaticTop = 0x40000,  ///< Does not scroll with the parent's `top_left`,
    StaticLeft = 0x80000, ///< vertically or horizontally.
    StayOnTop = 0x100000,
    Popup = 0x200000,
    BackAlignDirection = 0x400000, ///< Aligns its children from the last.
    BackFindDirection = 0x800000,  ///< Looks for its children under the pointer from the first.
    ClicksOnly = 0x1000000,
    SkipHitTest = 0x2000000,
    AllowHint = 0x4000000,     ///< Also holds every click back for a possible double click.
    AllowDblClick = 0x4000000, ///< The same bit.
    PartOfAnother = 0x8000000, ///< A component, never listed, saved or selected on its own.

    // Not registered.
    SystemBoundary = 0x20000000, ///< The desk top's: the search for a system parent stops there.
    SystemControl = 0x40000000,  ///< A window of the toolkit's own tools.
};
using TControlAbilities = TFlags<EControlAbility>;
TYPE_NAME(TControlAbilities, "TControlAbilities");

/// The bounds that user drags keep a control's size within.
struct TControlSizeLimits
{
    static void Register();

    TPoint2D min;
    TPoint2D max{2048, 1600};
    TControlSizeLimitsFlags Flags{EControlSizeLimit::MinWidth, EControlSizeLimit::MinHeight,
                                  EControlSizeLimit::MaxWidth, EControlSizeLimit::MaxHeight};
};

TYPE_NAME(TControlSizeLimits, "TControlSizeLimits");
