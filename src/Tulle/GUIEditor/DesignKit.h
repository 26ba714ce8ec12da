#pragma once

// What the form editor's design commands say in the same words: the grid, the fresh name of a new control, and which
// controls the commands may touch.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/DeskTop/DeskTopState.h"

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

/// The control's class name without one leading 'C', numbered with the first number that no live object's name has
/// yet ("CButton" gives "Button1", then "Button2"), given to the control as its name. The name given.
XStr GiveFreshName(CBaseControl& control);

/// Whether the control is one of the tools' own, for a walk up its parents that stops at `stop`.
bool IsSystemControl(const CBaseControl* control, const CBaseControl* stop);

/// Destroys each of the listed controls that still lives and is not one of the tools' own, from the last to the first.
/// The list is copied first: what the destruction tells may change the one given.
void DestroyDesignControls(const TControlsPtrList& controls, const CBaseControl* stop);
