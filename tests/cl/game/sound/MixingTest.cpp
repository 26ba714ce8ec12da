/*
 * Checks how loops, music, point sounds and room ambience reach the sound engine. A humming entity
 * is moved about while Play lets time pass, and Hum looks up its current voice through the loop's
 * channel. Music, bells and ambience are started by effects sent as from the server. The last test
 * compares the obstacle given to a voice with the room table and the list of visible rooms.
 */
#include "cl/game/rooms/Obstacles.h"
#include "shared/engine/Main.h"
#include "shared/engine/Sound.h"
#include "tests/cl/game/PlayingTest.h"

namespace
{
/// An entity at the eye's height hums. The sample carries 30,000 units, is near within 2,000 and mono within 500.
class MixingTest : public PlayingTest
{
protected:
    static constexpr int Generator = 5;

    void SetUp() override
    {
        PlayingTest::SetUp();
        SpawnEntity(Generator, {5000, 1600, 0}).m_Current.loopSound = engine.sound.Precache("waves/hum");
    }

    void Place(float x, float z = 0) { Entities().Ent(Generator)->m_Current.origin = {x, 1600, z}; }
    // at() throws when the loop has no channel, so this must not be called while the loop is
    // silenced.
    const host::TVoice& Hum() { return engine.sound.m_Channels.at(g_pCEM->Ent(Generator)->m_Loop.m_hChannel); }
};

TEST_F(MixingTest, ADistantLoopFadesPausesAndComesBack)
{
    Play(1020);
    // A full fade takes about two seconds: half the volume after 1020 ms, all of it 1100 ms later.
    EXPECT_NEAR(Hum().volume, 0.5f, 0.001f);
    Play(1100);
    EXPECT_EQ(Hum().volume, 1);

    // The reach is exclusive: at 30000 the hum fades out and at 29999 it returns.
    Place(30000);
    Play(1520);
    EXPECT_NEAR(Hum().volume, 0.25f, 0.001f);
    EXPECT_TRUE(Hum().playing);
    Play(560);
    EXPECT_FALSE(Hum().playing);

    Place(29999);
    Play(520);
    EXPECT_TRUE(Hum().playing);
    EXPECT_NEAR(Hum().volume, 0.25f, 0.001f);
    // The paused channel was resumed; a second one would make the count 2.
    EXPECT_EQ(engine.sound.m_Channels.size(), 1u);
}

TEST_F(MixingTest, ANearLoopIsDrawnTowardsTheListener)
{
    // Mode 0 leaves the place alone. Mode 1 puts a loop 400 away, within the mono radius, right at
    // the listener, and one 1000 away at 500. Mode 2 also halves 1000 to 500 but shifts the sound
    // 500 sideways, and at 2000 it changes nothing.
    const struct
    {
        int mode;
        float distance;
        XVec3 heard;
    } cases[] = {
        {0, 400, {0, 1600, 400}},    {1, 400, {0, 1600, 0}},     {1, 1000, {0, 1600, 500}},
        {2, 1000, {500, 1600, 500}}, {2, 2000, {0, 1600, 2000}},
    };
    for (const auto& [mode, distance, heard] : cases)
    {
        engine.variables.SetInt("cl_snd_compensatemode", mode);
        Place(0, distance);
        Play(FrameMs);
        EXPECT_TRUE(IsNear(Hum().position.value(), heard)) << "mode " << mode << " at " << distance;
    }
}

TEST_F(MixingTest, TheMenuSilencesALoopUntilItCloses)
{
    Play(FrameMs);
    Tap(EKey::Escape);
    Play(100);
    // The loop gives up its channel while the menu is open and gets one again afterwards.
    EXPECT_EQ(g_pCEM->Ent(Generator)->m_Loop.m_hChannel, NoChannel);
    EXPECT_TRUE(engine.sound.m_Mixer.paused);

    Tap(EKey::Escape);
    Play(100);
    EXPECT_TRUE(Hum().playing);
    EXPECT_FALSE(engine.sound.m_Mixer.paused);
}

TEST_F(MixingTest, TheListenerIsUpdatedAtMostEveryTenthOfASecond)
{
    engine.sound.m_Mixer.listenerUpdates = 0;
    Play(1200);
    EXPECT_EQ(engine.sound.m_Mixer.listenerUpdates, 10);
}

TEST_F(MixingTest, TheServerSteersMusicPointSoundsAndAmbience)
{
    // The command travels in the entity field: 2 starts the track, 0 silences it, 1 lets it play
    // on and 3 clears its name.
    const auto music = [&](int command) {
        Send({.entity = command, .type = EClientFX::AudioControl, .text = "march"});
    };
    music(2);
    music(2);
    // Asking for the track that already plays must not start it again.
    EXPECT_EQ(engine.sound.CountStarted("march"), 1);
    music(0);
    EXPECT_FALSE(engine.sound.IsMusicPlaying());
    music(1);
    EXPECT_TRUE(engine.sound.IsMusicPlaying());
    music(3);
    EXPECT_STREQ(engine.sound.GetMusicName(), "");

    const auto bell = static_cast<uint32_t>(engine.sound.Precache("waves/bell"));
    Send({.entity = 51, .type = EClientFX::PointSound, .param = 1, .pos = {1, 2, 3}, .extra = bell});
    // The entity field carries the volume out of 255: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(engine.sound.m_Started.back().volume, 0.2f);
    EXPECT_TRUE(IsNear(engine.sound.m_Started.back().position.value(), {1, 2, 3}));

    Send({.type = EClientFX::RoomAmbient, .param = 1, .text = "wind"});
    Send({.type = EClientFX::RoomAmbient, .param = 2, .text = "drip"});
    // Each room keeps its own ambience, so "drip" waits until the player is in room 2.
    EXPECT_EQ(engine.sound.m_Mixer.ambient, "wind");
    Entities().Ent(PlayerEntity)->m_Current.room = 2;
    Play(FrameMs);
    EXPECT_EQ(engine.sound.m_Mixer.ambient, "drip");
    Send({.type = EClientFX::RoomAmbient, .param = MaxRooms, .text = "gale"});
    Send({.type = EClientFX::RoomAmbient, .param = -1, .text = "gale"});
    // Room numbers run from 0 to MaxRooms - 1; the two requests outside that range are ignored.
    EXPECT_EQ(engine.sound.m_Mixer.ambient, "drip");
}

TEST_F(MixingTest, APointSoundInAnUnseenRoomIsHeardThroughWhatLiesBetween)
{
    constexpr int wall = 1;
    *g_Absticles.GetRoomAbsticlesPtr(2, 3) = wall;
    g_pCEM->ChangeRoomTo(2);
    TRooms& rooms = g_pCEM->m_Rooms;
    const auto obstacleOfBell = [&](int room) {
        const auto bell = static_cast<uint32_t>(engine.sound.Precache("waves/bell"));
        Send({.entity = 255, .type = EClientFX::PointSound, .param = room, .extra = bell});
        EXPECT_EQ(engine.sound.m_Channels.rbegin()->second.volume, 1);
        return engine.sound.m_Channels.rbegin()->second.obstacle;
    };

    rooms.m_nVisible = 0;
    // Room 3 is not in the visible list, so the table's entry for rooms 2 and 3 applies.
    EXPECT_EQ(obstacleOfBell(3), wall);
    rooms.m_anVisible[0] = 3;
    rooms.m_nVisible = 1;
    // Once room 3 is listed as visible, the table's wall no longer counts and the listener's own
    // state is used.
    EXPECT_EQ(obstacleOfBell(3), gm->SND_GetObstacles()->GetListenerState());

    const size_t channels = engine.sound.m_Channels.size();
    Send({.entity = 255, .type = EClientFX::PointSound, .param = 3, .extra = 999999});
    // An unknown sound handle opens no channel.
    EXPECT_EQ(engine.sound.m_Channels.size(), channels);
}
} // namespace
