#pragma once

// The two spaces of the design tools: desk-top points are screen pixels, a game control's "x", "y", "width" and
// "height" are form units. Pixels become units by the form manager's factor of their axis, units become pixels by
// one over it; both truncate toward zero, so a round trip may lose a unit: pixels serve to draw, and what is written
// back into a control is worked out in form units.

#include "Tulle/PropSystem/Geometry.h"

class CControl;

/// Along one axis.
[[nodiscard]] int PixelsToUnits(int pixels, float factor);
[[nodiscard]] int UnitsToPixels(int units, float factor);

/// By the form manager's factors at the moment of the call.
[[nodiscard]] TPoint2D ToFormUnits(TPoint2D pixels);
[[nodiscard]] TPoint2D ToPixels(TPoint2D units);
/// Edge by edge.
[[nodiscard]] TRect2D ToFormUnits(const TRect2D& pixels);
[[nodiscard]] TRect2D ToPixels(const TRect2D& units);

/// From ("x", "y") to ("x" + "width", "y" + "height"), in form units. A missing property is logged and counts as 0.
[[nodiscard]] TRect2D GetFormRect(const CControl& control);
/// The same on the screen.
[[nodiscard]] TRect2D GetPixelRect(const CControl& control);
/// Writes "x", "y", "width" and "height" from a rectangle in form units, in that order.
void SetFormRect(CControl& control, const TRect2D& units);
