/*
 * Tests a clock that takes its time from a parent clock, and the saving of times that no counter
 * can hold. The parent's count is advanced by hand, so the frame tests need no real waiting. A
 * refused poll leaves its time to the next one.
 */
#include "shared/system/SysTimer.h"

#include "shared/system/Media.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
class FrameClock : public testing::Test
{
protected:
    FrameClock()
    {
        parent.Init();
        clock.Init();
    }

    bool PollAfter(double ms, uint32_t minMs = 0)
    {
        parent.m_nElapsed += static_cast<int64_t>(ms / 1000 * CSysTimer::m_dCPUFreq);
        return clock.Poll(minMs);
    }

    CSysTimer parent;
    CSysTimer clock{&parent};
};
} // namespace

TEST_F(FrameClock, CountsWholeMillisecondsAndAtLeastOne)
{
    // The first frame counts 16 and loses its fraction. The second would count 0 and is raised to
    // 1, making 17.
    PollAfter(16.7);
    PollAfter(0.4);
    EXPECT_EQ(clock.m_dwTime, 17u);
    EXPECT_FLOAT_EQ(clock.m_fTime, 0.017f);
    EXPECT_FLOAT_EQ(clock.m_fFrameTime, 0.001f);
}

TEST_F(FrameClock, AFrameThatIsTooShortGoesOn)
{
    EXPECT_FALSE(PollAfter(15, 20));
    EXPECT_EQ(clock.m_dwTime, 0u);
    EXPECT_TRUE(PollAfter(5.5, 20));
    EXPECT_EQ(clock.m_dwFrameTime, 20u);
}

TEST_F(FrameClock, InheritsScaleAndFixedStep)
{
    // The scales multiply to 0.25, so 42 ms become 10.5. The parent's fixed step then wins over
    // the clock's own: 33 * 0.25 = 8.25, added to the 10 whole milliseconds counted so far.
    parent.m_fScale = clock.m_fScale = 0.5f;
    PollAfter(42);
    EXPECT_EQ(clock.m_dwFrameTime, 10u);
    EXPECT_NEAR(clock.m_fFrameTime, 0.0105f, 1e-6f);

    parent.m_dwFixedFrameTime = 33;
    clock.m_dwFixedFrameTime = 10;
    EXPECT_TRUE(PollAfter(0, 100));
    EXPECT_EQ(clock.m_dwTime, 18u);
    EXPECT_NEAR(clock.m_fTime, 0.01825f, 1e-6f);
}

TEST_F(FrameClock, APauseDropsOutAndItsLastFrameRepeats)
{
    PollAfter(10.5);
    EXPECT_FALSE(PollAfter(7.5, 100));
    clock.Pause();
    // The pending 7.5 ms end as a frame of 7, and the 5000 vanish. After resuming, that 7 is
    // repeated before the new 2: 17 + 7 + 2 = 26.
    EXPECT_TRUE(PollAfter(5000));
    EXPECT_EQ(clock.m_dwTime, 17u);

    clock.Resume();
    EXPECT_EQ(clock.m_dwFrameTime, 7u);
    PollAfter(2.5);
    EXPECT_EQ(clock.m_dwTime, 26u);
}

using SavedClock = EngineTest;

TEST_F(SavedClock, ATimeThatNoCounterHoldsLoadsAsNoneOrTheLongest)
{
    struct TRow
    {
        float seconds;
        int64_t counts;
    };
    const TRow rows[] = {
        {NAN, 0}, {-2, 0}, {-INFINITY, 0}, {1e30f, 1'000'000'000'000'000'000}, {INFINITY, 1'000'000'000'000'000'000}};
    for (const TRow& row : rows)
    {
        timer.m_fTime = timer.m_fFrameTime = row.seconds;
        {
            // The inner block destroys the saving archive before the same name is opened for
            // loading.
            CMedia archive(false);
            ASSERT_TRUE(archive.StartSave("clock", "ssv"));
            timer.Archive(archive);
        }
        // Clears the timer so that the values checked below must come from the archive.
        timer.Init();
        CMedia archive(false);
        ASSERT_TRUE(archive.StartLoad("clock", "ssv"));
        timer.Archive(archive);
        EXPECT_FALSE(archive.HasFailed());
        EXPECT_EQ(timer.m_nElapsed, row.counts) << row.seconds;
        EXPECT_EQ(timer.m_nFrameCount, row.counts) << row.seconds;
        EXPECT_EQ(timer.m_nLastCount, 0) << row.seconds;
    }
}
