/*
 * Pins down the fixed and growing pools, arrays and queues: which slot an addition gets, in what
 * order a loop visits elements, and what happens when there is no room. Listed collects a pool's
 * elements as integers, so a test can compare the whole visiting order at once. The envelope's key
 * handling is checked here too.
 */
#include "shared/templates/Array.h"
#include "shared/templates/CasheArray.h"
#include "shared/templates/Container.h"
#include "shared/templates/Envelope.h"
#include "shared/templates/FastStatic.h"
#include "shared/templates/SparseArray.h"
#include "shared/templates/StaticQueue.h"

#include <gtest/gtest.h>

namespace
{

struct CNode : TPoolLinks<CNode>
{
    int m_nValue = 0;
    // Lets Listed read a node as its value.
    operator int() const { return m_nValue; }
};

std::vector<int> Listed(const auto& pool)
{
    std::vector<int> values;
    for (const int value : pool)
        values.push_back(value);
    return values;
}

} // namespace

TEST(FastStatic, ListsNewestFirstAndReusesTheLastReleased)
{
    XFastStatic<CNode> pool(4);
    for (int i = 0; i < 4; ++i)
        pool.Allocate()->m_nValue = i;
    EXPECT_EQ(pool.Allocate(), nullptr);

    for (CNode& node : pool)
    {
        // This releases nodes 3 and 0, in that order, while the loop stands on them, so the
        // iterator has to survive the release of its current node.
        if (node.m_nValue % 3 == 0)
            pool.Release(&node);
    }
    EXPECT_EQ(pool.Tail()->m_nValue, 1);
    pool.Allocate();
    // Allocate has just reused the node of value 0, the last released. This call gets slot 3,
    // whose old value 3 must be reset to 0.
    pool.AllocateFresh();
    EXPECT_EQ(Listed(pool), (std::vector{0, 0, 2, 1}));
    EXPECT_EQ(pool.IndexOf(pool.Head()), 3);
    EXPECT_EQ(XFastStatic<CNode>(0).Allocate(), nullptr);
}

TEST(SparseArray, KeepsSlotOrderThroughAnyDeletions)
{
    CSparseArrayStatic<int, int, 5> pool;
    for (int i = 0; i < 4; ++i)
        pool.Add(i);
    // The second deletion of slot 0 must change nothing. Slots then return last freed first: 0, 3,
    // 1, then the untouched 4, then -1 for a full pool.
    for (const int slot : {1, 3, 0, 0})
        pool.Delete(slot);
    EXPECT_EQ(Listed(pool), std::vector{2});

    for (const int slot : {0, 3, 1, 4, -1})
        EXPECT_EQ(pool.Add(slot), slot);
    EXPECT_EQ(Listed(pool), (std::vector{0, 1, 2, 3, 4}));
    EXPECT_EQ(pool.IndexOf(&pool[3]), 3);
}

TEST(Pools, DestroyExactlyTheElementsInUse)
{
    const auto shared = std::make_shared<int>();
    {
        CCasheArray<std::shared_ptr<int>> cashe(2);
        CSparseArray<std::shared_ptr<int>> sparse(2);
        sparse.Add(shared);
        cashe.Add(shared);
        cashe.Add(shared);
        EXPECT_EQ(cashe.Add(shared), -1);
        cashe.Delete(0);
        // Slot 0 is already free, so no second reference goes: the local pointer, one in sparse
        // and one in cashe make 3.
        cashe.Delete(0);
        EXPECT_EQ(shared.use_count(), 3);
        EXPECT_EQ(cashe.Add(), 0);
    }
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(Container, WalksTheRecordsInUseAndForgetsThoseCutOff)
{
    CContainer<int, EMemoryTag::Client> records(100);
    // The indices sit at both ends and on either side of 32, the size to which the container is
    // cut below.
    for (const int index : {0, 31, 32, 99})
    {
        records[index] = index;
        records.SetUsed(index, true);
    }
    EXPECT_EQ(Listed(records), (std::vector{0, 31, 32, 99}));

    records.Resize(32);
    EXPECT_EQ(records.UsedCount(), 2);
    records.Resize(200);
    EXPECT_EQ(Listed(records), (std::vector{0, 31}));

    records.Resize(1);
    // The only record is in use, so Add has to grow the container.
    EXPECT_EQ(records.Add(7), 1);
    EXPECT_EQ(Listed(records), (std::vector{0, 7}));
}

TEST(Array, AFullArrayTakesNothingMore)
{
    XArray<int> values(2, EMemoryTag::General);
    EXPECT_EQ(values.AddObject(5), 0);
    EXPECT_EQ(values.AddObject(6), 1);
    EXPECT_EQ(values.AddObject(7), -1);
    EXPECT_EQ(std::vector(values.begin(), values.end()), (std::vector{5, 6}));
}

TEST(StaticQueue, WrapsAndDropsWhatDoesNotFit)
{
    CStaticQueue<int, 2> queue;
    queue.Push(1);
    queue.Push(2);
    EXPECT_FALSE(queue.Push(3));
    EXPECT_EQ(queue.Pop(), 1);
    queue.Push(4);
    EXPECT_EQ(queue.Back(), 4);
    EXPECT_EQ(queue.Pop(), 2);
}

TEST(Envelope, InterpolatesBetweenSortedKeys)
{
    CEnvelope<float> envelope;
    envelope.AddKey(3, 0);
    envelope.AddKey(1, 10);
    envelope.AddKey(3, 30);
    EXPECT_EQ(envelope.KeyCount(), 2);
    EXPECT_EQ(envelope.Evaluate(0), 10);
    // Times 1 and 3 hold 10 and 30, the later key at 3 having replaced the first, so 2.5 gives 10
    // + 0.75 * 20 = 25. Times outside the keys take the nearest end's value.
    EXPECT_EQ(envelope.Evaluate(2.5f), 25);
    EXPECT_EQ(envelope.Evaluate(9), 30);
}
