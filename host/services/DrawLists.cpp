/*
 * Searches a frame's steps and empties its lists for the next frame.
 */
#include "host/services/DrawLists.h"

#include <algorithm>

namespace host
{

bool TDrawLists::Has(EFrameStep step) const
{
    return std::ranges::find(steps, step) != steps.end();
}

void TDrawLists::Clear()
{
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    // A list added to the struct must be named here too, or its entries would pile up from frame
    // to frame.
    clear(steps, sprites, billboards, lines, boxes, spheres, beams, marks, vertices, growingPools, lights, gusts,
          referenceModels, models, puffs);
    postEffect = {};
}

} // namespace host
