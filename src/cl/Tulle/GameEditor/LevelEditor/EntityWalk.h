#pragma once

#include "shared/engine/GameState.h"

#include <concepts>

/// Calls `visit(entity)` for every entity of the world, in the world's order. The visit may destroy the entity that
/// it is given; a visit that answers false ends the walk. A null world walks nothing.
template <class Visit>
void ForEachEntity(IArdexWorld* world, Visit&& visit)
{
    if (!world)
        return;
    int iterator = 0;
    CEntObj* entity = nullptr;
    while (world->NextEntity(&iterator, &entity))
    {
        if constexpr (std::same_as<decltype(visit(entity)), bool>)
        {
            if (!visit(entity))
                return;
        }
        else
            visit(entity);
    }
}
