/*
 * Ties a 64-bit number to the text and to the pop-up's bar, whose positions are plain `int`. When
 * both limits fit 32 bits, a position is the number itself; otherwise the bar runs from 0 to
 * `SpinPopUpSteps` and numbers are scaled both ways. `SpanBar`, `BarPositionOf` and `BarValue`
 * must choose by the same test, or the bar would show one number and set another.
 */
#include "Tulle/VisualDataEditors/SpinEdit64.h"

#include "Tulle/Controls/ControlKit.h"
#include "shared/system/Numeric.h"

#include <limits>

namespace
{

bool FitsTheBar(int64_t number)
{
    return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
}

} // namespace

void CSpinEdit64::Register()
{
    RegisterSpin<CSpinEdit64>();
}

int CSpinEdit64::InitInstance()
{
    CSpinEdit::InitInstance(); // What could not be made is left out.
    UpdateValue();
    return 0;
}

void CSpinEdit64::PopUpScrollBarValueChanged(CBaseControl* bar)
{
    const CScrollBar* moved = SpinMovedBar(*this, bar);
    if (!moved)
        return;
    SetValue(BarValue(moved->value));
    // The `SetValue` of this class raises no event, unlike the base's, so the move has to be told
    // here.
    ValueChanged();
}

void CSpinEdit64::SetValue(int64_t value)
{
    ShowNumber(value);
}

int32_t CSpinEdit64::GetIncrement() const
{
    if (spin_data.delta != 0)
        return Saturated<int32_t>(spin_data.delta);
    // With limits 0 and 2000 the tenth is 200, which is the step after six seconds of holding if
    // `MinLimit` is set; without that flag it is 100.
    const int64_t tenth = SpinRange(spin_data.min, spin_data.max) / 10;
    return Saturated<int32_t>(SpinPaceStep(SpinPace(press_time), tenth, spin_data.flags));
}

int64_t CSpinEdit64::GetIntValue(int* error)
{
    const int64_t number = text.text.GetInt(error);
    m_LastShownValue = number;
    return number;
}

int64_t CSpinEdit64::TextNumber() const
{
    return text.text.GetInt();
}

void CSpinEdit64::SpanBar(CScrollBar& bar) const
{
    const bool fits = FitsTheBar(spin_data.min) && FitsTheBar(spin_data.max);
    bar.min = fits ? static_cast<int>(spin_data.min) : 0;
    bar.max = fits ? static_cast<int>(spin_data.max) : SpinPopUpSteps;
}

int CSpinEdit64::BarPosition() const
{
    return BarPositionOf(text.text.GetInt());
}

int CSpinEdit64::BarPositionOf(int64_t number) const
{
    // A typed number may lie outside the limits, so it is saturated: 5000000000 puts the bar at
    // 2147483647.
    if (FitsTheBar(spin_data.min) && FitsTheBar(spin_data.max))
        return Saturated<int>(number);
    return SpinPopUpPosition(static_cast<double>(number), static_cast<double>(spin_data.min),
                             static_cast<double>(spin_data.max));
}

int64_t CSpinEdit64::BarValue(int position) const
{
    if (FitsTheBar(spin_data.min) && FitsTheBar(spin_data.max))
        return position;
    return ToInt<int64_t>(
        SpinPopUpValue(position, static_cast<double>(spin_data.min), static_cast<double>(spin_data.max)));
}
