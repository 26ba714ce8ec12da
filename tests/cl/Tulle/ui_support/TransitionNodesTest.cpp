/*
 * Checks the tree section that lists a form's transitions: how a row expands into its values, and
 * how the buttons add, copy, remove and clear. The fixture loads two transitions and opens their
 * section, and the tests compare its rows with form->m_Transitions, the list that the buttons
 * change. Running transitions are known by their index in that list, so some tests start one and
 * expect it stopped once the list has changed. Rows are read again after each click, since a click
 * may destroy them or move them.
 */
#include "cl/Tulle/ui_support/ActionsInfoTreeNode.h"
#include "cl/Tulle/ui_support/DefaultVarTreeNode.h"
#include "cl/Tulle/ui_support/TransitionInfoTreeNode.h"
#include "cl/Tulle/ui_support/TransitionsInfoTreeNode.h"
#include "cl/ui/base/Transition.h"
#include "shared/engine/ConsoleKeys.h"
#include "tests/cl/Tulle/ui_support/ModelNodesTest.h"

namespace
{

class TransitionNodes : public ModelNodesTest
{
protected:
    void SetUp() override
    {
        ModelNodesTest::SetUp();
        form = &OpenWith("text a { x 7 y 0 width 10 height 10 }\n"
                         "transition fade_in { duration 0.5 element $1 { int x 0 100 } }\n"
                         "transition fade_out { duration 2 action a { x 100 0 } }\n");
        // The parameter is set after loading and before the section opens. It is the text that the
        // Args row shows and that a copy has to carry over.
        form->m_Transitions[0]->m_Parameters = "a";
        section = OpenSection<CTransitionsInfoTreeNode>(*form);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use section
        // without checking it again.
        ASSERT_NE(section, nullptr);
    }

    std::vector<CTransitionInfoTreeNode*> Rows() const { return Nodes<CTransitionInfoTreeNode>(section); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const CTransition* transition : form->m_Transitions)
            names.emplace_back(transition->m_Name.c_str());
        return names;
    }
    // The value stands in column 1, so the row needs at least two columns. A null node or a
    // shorter row gives "none", and a missing child then fails a comparison instead of being
    // dereferenced.
    static std::string Value(const CTreeNode* node)
    {
        return node && node->m_ColumnTexts.Count() > 1 ? std::string(node->m_ColumnTexts[1]->View()) : "none";
    }

    CForm* form = nullptr;
    CTransitionsInfoTreeNode* section = nullptr;
};

TEST_F(TransitionNodes, EachTransitionExpandsIntoItsDurationArgsAndActions)
{
    const std::vector<CTransitionInfoTreeNode*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Value(rows[0]), "fade_in");
    EXPECT_TRUE(rows[0]->tree_node_flags.Has(ETreeNodeFlag::ShowCheck));
    // A placeholder child stands in for the rows until the first expansion builds them.
    EXPECT_EQ(Captions(rows[0]), std::vector<std::string>{"?Dummy?"});

    rows[0]->Expand();
    Frame();
    EXPECT_EQ(Captions(rows[0]), (std::vector<std::string>{"Duration", "Args", "Actions"}));
    EXPECT_EQ(Value(Child(rows[0], "Duration")), "0.500000");
    EXPECT_EQ(Value(Child(rows[0], "Args")), "a");

    // Writing through the row's variable reaches the transition, and a second expansion keeps the rows.
    auto* duration = Cast<CDefaultVarTreeNode>(Child(rows[0], "Duration"));
    ASSERT_NE(duration, nullptr);
    EXPECT_EQ(duration->m_pValue, &form->m_Transitions[0]->m_fDuration);
    CTreeNode* args = Child(rows[0], "Args");
    rows[0]->Expand();
    EXPECT_EQ(Child(rows[0], "Args"), args);
}

// One click on a value's row, and the typed value takes the place of the one shown.
TEST_F(TransitionNodes, ADurationTypedAfterOneClickReplacesTheOldOne)
{
    ShowPage(panel->pg_forms_page);
    CTransitionInfoTreeNode* row = Rows()[0];
    row->Expand();
    Frame();
    CTreeNode* duration = Child(row, "Duration");
    ASSERT_NE(duration, nullptr);
    ClickOn(duration);
    Frame();
    ASSERT_NE(panel->_ec.Get(), nullptr);
    // The field holds 0.5 when the click opens it. Without the replacement the typed 3 would join
    // the old digits, and the result would not be exactly 3.
    API().CL_SendChar('3');
    API().CL_SendChar(static_cast<unsigned char>(EConsoleKey::Enter));
    Frame();
    EXPECT_FLOAT_EQ(form->m_Transitions[0]->m_fDuration, 3);
}

