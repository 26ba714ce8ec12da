#include "cl/Tulle/ui_support/UITransitionsTrial.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/TransitionInfoTreeNode.h"
#include "cl/Tulle/ui_support/TransitionsInfoTreeNode.h"
#include "tests/cl/Tulle/ui_support/ModelNodesTest.h"

namespace
{

/// A form whose "quick" transition moves a over 1 s and whose "slow" one moves b over 4 s, both from where the form
/// file does not put them; the test plays them on a clock that the test steps.
class TransitionsTest : public ModelNodesTest
{
protected:
    void SetUp() override
    {
        ModelNodesTest::SetUp();
        form = &OpenWith("text a { x 7 y 0 width 10 height 10 text \"AA\" color_text 0xFFFFFFFF }\n"
                         "text b { x 0 y 9 width 10 height 10 text \"BBB\" color_text 0xFFFFFFFF }\n"
                         "text c { x 0 y 30 width 10 height 10 text \"CCCC\" color_text 0xFFFFFFFF }\n"
                         "transition quick { duration 1 action a { x 0 100 } }\n"
                         "transition slow { duration 4 action b { y 0 400 } }\n");
        ASSERT_NE(panel, nullptr);
        panel->SetActivePage(panel->pg_forms_page);
        clock.Init();
        Test().RunOn(&clock);
        section = OpenSection<CTransitionsInfoTreeNode>(*form);
        ASSERT_NE(section, nullptr);
        rows = Nodes<CTransitionInfoTreeNode>(section);
        ASSERT_EQ(rows.size(), 2u);
    }

    void TearDown() override
    {
        if (panel)
            Test().RunOn(nullptr);
        ModelNodesTest::TearDown();
    }

    CUITransitionsTrial& Test() { return panel->TransitionsTest(); }

    /// Seconds pass on the test's clock, then a frame.
    void Pass(double seconds)
    {
        clock.m_nElapsed += static_cast<int64_t>(seconds * CSysTimer::m_dCPUFreq);
        Frame();
    }

    void CheckBoth()
    {
        for (CTransitionInfoTreeNode* row : rows)
            row->check_state = TCheckBoxState::Checked;
        FormNode(*form)->Select();
        Frame();
    }

    void Click(const TWeakRef<CImageButton>& button)
    {
        ASSERT_NE(button.Get(), nullptr);
        ClickButton(button.Get());
        Frame();
    }

    int X() const { return form->FindControl(true, "a")->GetInt("x"); }
    int Y() const { return form->FindControl(true, "b")->GetInt("y"); }

    CForm* form = nullptr;
    CSysTimer clock;
    CTransitionsInfoTreeNode* section = nullptr;
    std::vector<CTransitionInfoTreeNode*> rows;
};

TEST_F(TransitionsTest, ChosenTransitionsWaitAtTheStartUntilPlay)
{
    CheckBoth();
    EXPECT_TRUE(inspector::IsTestRunning());
    EXPECT_EQ(Status(), "Selected [2] Transitions");
    EXPECT_FLOAT_EQ(Test().GetLength(), 4);
    EXPECT_FALSE(panel->ctrl_bottom->state_flags.Has(EControlState::Hidden));

    Pass(1);
    EXPECT_FLOAT_EQ(Test().GetTime(), 0);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 0);
}

// The bar comes with the run and goes with it: the page above it and the page's tree make room in the same frame.
TEST_F(TransitionsTest, ThePageMakesRoomForTheBottomBarInTheFrameThatShowsOrHidesIt)
{
    const auto expectLaidOut = [this](bool withBar) {
        const CBaseControl& bar = *panel->ctrl_bottom;
        const CBaseControl& status = *panel->status_bar;
        const CBaseControl& page = *panel->pg_forms_page;
        EXPECT_EQ(bar.state_flags.Has(EControlState::Hidden), !withBar);
        EXPECT_EQ(status.pos.y + status.size.y, withBar ? bar.pos.y : bar.pos.y + bar.size.y);
        EXPECT_EQ(page.pos.y + page.size.y, status.pos.y);
        EXPECT_EQ(panel->fp_tv_forms->pos.y + panel->fp_tv_forms->size.y, page.size.y);
    };
    CheckBoth();
    expectLaidOut(true);

    for (CTransitionInfoTreeNode* row : rows)
        row->check_state = TCheckBoxState::Unchecked;
    panel->OnTreeNodeCheckStateChanged(rows[0]);
    Frame();
    ASSERT_FALSE(inspector::IsTestRunning());
    expectLaidOut(false);
}

TEST_F(TransitionsTest, EveryTransitionStretchesToTheLongestAndStopsAtItsEnd)
{
    CheckBoth();
    Click(panel->m_pPlayButton);
    Pass(2);
    EXPECT_NEAR(X(), 50, 1); // the 1 s transition is halfway at 2 s, as the 4 s one is
    EXPECT_NEAR(Y(), 200, 1);
    EXPECT_NEAR(panel->sb_slider->value, 50, 1);

    Pass(3);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(Y(), 400);
    EXPECT_FLOAT_EQ(Test().GetTime(), 4);
    EXPECT_EQ(panel->sb_slider->value, 100);
    EXPECT_TRUE(Test().GetTimer().m_bPaused);
}

