/*
 * Checks the defaults and flags with which the client's variables are registered, and that a later
 * look-up keeps a changed value.
 */
#include "cl/sys/Cvars.h"

#include "tests/support/EngineTest.h"

using Cvars = EngineTest;

TEST_F(Cvars, AreRegisteredWithTheirTypesAndFlags)
{
    EXPECT_STREQ(cl_hud_file->GetString(), "main.hud");
    EXPECT_STREQ(cl_mouse_lr->GetString(), "-0.100000");
    EXPECT_EQ(cl_forwardmove->m_nFlags, 0xC0Au);
    // The pointer's name lacks the final 's' of the variable's.
    EXPECT_EQ(cl_debugmaplayer, engine.variables.Find("cl_debugmaplayers"));
}

TEST_F(Cvars, LookingUpLeavesTheEnginesValuesAlone)
{
    engine.variables.SetString("cl_username", "Ann");
    LookUpEngineCvars();
    EXPECT_STREQ(cl_username->GetString(), "Ann");
}
