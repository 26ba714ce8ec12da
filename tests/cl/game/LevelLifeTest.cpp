/*
 * Drives the client's entity manager through the life of a level: loading, starting, running and
 * ending, with calls before their time in between. It also covers what hangs on that state, such
 * as client records, waiting form actions, the sound's speed and the config values reported to the
 * engine. Steps that are meant to fail have their messages picked up by ExpectProblem or
 * TakeProblems.
 */
#include "cl/game/ClEntManager.h"
#include "cl/ui/FormManager.h"
#include "shared/engine/GameClientInfo.h"
#include "shared/system/VarsContainer.h"
#include "tests/support/ClientTest.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace
{

using LevelLifeTest = ClientTest;

TEST_F(LevelLifeTest, StartSceneIsKnownByItsNameBehindThePrefix)
{
    Command("g_startscene intro");
    // Only the part behind the prefix counts, and it must match as a whole: "intro2" merely begins
    // with the name, and a bare "intro" lacks the prefix.
    const std::pair<const char*, bool> names[] = {{"areas/x/intro", true}, {"areas/x/intro2", false}, {"intro", false}};
    for (const auto& [name, isStartScene] : names)
    {
        Entities().LoadingMap("areas/x/", name);
        EXPECT_EQ(Entities().IsLoadingStartScene(), isStartScene) << name;
    }
    // None of the three maps exists, so each call reports one problem, yet the start scene is
    // still recognised.
    EXPECT_EQ(TakeProblems("level map file not found"), 3);
}

TEST_F(LevelLifeTest, LoadingAndEndingALevelMarkTheirStepsInTheMemoryLog)
{
    const std::vector<std::string> steps = {
        "begin CClEntManager::LoadingMap",
        "after LoadScreenshot",
        "after gm->LOC_GetBook ()->LoadBook",
        "after m_LevelMap.LoadMap ('areas/test/map')",
        "after CRoomsInspectorForm::LoadRoomsInformation()",
        "end CClEntManager::LoadingMap",
        "after HUD ()->PrecacheSounds ()",
        "after g_pCLFX->PrecacheSounds () ()",
        "level's end for tag 3",
    };
    engine.heap.m_Checkpoints.clear();
    StartLevel();
    StopLevel();
    // The other managers put checkpoints of their own in between.
    std::erase_if(engine.heap.m_Checkpoints,
                  [&](const std::string& label) { return !std::ranges::count(steps, label); });
    // The filter above drops only foreign labels, so a step that is repeated or out of order still
    // shows up as a difference.
    EXPECT_EQ(engine.heap.m_Checkpoints, steps);
    EXPECT_EQ(Entities().NumEnts(), 0);
}

TEST_F(LevelLifeTest, CallsOutOfOrderChangeNothing)
{
    CGameClientInfo info;
    // No level is running yet. These calls have no tables to work on and must return quietly,
    // without even the message about a bad number.
    Entities().FreeResources();
    Entities().NewServerFrame();
    Entities().SetEntitySound(5000, 0, 0);
    Entities().SetClientInfo(0, &info);
    EXPECT_EQ(Entities().Create(1), nullptr);
    EXPECT_FALSE(Printed("invalid entity number"));

    StartLevel();
    // A second allocation is refused, and the entity that came with the level's start is still
    // there afterwards.
    Entities().AllocResources();
    ExpectProblem("Resources are already allocated");
    EXPECT_EQ(Entities().NumEnts(), 1);
}

TEST_F(LevelLifeTest, ClientTableGrowsWithinReason)
{
    StartLevel();
    CGameClientInfo info;
    info.model = 7;
    // 20 makes the table grow. The negative and the huge number must be dropped rather than used
    // as an index or a size.
    for (const int number : {20, -1, INT_MAX})
        Entities().SetClientInfo(number, &info);
    ASSERT_NE(g_pCEM->FindClientInfo(20), nullptr);
    EXPECT_EQ(g_pCEM->FindClientInfo(20)->model, 7);
    EXPECT_EQ(g_pCEM->FindClientInfo(INT_MAX), nullptr);

    // A null record takes the client out of the table. For 500, which was not stored before, the
    // same call has to do nothing.
    Entities().SetClientInfo(20, nullptr);
    Entities().SetClientInfo(500, nullptr);
    EXPECT_EQ(g_pCEM->FindClientInfo(20), nullptr);
}

TEST_F(LevelLifeTest, FormActionsWaitForTheEndOfLoading)
{
    StartLevel();
    // Loading begins again and finds no map, so the manager stays in its loading state until Start
    // is called. The form action sent meanwhile has to wait and must not get lost.
    Entities().LoadingMap("areas/test/", "areas/test/test");
    ExpectProblem("level map file not found");
    Entities().FormControl(EFormControlActions::Activate, "ingamemenu", "");
    Tick();
    EXPECT_FALSE(g_pFM->HasCurrentForm());

    Entities().Start();
    Tick();
    Tick();
    EXPECT_TRUE(g_pFM->IsFormCurrent("ingamemenu"));
}

TEST_F(LevelLifeTest, SoundSlowsDownWithTheClock)
{
    StartLevel();
    // The two scales are multiplied: 0.5 * 0.5 = 0.25.
    g_Timer->m_fScale = 0.5f;
    engine.clock.m_fScale = 0.5f;
    Tick();
    EXPECT_EQ(engine.sound.m_Mixer.timeScale, 0.25f);
}

TEST_F(LevelLifeTest, OnlyAChangedAndHarmlessClientValueTellsTheEngine)
{
    WriteFile("game.cfg", "client { name \"a\" } server { name \"b\" limit \"1\" }\n");
    Entities().LoadGameConfig("game.cfg");
    std::vector<std::string> told;
    engine.commands.Add("update_cfg_var", [&](const CVarsContainer& args) { told.emplace_back(args.GetToken(2)); });

    // "a" is the value already held, the second text would close the command and begin another
    // one, and the last is refused for its double quotes. That leaves "two words" as the single
    // report.
    for (const char* value : {"a", "x); quit; (", "two words", "say \"this\""})
        Entities().SetConfigVariable("name", value);
    // "limit" exists in the server group alone, so it changes without a report. "Name" matches
    // nothing, because names are compared with their case.
    Entities().SetConfigVariable("limit", "2");
    Entities().SetConfigVariable("Name", "c");
    Frame();

    ExpectProblem("double quote");
    EXPECT_EQ(told, std::vector<std::string>{"two words"});
    EXPECT_STREQ(Entities().GetConfigVariableValue(EConfigVariableType::Client, "name"), "two words");
    EXPECT_STREQ(Entities().GetConfigVariableValue(EConfigVariableType::Server, "name"), "b");
    EXPECT_STREQ(Entities().GetConfigVariableValue(EConfigVariableType::Server, "limit"), "2");

    // A file cannot serve as a folder, so this path cannot be opened for writing.
    Entities().SaveGameConfig("game.cfg/below_a_file.cfg");
    ExpectProblem("Can't save game config");
}

TEST_F(LevelLifeTest, StartSceneChangesClientValuesQuietly)
{
    WriteFile("game.cfg", "client { name \"a\" } server { }\n");
    Entities().LoadGameConfig("game.cfg");
    int told = 0;
    engine.commands.Add("update_cfg_var", [&](const CVarsContainer&) { ++told; });

    Command("g_startscene intro");
    Entities().LoadingMap("areas/x/", "areas/x/intro");
    ExpectProblem("level map file not found");
    Entities().SetConfigVariable("name", "b");
    // The frame gives a waiting command its turn, so a count of zero means that none was sent.
    Frame();
    EXPECT_EQ(told, 0);
    EXPECT_STREQ(Entities().GetConfigVariableValue(EConfigVariableType::Client, "name"), "b");

    TShortText name;
    TShortText value;
    // The group has one value, at index 0. These are the numbers just below and just above the
    // valid range.
    for (const int index : {-1, 1})
        EXPECT_FALSE(Entities().GetConfigVariable(EConfigVariableType::Client, index, name, value)) << index;
    ASSERT_TRUE(Entities().GetConfigVariable(EConfigVariableType::Client, 0, name, value));
    EXPECT_STREQ(name.c_str(), "name");
    EXPECT_STREQ(value.c_str(), "b");
}

} // namespace
