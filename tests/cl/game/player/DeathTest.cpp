/*
 * Plays a player's death frame by frame and checks the falling camera, the fading sound, the load
 * menu and the picture of a game over. SetUp gives the volumes known values, Die brings the client
 * to the start of the fall, and Play or Frames then moves the clock on to the moment checked. The
 * expected numbers depend on steps of 20 ms.
 */
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "shared/system/Color.h"
#include "tests/cl/game/PlayingTest.h"

namespace
{
class DeathTest : public PlayingTest
{
protected:
    void SetUp() override
    {
        PlayingTest::SetUp();
        g_pCEM->m_Level.m_LevelPicture = "textures/shots/last";
        engine.geometry.AddFloor();
        engine.variables.SetInt("cl_fx_likefilm", 0);
        Frame();
        // The three values differ, so a fade applied to the wrong channel shows in ExpectVolumes.
        engine.variables.SetFloat("cl_vol_snd", 0.8f);
        engine.variables.SetFloat("cl_vol_stream", 0.5f);
        engine.variables.SetFloat("cl_vol_ambient", 0.4f);
    }

    /// Up to the frame in which the fall begins.
    void Die()
    {
        player.move.viewType = EViewType::Dead;
        Play(2 * FrameMs);
    }

    void ExpectVolumes(float share)
    {
        EXPECT_NEAR(engine.sound.m_Mixer.soundVolume, 0.8f * share, 1e-4f);
        EXPECT_NEAR(engine.sound.m_Mixer.streamVolume, 0.5f * share, 1e-4f);
        EXPECT_NEAR(cl_vol_ambient->GetFloat(), 0.4f * share, 1e-4f);
    }

    /// -1 when it is not drawn.
    int PictureAlpha() const
    {
        const auto pictures = Sprites("shots/last");
        return pictures.empty() ? -1 : AlphaOf(pictures.front().color);
    }
};

TEST_F(DeathTest, TheCameraFallsTheSoundFadesAndTheLoadMenuOpens)
{
    engine.assets.Sound("waves/players/sfx/death").length = 60;
    Die();
    EXPECT_EQ(engine.sound.CountStarted("sfx/death"), 1);

    // Ten steps back at 5,000 a second, and 4 * (0 + 1 + ... + 9) down, with the eye 200 above the body.
    Play(200);
    EXPECT_TRUE(IsNear(Camera().m_vOrigin, {-1000, 1620, 0}, 0.5f));
    EXPECT_TRUE(IsNear(Camera().m_vTarget, {4000, 2600, 0}, 0.5f));
    EXPECT_NEAR(std::abs(Camera().m_fRoll), 16.2f, 0.01f);

    // 4,000 ms into a linear fade of 5,000 leaves 1 - 4000/5000 = 0.2 of each volume.
    Play(3800);
    EXPECT_EQ(g_pCEM->PlayerDeadTime(), 4000u);
    EXPECT_NEAR(Camera().m_vOrigin.y, 300, 10);
    EXPECT_EQ(r_vision_mode->GetInt(), 2);
    EXPECT_FLOAT_EQ(r_pe_param2->GetFloat(), 0.8f);
    ExpectVolumes(0.2f);

    // The menu waits until the dead time exceeds 4,500 ms: closed at 4,500, open one frame later.
    Play(500);
    EXPECT_FALSE(g_pFM->HasCurrentForm());
    Play(FrameMs);
    EXPECT_TRUE(g_pFM->IsFormCurrent("loadgame"));

    StartLevel();
    Frame();
    ExpectVolumes(1);
    EXPECT_EQ(r_vision_mode->GetInt(), 0);
    EXPECT_EQ(g_pCEM->PlayerDeadTime(), 0u);
}

TEST_F(DeathTest, VolumesSetInTheLoadMenuOutlastTheDeath)
{
    // With this short sound the volumes are whole again when the menu opens. StartLevel must then
    // not bring back the 0.8 from before the death.
    engine.assets.Sound("waves/players/sfx/death").length = 1;
    Die();
    Play(4520);
    ExpectVolumes(1);

    engine.variables.SetFloat("cl_vol_snd", 0.3f);
    StartLevel();
    EXPECT_FLOAT_EQ(engine.sound.m_Mixer.soundVolume, 0.3f);
}

TEST_F(DeathTest, ADeathOfOneFrameLeavesTheVolumesAlone)
{
    // One frame is less than Die plays, so the death ends before the fall begins.
    player.move.viewType = EViewType::Dead;
    Play(FrameMs);
    player.move.viewType = EViewType::Normal;
    Play(FrameMs);
    EXPECT_FLOAT_EQ(cl_vol_snd->GetFloat(), 0.8f);
}

TEST_F(DeathTest, AWallThrowsTheCameraBackAndEndsItsRoll)
{
    // The near face is at x = -150. Retreating 100 a frame, the camera would be at -200 after two
    // frames, inside the block.
    engine.geometry.m_Blocks.push_back({.bounds = {{-900, 0, -9000}, {-150, 9000, 9000}}});
    Die();
    Play(2 * FrameMs);
    EXPECT_TRUE(IsNear(Camera().m_vOrigin, {25, 1800, 0}));
    EXPECT_EQ(Camera().m_fRoll, 0);
}

TEST_F(DeathTest, InANetworkGameOnlySoundAndPictureFade)
{
    engine.variables.SetInt("g_gamemode", 1);
    Die();
    // Long enough for the sound to reach zero and for the menu of a single-player death to have
    // opened.
    Play(6000);
    ExpectVolumes(0);
    EXPECT_TRUE(IsNear(Camera().m_vOrigin, {0, 1600, 0}));
    EXPECT_FALSE(g_pFM->HasCurrentForm());

    player.move.viewType = EViewType::Normal;
    Play(FrameMs);
    ExpectVolumes(1);
}

TEST_F(DeathTest, AGameOverBringsUpTheLevelsPicture)
{
    engine.variables.SetInt("sv_levelresult", 5);
    Send({.type = EClientFX::GameOver});
    EXPECT_TRUE(Sent("activate loadgame"));

    // The picture starts after 350 ms and is whole at 850: at 600 ms it has 250/500 of 255, cut to
    // 127.
    Frames(7, 50);
    EXPECT_EQ(PictureAlpha(), -1);
    Frames(5, 50);
    EXPECT_EQ(PictureAlpha(), 127);
    Frames(5, 50);
    EXPECT_EQ(PictureAlpha(), 255);
}

TEST_F(DeathTest, WithoutAFadeTimeThePictureComesUpWhole)
{
    engine.variables.SetFloat("cl_death_screen_fade_time", 0);
    engine.variables.SetInt("sv_levelresult", 5);
    Send({.type = EClientFX::GameOver});
    // Without a fade the end stays at 850 ms, so nothing is drawn at 800.
    Frames(16, 50);
    EXPECT_EQ(PictureAlpha(), -1);
    Frames(1, 50);
    EXPECT_EQ(PictureAlpha(), 255) << "850 ms after the game over";
}
} // namespace
