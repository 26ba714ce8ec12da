#include "host/services/Sound.h"
#include "tests/support/EngineTest.h"

class SoundSampleTest : public EngineTest
{
protected:
    host::CSample& Sample() { return *engine.sound.GetSoundInfo(sample); }

    int sample = engine.sound.Precache("waves/ambient/hum.xsa");
};

TEST_F(SoundSampleTest, SetParamsTakesEachValueByItsAddressAndKeepsThoseNotGiven)
{
    const float maxDist = 9000, minDist = 10, monoDist = 5, eax = 0.5f, volume = 0.25f;
    const int flags = IArdexSoundInfo::PositionalFlag;
    Sample().SetParams(&maxDist, &minDist, &monoDist, &eax, &volume, &flags);
    EXPECT_EQ(Sample().GetMaxDist(), 9000);
    EXPECT_EQ(Sample().GetMinDistance(), 10);
    EXPECT_EQ(Sample().GetMonoDist(), 5);
    EXPECT_EQ(Sample().GetEAXFactor(), 0.5f);
    EXPECT_EQ(Sample().GetSampleVolume(), 0.25f);
    EXPECT_TRUE(Sample().Is3D());
    EXPECT_FALSE(Sample().IsLooped());

    const float louder = 0.75f;
    Sample().SetParams(nullptr, nullptr, nullptr, nullptr, &louder, nullptr);
    EXPECT_EQ(Sample().GetSampleVolume(), 0.75f);
    EXPECT_EQ(Sample().GetMaxDist(), 9000);
    EXPECT_TRUE(Sample().Is3D()) << "the flags as they were";
}
