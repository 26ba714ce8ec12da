#include "Tulle/Controls/ChildSnapshot.h"

#include "Tulle/PropSystem/ObjectsList.h"

TChildSnapshot::TChildSnapshot(const CBaseControl& control)
{
    const CControlsList* children = control.GetChilds();
    if (!children)
        return;
    m_Children.reserve(static_cast<size_t>(children->Count()));
    for (CBaseControl* child : *children)
    {
        if (child)
            m_Children.push_back({child, child->GetUID()});
    }
}

bool TChildSnapshot::IsLive(const TEntry& entry)
{
    const CObjectsList::Record* record =
        g_pObjectsList ? g_pObjectsList->FindInfoRecForObject(static_cast<const void*>(entry.m_pControl)) : nullptr;
    return record && record->m_dwUID == entry.m_dwUID;
}

int BroadcastToDescendants(const CBaseControl& control, THandlerThunk handler, CObjWithProps* receiver)
{
    if (!handler || !receiver)
        return 0;
    const TWeakRef<CObjWithProps> listener = receiver;
    int visited = 0;
    TChildSnapshot(control).FindLive([&](CBaseControl& child) {
        ++visited;
        const TControlWatch watch(&child);
        THandlerArgs args;
        args.Put(static_cast<CObjWithProps*>(&child));
        handler(*listener, args);
        if (!listener)
            return true;
        if (!watch.Lost())
            child.PerfomBroadCast(handler, listener);
        return !listener;
    });
    return visited;
}
