#pragma once

// What the form editor's design commands say in the same words: the grid, and which controls the commands may touch.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/Controls/FreshNames.h"
#include "Tulle/DeskTop/DeskTopState.h"

#include <optional>

/// The form editor's grid step in pixels: where snapping puts controls, and how far the arrow keys move them. At least
/// 1: `SetGridStep` keeps it so.
inline constinit int g_guied_controls_align = 5;

/// Takes a new grid step; one below 1 is refused, and the old step stays. Whether it was taken.
bool SetGridStep(int step);

/// Whether design commands snap to the grid and the arrow keys step by it.
inline bool IsGridSnapOn()
{
    return g_dwDeskTopStateFlags.Has(EDeskTopState::GridSnap);
}

/// The coordinate on the grid at or before it, toward zero: (12, 5) gives 10, (-12, 5) gives -10.
constexpr int SnapDown(int coordinate, int step)
{
    return step < 1 ? coordinate : coordinate / step * step;
}

constexpr TPoint2D SnapDown(TPoint2D point, int step)
{
    return {SnapDown(point.x, step), SnapDown(point.y, step)};
}

/// The step of a key move or size: the grid step while snapping is on, else 1.
int KeyStep();

/// How far an arrow key moves or sizes the selection, a key step in its direction; nothing for another key.
std::optional<TPoint2D> ArrowKeyDelta(uint32_t key);

/// Whether the control is one of the tools' own, for a walk up its parents that stops at `stop`.
bool IsSystemControl(const CBaseControl* control, const CBaseControl* stop);

/// The deepest control under a point of the surface that a design may take, passing over the components of controls. A
/// scrolled control's bars and corner button, and what lies in them, are its own workings and stand for it, so that
/// nothing selects, fills or re-parents them.
CBaseControl* DesignTargetAt(CBaseControl& surface, const TPoint2D& point);

/// A watch of each control, in order.
TaggedVector<TControlWatch, EMemoryTag::Toolkit> WatchesOf(const TControlsPtrList& controls);

/// Destroys each of the listed controls that is not one of the tools' own, from the last to the first, passing over
/// those that went with one destroyed before them. What the destruction tells may change the list given; nothing more
/// goes once `stop` itself has gone.
void DestroyDesignControls(const TControlsPtrList& controls, CBaseControl& stop);
