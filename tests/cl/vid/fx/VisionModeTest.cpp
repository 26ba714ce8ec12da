/*
 * Lets several holders take and release the shared vision mode in different orders, and checks
 * that the mode and its parameter return to what they were once the last holder lets go.
 */
#include "cl/vid/fx/families/VisionMode.h"

#include "cl/sys/Cvars.h"
#include "tests/support/EngineTest.h"

namespace
{

using enum EVisionHolder;
using VisionMode = EngineTest;

TEST_F(VisionMode, OverlappingHoldersLeaveItAsItWas)
{
    // Either holder may leave first, and the result must be the same.
    for (const auto& [first, last] : {std::pair{Blur, MeleePulse}, std::pair{MeleePulse, Blur}})
    {
        r_vision_mode->SetInt(1);
        r_pe_param1->SetFloat(0.25f);
        CVisionMode vision;
        vision.Hold(Blur);
        CVisionMode::SetLook({EVision::Blur, 0.5f});
        vision.Hold(MeleePulse);
        // Sets a foreign bit while the mode is held. Release must put back its own part alone: the
        // mode goes from 0x44 to 0x41, not to the 1 from before.
        r_vision_mode->m_nValue |= 0x40;

        vision.Release(first);
        EXPECT_EQ(r_vision_mode->GetInt(), 0x44);
        vision.Release(last);
        EXPECT_EQ(r_vision_mode->GetInt(), 0x41);
        EXPECT_EQ(r_pe_param1->GetFloat(), 0.25f);
    }
}

TEST_F(VisionMode, ABlurDoesNotLastForTheWholeOfARage)
{
    CVisionMode vision;
    vision.Hold(ZornDamage);
    vision.Hold(Blur);
    CVisionMode::SetMode(EVision::Blur);
    vision.Release(Blur);
    EXPECT_EQ(CVisionMode::Mode(), EVision::Normal);
}

} // namespace
