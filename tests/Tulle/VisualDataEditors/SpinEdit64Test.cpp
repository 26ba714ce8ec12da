/*
 * Checks the spin edit for 64-bit integers, whose limits, value, step and flags sit together in
 * spin_data. Keys, the wheel and the pop-up's bar change the value and the text at once and tell a
 * change, while a value written straight into spin_data waits for the next frame and tells
 * nothing. A limit holds back steps when its flag is set, but not typed numbers. The last tests go
 * to the ends of the 64-bit range, where plain arithmetic would overflow.
 */
#include "Tulle/VisualDataEditors/SpinEdit64.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "tests/Tulle/VisualDataEditors/SpinTest.h"

#include <limits>
#include <vector>

namespace
{

using SpinEdit64 = SpinTest<CSpinEdit64>;

constexpr int64_t Least = std::numeric_limits<int64_t>::min();
constexpr int64_t Most = std::numeric_limits<int64_t>::max();
constexpr TSpinDataFlags Limited{ESpinDataFlag::MinLimit, ESpinDataFlag::MaxLimit};

TEST_F(SpinEdit64, TheClassAndItsDataAreRegistered)
{
    EXPECT_EQ(g_pTypesList->FindClassInfo("CSpinEdit64")->GetParent()->GetName(), "CSpinEdit");
    EXPECT_STREQ(g_pTypesList->FindClassInfo("CSpinEdit64")->m_pCategory, "Standart");
    EXPECT_EQ(OwnProperties("CSpinEdit64"), std::vector<std::string>{"spin_data TSpinData64"});
    EXPECT_EQ(OwnProperties("TSpinData64"), (std::vector<std::string>{"min TInt64", "max TInt64", "value TInt64",
                                                                      "delta TInt64", "flags TSpinDataFlags"}));
}

TEST_F(SpinEdit64, ANewOneShowsZeroAndStepsByOneEitherWay)
{
    EXPECT_EQ(Text(), "0");
    Key(*spin, Key::Up);
    EXPECT_EQ(Text(), "1");
    Key(*spin, Key::Down);
    Key(*spin, Key::Down);
    EXPECT_EQ(Text(), "-1");
    EXPECT_EQ(spin->spin_data.value, -1);
    EXPECT_EQ(values.changes, 3);
    EXPECT_FALSE(spin->CanPopUp());
}

TEST_F(SpinEdit64, StepsStopAtTheLimitsButATypedNumberIsTakenAsItIs)
{
    // The value already stands at its upper limit. Up leaves it at 10 but still tells a change.
    spin->spin_data = {.min = 0, .max = 10, .value = 10, .flags = Limited};
    Key(*spin, Key::Up);
    EXPECT_EQ(Text(), "10");
    EXPECT_EQ(values.changes, 1);

    spin->SetTextValue("15");
    Key(*spin, Key::Enter);
    EXPECT_EQ(spin->spin_data.value, 15);
    // A step down minds the lower limit alone, so 15 goes to 14, still above the maximum. The step
    // up would give 15 again and is cut to 10, which makes it lower the value.
    Key(*spin, Key::Down);
    EXPECT_EQ(Text(), "14");
    Key(*spin, Key::Up);
    EXPECT_EQ(Text(), "10");

    spin->SetValue(int64_t{0});
    Key(*spin, Key::Down);
    EXPECT_EQ(Text(), "0");
}

TEST_F(SpinEdit64, AFixedStepHoldsHoweverLongAndTheFastWheelTakesTen)
{
    spin->spin_data.delta = 3;
    HeldFor(12000);
    EXPECT_EQ(spin->GetIncrement(), 3);
    spin->press_time = 0;
    Key(*spin, Key::Up);
    // One step of 3 and then ten of them: 3 + 30 = 33.
    FastWheel();
    EXPECT_EQ(Text(), "33");
}

TEST_F(SpinEdit64, AHeldArrowStepsFasterTheLongerItIsHeld)
{
    spin->spin_data = {.min = 0, .max = 5000, .flags = ESpinDataFlag::MinLimit};
    // From 700 ms on, the steps are even shares of the span of 5000: 5 is a thousandth, 500 a
    // tenth and 1000 a fifth. The flag of one limit is enough for this; with no flags the same
    // 6000 ms give 100 in place of 500.
    for (const auto& [held, step] :
         {std::pair(200u, 1), {700u, 5}, {2000u, 25}, {3000u, 50}, {6000u, 500}, {11000u, 1000}})
    {
        HeldFor(held);
        EXPECT_EQ(spin->GetIncrement(), step) << held;
    }
    spin->spin_data.flags = {};
    HeldFor(6000);
    EXPECT_EQ(spin->GetIncrement(), 100);
    // A press time of zero stands for no hold, so the step is back to 1.
    spin->press_time = 0;
    EXPECT_EQ(spin->GetIncrement(), 1);
}

TEST_F(SpinEdit64, AValueWrittenFromOutsideIsShownAtTheNextFrame)
{
    spin->spin_data.value = 42;
    EXPECT_EQ(Text(), "0");
    Frames();
    EXPECT_EQ(Text(), "42");
    EXPECT_EQ(spin->m_LastShownValue, 42);
    EXPECT_EQ(values.changes, 0);
}

TEST_F(SpinEdit64, ThePopUpsBarSpansTheLimitsAndItsMovesAreTold)
{
    spin->spin_data = {.min = 0, .max = 20, .flags = Limited};
    spin->SetTextValue("7");
    ASSERT_TRUE(spin->CanPopUp());
    spin->HandlePopUp(nullptr);
    const CScrollBar* bar = SpinPopUpBar(*spin);
    EXPECT_EQ(std::vector({bar->min, bar->max, bar->value}), std::vector({0, 20, 7}));

    MoveBarTo(12);
    EXPECT_EQ(Text(), "12");
    EXPECT_EQ(spin->spin_data.value, 12);
    EXPECT_EQ(values.changes, 1);
}

TEST_F(SpinEdit64, StepsAndTheRangeSaturateAtTheEndsOfSixtyFourBits)
{
    spin->SetValue(Most);
    Key(*spin, Key::Up);
    EXPECT_EQ(spin->spin_data.value, Most);
    spin->SetValue(Least);
    Key(*spin, Key::Down);
    EXPECT_EQ(Text(), "-9223372036854775808");
    EXPECT_EQ(spin->spin_data.value, Least);
    EXPECT_EQ(SpinStepUp(Most - 1, Most, 1.5f, 0, {}), Most);

    // This span does not fit a signed 64-bit number, and a share of it would not fit the 32-bit
    // step, which is therefore capped.
    spin->spin_data = {.min = Least, .max = Most, .value = 0, .flags = Limited};
    HeldFor(6000);
    EXPECT_EQ(spin->GetIncrement(), std::numeric_limits<int32_t>::max());
}

TEST_F(SpinEdit64, LimitsBeyondThirtyTwoBitsSpanThePopUpsBarInEqualSteps)
{
    // The upper limit is 2^32 - 1, too large for the bar's int. The bar counts from 0 to
    // SpinPopUpSteps instead, and its last position has to give back the limit exactly, with no
    // rounding loss.
    spin->spin_data = {.min = 0, .max = 4294967295, .flags = Limited};
    spin->SetTextValue("4294967295");
    spin->HandlePopUp(nullptr);
    const CScrollBar* bar = SpinPopUpBar(*spin);
    EXPECT_EQ(std::vector({bar->min, bar->max, bar->value}), std::vector({0, SpinPopUpSteps, SpinPopUpSteps}));
    MoveBarTo(0);
    EXPECT_EQ(Text(), "0");
    MoveBarTo(SpinPopUpSteps);
    EXPECT_EQ(Text(), "4294967295");
}

} // namespace
