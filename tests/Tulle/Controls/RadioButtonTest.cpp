/*
 * Checks that radio buttons with one parent and one group index keep at most one of their number
 * checked. Groups and states are written as short strings, a letter for each button, so a whole
 * row can be set and compared at a glance. States are set directly on the field, while clicks and
 * the check methods go through the button's own logic, which notifies the listener. The listener's
 * `told` list is compared in order, so the tests fix the sequence of notices as well as the final
 * states.
 */
#include "Tulle/Controls/RadioButton.h"
#include "tests/Tulle/Controls/MouseTest.h"

#include <string>

namespace
{

using enum TCheckBoxState;

class RadioButtons : public MouseTest
{
protected:
    /// One button under the panel for each letter of `groups`, which is its group: '1' to '9', or '-' for none.
    std::vector<CRadioButton*> MakeGroup(std::string_view groups)
    {
        std::vector<CRadioButton*> buttons;
        for (const char group : groups)
        {
            auto* button = Make<CRadioButton>(panel);
            // "1112" gives three buttons in group 1 and one in group 2, all children of the same
            // panel.
            button->group_index = group == '-' ? CRadioButton::NoGroup : group - '0';
            button->Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CListener::OnControl>(&listener);
            buttons.push_back(button);
        }
        return buttons;
    }

    /// A letter for each button: 'x' checked, 'o' unchecked, 'g' grayed.
    static std::string States(const std::vector<CRadioButton*>& buttons)
    {
        std::string states;
        for (const CRadioButton* button : buttons)
            states += button->check_box_state == Checked ? 'x' : button->check_box_state == Grayed ? 'g' : 'o';
        return states;
    }

    // Writes the fields directly, past the clearing of the group, so rows that clicking could not
    // produce, such as two checked buttons, can be set up. `states` needs at least one letter for
    // each button.
    static void SetStates(const std::vector<CRadioButton*>& buttons, std::string_view states)
    {
        for (size_t index = 0; index < buttons.size(); ++index)
            buttons[index]->check_box_state = states[index] == 'x'   ? Checked
                                              : states[index] == 'g' ? Grayed
                                                                     : Unchecked;
    }

    void SetUp() override
    {
        MouseTest::SetUp();
        panel = Make();
    }

    CBaseControl* panel = nullptr;
};

TEST_F(RadioButtons, AClickChecksTheButtonAndClearsTheRestOfItsGroup)
{
    const std::vector<CRadioButton*> buttons = MakeGroup("1112");
    SetStates(buttons, "xoox");
    // From "xoox" the click clears button 0 and then checks button 1, giving "oxox". Button 3
    // stays checked because it is in group 2.
    ClickOn(*buttons[1]);
    EXPECT_EQ(States(buttons), "oxox");
    EXPECT_EQ(listener.told, (std::vector<CBaseControl*>{buttons[0], buttons[1]}));

    listener.told.clear();
    ClickOn(*buttons[1]);
    EXPECT_EQ(States(buttons), "oxox") << "a checked button stays checked";
    EXPECT_TRUE(listener.told.empty());

    ClickOn(*buttons[2], 2);
    EXPECT_EQ(States(buttons), "oxox") << "only the left button checks";
}

TEST_F(RadioButtons, HiddenMembersAreClearedAndGrayedOnesAndOtherGroupsAreLeft)
{
    const std::vector<CRadioButton*> buttons = MakeGroup("11112-");
    SetStates(buttons, "oxgxxx");
    buttons[1]->state_flags.Set(EControlState::Hidden);
    ClickOn(*buttons[0]);
    // Buttons 3 and 1 are cleared, the hidden one included; button 2 is grayed, 4 is in another
    // group and 5 in none, so these three keep their letters.
    EXPECT_EQ(States(buttons), "xogoxx");
    EXPECT_EQ(listener.told, (std::vector<CBaseControl*>{buttons[3], buttons[1], buttons[0]})) << "last to first";

    listener.told.clear();
    ClickOn(*buttons[2]);
    EXPECT_EQ(States(buttons), "xogoxx") << "a grayed button is not changed by a click";
    EXPECT_TRUE(listener.told.empty());
}

TEST_F(RadioButtons, ButtonsWithoutAGroupClearNoOne)
{
    const std::vector<CRadioButton*> buttons = MakeGroup("---");
    for (CRadioButton* button : buttons)
        ClickOn(*button);
    EXPECT_EQ(States(buttons), "xxx");

    // Made without the panel, so it has a group index but no siblings to search.
    auto* alone = Make<CRadioButton>();
    alone->group_index = 1;
    ClickOn(*alone);
    EXPECT_EQ(alone->check_box_state, Checked) << "a button without a parent has no group to clear";
}

TEST_F(RadioButtons, CheckingAButtonInAnyWayLeavesItCheckedAndClearsItsGroup)
{
    const std::vector<CRadioButton*> buttons = MakeGroup("111");
    SetStates(buttons, "xoo");
    // `SetCheckState` tells of the button itself first and of the cleared one after it.
    // `SetChecked`, below, does it the other way round.
    buttons[1]->SetCheckState(1);
    EXPECT_EQ(States(buttons), "oxo");
    EXPECT_EQ(listener.told, (std::vector<CBaseControl*>{buttons[1], buttons[0]}));

    listener.told.clear();
    buttons[2]->SetChecked(true);
    EXPECT_EQ(States(buttons), "oox");
    EXPECT_EQ(listener.told, (std::vector<CBaseControl*>{buttons[1], buttons[2]}));

    listener.told.clear();
    // The row is "oox" here, so checking button 2 and unchecking button 1 both ask for what is
    // already so.
    buttons[2]->SetChecked(true);
    buttons[1]->SetChecked(false);
    EXPECT_TRUE(listener.told.empty()) << "nothing changed";
    buttons[2]->SetChecked(false);
    EXPECT_EQ(States(buttons), "ooo");
    EXPECT_EQ(listener.told, std::vector<CBaseControl*>{buttons[2]});

    // Calling it on the grayed button 1 clears both neighbours and leaves the caller's own state
    // alone.
    SetStates(buttons, "xgx");
    listener.told.clear();
    buttons[1]->UnCheckAllOther();
    EXPECT_EQ(States(buttons), "ogo");
    EXPECT_EQ(listener.told, (std::vector<CBaseControl*>{buttons[2], buttons[0]}));
}

TEST_F(RadioButtons, AHandlerMayDestroyTheClickedButtonWhileItsGroupIsCleared)
{
    const std::vector<CRadioButton*> buttons = MakeGroup("111");
    SetStates(buttons, "xox");
    const TControlWatch clicked(buttons[1]);
    // The first notice comes from button 2, the last of the group, before button 1 has been
    // checked. Destroying button 1 at that moment pulls it away in the middle of its own click.
    // The watch keeps later notices from destroying it twice.
    listener.then = [&](CBaseControl*) {
        if (!clicked.Lost())
            g_pGUIManager->DestroyControl(clicked.Get());
    };
    ClickOn(*buttons[1]);
    EXPECT_TRUE(clicked.Lost());
    EXPECT_EQ(listener.told, std::vector<CBaseControl*>{buttons[2]}) << "the clearing stopped with its button";
    // Button 0 was next to be cleared and keeps its check. `buttons[1]` now dangles, so the
    // buttons are looked at one by one and not through `States`.
    EXPECT_EQ(buttons[0]->check_box_state, Checked);
}

} // namespace
