#pragma once

#include "Tulle/EventSystem/Events.h"
#include "shared/system/Memory.h"

#include <memory>

/// The toolkit's one place for delivering events. A sent event reaches its target at once and stays its sender's; a
/// posted one is the queue's and waits for the frame's pass. Only live objects receive anything.
class CEventsList
{
public:
    using TEventPtr = std::unique_ptr<CBaseEvent>;

    /// Queued last. An event must not be posted while it is still queued.
    void PostEvent(TEventPtr event);

    /// The target's own delivery, which routes the event on by its flags.
    THandlerResult SendEvent(CBaseEvent& event);
    /// Runs the handlers that the target's class and its ancestors bind to the code, without the target's routing.
    /// Handlers decide only whether the walk goes on: the result is always "not handled".
    THandlerResult FastSendEvent(CBaseEvent* event);

    /// Delivers a queued event and, unless it then says `DontRemove`, frees it.
    THandlerResult ProcessEvent(CBaseEvent* event);
    /// Delivers, newest first, what was queued when the pass began.
    void ProcessEvents();
    void Clear() { m_Events.clear(); }

    int Count() const { return static_cast<int>(m_Events.size()); }

private:
    THandlerResult Deliver(CBaseEvent& event) const;
    void Remove(const CBaseEvent* event);

    TaggedVector<TEventPtr> m_Events;
};

inline constinit std::unique_ptr<CEventsList> g_pEventsList;

/// Makes the event queue and the table of event names, and registers the event classes.
void InitEvents();
void DoneEvents();
