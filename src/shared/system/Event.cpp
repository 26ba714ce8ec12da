/*
 * Hands out events from a fixed array of slots and takes them back when they are deleted. Create()
 * wraps a slot in a unique_ptr, whose delete reaches CEvent's own operator and returns the slot to
 * the pool recorded in the event. LogStatistic() gathers the samples that PrintStatistic()
 * summarises.
 */
#include "shared/system/Event.h"

#include "shared/system/Print.h"

#include <algorithm>

constinit TEventSlots CEventPool::ms_EventPool;

CEvent::CEvent() : m_pPool(&CEventPool::ms_EventPool) {}

// A destroying delete runs in place of the destructor call, so m_pPool is still readable here and
// ending the event's life is left to the pool's Delete().
void CEvent::operator delete(CEvent* event, std::destroying_delete_t)
{
    if (event)
        event->m_pPool->Delete(event->m_pPool->IndexOf(event));
}

std::unique_ptr<CEvent> CEventPool::Create()
{
    const int slot = ms_EventPool.Add();
    // A negative slot means the pool is full and becomes a null pointer.
    return std::unique_ptr<CEvent>(slot < 0 ? nullptr : &ms_EventPool[slot]);
}

void CEventPool::Initialize()
{
    ms_nCallCounter = ms_nSumCount = 0;
    // The extremes start reversed, so the first sample replaces both.
    ms_nMinCount = std::numeric_limits<int>::max();
    ms_nMaxCount = std::numeric_limits<int>::min();
}

void CEventPool::FreeAll()
{
    ms_EventPool.Clear();
}

void CEventPool::LogStatistic()
{
    const int count = ms_EventPool.Count();
    ++ms_nCallCounter;
    ms_nSumCount += count;
    ms_nMinCount = std::min(ms_nMinCount, count);
    ms_nMaxCount = std::max(ms_nMaxCount, count);
}

void CEventPool::PrintStatistic()
{
    constexpr const char* Ruler = "==============================================";
    ConPrintf(Ruler);
    ConPrintf("==========  Event pool statistic =============");
    ConPrintf(Ruler);
    if (ms_nCallCounter == 0)
        ConPrintf("No statistic");
    else
    {
        ConPrintf("Used memory %d", sizeof ms_EventPool);
        ConPrintf("Current count %d", ms_EventPool.Count());
        ConPrintf("Current fill %f %%", 100.0 * ms_EventPool.Count() / ms_EventPool.Capacity());
        ConPrintf("Call counter %d", ms_nCallCounter);
        ConPrintf("Sum count %d", ms_nSumCount);
        // The cast keeps the fraction: samples of 3 and 4 average 3.5.
        ConPrintf("Avg count %f", static_cast<double>(ms_nSumCount) / ms_nCallCounter);
        ConPrintf("Peak count %d", ms_nMaxCount);
    }
    ConPrintf(Ruler);
}
