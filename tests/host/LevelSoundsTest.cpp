// The level's sound entities in the demo's running level: each plays its sample as a loop, as the world holds it.

#include "host/services/LevelInfo.h"
#include "tests/host/RunningGame.h"

#include <algorithm>

using namespace host;

class LevelSoundsTest : public testing::Test
{
protected:
    LevelSoundsTest() : game(TEngineSettings{m_Documents.GetPath(), GetDemoDataFolders()})
    {
        game.Play({"devmap demo"});
    }

    /// Whether a channel that is playing has the text in its sample's name.
    bool IsPlaying(std::string_view text) const
    {
        return std::ranges::any_of(game.engine.sound.m_Channels, [&](const auto& channel) {
            return channel.second.playing && channel.second.name.find(text) != std::string::npos;
        });
    }

private:
    CTemporaryFolder m_Documents;

protected:
    TRunningGame game;
    CLevelInfo& world = game.engine.game.level;
};

TEST_F(LevelSoundsTest, ASoundEntityLoopsItsSampleUntilItIsSwitchedOffOrGiven)
{
    CEntObj* hum = world.FindEntityByName("hall_hum", nullptr);
    ASSERT_NE(hum, nullptr);
    EXPECT_STREQ(world.GetEntitySampleName(hum), "waves/ambient/hum.xsa") << "the sample's file, not its wave";
    EXPECT_EQ(game.engine.sound.CountStarted("waves/ambient/hum.xsa"), 1);
    EXPECT_TRUE(IsPlaying("waves/ambient/hum.xsa")) << "within its reach of the player in the hall";

    world.SetEntitySound(hum, game.engine.sound.Precache("waves/ambient/wind.xsa"));
    game.Run(3);
    EXPECT_FALSE(IsPlaying("waves/ambient/hum.xsa"));
    EXPECT_TRUE(IsPlaying("waves/ambient/wind.xsa")) << "the sample that it has been given";

    world.SetEntityActive(hum, false);
    game.Run(3);
    EXPECT_FALSE(IsPlaying("waves/ambient/wind.xsa")) << "switched off";
    world.SetEntityActive(hum, true);
    game.Run(3);
    EXPECT_TRUE(IsPlaying("waves/ambient/wind.xsa"));
}
