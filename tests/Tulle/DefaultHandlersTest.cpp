/*
 * Drives the default assertion and run-error handlers through a scripted message box. A test
 * queues replies in m_Answers, calls a handler, and compares the text that m_Questions kept. Yes
 * and Cancel let the call return, while No ends the process with code 255. The last test checks
 * which handlers the global import table holds, and the defaults of a fresh one.
 */
#include "Tulle/Sys/DefaultHandlers.h"
#include "tests/support/ToolkitTest.h"

#include <string>

namespace
{

using platform::EBoxAnswer;
using DefaultHandlers = ToolkitTest;

constexpr const char* Choices = "You may attempt to continue, choose\nYes\tto continue execution\n"
                                "No\tto terminate application\nCancel\tto start debug session (int 3)";

TEST_F(DefaultHandlers, AnAssertionNamesItsConditionAndGoesOnUnlessToldToStop)
{
    engine.windows.m_Answers = {EBoxAnswer::Yes, EBoxAnswer::Cancel};
    Assert_Tulle_DEFAULT("Tulle", "size > 0", "Edit", 12);
    // The percent sign in the condition must come out as written, not be read as a format.
    Assert_Tulle_DEFAULT("Check", "100%d", "List", 3); // Cancel without a debugger goes on as Yes does.

    const std::string first = "Tulle: Tulle Handler called\nCondition \"size > 0\" failed\nFile \"Edit\"\nLine 12\n";
    const std::string second = "Check: Check Handler called\nCondition \"100%d\" failed\nFile \"List\"\nLine 3\n";
    EXPECT_EQ(engine.windows.m_Questions, (std::vector{first + Choices, second + Choices}));

    engine.windows.m_Answers = {EBoxAnswer::No};
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test run.
    EXPECT_EXIT(Assert_Tulle_DEFAULT("Tulle", "false", "Edit", 1), testing::ExitedWithCode(255), "");
}

TEST_F(DefaultHandlers, ARunErrorIsTitledByItsTypeAndCutToTheFormattersLimit)
{
    engine.windows.m_Answers = {EBoxAnswer::Cancel, EBoxAnswer::Yes};
    RunError_Tulle_DEFAULT("D_ERROR", "no list", "BaseControl", 40);
    const std::string text = "Runtime error of type \"D_ERROR\" detected\nMessage \"";
    EXPECT_EQ(engine.windows.m_Questions.at(0),
              "D_ERROR: " + text + "no list\"\nFile \"BaseControl\"\nLine 40\n" + Choices);

    const std::string longMessage(2000, 'x');
    RunError_Tulle_DEFAULT("D_ERROR", longMessage.c_str(), "BaseControl", 41);
    // The 1023 characters are counted without the title, and the file, the line and the choices
    // fall off the end.
    EXPECT_EQ(engine.windows.m_Questions.at(1), "D_ERROR: " + (text + longMessage).substr(0, 1023));

    engine.windows.m_Answers = {EBoxAnswer::No};
    EXPECT_EXIT(RunError_Tulle_DEFAULT("D_ERROR", "stop", "Here", 1), testing::ExitedWithCode(255), "");
}

TEST_F(DefaultHandlers, TheImportTableHoldsThemUntilTheHostBringsItsOwn)
{
    // The table outlives this test, so its handlers are kept here and put back below; the EXPECTs
    // between do not return early.
    const AssertHandler hostsAssert = g_GUIImports.Assert;
    const RunErrorHandler hostsRunError = g_GUIImports.RunError;
    EXPECT_EQ(nHackFunc(), 0);
    EXPECT_EQ(g_GUIImports.Assert, &Assert_Tulle_DEFAULT);
    EXPECT_EQ(g_GUIImports.RunError, &RunError_Tulle_DEFAULT);
    g_GUIImports.Assert = hostsAssert;
    g_GUIImports.RunError = hostsRunError;

    TGUIImports fresh;
    EXPECT_STREQ(fresh.DeskTopClassName, "CDeskTop");
    EXPECT_STREQ(fresh.DefaultFontName, "small");
    EXPECT_TRUE(fresh.bClipCursor && fresh.bDefaultCursorFirst && !fresh.bDisableGUI);
}

} // namespace
