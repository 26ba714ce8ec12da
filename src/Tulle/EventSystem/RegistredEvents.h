/*
 * Maps event codes to a name and an event class through a list that only grows, searched for the
 * newest match. Names are kept as bare pointers, so their text must outlive the table.
 */
#pragma once

#include "Tulle/EventSystem/EventCodes.h"
#include "Tulle/GUIShared/FindLast.h"
#include "shared/system/Memory.h"

#include <memory>

class CClassInfo;

struct TRegistredEventRec
{
    TEventCode m_nCode = EV_NONE;
    const char* m_pszName = nullptr; ///< Not copied.
    CClassInfo* m_pEventClass = nullptr;
};

/// The names and classes of event codes.
class CRegistredEvents
{
public:
    void RegisterEvent(TEventCode code, const char* name, CClassInfo* eventClass)
    {
        // A repeated code is not refused: its newer record hides the older one.
        m_Events.push_back({code, name, eventClass});
    }

    /// The code's latest record, or null.
    const TRegistredEventRec* FindEvent(TEventCode code) const
    {
        return FindLast(m_Events, [&](const TRegistredEventRec& event) { return event.m_nCode == code; });
    }

private:
    TaggedVector<TRegistredEventRec> m_Events;
};

inline constinit std::unique_ptr<CRegistredEvents> g_pRegisterdEvents;
