#pragma once

// The events that a class offers for binding, as the events page and the events list show them.

#include "Tulle/PropSystem/ClassInfo.h"

/// Visits the handler descriptions of the class in their order, then those of each ancestor, up to the root class,
/// for as long as `visit` returns true. Whether every one was visited.
template <class Visit>
bool ForEachClassEvent(const CClassInfo& info, Visit visit)
{
    for (const CClassInfo* up = &info; up; up = up->GetParent())
    {
        for (const TExternalEventHandlerRec& event : up->m_HandlersInfo)
        {
            if (!visit(event))
                return false;
        }
    }
    return true;
}
