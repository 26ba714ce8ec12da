#include "Tulle/VisualDataEditors/DoubleSpinEdit.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/SpinNumber.h"
#include "Tulle/VisualDataEditors/SpinStep.h"
#include "shared/system/Format.h"

namespace
{

constexpr float TenthOfRange = 0.1f;

/// The text's number in single precision; 0 for what the scan does not read.
float ScannedNumber(const XStr& text)
{
    return static_cast<float>(ScanSpinNumber(text.View()).value_or(0));
}

} // namespace

void CDoubleSpinEdit::Register()
{
    RegisterClass<CDoubleSpinEdit>(Palette::Standart, ClassFlag::Control).Property<&Self::spin_data>("spin_data");
    RegisterStruct<TDoubleSpinData>()
        .Property<&TDoubleSpinData::min>("min")
        .Property<&TDoubleSpinData::max>("max")
        .Property<&TDoubleSpinData::value>("value")
        .Property<&TDoubleSpinData::delta>("delta")
        .Property<&TDoubleSpinData::flags>("flags");
}

int CDoubleSpinEdit::InitInstance()
{
    CSpinEdit::InitInstance(); // What could not be made is left out.
    return 0;
}

void CDoubleSpinEdit::Think()
{
    if (CScrollBar* bar = SpinPopUpBar(*this))
    {
        bar->min = 0;
        bar->max = SpinPopUpSteps;
    }
    if (m_dLastShownValue != spin_data.value)
        UpdateValue();
    CSpinEdit::Think();
}

void CDoubleSpinEdit::HandlePopUp(CMouseEvent* event)
{
    const TControlWatch self(this);
    CSpinEdit::HandlePopUp(event);
    if (self.Lost())
        return;
    if (CScrollBar* bar = SpinPopUpBar(*this))
        bar->value = SpinPopUpPosition(spin_data.value, spin_data.min, spin_data.max);
}

bool CDoubleSpinEdit::CanPopUp() const
{
    return spin_data.flags.Has({ESpinDataFlag::MinLimit, ESpinDataFlag::MaxLimit});
}

void CDoubleSpinEdit::UpHandler(float factor)
{
    ShowNumber(SpinStepUp(spin_data.value, GetIncrement(), factor, spin_data.max, spin_data.flags));
    ValueChanged();
}

void CDoubleSpinEdit::DownHandler(float factor)
{
    ShowNumber(SpinStepDown(spin_data.value, GetIncrement(), factor, spin_data.min, spin_data.flags));
    ValueChanged();
}

void CDoubleSpinEdit::EnterPressed()
{
    if (ScanSpinNumber(text.text.View()))
        ValueChanged();
}

void CDoubleSpinEdit::ValueChanged()
{
    spin_data.value = ScannedNumber(text.text);
    CSpinEdit::ValueChanged();
}

void CDoubleSpinEdit::PopUpScrollBarValueChanged(CBaseControl* bar)
{
    const CScrollBar* moved = Cast<CScrollBar>(bar);
    if (!moved)
        moved = SpinPopUpBar(*this);
    if (!moved)
        return;
    SetValue(SpinPopUpValue(moved->value, spin_data.min, spin_data.max));
    ValueChanged();
}

void CDoubleSpinEdit::SetTextValue(const char* value)
{
    CSpinEdit::SetTextValue(value);
    spin_data.value = ScannedNumber(text.text);
}

void CDoubleSpinEdit::SetValue(double value)
{
    spin_data.value = static_cast<float>(value);
    text.text = Va("%f", value);
}

float CDoubleSpinEdit::GetIncrement() const
{
    if (spin_data.delta != 0)
        return spin_data.delta;
    const float tenth = (spin_data.max - spin_data.min) * TenthOfRange;
    return SpinPaceStep(SpinPace(press_time), tenth, spin_data.flags);
}

void CDoubleSpinEdit::UpdateValue()
{
    m_dLastShownValue = spin_data.value;
    ShowNumber(spin_data.value);
}

double CDoubleSpinEdit::GetFloatValue(int* error)
{
    const std::optional<double> scanned = ScanSpinNumber(text.text.View());
    if (error)
        *error = scanned ? 0 : -1;
    const double number = static_cast<float>(scanned.value_or(0));
    m_dLastShownValue = number;
    return number;
}

void CDoubleSpinEdit::ShowNumber(float number)
{
    spin_data.value = number;
    text.text = Va("%f", static_cast<double>(number));
}
