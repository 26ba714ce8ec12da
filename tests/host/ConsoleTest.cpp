/*
 * Checks the host's console through the engine fixture: variables, command text, completion, key
 * bindings and printing. The tests run commands or tap keys and compare the printed lines or the
 * values left behind. Deferred commands and key events take effect in Step, so a test steps before
 * it looks at the output.
 */
#include "shared/system/Print.h"
#include "shared/system/VarsContainer.h"
#include "tests/support/EngineTest.h"

using Lines = std::vector<std::string>;
using HostConsoleTest = EngineTest;

TEST_F(HostConsoleTest, AVariableKeepsItsFormsInStep)
{
    CVar variable("v", "12.7abc", 0);
    EXPECT_EQ(variable.GetInt(), 12);
    EXPECT_FLOAT_EQ(variable.GetFloat(), 12.7f);

    variable.SetFloat(-1.5f);
    EXPECT_STREQ(variable.GetString(), "-1.500000");
    EXPECT_EQ(variable.GetInt(), -1);
    // Assignment writes a short text, where SetFloat wrote six decimals.
    variable = 2.0f;
    EXPECT_STREQ(variable.GetString(), "2");
    variable = -3;
    EXPECT_EQ(variable.GetFloat(), -3);
    // Cut from 300 letters to 255; text that starts with no number counts as 0.
    variable = std::string(300, 'x').c_str();
    EXPECT_EQ(variable.GetString(), std::string(255, 'x'));
    EXPECT_EQ(variable.GetInt(), 0);
}

TEST_F(HostConsoleTest, RegisteringLeavesAValueAloneButGivesItADefault)
{
    EXPECT_STREQ(gm->pCvars->RegisterInt("cl_username", 0, 0)->GetString(), "Player");

    // Set before it is registered: 7 stays, 3 becomes the default, and the two spellings name one
    // variable.
    Command("set early 7");
    const CVar* early = gm->pCvars->RegisterInt("Early", 3, 0);
    EXPECT_EQ(early->GetInt(), 7);
    gm->pCvars->ResetToDefault("early");
    EXPECT_EQ(early->GetInt(), 3);
}

TEST_F(HostConsoleTest, SplitsCommandsAndDefersThemPastTheFrame)
{
    // Queued first yet printed last, as it waits for the Step below.
    gm->pCommands->Execute("echo last", EExecute::Deferred);
    Command("echo (a; (b)); echo \"c;d\" // echo e; echo f\r\ng_developer 2;g_developer");
    EXPECT_FALSE(engine.commands.Run("nonsense"));
    Step();
    EXPECT_EQ(engine.output.m_Lines,
              (Lines{"a; (b)", "c;d", "g_developer is \"2\"", "Unknown command 'nonsense'", "last"}));
    EXPECT_EQ(engine.strings.GetUsedCount(), 0);

    // The file runs itself, so only a limit on depth can end it.
    WriteFile("loop.cfg", "exec loop.cfg");
    Command("exec loop.cfg");
    ExpectProblem("nested too deeply");
}

TEST_F(HostConsoleTest, CompletesCommandsAndVariablesInOrder)
{
    gm->pCommands->AddCommand(
        "zz_b", [](const CVarsContainer&) {}, ECommandFlags::None);
    Command("set zz_c 1; set ZZ_a 1");

    Lines names;
    for (const char* name = engine.commands.Complete("zz", true); name; name = engine.commands.Complete("zz", false))
        names.push_back(name);
    EXPECT_EQ(names, (Lines{"ZZ_a", "zz_b", "zz_c"}));
}

TEST_F(HostConsoleTest, BindingsYieldToTheMenusAndToCapture)
{
    Command("bind w (echo on) (echo off); bindalways grave (echo console)");
    EXPECT_EQ(gm->pInput->GetKeyForCommand("echo on", EKeyEvent::Press), EKey::W);

    engine.input.Tap(EKey::W);
    // With a menu up W prints nothing, while grave, bound by bindalways, still does.
    engine.input.m_IsUIActive = [] { return true; };
    Step();
    engine.input.Press(EKey::W);
    engine.input.Tap(EKey::Grave);
    Step();

    EKey key = EKey::None;
    gm->pInput->SetCapture(true);
    EXPECT_FALSE(gm->pInput->IsAnyInput(&key, EKeyEvent::Press));
    // Capture takes this press: it is handed out once, and no second "console" is printed.
    engine.input.Tap(EKey::Grave);
    EXPECT_TRUE(gm->pInput->IsAnyInput(&key, EKeyEvent::Press));
    EXPECT_EQ(key, EKey::Grave);
    EXPECT_FALSE(gm->pInput->IsAnyInput(&key, EKeyEvent::Press));
    EXPECT_EQ(engine.output.m_Lines, (Lines{"on", "off", "console"}));
}

TEST_F(HostConsoleTest, PrintedTextIsNeverAFormatAgain)
{
    // Used as a format again, %n would write through an argument that was never passed.
    ConPrintf("%s", "100%s%n");
    EXPECT_EQ(engine.output.m_Lines, Lines{"100%s%n"});
}