TEST_F(TransitionsTest, ScrubbingPausesAndPauseGoesOnFromTheClock)
{
    CheckBoth();
    Click(panel->m_pPlayButton);
    Pass(1);

    CScrollBar& slider = *panel->sb_slider;
    slider.scroller->state_flags.Set(EControlState::MousePressed);
    slider.value = 75;
    slider.ValueChanged();
    slider.scroller->state_flags.Clear(EControlState::MousePressed);
    Frame();
    EXPECT_TRUE(Test().GetTimer().m_bPaused);
    EXPECT_FLOAT_EQ(Test().GetTime(), 3);
    EXPECT_EQ(Y(), 300);

    Click(panel->m_pPauseButton);
    Pass(1);
    EXPECT_NEAR(Test().GetTime(), 2, 0.05); // the clock's own second, and one more: not the slider's three
}

TEST_F(TransitionsTest, StopRewindsAndUncheckingRestoresTheForm)
{
    CheckBoth();
    Click(panel->m_pPlayButton);
    Pass(2);
    Click(panel->m_pStopButton);
    EXPECT_FLOAT_EQ(Test().GetTime(), 0);
    EXPECT_TRUE(Test().GetTimer().m_bPaused);
    EXPECT_EQ(X(), 0);

    rows[0]->check_state = TCheckBoxState::Unchecked;
    panel->OnTreeNodeCheckStateChanged(rows[0]);
    Frame();
    EXPECT_FALSE(inspector::IsTestRunning());
    EXPECT_TRUE(Test().GetSelection().IsEmpty());
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(Y(), 9);
    EXPECT_TRUE(panel->ctrl_bottom->state_flags.Has(EControlState::Hidden));
}

TEST_F(TransitionsTest, ASaveDuringARunWritesTheValuesFromBeforeIt)
{
    CheckBoth();
    Click(panel->m_pPlayButton);
    Pass(2);
    ASSERT_NEAR(X(), 50, 1);

    inspector::BackUpUnlessTesting(form);
    TSmartStr<255> text;
    ASSERT_EQ(form->SaveToString(text), 0);
    const std::string saved(text.View());
    EXPECT_NE(saved.find("\tx\t7\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\tx\t50\n"), std::string::npos) << saved;
}

TEST_F(TransitionsTest, ASelectedRowInsideATransitionChoosesItAlone)
{
    rows[1]->Expand();
    Frame();
    CTreeNode* duration = Child(rows[1], "Duration");
    ASSERT_NE(duration, nullptr);
    duration->Select();
    Frame();
    ASSERT_EQ(Test().GetSelection().Count(), 1);
    EXPECT_EQ(Test().GetSelection()[0], rows[1]->m_pTransition);
    EXPECT_FLOAT_EQ(Test().GetLength(), 4);
}

TEST_F(TransitionsTest, ChangingTheModelEndsTheRunAndRestoresItsForm)
{
    CheckBoth();
    Click(panel->m_pPlayButton);
    Pass(2);

    // Removing a transition runs the one step before the model changes: the run ends before the transition goes.
    ClickButton(rows[1]->m_pRemoveButton.Get());
    Frame();
    EXPECT_FALSE(inspector::IsTestRunning());
    EXPECT_TRUE(Test().GetSelection().IsEmpty());
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(Y(), 9);
    EXPECT_EQ(form->m_Transitions.Count(), 1);
}

TEST_F(TransitionsTest, RemovingTheSelectedCheckedTransitionLeavesNoneOfItChosen)
{
    // Its row's deselection chooses the checked transitions anew: the run must end after that, not before.
    CheckBoth();
    rows[1]->Select();
    Frame();
    Click(panel->m_pPlayButton);
    Pass(2);
    const CTransition* doomed = rows[1]->m_pTransition;

    ClickButton(rows[1]->m_pRemoveButton.Get());
    Frame();
    for (const CTransition* chosen : Test().GetSelection())
        EXPECT_NE(chosen, doomed);
    EXPECT_EQ(form->m_Transitions.Count(), 1);
    Pass(1); // plays what is chosen; a freed transition would be read here
    EXPECT_EQ(Y(), 9);
}

TEST_F(TransitionsTest, AnotherCurrentFormEndsTheRunAndRestoresItsForm)
{
    CheckBoth();
    Click(panel->m_pPlayButton);
    Pass(2);
    ASSERT_NEAR(X(), 50, 1);

    WriteFile("ui/other.form", "form { text a { x 3 y 0 width 10 height 10 } }");
    g_pFM->LoadForm("other", "ui/other.form");
    g_pFM->Activate("other");
    Pass(1);
    EXPECT_FALSE(inspector::IsTestRunning());
    EXPECT_TRUE(Test().GetSelection().IsEmpty());
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(g_pFM->GetCurrentForm()->FindControl(true, "a")->GetInt("x"), 3);
}

// Each chosen transition draws the controls that its actions name, once each, and no other: "AA" and "BBB", not
// "CCCC". Nothing is drawn while no run is armed.
TEST_F(TransitionsTest, TheTestDrawsTheControlsThatItsActionsName)
{
    CheckBoth();
    Click(panel->m_pPlayButton);
    Pass(2);
    Step();
    Test().DrawTransitionsTest();
    EXPECT_EQ(Sprites("regular").size(), 2u + 3u);

    Step();
    g_dwDeskTopStateFlags.Clear(EDeskTopState::TransitionsTest);
    Test().DrawTransitionsTest();
    EXPECT_EQ(Sprites().size(), 0u);
    g_dwDeskTopStateFlags.Set(EDeskTopState::TransitionsTest);
}

TEST_F(TransitionsTest, AnInspectorDestroyedDuringARunEndsIt)
{
    CheckBoth();
    Click(panel->m_pPlayButton);
    Pass(2);
    g_pGUIManager->DestroyControl(window);
    panel = nullptr;
    window = nullptr;
    EXPECT_FALSE(inspector::IsTestRunning());
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(Y(), 9);
}

} // namespace
