/*
 * Holds posted events until ProcessEvents hands them out, and delivers sent ones at once. Every
 * route first looks the target up in the list of live objects, so an event whose target has gone
 * is dropped before the target is touched. Posted events go through ProcessEvent to Deliver, which
 * checks them and passes them to the target's class, and are then freed unless flagged to stay.
 * InitEvents must run before anything is posted or sent through the global queue.
 */
#include "Tulle/EventSystem/EventsList.h"

#include "Tulle/EventSystem/RegistredEvents.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/WeakRef.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

#include <algorithm>
#include <iterator>

namespace
{

const CObjectsList::Record* FindLiveTarget(const CBaseEvent& event)
{
    return event.target && g_pObjectsList ? g_pObjectsList->FindInfoRecForObject(event.target) : nullptr;
}

/// The event's name, for reports, while the table of names has one.
const char* NameOf(const CBaseEvent& event, const char* unknown)
{
    const TRegistredEventRec* record = g_pRegisterdEvents->FindEvent(event.event_code);
    return record && record->m_pszName ? record->m_pszName : unknown;
}

} // namespace

void CEventsList::PostEvent(TEventPtr event)
{
    // A null event is ignored, so the queue holds no empty entries.
    if (event)
        m_Events.push_back(std::move(event));
}

THandlerResult CEventsList::SendEvent(CBaseEvent& event)
{
    if (!FindLiveTarget(event))
        return THandlerResult::NotHandled;
    const TDispatchScope dispatch;
    return event.target->FastProcessEvent(&event, event.event_code, event.send_event_flags);
}

THandlerResult CEventsList::FastSendEvent(CBaseEvent* event)
{
    const CObjectsList::Record* record = event ? FindLiveTarget(*event) : nullptr;
    if (!record || !record->GetObjWithProps())
        return THandlerResult::NotHandled;

    const TDispatchScope dispatch;
    const TWeakRef<CObjWithProps> target = record->GetObjWithProps();
    // Goes from the target's own class up through its ancestors. The weak reference is tested
    // again on each round because a handler may destroy the target.
    for (const CClassInfo* info = record->m_pClassInfo; info && target; info = info->GetParent())
    {
        const THandlerThunk handler = info->GetEventHandler(event->event_code);
        if (!handler)
            continue;
        const THandlerResult result = handler(*target, {.m_pEvent = event});
        if (event->send_event_flags.Has(EProcessEvent::InterruptIfHandled) && result != THandlerResult::NotHandled)
            break;
    }
    return THandlerResult::NotHandled;
}

THandlerResult CEventsList::Deliver(CBaseEvent& event) const
{
    // NameOf uses the table of names without a check, so this test must come before the reports
    // below.
    if (!g_pRegisterdEvents || !g_pObjectsList)
        return THandlerResult::NotHandled;
    if (!event.target)
    {
        ReportRunError(Va("Event code %d, name '%s' Target is NULL, ", event.event_code, NameOf(event, "unknown!")));
        return THandlerResult::NotHandled;
    }

    const CObjectsList::Record* record = FindLiveTarget(event);
    // A target that died while its event was queued is no error, so nothing is reported.
    if (!record)
        return THandlerResult::NotHandled;
    if (!record->m_pClassInfo)
    {
        ReportRunError(Va("Event ( '%s', %d ) was posted to some object %p, that has no class information",
                          NameOf(event, "unknown"), event.event_code, event.target));
        return THandlerResult::NotHandled;
    }

    constexpr TProcessEventFlags bothWays = {EProcessEvent::SendToParent, EProcessEvent::SendToChilds};
    if (event.send_event_flags.HasAll(bothWays))
    {
        // The number reported is the forbidden pair itself, 0x2 | 0x8 = 10, whatever other flags
        // the event carries.
        ReportRunError(Va("Event ( '%s', %d ) was posted with invalid flags combination %d. message skipped.",
                          NameOf(event, "unknown"), event.event_code, bothWays.ToBits()));
        return THandlerResult::NotHandled;
    }
    return record->m_pClassInfo->HandleEvent(record->GetObjWithProps(), &event);
}

THandlerResult CEventsList::ProcessEvent(CBaseEvent* event)
{
    if (!event)
        return THandlerResult::NotHandled;
    const TDispatchScope dispatch;
    const THandlerResult result = Deliver(*event);
    // The flags are read after delivery, so a handler can still decide whether the event stays.
    // One that stays is delivered again on the next pass.
    if (!event->send_event_flags.Has(EProcessEvent::DontRemove))
        Remove(event);
    return result;
}

void CEventsList::ProcessEvents()
{
    const TDispatchScope dispatch;
    // Handlers may post while the pass runs, which can move the queue's storage, so the pass walks
    // a copy of the pointers. With A, B, C queued the order is C, B, A, and a D posted by C's
    // handler waits for the next pass.
    TaggedVector<CBaseEvent*> snapshot;
    snapshot.reserve(m_Events.size());
    std::ranges::transform(m_Events, std::back_inserter(snapshot), &TEventPtr::get);
    std::for_each(snapshot.rbegin(), snapshot.rend(), [this](CBaseEvent* event) { ProcessEvent(event); });
}

void CEventsList::Remove(const CBaseEvent* event)
{
    // Searches from the back, where the pass, going newest first, finds its event soonest.
    const auto queued = std::find_if(m_Events.rbegin(), m_Events.rend(),
                                     [event](const TEventPtr& queued) { return queued.get() == event; });
    // A reverse iterator's base lies one past its element. For a match at index 1, base() gives
    // index 2, and stepping on once first gives index 1, the one to erase.
    if (queued != m_Events.rend())
        m_Events.erase(std::next(queued).base());
}

void InitEvents()
{
    g_pEventsList = MakeUnique<CEventsList>(EMemoryTag::General);
    g_pRegisterdEvents = MakeUnique<CRegistredEvents>(EMemoryTag::General);
    CBaseEvent::Register();
    CMouseEvent::Register();
    CKeyboardEvent::Register();
}

void DoneEvents()
{
    // Events still queued are freed here undelivered.
    g_pEventsList.reset();
    g_pRegisterdEvents.reset();
}
