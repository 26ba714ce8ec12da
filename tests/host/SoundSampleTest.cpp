/*
 * Checks where a sound sample's distances, volume, flags and waves come from: a call to SetParams,
 * or the text of an .xsa file named to Precache. The tests look a sample up by the number that
 * Precache returns and compare what its getters give. A text with mistakes must still yield the
 * values that can be read. Its mistakes are told by file and line in the engine's output, and the
 * text is kept under the same name with ".damaged" after it.
 */
#include "host/services/Sound.h"
#include "tests/support/EngineTest.h"

class SoundSampleTest : public EngineTest
{
protected:
    host::CSample& Sample() { return *engine.sound.GetSoundInfo(sample); }

    // Runs as the fixture is built, after EngineTest and before the test's body, so the sample is
    // already known when a test first calls Sample().
    int sample = engine.sound.Precache("waves/ambient/hum.xsa");
};

TEST_F(SoundSampleTest, SetParamsTakesEachValueByItsAddressAndKeepsThoseNotGiven)
{
    // Named constants, because SetParams takes addresses. All of them are exact as floats, so they
    // can be compared without a tolerance.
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
    // Null stands for "not given": the volume alone goes from 0.25 to 0.75, while 9000 and the
    // positional flag stay.
    Sample().SetParams(nullptr, nullptr, nullptr, nullptr, &louder, nullptr);
    EXPECT_EQ(Sample().GetSampleVolume(), 0.75f);
    EXPECT_EQ(Sample().GetMaxDist(), 9000);
    EXPECT_TRUE(Sample().Is3D()) << "the flags as they were";
}

TEST_F(SoundSampleTest, TheSampleFileGivesTheValuesAndTheWaves)
{
    EXPECT_EQ(Sample().GetWaveCount(), 1);
    EXPECT_STREQ(Sample().GetWaveName(0), "waves/ambient/hum.wav") << "as the demo's file names it";
    EXPECT_EQ(Sample().GetWaveName(1), nullptr);

    // The user's copy hides the demo's.
    WriteFile("waves/test/two.xsa", "XSAMPLE 1.0\n{\t//\tnote\n\n\tmin_dist            1.500000\n"
                                    "\tvol                 0.250000 // quieter\n\n\n"
                                    "\twave\t\t\"waves/test/a.wav\"\n\twave\t\t\"waves/test/b.wav\"\n}\n\n");
    host::CSample& two = *engine.sound.GetSoundInfo(engine.sound.Precache("waves/test/two.xsa"));
    EXPECT_EQ(two.GetMinDistance(), 1.5f);
    EXPECT_EQ(two.GetSampleVolume(), 0.25f);
    EXPECT_EQ(two.GetMaxDist(), 30000) << "not in the file";
    ASSERT_EQ(two.GetWaveCount(), 2);
    EXPECT_STREQ(two.GetWaveName(1), "waves/test/b.wav");

    // Another format, and no file at all: the sample is its own wave, with the usual values.
    WriteFile("waves/test/other.xsa", "XSAMPLE 2.0\n{\n\tvol 0.5\n\twave \"x.wav\"\n}\n");
    for (const char* name : {"waves/test/other.xsa", "waves/test/none.xsa"})
    {
        host::CSample& sample = *engine.sound.GetSoundInfo(engine.sound.Precache(name));
        // The 0.5 after the 2.0 header must not come through, or a format that the reader doesn't
        // know would be half read.
        EXPECT_EQ(sample.GetSampleVolume(), 1) << name;
        ASSERT_EQ(sample.GetWaveCount(), 1) << name;
        EXPECT_STREQ(sample.GetWaveName(0), name);
    }
}

TEST_F(SoundSampleTest, ALineWithMoreThanItsValueStillGivesTheValueAndIsReported)
{
    WriteFile("waves/test/extra.xsa", "XSAMPLE 1.0\n{\n\tmin_dist 2.5 metres\n\tmax_dist far\n}\n");
    host::CSample& extra = *engine.sound.GetSoundInfo(engine.sound.Precache("waves/test/extra.xsa"));
    EXPECT_EQ(extra.GetMinDistance(), 2.5f) << "the value, as before the words after it";
    EXPECT_EQ(extra.GetMaxDist(), 30000) << "no value: as it was";
    EXPECT_TRUE(Printed("File \"waves/test/extra.xsa\", line 3: words after the value"));
    EXPECT_TRUE(Printed("File \"waves/test/extra.xsa\", line 4: no value"));
    EXPECT_EQ(ReadFile("waves/test/extra.xsa.damaged"), "XSAMPLE 1.0\n{\n\tmin_dist 2.5 metres\n\tmax_dist far\n}\n");
}

TEST_F(SoundSampleTest, BracesOutOfPlaceAreReportedByLineAndTheValuesStillRead)
{
    struct TCase
    {
        const char* m_pText;
        const char* m_pTold; ///< Empty for a file read whole.
    };
    const TCase cases[] = {
        {"XSAMPLE 1.0\n{\n\tmin_dist 2.5\n\n\twave \"waves/test/a.wav\"\n}\n\n", ""},
        {"XSAMPLE 1.0\n{\n\tmin_dist 2.5\n\n\twave \"waves/test/a.wav\"\n",
         "line 5: the text ends before the sample's closing '}'"},
        {"XSAMPLE 1.0\n{\n}\n\n\tmin_dist 2.5 // after\n\twave \"waves/test/a.wav\"\n}\n",
         "line 3: '}' closes the sample before line 5, which is read all the same"},
        {"XSAMPLE 1.0\n{\n\tmin_dist 2.5\n\twave \"waves/test/a.wav\"\n}\n}\n", "line 6: a '}' that closes nothing"},
        {"XSAMPLE 1.0\n\tmin_dist 2.5\n\twave \"waves/test/a.wav\"\n", "line 3: no '{' opens the sample"},
        {"XSAMPLE 1.0\n\tmin_dist 2.5\n\twave \"waves/test/a.wav\"\n}\n", "line 4: no '{' opens the sample"},
    };
    int number = 0;
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.m_pText);
        // A fresh name for each text, braces1 to braces6, so that no case meets a sample or a
        // ".damaged" copy left by another.
        const std::string name = "waves/test/braces" + std::to_string(++number) + ".xsa";
        WriteFile(name, test.m_pText);
        engine.ClearHistory();
        host::CSample& sample = *engine.sound.GetSoundInfo(engine.sound.Precache(name));
        EXPECT_EQ(sample.GetMinDistance(), 2.5f);
        ASSERT_EQ(sample.GetWaveCount(), 1);
        EXPECT_STREQ(sample.GetWaveName(0), "waves/test/a.wav");

        const auto told = std::ranges::count_if(engine.output.m_Lines, [&](const std::string& line) {
            return line.starts_with("File \"" + name + "\", line");
        });
        // A text read whole leaves neither a report nor a ".damaged" copy.
        if (!*test.m_pTold)
        {
            EXPECT_EQ(told, 0);
            EXPECT_FALSE(engine.files.Exists((name + ".damaged").c_str()));
            continue;
        }
        EXPECT_EQ(told, 1) << testing::PrintToString(engine.output.m_Lines);
        EXPECT_TRUE(Printed("File \"" + name + "\", " + test.m_pTold));
        EXPECT_EQ(ReadFile(name + ".damaged"), test.m_pText);
    }
}
