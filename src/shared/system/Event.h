#pragma once

#include "shared/system/VarsContainer.h"
#include "shared/templates/SparseArray.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <new>

class CEvent;
class IEventTypesStorage;

using TEventSlots = CSparseArrayStatic<CEvent, int, 256>;

/// A server or animation event queued on an entity. `CEventPool::Create` makes one, and `delete` gives it back.
class CEvent
{
public:
    CEvent();
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    static void* operator new(size_t) = delete;
    static void operator delete(CEvent* event, std::destroying_delete_t);

    /// Maps the names of event types to ids; taken from the engine at start-up.
    static inline constinit IEventTypesStorage* ms_pTypesStorage = nullptr;

    CVarsContainer m_Args;
    int m_nType = 0;
    uint32_t m_dwSource = 0; ///< Set by whoever made the event.
    uint32_t m_dwExtra = 0;  ///< Not saved.

private:
    TEventSlots* m_pPool; ///< The engine has a pool of its own, and its events end their lives here.
};

/// The storage of all events, so that queueing one allocates nothing.
class CEventPool
{
public:
    /// Null when every slot is in use.
    static std::unique_ptr<CEvent> Create();

    /// Starts the statistic afresh; the slots are ready from the moment the module is loaded.
    static void Initialize();
    /// Destroys every event, whoever still points at it.
    static void FreeAll();

    /// Samples the number of events in use.
    static void LogStatistic();
    static void PrintStatistic();

    static TEventSlots ms_EventPool;

private:
    static inline constinit int ms_nCallCounter = 0;
    static inline constinit int ms_nSumCount = 0;
    static inline constinit int ms_nMinCount = std::numeric_limits<int>::max();
    static inline constinit int ms_nMaxCount = std::numeric_limits<int>::min();
};
