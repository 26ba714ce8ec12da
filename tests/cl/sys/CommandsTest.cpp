/*
 * Types console commands into a running client with a level loaded and checks their effect on
 * buttons, menus, weather, video settings and messages to the server. Command feeds a line to the
 * engine, and the tests then look at the client's global managers or at what the test engine has
 * recorded. Several tables are walked without a restart in between, so a case starts from the
 * state its predecessor left, and the order of the rows matters.
 */
#include "cl/game/ClEntManager.h"
#include "cl/hud/HUD.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/vid/fx/CLFXManager.h"
#include "tests/support/ClientTest.h"

#include <bit>

namespace
{

class Commands : public ClientTest
{
protected:
    void SetUp() override
    {
        StartClient();
        StartLevel();
        Frames(2);
    }

    // Reads the whole button field as one number, so a comparison also shows a bit that should not
    // have changed.
    static uint32_t Buttons() { return std::bit_cast<uint32_t>(g_pCEM->m_Input.m_dwButtons); }
    static std::string CurrentForm() { return g_pFM->HasCurrentForm() ? g_pFM->GetCurrentForm()->GetName() : ""; }
};

TEST_F(Commands, EachActionHasItsOwnButton)
{
    // From the lowest bit up.
    const std::string actions[] = {"attack1",    "attack2",  "reload",     "use",         "attack3",  "forward",
                                   "backward",   "left",     "right",      "duck",        "jump",     "run",
                                   "playerlist", "zoom",     "rotateleft", "rotateright", "rotateup", "rotatedown",
                                   "push",       "leanleft", "leanright",  "statis",      "attack4"};
    uint32_t expected = 0;
    for (const std::string& action : actions)
    {
        Command(action + "_on");
        // Each press must add the next higher bit and keep the earlier ones: 1, 3, 7, up to
        // 0x7FFFFF after all 23 actions.
        EXPECT_EQ(Buttons(), expected = expected * 2 + 1) << action;
    }
    for (const std::string& action : actions)
    {
        Command(action + "_off");
        // Clears the lowest bit that is still set, so the releases follow the order of the
        // presses: 7 becomes 6, then 4, then 0.
        EXPECT_EQ(Buttons(), expected &= expected - 1) << action;
    }
}

TEST_F(Commands, APlayerLongDeadCannotFireInASinglePlayerGame)
{
    g_pCEM->m_Death = {.m_eState = EDeadState::Finished, .m_dwDeathTime = g_Timer->m_dwTime};
    // Releases the button first, or a press left over from the previous check would count as a
    // shot.
    const auto fires = [this] {
        Command("attack1_off; attack1_on");
        return Buttons() == 1;
    };
    // The limit is exclusive: 1000 after the death the button still works, and one more step ends
    // it.
    Step(1000);
    EXPECT_TRUE(fires());
    Step(1);
    EXPECT_FALSE(fires());
    Command("g_gamemode 2");
    EXPECT_TRUE(fires());
}

TEST_F(Commands, NameAndModelTellTheServer)
{
    Command("name; model; activate; model nobody");
    for (const char* line : {"name <player_name>", "model <mif>", "activate <form_name>",
                             "'models/mifs/players/nobody.mif' does not exist on local machine"})
        EXPECT_TRUE(Printed(line)) << line;
    // The path and 107 letters are too long together. The name is then dropped whole rather than
    // cut, as the message shows.
    Command("model " + std::string(107, 'x'));
    EXPECT_TRUE(Printed("'models/mifs/players/.mif' does not"));
    EXPECT_FALSE(Sent("update_clientinfo"));

    int updates = 0;
    // Counts the updates: one for the name, one for the model, and none for playerstate. The
    // model's file is empty because it only has to exist.
    engine.commands.Add("update_clientinfo", [&](const CVarsContainer&) { ++updates; });
    WriteFile("models/mifs/players/scout.mif", "");
    Command("name Ann; model scout; playerstate");
    EXPECT_EQ(updates, 2);
    EXPECT_STREQ(engine.variables.GetString("cl_usermodel"), "models/mifs/players/scout.mif");
    EXPECT_TRUE(Printed("Ann: health 100 armor 0"));
}

TEST_F(Commands, AnActionMenuRunsTheChosenLinesCommand)
{
    // The third label has no command, so choosing it leaves the menu open. The second menu command
    // comes while the first menu is pending and does not replace it.
    Command("menu One \"echo first\" Two \"echo second\" Odd");
    Command("menu Other \"echo other\" Another \"echo another\"");
    Frame();
    Command("actionmenu 3");
    EXPECT_TRUE(CHUD::ms_pHUD->IsMenuActive());
    Command("actionmenu 2");
    Frames(30);
    EXPECT_TRUE(Sent("echo second"));
    EXPECT_FALSE(CHUD::ms_pHUD->IsMenuActive());
}

TEST_F(Commands, ToggleMenuIsBlockedByVideosAndTheFinalCreditsOnly)
{
    const std::pair<const char*, bool> cases[] = {{"g_desable_toggle_menu 1", false},
                                                  {"g_video_started 1", false},
                                                  {"startcredits final", false},
                                                  {"startcredits", true}};
    // The one case that opens the menu comes last, so that the toggle after the loop has a menu to
    // close.
    for (const auto& [command, opens] : cases)
    {
        Command(command);
        Command("togglemenu");
        EXPECT_EQ(CurrentForm(), opens ? "ingamemenu" : "") << command;
        Command("g_desable_toggle_menu 0; g_video_started 0; stopcredits");
    }
    Command("togglemenu");
    EXPECT_EQ(CurrentForm(), "");
}

TEST_F(Commands, ALostGameHasNoWayBackFromItsMenus)
{
    g_pCEM->m_Death.m_eState = EDeadState::Finished;
    Command("togglemenu");
    EXPECT_EQ(CurrentForm(), "");
    Command("activate loadgame; activate savegame");
    EXPECT_EQ(CurrentForm(), "loadgame");
    // With the game lost, two toggles end in the in-game menu instead of closing it. Level result
    // 5 has the same effect on a living player.
    Command("togglemenu; togglemenu");
    EXPECT_EQ(CurrentForm(), "ingamemenu");

    g_pCEM->m_Death.m_eState = EDeadState::Alive;
    Command("sv_levelresult 5; togglemenu");
    EXPECT_EQ(CurrentForm(), "ingamemenu");
}

TEST_F(Commands, TooManyWeatherArgumentsCountAsNone)
{
    // Up to three arguments are read, and four act like none and turn the rain on. The last case
    // needs that rain, since it checks a fade still under way after two frames.
    const std::pair<const char*, EWeatherState> cases[] = {{"fx_rain", EWeatherState::On},
                                                           {"fx_rain 0 0 0", EWeatherState::Off},
                                                           {"fx_rain 0 0 0 0", EWeatherState::On},
                                                           {"fx_rain 0 2", EWeatherState::Fading}};
    for (const auto& [command, state] : cases)
    {
        Command(command);
        Frames(2);
        EXPECT_EQ(g_pCLFX->RainState(), state) << command;
    }
}

TEST_F(Commands, VideoSettingsApplyNoMoreThanWhatChanged)
{
    const struct
    {
        const char* change;
        int resets;
        int applications;
    } cases[] = {
        {"", 0, 0},
        {"r_gamma 0.25", 0, 2},
        {"r_gamma 0.75; r_vsync 7", 1, 0},
        {"r_resolution 9; r_enablelevelbump 7", 0, 0},
    };
    // The change is made between switching the check on and off. Gamma alone is applied without a
    // reset, but together with vsync the single reset leaves no separate application.
    for (const auto& [change, resets, applications] : cases)
    {
        engine.draw2D.m_Requests = {};
        Command(std::string("ui_checkdevicesettings 1;") + change + "; ui_checkdevicesettings 0");
        EXPECT_EQ(engine.draw2D.m_Requests.deviceResets, resets) << change;
        EXPECT_EQ(engine.draw2D.m_Requests.videoSettings, applications) << change;
    }
}

TEST_F(Commands, AScreenshotLeavesThePauseAsItWas)
{
    for (const bool paused : {false, true})
    {
        engine.SetPaused(paused);
        Command("screenshot");
        EXPECT_EQ(engine.IsPaused(), paused);
        // The clock must not stay stopped either, even where the game itself was paused.
        EXPECT_FALSE(engine.clock.m_bPaused);
    }
    EXPECT_EQ(engine.draw2D.m_Requests.screenshots, 2);
}

} // namespace
