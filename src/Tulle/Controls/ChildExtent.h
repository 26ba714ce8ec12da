#pragma once

#include "Tulle/PropSystem/Geometry.h"

/// What a control's children add to its client rectangle. The free children that count there cover `free`, and
/// `aligned` children take an edge or the rest of the area, in an order that only a walk over them can follow. A
/// control keeps it between frames, so that a long list is not walked for it, and finds it anew after one of its
/// children came, went, moved, was resized, shown, hidden or aligned anew, or had its state or draw words set.
struct TChildExtent
{
    TRect2D free; ///< In the control's client coordinates; empty without `hasFree`.
    bool hasFree = false;
    int aligned = 0; ///< Entries aligned top, left, bottom, right or client, shown or not.

    bool operator==(const TChildExtent&) const = default;
};
