/*
 * Feeds pairs of animation states to LerpAnimState and checks the blended frame, the cross-blend
 * between two animations and the overlay. The output state is kept between calls because a running
 * cross-blend continues from what the last call left there.
 */
#include "cl/game/entity/ClEnt.h"
#include "cl/sys/Cvars.h"
#include "tests/support/EngineTest.h"

namespace
{

class AnimBlendTest : public EngineTest
{
protected:
    AnimBlendTest()
    {
        cl_crossblend->SetInt(1);
        g_crossblendtime->SetFloat(0.5f);
        timer.m_fFrameTime = 0.1f;
    }

    void Blend(const IXModelAnimState& from, const IXModelAnimState& to, float t)
    {
        LerpAnimState(&from, &to, &out, t);
    }

    IXModelAnimState out;
};

TEST_F(AnimBlendTest, FrameRunsOnPastAWrap)
{
    // The target 0.1 lies behind the wrap and counts as 1.1: 0.9 + 0.75 * 0.2 = 1.05. Blending
    // straight down to 0.1 would play the animation backwards.
    Blend({.m_fFrame = 0.9f}, {.m_fFrame = 0.1f}, 0.75f);
    EXPECT_FLOAT_EQ(out.m_fFrame, 1.05f);
}

TEST_F(AnimBlendTest, CrossBlendStartsWithAChangeAndRunsAtTwiceTheClock)
{
    const IXModelAnimState walk{.m_nAnimation = 1, .m_fFrame = 0.4f};
    const IXModelAnimState run{.m_nAnimation = 2, .m_fFrame = 0.1f};

    Blend(walk, run, 0.5f);
    EXPECT_EQ(out.m_fFrame, 0.1f);
    EXPECT_EQ(out.m_fBlendFrame, 0.4f);

    Blend(run, run, 0.5f);
    EXPECT_TRUE(out.m_bCrossBlend);
    EXPECT_EQ(out.m_nBlendAnimation, 1);

    // Each call counts the 0.1 s frame twice, so three calls make 0.6 s and pass the blend time of
    // 0.5 s. At the plain clock it would still be running at 0.3 s.
    Blend(run, run, 0.5f);
    EXPECT_FALSE(out.m_bCrossBlend);
    EXPECT_EQ(out.m_nBlendAnimation, 2);

    cl_crossblend->SetInt(0);
    Blend(run, walk, 0.5f);
    EXPECT_FALSE(out.m_bCrossBlend);
    EXPECT_EQ(out.m_nBlendAnimation, 1);
}

TEST_F(AnimBlendTest, OverlayBlendsOnlyWhileBothStatesHaveOne)
{
    const IXModelAnimState first{.m_nOverlayAnimation = 3, .m_fOverlayWeight = 1, .m_fOverlayFrame = 0.25f};
    const IXModelAnimState second{.m_nOverlayAnimation = 3, .m_fOverlayWeight = 0, .m_fOverlayFrame = 0.75f};

    Blend({}, first, 0.25f);
    EXPECT_EQ(out.m_fOverlayWeight, 1);
    // Weight 1 + 0.25 * (0 - 1) = 0.75, and frame 0.25 + 0.25 * 0.5 = 0.375. The call before had
    // no overlay to start from and took the new weight whole.
    Blend(first, second, 0.25f);
    EXPECT_EQ(out.m_fOverlayWeight, 0.75f);
    EXPECT_EQ(out.m_fOverlayFrame, 0.375f);
    Blend(second, {}, 0.25f);
    EXPECT_EQ(out.m_nOverlayAnimation, -1);
}

} // namespace
