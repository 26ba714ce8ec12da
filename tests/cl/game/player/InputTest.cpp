/*
 * Feeds keys, mouse movement and console commands to the client and checks the command it builds
 * for the server. Take moves the mouse, polls and asks for one command; held buttons and view
 * angles carry over from one Take to the next. Changes to the player's server state need a Tick
 * before the next Take can show them.
 */
#include "cl/game/ClEntManager.h"
#include "cl/ui/FormManager.h"
#include "tests/support/ClientTest.h"

namespace
{

class InputTest : public ClientTest
{
protected:
    void SetUp() override
    {
        StartClient();
        StartLevel();
        // With no energy the Run button is dropped from the command, as ButtonsBecomeMoves checks.
        player.stats.energy = 1;
        Tick();
        Frame();
    }

    /// The command of a frame in which the mouse has moved that far.
    CClientInput Take(int dx = 0, int dy = 0)
    {
        engine.input.MoveMouse(dx, dy);
        engine.input.Poll();
        CClientInput command;
        // GetUserInput fills in the new command and returns the one the server last acknowledged,
        // or null if it is not held.
        acknowledged = Entities().GetUserInput(&command);
        return command;
    }

    const CClientInput* acknowledged = nullptr;
};

TEST_F(InputTest, KeysAndMouseMoveTheView)
{
    Command("bind w forward_on forward_off");
    engine.input.Press(engine.input.GetKeyByName("w"));
    // One count is 0.05 degrees and leftward movement raises the yaw: 1800 * 0.05 = 90.
    engine.input.MoveMouse(-1800, 0);
    Frames(2);
    EXPECT_EQ(client->GetInput().forwardMove, 3000);
    EXPECT_NEAR(client->GetInput().yaw, 90, 0.01f);

    // The newest command is acknowledged before the listener is read. Yaw 90 then looks along +Z.
    player.ackedInput = static_cast<int>(client->GetInput().number);
    Tick();
    Frame();
    EXPECT_NEAR(engine.sound.m_Mixer.listenerDirection.getNormalized().z, 1, 0.01f) << "+Z is to the left";
}

TEST_F(InputTest, MouseIsScaledByTheLensAndStopsAtTheLimits)
{
    EXPECT_FLOAT_EQ(Take(10, 20).yaw, -0.5f);
    EXPECT_FLOAT_EQ(Take().pitch, 1);

    // Half of 90 degrees halves the scale to 0.025. The held turn adds 2,500 counts a second, 50
    // in a 20 ms frame, so the yaw is -0.5 - 0.025 * 60 = -2. Inverted, the pitch goes from 1 down
    // by 20 * 0.025 to 0.5.
    player.fov = 45;
    Tick();
    Command("cl_mouse_invert 1; rotateright_on");
    const CClientInput zoomed = Take(10, 20);
    EXPECT_NEAR(zoomed.yaw, -0.5f - 0.025f * (10 + 2500 * 0.02f), 1e-4f);
    EXPECT_FLOAT_EQ(zoomed.pitch, 0.5f);
    EXPECT_EQ(Take(0, 10000).pitch, -89.99f);

    // The server's limits replace the usual -89.99. The yaw limits are crossed on purpose: the
    // result of 20 shows that the maximum has the last word.
    player.camera.active = player.move.viewLimited = true;
    player.move.minPitch = -120;
    player.move.minYaw = 30;
    player.move.maxYaw = 20;
    Tick();
    const CClientInput limited = Take(0, 10000);
    EXPECT_EQ(limited.pitch, -120);
    EXPECT_EQ(limited.yaw, 20);
}

TEST_F(InputTest, HeavySmoothingStillFollowsTheMouse)
{
    // The movement is worth 100 degrees. Each frame takes a twentieth of what is left: 5, then
    // 0.05 * 95 = 4.75, together 9.75.
    Command("cl_mouse_smooth 3");
    EXPECT_NEAR(Take(-2000).yaw, 5, 0.001f);
    EXPECT_NEAR(Take().yaw, 9.75f, 0.001f);
}

TEST_F(InputTest, ButtonsBecomeMoves)
{
    Command("backward_on; right_on; jump_on; duck_on; toggle_run");
    const CClientInput command = Take(1);
    EXPECT_EQ(XVec3(command.forwardMove, command.sideMove, command.upMove), XVec3(-1500, 1500, 6700));
    // Five bits are set, as many as there are commands above.
    EXPECT_EQ(command.buttons.ToBits(), 0xF40u);
    EXPECT_EQ(g_pCEM->m_Input.m_nIdleFactor, 1);

    player.stats.energy = 0;
    Tick();
    EXPECT_FALSE(Take().buttons.Has(EButton::Run));

    // The moves above are still held, yet none of their bits appear here, and the mouse leaves the
    // yaw at 0.
    player.move.viewType = EViewType::Intermission;
    Tick();
    Command("attack1_on");
    EXPECT_EQ(Take(10).buttons.ToBits(), 0x1001u);
    EXPECT_EQ(Take(10).yaw, 0);
}

TEST_F(InputTest, WhateverTakesTheInputAwayClearsTheButtons)
{
    const std::pair<const char*, const char*> interruptions[] = {
        {"togglemenu", "togglemenu"},           {"g_paused 1", "g_paused 0"},
        {"cl_freecamera 1", "cl_freecamera 0"}, {"g_video_started 1", "g_video_started 0"},
        {"g_demomode 1", "g_demomode 0"},       {"cl_show_ui_editor 1", "cl_show_ui_editor 0"},
    };
    for (const auto& [begin, end] : interruptions)
    {
        SCOPED_TRACE(begin);
        Command("forward_on; attack1_on");
        EXPECT_EQ(Take().buttons.ToBits(), 0x21u);

        Command(begin);
        const CClientInput command = Take(100, 100);
        EXPECT_TRUE(command.buttons.IsEmpty());
        EXPECT_EQ(XVec3(command.forwardMove, command.yaw, command.pitch), g_vNull);

        Command(end);
        // The end of an interruption does not bring held buttons back; each round of the loop has
        // to press them again.
        EXPECT_TRUE(Take().buttons.IsEmpty());
    }

    player.move.viewType = EViewType::CutScene;
    Tick();
    Command("forward_on");
    EXPECT_TRUE(Take(100, 100).buttons.IsEmpty());
    EXPECT_EQ(Take().yaw, 0) << "a cut-scene turns nothing";
    player.move.viewType = EViewType::Normal;
    Tick();

    // The console takes the buttons but leaves the mouse. The exact -0.5 also needs the yaw to be
    // 0 still, so no interruption above may have turned the view.
    Command("forward_on; console_showhide");
    const CClientInput underConsole = Take(10);
    EXPECT_TRUE(underConsole.buttons.IsEmpty());
    EXPECT_FLOAT_EQ(underConsole.yaw, -0.5f);
}

TEST_F(InputTest, DemoMovesDescribeTheRecordedMotion)
{
    // At yaw 0 the 30 along X becomes the forward move and the 40 along Z the side move; the 500
    // of height enters neither. A second Take still sees the same motion.
    player.move.origin = {30, 500, 40};
    Tick();
    Command("g_demomode 1");
    EXPECT_NEAR(Take().forwardMove, 30, 0.01f);
    EXPECT_NEAR(Take().sideMove, 40, 0.01f);
}

TEST_F(InputTest, AcknowledgedCommandIsHandedBackWhileTheRingHoldsIt)
{
    const CClientInput sent = Take(10);
    // A number that no command has reached yet finds nothing.
    player.ackedInput = 1000;
    Tick();
    Take(10);
    EXPECT_EQ(acknowledged, nullptr);

    player.ackedInput = static_cast<int>(sent.number);
    Tick();
    // With the Take above, these 62 make 63 commands after the sent one, which is then the oldest
    // of 64. One more pushes it out. Each Take(10) turns the view further, so equal yaws identify
    // the command.
    for (int later = 2; later < 64; ++later)
        Take(10);
    ASSERT_NE(acknowledged, nullptr);
    EXPECT_EQ(acknowledged->yaw, sent.yaw);
    Take();
    EXPECT_EQ(acknowledged, nullptr);
}

TEST_F(InputTest, ServerSetsOrAddsToTheAngles)
{
    player.deltaAngles = {10, 40, 0};
    player.move.flags = EMoveFlag::SetAngles;
    Tick();
    // A second tick with the same flag leaves the yaw at 40, because setting does not add up.
    Tick();
    EXPECT_EQ(Take().yaw, 40);
    EXPECT_EQ(g_pCEM->m_PlayerState.deltaAngles.yaw, 0);

    // The same angles now come on top: 40 + 40 and 10 + 10.
    player.move.flags.Set(EMoveFlag::AddAngles);
    Tick();
    EXPECT_EQ(Take().yaw, 80);
    EXPECT_EQ(Take().pitch, 20);
}

} // namespace
