#pragma once

#include "Tulle/Controls/BaseControl.h"

#include <cstdint>

/// A control's children as they were when it was taken. Whatever a handler destroys meanwhile is passed over: an entry
/// counts only while the registry still holds a control of that address and number.
class TChildSnapshot
{
public:
    explicit TChildSnapshot(const CBaseControl& control);

    /// Visits the children that still live, in list order, until `visit` returns true; then gives that child.
    template <class Visit>
    CBaseControl* FindLive(Visit visit) const
    {
        for (const TEntry& entry : m_Children)
        {
            if (IsLive(entry) && visit(*entry.m_pControl))
                return entry.m_pControl;
        }
        return nullptr;
    }

    int Count() const { return static_cast<int>(m_Children.size()); }

private:
    struct TEntry
    {
        CBaseControl* m_pControl = nullptr;
        uint32_t m_dwUID = 0;
    };

    static bool IsLive(const TEntry& entry);

    TaggedVector<TEntry, EMemoryTag::Toolkit> m_Children;
};

/// Calls `handler` on `receiver` with each descendant of the control, each before its own descendants, for as long as
/// the receiver lives. Gives the number of the control's children that were visited.
int BroadcastToDescendants(const CBaseControl& control, THandlerThunk handler, CObjWithProps* receiver);
