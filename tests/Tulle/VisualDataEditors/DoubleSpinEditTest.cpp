#include "Tulle/VisualDataEditors/DoubleSpinEdit.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "tests/Tulle/VisualDataEditors/SpinTest.h"

#include <vector>

namespace
{

using DoubleSpinEdit = SpinTest<CDoubleSpinEdit>;

constexpr TSpinDataFlags Limited{ESpinDataFlag::MinLimit, ESpinDataFlag::MaxLimit};

TEST_F(DoubleSpinEdit, TheClassAndItsDataAreRegistered)
{
    EXPECT_EQ(g_pTypesList->FindClassInfo("CDoubleSpinEdit")->GetParent()->GetName(), "CSpinEdit");
    EXPECT_STREQ(g_pTypesList->FindClassInfo("CDoubleSpinEdit")->m_pCategory, "Standart");
    EXPECT_EQ(OwnProperties("CDoubleSpinEdit"), std::vector<std::string>{"spin_data TDoubleSpinData"});
    EXPECT_EQ(OwnProperties("TDoubleSpinData"), (std::vector<std::string>{"min float", "max float", "value float",
                                                                          "delta float", "flags TSpinDataFlags"}));
}

TEST_F(DoubleSpinEdit, ANewOneKeepsItsTextAndStepsUpByOne)
{
    EXPECT_EQ(Text(), "");
    Frames();
    EXPECT_EQ(Text(), "");
    Key(*spin, Key::Up);
    EXPECT_EQ(Text(), "1.000000");
    EXPECT_EQ(values.changes, 1);
}

TEST_F(DoubleSpinEdit, StepsOfAHalfStopAtTheUpperLimit)
{
    spin->spin_data = {.min = 0, .max = 2, .delta = 0.5f, .flags = Limited};
    std::vector<std::string> shown;
    for (int step = 0; step < 5; ++step)
    {
        Key(*spin, Key::Up);
        shown.push_back(Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0.500000", "1.000000", "1.500000", "2.000000", "2.000000"}));
    FastWheel();
    spin->spin_data.value = 0;
    Key(*spin, Key::Down);
    EXPECT_EQ(Text(), "0.000000");
}

TEST_F(DoubleSpinEdit, AHeldArrowTakesATenthOfTheRange)
{
    spin->spin_data = {.min = 0, .max = 50, .flags = ESpinDataFlag::MinLimit};
    HeldFor(6000);
    EXPECT_EQ(spin->GetIncrement(), 5.0f);
    HeldFor(700);
    EXPECT_EQ(spin->GetIncrement(), 5.0f);
    HeldFor(11000);
    EXPECT_EQ(spin->GetIncrement(), 1000.0f);
}

TEST_F(DoubleSpinEdit, TheTextIsReadWithACommaOrAFullStop)
{
    for (const auto& [text, number, error] : {std::tuple("1,5", 1.5, 0),
                                              {"-2.25", -2.25, 0},
                                              {"1..5", 0.0, -1},
                                              {"--1", 0.0, -1},
                                              {"abc", 0.0, -1},
                                              {"", 0.0, -1}})
    {
        spin->SetTextValue(text);
        EXPECT_EQ(spin->spin_data.value, number) << text;
        int read = 1;
        EXPECT_EQ(spin->GetFloatValue(&read), number) << text;
        EXPECT_EQ(read, error) << text;
    }
}

TEST_F(DoubleSpinEdit, EnterAndTheLossOfTheFocusCommitAFractionalNumber)
{
    spin->SetTextValue("");
    Type(*spin, "1,5");
    Key(*spin, Key::Enter);
    EXPECT_EQ(spin->spin_data.value, 1.5f);
    EXPECT_EQ(values.changes, 1);

    spin->text.text = "1.5.1";
    Key(*spin, Key::Enter);
    spin->text.text = "0.25";
    spin->ThisObjectOnLostFocus();
    EXPECT_EQ(spin->spin_data.value, 0.25f);
    EXPECT_EQ(values.changes, 2);
}

TEST_F(DoubleSpinEdit, ThePopUpsBarSpansTheLimitsInEqualSteps)
{
    spin->spin_data = {.min = 0, .max = 10, .value = 2.5f, .flags = Limited};
    spin->HandlePopUp(nullptr);
    Frames();
    const CScrollBar* bar = SpinPopUpBar(*spin);
    EXPECT_EQ(std::vector({bar->min, bar->max, bar->value}), std::vector({0, 65535, 16383}));
    MoveBarTo(65535);
    EXPECT_EQ(Text(), "10.000000");
    EXPECT_EQ(values.changes, 1);

    spin->spin_data = {.min = 2, .max = 2, .value = 3, .flags = Limited};
    spin->HandlePopUp(nullptr);
    EXPECT_EQ(bar->value, 0);
}

} // namespace