TEST_F(TransitionNodes, ANewTransitionIsListedFirstAndStandsLastInTheForm)
{
    ClickButton(section->m_pAddButton.Get());
    Frame();
    ASSERT_EQ(form->m_Transitions.Count(), 3);
    // Two transitions were loaded, so the new one has index 2 in the form, yet its row comes
    // first. An index into the rows is therefore no index into the form's list.
    const CTransition* added = form->m_Transitions[2];
    EXPECT_TRUE(added->m_Name.IsEmpty());
    EXPECT_FLOAT_EQ(added->m_fDuration, 0);
    EXPECT_TRUE(added->m_Actions.IsEmpty());
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[0]->m_pTransition, added);
    EXPECT_EQ(std::string(Rows()[0]->m_ColumnTexts[0]->View()), "XString");
    EXPECT_EQ(Value(Rows()[0]), "");
}

TEST_F(TransitionNodes, ACopyStandsBeforeItsTransitionWithADeepCopyOfTheActions)
{
    CTransitionInfoTreeNode* first = Rows()[0];
    ClickButton(first->m_pCopyButton.Get());
    Frame();
    // The copy takes the place of its source and pushes it on by one: fade_in moves from index 0
    // to 1, and the copy gets the name with a "1" behind it.
    EXPECT_EQ(Names(), (std::vector<std::string>{"fade_in1", "fade_in", "fade_out"}));
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[0]->m_pTransition, form->m_Transitions[0]);
    // The source keeps the node it had, so pointers to the other rows survive a copy.
    EXPECT_EQ(Rows()[1], first);
    EXPECT_EQ(Value(Rows()[0]), "fade_in1"); // from the frame after the copy

    const CTransition& copy = *form->m_Transitions[0];
    const CTransition& source = *form->m_Transitions[1];
    EXPECT_FLOAT_EQ(copy.m_fDuration, 0.5f);
    EXPECT_STREQ(copy.m_Parameters.c_str(), "a");
    ASSERT_EQ(copy.m_Actions.Count(), 1);
    // The two actions must be separate objects with equal contents. If they were shared, an edit
    // in the copy would change the source as well.
    EXPECT_NE(copy.m_Actions[0], source.m_Actions[0]);
    EXPECT_EQ(copy.m_Actions[0]->m_To[0].GetN(), 100);
}

TEST_F(TransitionNodes, ANameThatLeavesNoRoomIsCopiedAsItIs)
{
    // At 126 letters there is no room for the extra digit, so the name is taken over unchanged.
    // The copy goes to index 1, where its source stood, and that is the name compared below.
    const std::string longName(126, 'n');
    form->m_Transitions[1]->m_Name = longName.c_str();
    ClickButton(Rows()[1]->m_pCopyButton.Get());
    EXPECT_EQ(Names()[1], longName);
}

TEST_F(TransitionNodes, MinusRemovesTheTransitionAndItsSelectedRow)
{
    CTransitionInfoTreeNode* doomed = Rows()[1];
    doomed->Select();
    Frame();
    form->StartTransition(1, "");
    // A negative slot means that the transition is not running. This check proves that the start
    // worked before the click is made.
    ASSERT_GE(form->FindRunningSlot(1), 0);

    ClickButton(doomed->m_pRemoveButton.Get()); // destroys the button and its node under the click
    Frame();
    EXPECT_EQ(Names(), std::vector<std::string>{"fade_in"});
    EXPECT_EQ(Rows().size(), 1u);
    // The removed row was the selected one, so the tree has to let go of it as well.
    EXPECT_EQ(panel->fp_tv_forms->GetSelectedNode(), nullptr);
    EXPECT_LT(form->FindRunningSlot(0), 0); // the running ones stop before the list changes
}

TEST_F(TransitionNodes, CopyingAndClearingStopTheRunningTransitionsFirst)
{
    // The form knows its running transitions by their places in its list, which a copy shifts.
    form->StartTransition(1, "");
    // The copy goes in at index 0, which moves the running fade_out from 1 to 2. An index of 1
    // kept from before would now mean fade_in.
    ClickButton(Rows()[0]->m_pCopyButton.Get());
    Frame();
    ASSERT_EQ(form->m_Transitions.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(form->FindRunningSlot(i), 0) << i;

    form->StartTransition(2, "");
    ClickButton(section->m_pAddButton.Get(), Right | LeftCtrl);
    Frame();
    EXPECT_TRUE(form->m_Transitions.IsEmpty());
    EXPECT_LT(form->FindRunningSlot(2), 0);
}

TEST_F(TransitionNodes, OnlyCtrlWithTheOtherButtonClearsTheList)
{
    struct Case
    {
        uint32_t buttons;
        int left;
    };
    // The clicks work on one list in turn, so their order matters: the first two leave both
    // transitions alone, the left button with Control adds a third, and the right button with
    // Control alone clears all three.
    for (const Case& click :
         {Case{Right, 2}, Case{Right | LeftCtrl | LeftShift, 2}, Case{Left | LeftCtrl, 3}, Case{Right | LeftCtrl, 0}})
    {
        ClickButton(section->m_pAddButton.Get(), click.buttons);
        Frame();
        EXPECT_EQ(form->m_Transitions.Count(), click.left) << click.buttons;
        EXPECT_EQ(static_cast<int>(Rows().size()), click.left) << click.buttons;
    }
}

} // namespace
