/*
 * Keeps a float in spin_data in step with its text, and lets the text, the pop-up's bar and the
 * step size each work from it. Enter passes on only a text that ScanSpinNumber reads, while a
 * moved bar is mapped through the limits into a new value.
 */
#include "Tulle/VisualDataEditors/DoubleSpinEdit.h"

#include "Tulle/VisualDataEditors/SpinNumber.h"

namespace
{

constexpr float TenthOfRange = 0.1f;

} // namespace

void CDoubleSpinEdit::Register()
{
    RegisterSpin<CDoubleSpinEdit>();
}

int CDoubleSpinEdit::InitInstance()
{
    CSpinEdit::InitInstance(); // What could not be made is left out.
    return 0;
}

void CDoubleSpinEdit::EnterPressed()
{
    if (ScanSpinNumber(text.text.View()))
        ValueChanged();
}

void CDoubleSpinEdit::PopUpScrollBarValueChanged(CBaseControl* bar)
{
    const CScrollBar* moved = SpinMovedBar(*this, bar);
    if (!moved)
        return;
    // SetValue tells nobody, so ValueChanged has to follow it.
    SetValue(SpinPopUpValue(moved->value, spin_data.min, spin_data.max));
    ValueChanged();
}

void CDoubleSpinEdit::SetValue(double value)
{
    spin_data.value = static_cast<float>(value);
    text.text = Va("%f", value);
}

float CDoubleSpinEdit::GetIncrement() const
{
    // A delta that is set wins. Otherwise limits of 0 and 50 give a tenth of 5, from which
    // SpinPaceStep makes the step.
    if (spin_data.delta != 0)
        return spin_data.delta;
    const float tenth = (spin_data.max - spin_data.min) * TenthOfRange;
    return SpinPaceStep(SpinPace(press_time), tenth, spin_data.flags);
}

double CDoubleSpinEdit::GetFloatValue(int* error)
{
    const std::optional<double> scanned = ScanSpinNumber(text.text.View());
    if (error)
        *error = scanned ? 0 : -1;
    // A failed scan yields 0, which only the error tells from a typed 0.
    const float number = static_cast<float>(scanned.value_or(0));
    m_LastShownValue = number;
    return number;
}

float CDoubleSpinEdit::TextNumber() const
{
    return static_cast<float>(CSpinEdit::GetFloat());
}

void CDoubleSpinEdit::SpanBar(CScrollBar& bar) const
{
    bar.min = 0;
    bar.max = SpinPopUpSteps;
}

int CDoubleSpinEdit::BarPosition() const
{
    return SpinPopUpPosition(spin_data.value, spin_data.min, spin_data.max);
}
