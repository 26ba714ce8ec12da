#include "cl/Tulle/HXControls/CvarCheckBox.h"
#include "tests/Tulle/Controls/MouseTest.h"

namespace
{

using enum TCheckBoxState;

/// A box bound to an integer variable of the client's, reporting to the listener.
class CvarCheckBoxes : public MouseTest
{
protected:
    static constexpr const char* Variable = "cl_ui_editor_sizemovemode";

    CCvarCheckBox* MakeBox(const char* variable = Variable)
    {
        auto* box = Make<CCvarCheckBox>();
        box->cvar = variable;
        box->Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CListener::OnControl>(&listener);
        return box;
    }

    static int Value() { return gm->pCvars->GetInt(Variable); }
    static void SetValue(int value) { gm->pCvars->SetInt(Variable, value); }

    CListener listener;
};

} // namespace

TEST_F(CvarCheckBoxes, TheBoxIsACheckBoxWithTheVariablesName)
{
    EXPECT_EQ(OwnProperties(CCvarCheckBox::ClassName), std::vector<std::string>{"cvar XStr"});
    EXPECT_TRUE(g_pTypesList->FindClassInfo(CCvarCheckBox::ClassName)->IsClass(CCheckBox::ClassName));
    EXPECT_TRUE(Make<CCvarCheckBox>()->cvar.IsEmpty());
}

TEST_F(CvarCheckBoxes, EachFrameTheStateFollowsTheVariableWithoutAReport)
{
    CCvarCheckBox* box = MakeBox();
    for (const auto& [value, state] : {std::pair{1, Checked}, {0, Unchecked}, {5, Grayed}, {-1, Grayed}})
    {
        SCOPED_TRACE(value);
        SetValue(value);
        Frames();
        EXPECT_EQ(box->check_box_state, state);
    }
    EXPECT_TRUE(listener.told.empty());
}

TEST_F(CvarCheckBoxes, AHiddenOrMinimizedBoxCatchesUpOnTheFirstFrameItIsShown)
{
    CCvarCheckBox* box = MakeBox();
    Frames();
    for (const EControlState unseen : {EControlState::Hidden, EControlState::Minimized})
    {
        SCOPED_TRACE(static_cast<int>(unseen));
        box->state_flags.Set(unseen);
        SetValue(1 - Value());
        Frames();
        EXPECT_NE(box->check_box_state, TCheckBoxState(Value()));
        box->state_flags.Clear(unseen);
        Frames();
        EXPECT_EQ(box->check_box_state, TCheckBoxState(Value()));
    }
}

TEST_F(CvarCheckBoxes, AClickWritesTheNewStateAndAGrayedOneWritesNothing)
{
    CCvarCheckBox* box = MakeBox();
    SetValue(5);
    Frames();
    ClickOn(*box);
    EXPECT_EQ(box->check_box_state, Unchecked) << "the base's cycle";
    EXPECT_EQ(Value(), 0);
    ClickOn(*box);
    EXPECT_EQ(Value(), 1);
    EXPECT_EQ(listener.told.size(), 2u) << "each click reported once";

    SetValue(7);
    box->SetCheckState(static_cast<uint8_t>(Grayed));
    EXPECT_EQ(Value(), 7);
}

TEST_F(CvarCheckBoxes, ABoxWithoutAVariableKeepsWhatIsClicked)
{
    CCvarCheckBox* box = MakeBox("");
    SetValue(0);
    ClickOn(*box);
    Frames();
    EXPECT_EQ(box->check_box_state, Checked);
    EXPECT_EQ(Value(), 0);
}

TEST_F(CvarCheckBoxes, AHandlerMayDestroyTheBoxBeforeItWrites)
{
    CCvarCheckBox* box = MakeBox();
    SetValue(0);
    listener.doomed = box;
    ClickOn(*box);
    EXPECT_EQ(Value(), 0);
}
