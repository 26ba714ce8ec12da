/*
 * Starts and quits the whole client against the test engine and checks the order of the steps,
 * what is left behind, and what the engine is given. The fixture starts nothing by itself, so a
 * test can set variables, files or engine functions before it calls StartClient. The client lives
 * in global pointers, which must all be null again after QuitClient for a second start in the same
 * process to work.
 */
#include "cl/game/ClEntManager.h"
#include "cl/game/map/MapView.h"
#include "cl/hud/HUD.h"
#include "cl/sys/Client.h"
#include "cl/ui/FormManager.h"
#include "cl/vid/console/Console.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/screen/Screen.h"
#include "tests/support/ClientTest.h"

namespace
{

class LifeCycle : public ClientTest
{
protected:
    // Keeps the client from starting before the test body runs.
    void SetUp() override {}
};

const std::vector<std::string> Checkpoints = {
    "after allocate cl tag",
    "after create timer",
    "after create console",
    "after create HUD",
    "after gm->pInitMain()",
    "after Input_RegisterCustomKeys()",
    "after Cmd_RegisterClientCommands()",
    "after create XCLScreen",
    "after console->Create( NULL, NULL )",
    "after create XCLFXManager",
    "after create CFormManager",
    "after HUD()->Initialize()",
    "after CreateMapView",
    "after init AUDIO",
    "after create CClEntManager",
    "after CEvent::InitializeTypes",
    "after Initialize_Tulle",
};

TEST_F(LifeCycle, RunsAndQuitsTwiceInOneProcess)
{
    // The second run shows what the first left behind, such as commands registered twice or a log
    // that was continued.
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        engine.ClearHistory();
        StartClient();
        // The managers put checkpoints of their own in between.
        std::erase_if(engine.heap.m_Checkpoints, [](auto& label) { return !std::ranges::count(Checkpoints, label); });
        EXPECT_EQ(engine.heap.m_Checkpoints, Checkpoints);
        EXPECT_EQ(engine.commands.GetModuleCommands().size(), 80u);
        EXPECT_TRUE(API().pEntityManager && API().pConsole && API().pHUD && API().pDrawToolz);
        EXPECT_TRUE(engine.isMainRunning);

        Frames(3);
        StartLevel();
        Frames(3);
        StopLevel();
        Frames(3);
        EXPECT_TRUE(engine.profilerScopes.empty());

        QuitClient();
        EXPECT_EQ(engine.output.m_Lines.back(), "Client deinitialized");
        EXPECT_FALSE(engine.isMainRunning || engine.sound.m_Mixer.started);
        EXPECT_FALSE(g_pCEM || console || CHUD::ms_pHUD || CMapView::ms_pMap || g_pCLFX || xscreen || g_pFM || g_Timer);
        EXPECT_EQ(engine.files.GetOpenCount(), 0u);

        const std::string log = ReadFile("ardex.log");
        EXPECT_NE(log.find("Client initialized\n"), log.npos);
        // The first and the last match are the same, so the line stands in the log exactly once.
        EXPECT_EQ(log.find("Client initialized\n"), log.rfind("Client initialized\n")) << "Each run has a new log";
    }
}

TEST_F(LifeCycle, TheEntitiesGoBeforeTheEnginesShutdownAndTheClockLast)
{
    // The replacement function captures nothing, so it leaves what it saw in statics. While the
    // engine shuts down, the entity manager must be gone and the timer still there.
    static bool s_bEntitiesGone = false;
    static bool s_bClockThere = false;
    engine.table.pShutdownMain = [] {
        s_bEntitiesGone = !g_pCEM;
        s_bClockThere = g_Timer != nullptr;
    };
    StartClient();
    QuitClient();
    EXPECT_TRUE(s_bEntitiesGone);
    EXPECT_TRUE(s_bClockThere);
}

TEST_F(LifeCycle, TheExchangeOfTablesRegistersTheVariablesAndStartsNothing)
{
    // A container of its own makes the difference in size count only what this exchange registers.
    host::CVariables variables;
    const size_t enginesOwn = variables.GetAll().size();
    IArdexAPI_Main table = engine.table;
    table.pCvars = &variables;
    // Both pointers start out filled, so the check below proves that the exchange clears them.
    CExportedAPI_Client api{.pReserved = &table, .pConsole = reinterpret_cast<IConsoleDevice*>(&table)};

    GetArdexClientAPI(&table, &api);
    // Points the global back at the engine's table, as the local one ends with this test.
    gm = &engine.table;
    EXPECT_EQ(variables.GetAll().size() - enginesOwn, 176u);
    EXPECT_FALSE(api.pReserved || api.pConsole);
    EXPECT_FALSE(api.CL_UIActive());
    EXPECT_FALSE(api.InitialLogo(nullptr));
}

TEST_F(LifeCycle, TheVersionLineIsCutToItsBuffer)
{
    EXPECT_TRUE(ViewOf(GetArdexClientVersion("m")).starts_with("client module 'm' version 3.0.136 timestamp ("));
    // A name of 300 letters leaves 259 characters, which with the terminator make 260.
    EXPECT_EQ(ViewOf(GetArdexClientVersion(std::string(300, 'm').c_str())).size(), 259u);
}

TEST_F(LifeCycle, SoundStartsWithThePlayersSettings)
{
    // The settings are made before the start, because the mixer has to come up with them.
    Command("cl_vol_snd 0.25; cl_vol_stream 0.5; snd_3dalg 2");
    StartClient();
    const host::TMixer& mixer = engine.sound.m_Mixer;
    EXPECT_TRUE(mixer.started);
    EXPECT_EQ(mixer.soundVolume, 0.25f);
    EXPECT_EQ(mixer.streamVolume, 0.5f);
    EXPECT_EQ(mixer.threshold, 0.0001f);
    EXPECT_EQ(mixer.algorithm, 2);
}

TEST_F(LifeCycle, AMissingFontIsReportedOnceAndTheFramesGoOn)
{
    WriteFile("font/sys.sfn", "");
    StartClient();
    Command("cl_showinfo 1");
    Frames(3);
    // Three frames with the information display on must not add a report each.
    EXPECT_EQ(TakeProblems("font/sys"), 1);
    EXPECT_EQ(engine.frame.steps.back(), host::EFrameStep::EndScene);
}

TEST_F(LifeCycle, TheEngineGetsTheReloadedHUD)
{
    StartClient();
    StartLevel();
    Frame();

    API().ReloadHUD();
    // The reload replaces the HUD object, so the pointer handed to the engine has to follow it.
    EXPECT_EQ(API().pHUD, CHUD::ms_pHUD);
    Frame();
    EXPECT_TRUE(CHUD::ms_pHUD->IsValidSlot(CHUD::ms_pHUD->GetSlotID("fps")));
}

} // namespace
