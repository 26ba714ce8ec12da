#pragma once

#include "Tulle/Controls/BaseControl.h"

/// A control's children as they were when it was taken, each watched: whatever a handler destroys meanwhile is passed
/// over.
class TChildSnapshot
{
public:
    explicit TChildSnapshot(const CBaseControl& control);

    /// Visits the children that still live, in list order, until `visit` returns true. Whether one did: the child may
    /// be gone by then.
    template <class Visit>
    bool VisitLive(Visit visit) const
    {
        for (const TControlWatch& watch : m_Children)
        {
            if (CBaseControl* child = watch.Get(); child && visit(*child))
                return true;
        }
        return false;
    }

private:
    TaggedVector<TControlWatch, EMemoryTag::Toolkit> m_Children;
};
