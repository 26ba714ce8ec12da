/*
 * Builds scripted forms in code, runs them frame by frame and reads the outcome from the
 * properties of the control "a". AddBlock and AddTransition fill the form, Run starts a block and
 * gives it its first think, and ThinkAfter moves time on before the next one. Blocks are started
 * by event and name, transitions by name from a script or by their index from a test.
 */
#include "cl/ui/base/Form.h"

#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

/// A form built by hand, with one text control "a" that the pointer cannot reach.
class FormScriptTest : public EngineTest
{
protected:
    FormScriptTest()
    {
        a.SetBool("active", false);
        form.OnActivate();
    }

    // The first word of a line is the command and the rest, leading blank included, its arguments:
    // "inc_prop a width" gives "inc_prop" and " a width".
    CCommandBlock& AddBlock(const char* name, std::initializer_list<std::string_view> lines)
    {
        CCommandBlock& block = *form.m_Blocks.Emplace();
        block.m_Event = EEvent::DirectExec;
        block.m_Element = name;
        for (const std::string_view line : lines)
        {
            // A line without a blank makes find return npos; the limit turns that into the length,
            // so the arguments become empty instead of substr throwing.
            const size_t blank = std::min(line.find(' '), line.size());
            block.m_Commands.Emplace(CForm::CommandFromString(line.substr(0, blank)), line.substr(blank));
        }
        return block;
    }

    /// Moves a property of the control that its first argument names from 0 to 100.
    CTransition& AddTransition(const char* name, const char* property, float duration)
    {
        CTransition& transition = *form.m_Transitions.Emplace();
        transition.m_Name = name;
        transition.m_fDuration = duration;
        CAction& action = *transition.m_Actions.Emplace();
        // Word 0 of the parameters is not the control, so started with "t a" or "slide a" the
        // action drives "a".
        action.m_ElementAsRead = "$1";
        action.m_From.AddObject(CProperty::Create("int", property));
        action.m_To.AddObject(CProperty::Create("int", property)).SetN(100);
        return transition;
    }

    // A failed assertion leaves only this helper: the form does not think, but the calling test
    // goes on.
    void Run(const char* block)
    {
        ASSERT_TRUE(form.StartExecutionBlock(EEvent::DirectExec, block));
        form.Think();
    }

    void ThinkAfter(uint32_t milliseconds)
    {
        Step(milliseconds);
        form.Think();
    }

    std::u16string Type(const char16_t* text, std::u16string_view keys)
    {
        a.SetText("text", text);
        form.SetFocus(&a);
        for (const char16_t key : keys)
            form.SendChar(key);
        form.LoseFocus();
        return a.GetText("text");
    }

    // Must stay declared before the control, whose initialiser uses the form.
    CForm form{"test"};
    CControl& a = *CControl::Create(form, "text", "a");
};

TEST_F(FormScriptTest, ParametersReplaceDollarWordsAndQuotesAreLost)
{
    // "$elem" gives the block's element and a bare "$" word 0, here "zero". "$x" is no parameter
    // and stays; "$5" has no word and becomes nothing, which leaves two blanks before "end".
    CCommandBlock& block = AddBlock("b", {"execute $elem $1 $ $x \"two words\" $5 end"});
    block.Start("zero one");
    EXPECT_STREQ(block.m_Commands[0]->m_Arguments.c_str(), "b one zero $x two words  end");
    ExpectProblem("Incorrect parameter number '5' in block for 'b'");
}

TEST_F(FormScriptTest, AFalseConditionSkipsOneCommandAndAnUntestableOneNone)
{
    // x is not 7, so the change to 2 is skipped and int0 stays 1. The test on "nobody" cannot be
    // made, so the command after it still runs. The last line is a condition with nothing behind
    // it, and the block must still end there.
    AddBlock("b", {"if_prop_less a x y", "change_prop a int0 1", "if_prop_eq a x 7", "change_prop a int0 2",
                   "if_prop_eq nobody x 7", "inc_prop a width", "inc_prop a y x", "if_prop_neq a x 100"});
    Run("b");
    EXPECT_EQ(a.GetInt("int0"), 1);
    EXPECT_EQ(a.GetInt("width"), 2);
    EXPECT_EQ(a.GetInt("y"), 100);
    EXPECT_TRUE(Printed("There's no property 'x' or control 'nobody'"));
    EXPECT_FALSE(form.m_Blocks[0]->m_bRunning);
}

TEST_F(FormScriptTest, ACallerWaitsForTheTransitionOfTheBlockItCalled)
{
    AddTransition("slide", "x", 0.1f);
    // The "a" travels through both levels: call_block makes it $1 of "inner", which hands it on as
    // $1 of "slide". "outer" is added first, and that order decides the frame in which it notices
    // the end of "inner".
    AddBlock("outer", {"call_block inner a", "change_prop a int0 1"});
    AddBlock("inner", {"runwait_trans slide $1"});

    Run("outer");
    EXPECT_EQ(a.GetInt("x"), 0);
    ThinkAfter(50);
    EXPECT_NEAR(a.GetInt("x"), 50, 1);
    ThinkAfter(60);
    EXPECT_EQ(a.GetInt("x"), 100);
    ThinkAfter(10); // the inner block ends, after the outer one has had its turn
    EXPECT_EQ(a.GetInt("int0"), 0);
    ThinkAfter(10);
    EXPECT_EQ(a.GetInt("int0"), 1);
}

