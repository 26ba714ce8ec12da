// What stands between the listener and a sound is asked for each sound of each entity every frame: over 4,095
// entities with eight sounds each the query should allocate nothing.

#include "bench/Measure.h"
#include "bench/Stage.h"
#include "cl/game/ClEntManager.h"
#include "cl/game/rooms/Obstacles.h"
#include "shared/system/Format.h"

namespace
{

constexpr int SoundsOfEach = 8;
constexpr int Rooms = 128;
constexpr int ListenerRoom = 5;

/// The query of every sound of the stage's entities; the sum keeps the work from being left out.
int64_t AskEverySound()
{
    int64_t sum = 0;
    for (const CClEnt* const ent : g_pCEM->m_Entities->UpdateList())
        for (int sound = 0; sound < SoundsOfEach; ++sound)
            sum += g_pCEM->GetObstruction(ent->m_Current.room);
    return sum;
}

void ObstacleQuery(benchmark::State& state, int entities)
{
    CStage stage(entities);
    // The listener stands in one room and sees none other: every sound takes the stored obstacle of its pair.
    g_pCEM->m_Rooms.m_nCurrentRoom = ListenerRoom;
    g_pCEM->m_Rooms.m_nVisible = 0;
    for (int room = 0; room < Rooms; ++room)
        *g_Absticles.GetRoomAbsticlesPtr(ListenerRoom, room) = room % 3;
    int64_t expected = 0;
    for (CClEnt* const ent : g_pCEM->m_Entities->UpdateList())
    {
        ent->m_Current.room = ent->Number() % Rooms;
        expected += SoundsOfEach * (ent->m_Current.room % 3);
    }

    size_t allocations = 0;
    int64_t sum = 0;
    for (auto _ : state)
    {
        const size_t before = stage.engine.GetAllocationCount();
        sum = AskEverySound();
        benchmark::DoNotOptimize(sum);
        allocations += stage.engine.GetAllocationCount() - before;
    }
    if (allocations > 0)
        state.SkipWithError(Va("%d allocations in the queries", static_cast<int>(allocations)));
    else if (sum != expected)
        state.SkipWithError("a sound was given the wrong obstacle");
    ReportCostOfEach(state, static_cast<int64_t>(entities) * SoundsOfEach);
}

} // namespace

BENCH(ObstacleQuery, 4095Entities, CStage::MostSoldiers);
