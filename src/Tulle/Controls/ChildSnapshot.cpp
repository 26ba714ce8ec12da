/*
 * Copies the child list once into watches, skipping null entries; a control without a list leaves
 * the snapshot empty.
 */
#include "Tulle/Controls/ChildSnapshot.h"

TChildSnapshot::TChildSnapshot(const CBaseControl& control)
{
    const CControlsList* children = control.GetChilds();
    if (!children)
        return;
    m_Children.reserve(static_cast<size_t>(children->Count()));
    for (CBaseControl* child : *children)
    {
        if (child)
            m_Children.emplace_back(child);
    }
}
