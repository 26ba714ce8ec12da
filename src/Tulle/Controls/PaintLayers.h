#pragma once

#include "Tulle/Controls/BaseControl.h"

// A control's children lie in layers: aligned ones above free ones, `order_change` above those, `stay_on_top` above
// those and system windows above all. Layers are painted from the lowest, and within a layer the later child lies on
// top; the search under the pointer goes the other way, so that it finds what is painted on top.

constexpr int PaintLayerCount = 16;

/// From 0, the lowest, to `PaintLayerCount - 1`.
constexpr int PaintLayer(const CBaseControl& child)
{
    const TControlAbilities abilities = child.abilities;
    return (child.align != TAlign::None ? 1 : 0) | (abilities.Has(EControlAbility::OrderChange) ? 2 : 0) |
           (abilities.Has(EControlAbility::StayOnTop) ? 4 : 0) |
           (abilities.Has(EControlAbility::SystemControl) ? 8 : 0);
}
