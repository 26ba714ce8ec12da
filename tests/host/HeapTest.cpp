// The host's heap: its accounts by tag, and the share of them that it sets aside while told to.

#include "host/services/Heap.h"
#include "shared/system/Memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

using host::CHeap;
using enum EMemoryTag;

TEST(Heap, ABlockTakenWhileSettingAsideIsCountedApartUntilFreedWheneverThatIs)
{
    CHeap heap;
    void* before = heap.Alloc(10, Toolkit);
    heap.SetAside(true);
    void* aside = heap.Alloc(100, Toolkit);
    void* general = heap.Alloc(7, General);
    heap.SetAside(false);
    void* after = heap.Alloc(30, Toolkit);

    for (void* block : {before, aside, general, after})
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0U);
    const CHeap::TAccount& toolkit = heap.GetAccount(Toolkit);
    EXPECT_EQ(toolkit.bytes, 140U);
    EXPECT_EQ(toolkit.blocks, 3U);
    EXPECT_EQ(toolkit.asideBytes, 100U);
    EXPECT_EQ(toolkit.asideBlocks, 1U);
    EXPECT_EQ(toolkit.KeptBytes(), 40U);
    EXPECT_EQ(toolkit.KeptBlocks(), 2U);
    EXPECT_EQ(heap.GetAccount(General).asideBytes, 7U);
    // The whole account is still reported.
    EXPECT_EQ(heap.GetTotalUsed(), 147);
    EXPECT_EQ(std::string(heap.GetTagUsage(Toolkit)), "tag 11: 140 bytes in 3 blocks");

    // Freed while setting aside, a block taken before comes off what is kept, and one taken aside off the share.
    heap.SetAside(true);
    heap.Free(before);
    EXPECT_EQ(toolkit.KeptBytes(), 30U);
    EXPECT_EQ(toolkit.asideBytes, 100U);
    heap.SetAside(false);
    heap.Free(aside);
    heap.Free(general);
    EXPECT_EQ(toolkit.asideBytes, 0U);
    EXPECT_EQ(toolkit.asideBlocks, 0U);
    EXPECT_EQ(toolkit.KeptBytes(), 30U);
    EXPECT_EQ(toolkit.KeptBlocks(), 1U);
    EXPECT_EQ(heap.GetAccount(General).bytes, 0U);
    heap.Free(after);
    EXPECT_EQ(heap.GetTotalUsed(), 0);
}
