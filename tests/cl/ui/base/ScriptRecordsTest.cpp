/*
 * Copies whole lists of script records, command blocks and transitions, and compares each copy
 * with its source. The tests fill the source by hand and look at identity as well as values,
 * because a copy that shared its nested commands or actions with the source would still show equal
 * values. The last test covers the command's constructor alone, where a long argument line is
 * shortened.
 */
#include "cl/ui/base/CommandBlock.h"
#include "cl/ui/base/Transition.h"

#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using ScriptRecordsTest = EngineTest;

TEST_F(ScriptRecordsTest, ACopiedBlockHasCommandsOfItsOwnAndTheSameState)
{
    TAdvList<CCommandBlock> blocks;
    CCommandBlock& block = *blocks.Emplace();
    block.m_Commands.Emplace(EEventCommand::ChangeProp, "a x 5")->m_nExecutions = 2;
    block.m_bRunning = true;
    block.m_nProgramCounter = 1;
    block.m_Parameters = "p q";
    block.m_Event = EEvent::LeftClick;
    block.m_Element = "a";

    const TAdvList<CCommandBlock> copies = blocks;
    ASSERT_EQ(copies.Count(), 1);
    const CCommandBlock& copy = *copies[0];
    ASSERT_EQ(copy.m_Commands.Count(), 1);
    const CEvCommand& command = *copy.m_Commands[0];
    // A shared command would pass the value checks below, so the address is what shows that the
    // nested list was duplicated.
    EXPECT_NE(&command, block.m_Commands[0]);
    EXPECT_EQ(command.m_Command, EEventCommand::ChangeProp);
    EXPECT_EQ(command.m_Arguments, "a x 5");
    EXPECT_EQ(command.m_ArgumentsAsRead, "a x 5");
    EXPECT_EQ(command.m_nExecutions, 2);
    EXPECT_TRUE(copy.m_bRunning);
    EXPECT_EQ(copy.m_nProgramCounter, 1);
    EXPECT_EQ(copy.m_Parameters, "p q");
    EXPECT_EQ(copy.m_Event, EEvent::LeftClick);
    EXPECT_EQ(copy.m_Element, "a");
}

TEST_F(ScriptRecordsTest, ACopiedTransitionHasEntriesOfItsOwn)
{
    TTransitionsList transitions;
    CTransition& transition = *transitions.Emplace();
    transition.m_Name = "fade";
    transition.m_fStartTime = 1.5f;
    transition.m_fDuration = 2;
    transition.m_Parameters = "b";
    CAction& action = *transition.m_Actions.Emplace();
    action.m_ElementAsRead = "$1";
    action.m_Element = "b";
    action.m_From.AddObject(CProperty::Create("int", "x"));
    action.m_To.AddObject(CProperty::Create("int", "x")).SetN(100);

    TTransitionsList copies = transitions;
    const CTransition& copy = *copies[0];
    EXPECT_EQ(copy.m_Name, "fade");
    EXPECT_EQ(copy.m_fStartTime, 1.5f);
    EXPECT_EQ(copy.m_fDuration, 2);
    EXPECT_EQ(copy.m_Parameters, "b");
    ASSERT_EQ(copy.m_Actions.Count(), 1);
    CAction& copied = *copy.m_Actions[0];
    EXPECT_EQ(copied.m_ElementAsRead, "$1");
    EXPECT_EQ(copied.m_Element, "b");

    // Writing 7 through the copy must leave the source's 100 alone; the untouched "x" in m_From
    // still reads 0.
    copied.m_To.FindProperty("x")->SetN(7);
    EXPECT_EQ(action.m_To.FindProperty("x")->GetN(), 100);
    EXPECT_EQ(copied.m_From.FindProperty("x")->GetN(), 0);
}

TEST_F(ScriptRecordsTest, ALongArgumentLineIsCut)
{
    const CEvCommand command(EEventCommand::Execute, std::string(200, 'a'));
    // Of 200 characters the first 127 are kept and the rest dropped without an error.
    EXPECT_EQ(command.m_ArgumentsAsRead.View(), std::string(127, 'a'));
}

} // namespace