TEST_F(FormScriptTest, ABlockThatRestartsItselfForEverGivesTheFrameBack)
{
    // The block never runs out of commands, so Run returns only if a single think limits how much
    // it executes.
    const CCommandBlock& block = AddBlock("b", {"inc_prop a int0", "run_block b"});
    Run("b");
    EXPECT_TRUE(block.m_bRunning);
}

TEST_F(FormScriptTest, RemovingATransitionEndsItAndLeavesTheOthersRunning)
{
    CTransition& first = AddTransition("first", "y", 1);
    AddTransition("second", "x", 0.1f);
    AddBlock("b", {"run_transition first a", "run_transition second a"});
    Run("b");

    // After 50 ms of its one second y would stand near 5; the 100 shows that removal applies the
    // end value at once.
    form.RemoveTransition(first);
    ThinkAfter(50);
    EXPECT_EQ(a.GetInt("y"), 100);
    EXPECT_NEAR(a.GetInt("x"), 50, 1);
}

TEST_F(FormScriptTest, TheBlockOfDeactivationRunsOnlyIfTheFormThinksBeforeItsNextActivation)
{
    CCommandBlock& block = AddBlock(CForm::FormElement, {"inc_prop a int0"});
    // Replaces the DirectExec set by AddBlock, so that deactivation starts the block and not Run.
    block.m_Event = EEvent::Deactivate;
    form.OnDeactivate();
    form.OnActivate();
    form.Think();
    EXPECT_EQ(a.GetInt("int0"), 0);

    // The result is 1 and not 2, so the run dropped by the earlier activation was not merely put
    // off.
    form.OnDeactivate();
    form.Think();
    EXPECT_EQ(a.GetInt("int0"), 1);
}

TEST_F(FormScriptTest, SixtyFourTransitionsPlayAtOnce)
{
    for (int i = 0; i < CForm::MaxRunningTransitions; ++i)
        AddTransition("x", "x", 1);
    AddTransition("y", "y", 1);
    a.SetInt("y", 7);
    // One start more than there are places: the last index, the transition of y, is refused and y
    // keeps its 7.
    for (int i = 0; i <= CForm::MaxRunningTransitions; ++i)
        form.StartTransition(i, "t a");
    ThinkAfter(500);
    EXPECT_NEAR(a.GetInt("x"), 50, 1);
    EXPECT_EQ(a.GetInt("y"), 7);

    // Frees one place, so the same start now succeeds and y is halfway after another 500 ms.
    form.StopTransition(0);
    form.StartTransition(CForm::MaxRunningTransitions, "t a");
    ThinkAfter(500);
    EXPECT_NEAR(a.GetInt("y"), 50, 1);
}

TEST_F(FormScriptTest, ATransitionShortOfAParameterDrivesNothing)
{
    AddTransition("fade", "x", 1);
    a.SetInt("x", 7);
    // There is no word after the name, so "$1" becomes an empty control name. The start reports
    // the parameter and the later think the missing control.
    form.StartTransition(0, "fade");
    ExpectProblem("Incorrect parameter number 1 ( '$1' ) in transition 'fade'");
    ThinkAfter(500);
    EXPECT_EQ(a.GetInt("x"), 7);
    ExpectProblem("control '' has not been found in form 'test'");
    EXPECT_TRUE(Printed("CForm::ProcessAction : unknown control ''"));
}

TEST_F(FormScriptTest, ATextControlEdits)
{
    // The caret starts at the end. Two steps left put it behind "b", which the backspace removes.
    // In the next line the tab jumps to the start, and later from the middle to the end, where "Я"
    // lands.
    EXPECT_EQ(Type(u"abcd", u"\x18\x18\b"), u"acd");
    EXPECT_EQ(Type(u"abcd", u"\t\x19\x1Fx\tЯ"), u"axcdЯ");
    EXPECT_EQ(Type(u"abcd", u"\x1Cz"), u"z");

    a.SetInt("maxinputchars", 3);
    // The text is already over the limit: the typed "x" is refused and the old text cut to three
    // characters. The limit still holds for the digits below.
    EXPECT_EQ(Type(u"abcd", u"\tx"), u"abc");
    a.SetInt("only_digits", 1);
    EXPECT_EQ(Type(u"", u"1.5e"), u"15");
}

TEST_F(FormScriptTest, RemovingTheFocusedControlDropsTheFocus)
{
    form.SetFocus(&a);
    form.RemoveControl(a);
    EXPECT_EQ(form.GetFocus(), nullptr);
}

} // namespace
