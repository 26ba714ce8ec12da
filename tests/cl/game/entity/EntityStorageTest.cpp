/*
 * Tests the containers behind the client's entities without starting a level: the numbered table
 * with its update list, the marks of one entity and the pool of local entities. Their common
 * promise is that pointers handed out stay valid while records are added or others removed. The
 * entity's own sound channel and bounding boxes are checked here too.
 */
#include "cl/game/entity/EntityMarks.h"
#include "cl/game/entity/EntityTable.h"
#include "cl/game/entity/LocalEntPool.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace
{

using EntityStorageTest = EngineTest;

TEST_F(EntityStorageTest, TableGrowsWithoutMovingRecords)
{
    CEntityTable table;
    // Both pointers are taken before the table grows to its highest number. If growing moved the
    // records, the lookups below would return other addresses.
    const CClEnt* const regular = &table.Acquire(5);
    const CClEnt* const irregular = &table.Acquire(5000);
    table.Acquire(CEntityTable::MaxNumber);

    EXPECT_EQ(table.Find(5), regular);
    EXPECT_EQ(table.Find(5000), irregular);
    EXPECT_EQ(table.Count(), 3);
    for (const int absent : {INT_MIN, -1, 4, 4095, 4999, INT_MAX})
        EXPECT_EQ(table.Find(absent), nullptr) << absent;

    // A walk can start from any number, present or not, and gets the next higher one in use. -1
    // ends it.
    EXPECT_EQ(table.GetNext(INT_MIN), 5);
    EXPECT_EQ(table.GetNext(5), 5000);
    EXPECT_EQ(table.GetNext(CEntityTable::MaxNumber), -1);
    EXPECT_EQ(table.GetNext(INT_MAX), -1);
}

TEST_F(EntityStorageTest, RemovedEntityLeavesTheUpdateList)
{
    CEntityTable table;
    for (const int number : {3, 7, 9})
        table.AddToUpdateList(table.Acquire(number));

    table.Remove(7);
    EXPECT_EQ(std::vector(table.UpdateList().begin(), table.UpdateList().end()),
              (std::vector{table.Find(3), table.Find(9)}));
}

TEST_F(EntityStorageTest, LoopingChannelIsNeverOrphaned)
{
    CClientEntity record;
    record.m_Current.loopSound = engine.sound.Precache("waves/players/common/put_bomb");
    {
        CClEnt ent(record);
        ent.StartEntitySound();
        // The second start must keep the channel of the first. A new one would leave the old loop
        // playing with nobody to stop it.
        ent.StartEntitySound();
        EXPECT_EQ(engine.sound.m_Channels.size(), 1u);

        ent.Replace(record);
        EXPECT_TRUE(engine.sound.m_Channels.empty());

        ent.StartEntitySound();
        ent.Validate();
        EXPECT_TRUE(engine.sound.m_Channels.empty());

        // Left running on purpose, so that the end of the scope shows the destructor stopping it.
        ent.StartEntitySound();
    }
    EXPECT_TRUE(engine.sound.m_Channels.empty());
}

TEST_F(EntityStorageTest, OldestMarkMakesRoomAndComesBackBlank)
{
    CEntityMarks marks(2);
    XCLEntityMark* const oldest = marks.Allocate();
    oldest->SetTriangleCount(31);
    // The last coordinate of 31 triangles, index 185, one triangle more than the mark can hold in
    // place.
    oldest->Coordinates()[31 * 6 - 1] = 1;
    // Thirty triangles still fit in place, with all six coordinates of each.
    XCLEntityMark& inPlace = *marks.Allocate();
    EXPECT_NE(&inPlace, oldest);
    inPlace.SetTriangleCount(30);
    std::ranges::fill(inPlace.Triangles(), 7);
    std::ranges::fill(inPlace.Coordinates(), 0.5f);
    EXPECT_EQ(inPlace.Triangles()[29], 7);
    EXPECT_EQ(inPlace.Coordinates()[179], 0.5f);

    // Both places are taken, so the third request gets the oldest mark again, emptied of its 31
    // triangles.
    EXPECT_EQ(marks.Allocate(), oldest);
    EXPECT_TRUE(oldest->Triangles().empty());
    EXPECT_EQ(CEntityMarks(0).Allocate(), nullptr);
}

TEST_F(EntityStorageTest, BoxOfAnEnginePlacedModelIsTheOneItKeepsInTheWorld)
{
    CClEnt ent;
    ent.m_vOrigin = {100, 0, 0};
    EXPECT_EQ(ent.WorldBBox(), (XBBox{{90, -10, -10}, {110, 10, 10}}));

    ent.m_Current.model = PlacedInstanceFlag | 5;
    ent.m_WorldBox = {{10, 0, 0}, {30, 20, 40}};
    // The world box has its centre at (20, 10, 20) and half sizes of 10, 10 and 20, which become
    // the local box. The origin at 100 plays no part.
    EXPECT_EQ(ent.LocalBBox(), (XBBox{{-10, -10, -20}, {10, 10, 20}}));
    EXPECT_EQ(ent.WorldBBox(), ent.m_WorldBox);
}

TEST_F(EntityStorageTest, WalkOverLocalEntitiesSurvivesTheLossOfTheNext)
{
    CLocalEntPool pool;
    CLocalEnt* const ents[] = {pool.Allocate(), pool.Allocate(), pool.Allocate()};

    std::vector<CLocalEnt*> visited;
    pool.ForEachOldestFirst([&](CLocalEnt& ent) {
        visited.push_back(&ent);
        if (&ent == ents[0])
        {
            pool.Free(ents[0]);
            // The walk is about to go on to this entity. It must neither visit it nor lose its way
            // to the third.
            pool.Free(ents[1]);
        }
    });
    EXPECT_EQ(visited, (std::vector{ents[0], ents[2]}));
}

} // namespace
