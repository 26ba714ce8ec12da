// Event delivery through a control: its own handlers, then up the parents or down the children.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/Controls/ChildSnapshot.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ObjectsList.h"

namespace
{

constexpr const char* FormClass = "CBaseForm";

/// An event from an object that is gone, or never was among the live ones, stops at its target.
bool IsLiveSender(const CBaseEvent& event)
{
    return g_pObjectsList && g_pObjectsList->FindInfoRecForObject(event.sender);
}

/// Whether delivery stops at this result.
bool Stops(TProcessEventFlags flags, THandlerResult result)
{
    return flags.Has(EProcessEvent::InterruptIfHandled) && result != THandlerResult::NotHandled;
}

} // namespace

THandlerResult CBaseControl::FastProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags)
{
    if (event)
    {
        event->send_event_flags.Set(EProcessEvent::DontRemove);
        code = event->event_code;
        flags = event->send_event_flags;
    }

    const TDispatchScope dispatch;
    const TControlWatch self(this);
    THandlerResult result = CObjWithProps::FastProcessEvent(event, code, flags);
    if (self.Lost() || Stops(flags, result))
        return result;
    if (event && !flags.Has(EProcessEvent::UnsafeSender) && !IsLiveSender(*event))
        return THandlerResult::Handled;

    // The flags that an event carries on its way, and those that it comes back with.
    const auto carry = [event](TProcessEventFlags onTheWay) {
        if (event)
            event->send_event_flags = onTheWay;
    };
    const bool formsOnly = flags.Has(EProcessEvent::SendToFormsOnly);

    if (flags.Has(EProcessEvent::SendToParent))
    {
        // Ancestors run their own handlers only.
        const TProcessEventFlags upwards = flags.Without({EProcessEvent::SendToParent, EProcessEvent::SendToChilds});
        carry(upwards);
        for (TControlWatch above(parent); !above.Lost();)
        {
            CBaseControl* ancestor = above.Get();
            if (!formsOnly || ancestor->IsClass(FormClass))
            {
                result = ancestor->FastProcessEvent(event, code, upwards);
                if (Stops(upwards, result))
                    return result;
                if (above.Lost())
                    break;
            }
            above = TControlWatch(ancestor->parent);
        }
        carry(flags);
        if (self.Lost())
            return result;
    }

    if (flags.Has(EProcessEvent::SendToChilds) && m_pChilds && !m_pChilds->IsEmpty())
    {
        // Each child passes it on to its own before the next child has it.
        const TProcessEventFlags downwards = flags.Without(EProcessEvent::SendToParent);
        carry(downwards);
        const bool stopped = TChildSnapshot(*this).VisitLive([&](CBaseControl& child) {
            if (formsOnly && !child.IsClass(FormClass))
                return false;
            result = child.FastProcessEvent(event, code, downwards);
            return Stops(downwards, result);
        });
        if (stopped)
            return result;
        carry(flags);
    }
    return result;
}

int CBaseControl::PerfomBroadCast(TBroadCastThunk handler, CObjWithProps* receiver)
{
    if (!handler || !receiver)
        return 0;
    const TWeakRef<CObjWithProps> listener = receiver;
    int visited = 0;
    TChildSnapshot(*this).VisitLive([&](CBaseControl& child) {
        ++visited;
        const TControlWatch watch(&child);
        handler(*listener, &child);
        if (listener && !watch.Lost())
            child.PerfomBroadCast(handler, listener);
        return !listener;
    });
    return visited;
}
