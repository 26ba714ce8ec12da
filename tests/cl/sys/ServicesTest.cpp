/*
 * Checks what the client does for the engine in each frame and through its table of functions:
 * waiting for the world, choosing the pointer, passing on resources, taking typed text and showing
 * loading progress. Each call goes through API() or a frame, and the result is read from the test
 * engine or from the briefing form. The loading tests work on one form that stays in the form
 * manager, so a later call must undo what an earlier one set.
 */
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "cl/game/ClEntManager.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/Control.h"
#include "cl/vid/console/Console.h"
#include "tests/support/ClientTest.h"

namespace
{

using GameFrames = ClientTest;
using Services = ClientTest;

TEST_F(GameFrames, WaitForTheWorldOnlyInALevel)
{
    engine.render.m_bWorldReady = false;
    Frame();
    EXPECT_FALSE(engine.frame.steps.empty());

    StartLevel();
    const float time = g_Timer->m_fTime;
    // The shake shows whether a frame was really processed. It stays at 8 while the world is not
    // ready, although the clock runs on, and three full frames then bring it down to 1.
    g_pCEM->m_View.m_Shake.m_vCamera.x = 8;
    Frame();
    EXPECT_TRUE(engine.frame.steps.empty());
    EXPECT_TRUE(engine.profilerScopes.empty());
    EXPECT_GT(g_Timer->m_fTime, time);
    EXPECT_EQ(g_pCEM->m_View.m_Shake.m_vCamera.x, 8);

    engine.render.m_bWorldReady = true;
    Frames(3);
    EXPECT_EQ(g_pCEM->m_View.m_Shake.m_vCamera.x, 1);
}

TEST_F(GameFrames, KeepThePointerInTheChosenMode)
{
    const CMousePointerEx& pointer = *g_pRendererWrapper->GetMousePointer();
    for (const bool hardware : {false, true})
    {
        engine.variables.SetInt("cl_use_hwd_cursor", hardware);
        Frame();
        EXPECT_EQ(pointer.IsHardware(), hardware);
        EXPECT_EQ(pointer.IsDeskTopClipping(), !hardware);
    }
}

TEST_F(Services, RequestsReachTheEngineAndADevelopersLog)
{
    // Comes before the history is cleared, so that its own output is not taken for a log line.
    Command("g_developer 0");
    engine.ClearHistory();
    API().CL_ConfigString(3, std::string(200, 'x').c_str());
    // A config string is cut to 127 characters, which with the terminator make 128.
    EXPECT_EQ(engine.resources.m_ConfigStrings[3], std::string(127, 'x'));
    EXPECT_TRUE(engine.output.m_Log.empty());

    Command("g_developer 1");
    // The '%s' must reach the log as it stands and not act as a format.
    API().CL_ConfigString(3, "100%s");
    API().CL_PrecacheModel("weapons/knife", 26);
    API().CL_PrecacheSound("steps/snow", 27);
    API().CL_RemoveSound(27);
    const std::vector<std::string> log = {"developer: configstring '100%s'",
                                          "developer: precachemodel 0x0000001A weapons/knife",
                                          "developer: precachesound 27 steps/snow", "developer: removesound 27"};
    EXPECT_EQ(engine.output.m_Log, log);
    EXPECT_NE(engine.render.CreateInstance(26), NoHandle);
    EXPECT_TRUE(engine.sound.IsValidSample(27));
}

TEST_F(Services, TypingReachesOnlyAnOpenConsoleOfAWindowInFront)
{
    client->Type("a");
    EXPECT_FALSE(API().CL_UIActive());
    Command("console_showhide");
    EXPECT_TRUE(API().CL_UIActive());
    client->Type("b");
    engine.input.m_bSuspended = true;
    client->Type("c");
    // The first letter came before the console was open and the third while input was suspended,
    // so neither was kept.
    EXPECT_EQ(ViewOf(console->GetInputLine()), u"b");
}

class Loading : public ClientTest
{
protected:
    CForm& Briefing() const { return *g_pFM->FindForm("briefing"); }
    // The role is a property of the form, and its value is the name of the control to read. A form
    // can thus name another control without a change here.
    std::u16string Shown(const char* role, const char* property) const
    {
        return Briefing().FindControlNamedBy(role)->GetText(property);
    }
};

TEST_F(Loading, ProgressMovesTheBarAndEndsAtExactlyOne)
{
    API().LoadingBriefing({});
    // The image is the whole part of 14 times the fraction, held between 0 and 14: 0.999 gives
    // 13.986 and so 13. A fraction of 2 fills the bar, but only exactly 1 completes the loading,
    // which is why 2 is tried first.
    const std::pair<float, std::u16string> steps[] = {
        {-1, u"0"}, {0.5f, u"7"}, {0.999f, u"13"}, {2, u"14"}, {1, u"14"}};
    for (const auto& [fraction, image] : steps)
    {
        SCOPED_TRACE(fraction);
        API().LoadingProgress(fraction);
        EXPECT_EQ(Shown("progress_bar", "image"), u"textures/ui/prbar" + image);
        EXPECT_EQ(Briefing().GetBool("load_complete"), fraction == 1);
        EXPECT_EQ(Shown("anykey", "text").starts_with(u"Loading"), fraction != 1);
    }

    // Going back to 0 prepares the form for a second completion, this time with the start scene
    // flag set.
    API().LoadingProgress(0);
    g_pCEM->m_Level.m_bLoadingStartScene = true;
    API().LoadingProgress(1);
    EXPECT_TRUE(Briefing().GetBool("load_complete"));
    EXPECT_TRUE(Shown("anykey", "text").starts_with(u"Loading")) << "The start scene waits for no key";
}

TEST_F(Loading, ASecondBriefingKeepsNothingOfTheFirst)
{
    API().LoadingBriefing({.shot = "first", .flags = 0x2, .helpKeys = "direct 1"});
    EXPECT_TRUE(Briefing().GetBool("auto_deactivate"));
    // Completes the first briefing, so that the second has a finished state to clear as well as
    // the flag.
    API().LoadingProgress(1);

    API().LoadingBriefing({.shot = "second", .helpBack = {.top = 7}, .helpKeys = "direct 3"});
    EXPECT_TRUE(g_pFM->IsFormCurrent("briefing"));
    EXPECT_FALSE(Briefing().GetBool("auto_deactivate") || Briefing().GetBool("load_complete"));
    EXPECT_EQ(Briefing().GetFloat("content_back_help_top"), 7);
    EXPECT_EQ(Shown("level_shot", "image"), u"second");
    EXPECT_TRUE(ViewOf(Briefing().FindControl(false, "content_help")->GetText("text")).starts_with(u"The compass"));
}

TEST_F(Loading, AMissingControlSkipsOnlyItsStep)
{
    // The form now names a control that does not exist. The bar's step is reported and skipped,
    // but the key text is still set.
    Briefing().SetText("progress_bar", u"nothing");
    API().LoadingProgress(1);
    ExpectProblem("control 'nothing' has not been found");
    EXPECT_EQ(Shown("anykey", "text"), u"Press any key");
}

} // namespace
