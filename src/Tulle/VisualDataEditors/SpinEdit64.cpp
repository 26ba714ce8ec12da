#include "Tulle/VisualDataEditors/SpinEdit64.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/SpinStep.h"
#include "shared/system/Format.h"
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
    RegisterClass<CSpinEdit64>(Palette::Standart, ClassFlag::Control).Property<&Self::spin_data>("spin_data");
    RegisterStruct<TSpinData64>()
        .Property<&TSpinData64::min>("min")
        .Property<&TSpinData64::max>("max")
        .Property<&TSpinData64::value>("value")
        .Property<&TSpinData64::delta>("delta")
        .Property<&TSpinData64::flags>("flags");
}

int CSpinEdit64::InitInstance()
{
    CSpinEdit::InitInstance(); // What could not be made is left out.
    UpdateValue();
    return 0;
}

void CSpinEdit64::Think()
{
    if (CScrollBar* bar = SpinPopUpBar(*this))
        SpanBar(*bar);
    if (m_nLastShownValue != spin_data.value)
        UpdateValue();
    CSpinEdit::Think();
}

void CSpinEdit64::HandlePopUp(CMouseEvent* event)
{
    const TControlWatch self(this);
    CSpinEdit::HandlePopUp(event);
    if (self.Lost())
        return;
    if (CScrollBar* bar = SpinPopUpBar(*this))
    {
        SpanBar(*bar);
        bar->value = BarPosition(text.text.GetInt());
    }
}

bool CSpinEdit64::CanPopUp() const
{
    return spin_data.flags.Has({ESpinDataFlag::MinLimit, ESpinDataFlag::MaxLimit});
}

void CSpinEdit64::UpHandler(float factor)
{
    ShowNumber(SpinStepUp(spin_data.value, GetIncrement(), factor, spin_data.max, spin_data.flags));
    ValueChanged();
}

void CSpinEdit64::DownHandler(float factor)
{
    ShowNumber(SpinStepDown(spin_data.value, GetIncrement(), factor, spin_data.min, spin_data.flags));
    ValueChanged();
}

void CSpinEdit64::ValueChanged()
{
    spin_data.value = text.text.GetInt();
    CSpinEdit::ValueChanged();
}

void CSpinEdit64::PopUpScrollBarValueChanged(CBaseControl* bar)
{
    const CScrollBar* moved = Cast<CScrollBar>(bar);
    if (!moved)
        moved = SpinPopUpBar(*this);
    if (!moved)
        return;
    SetValue(BarValue(moved->value));
    ValueChanged();
}

void CSpinEdit64::SetTextValue(const char* value)
{
    CSpinEdit::SetTextValue(value);
    spin_data.value = text.text.GetInt();
}

void CSpinEdit64::SetValue(int64_t value)
{
    ShowNumber(value);
}

int32_t CSpinEdit64::GetIncrement() const
{
    if (spin_data.delta != 0)
        return Saturated<int32_t>(spin_data.delta);
    const int64_t tenth = SpinRange(spin_data.min, spin_data.max) / 10;
    return Saturated<int32_t>(SpinPaceStep(SpinPace(press_time), tenth, spin_data.flags));
}

void CSpinEdit64::UpdateValue()
{
    m_nLastShownValue = spin_data.value;
    ShowNumber(spin_data.value);
}

int64_t CSpinEdit64::GetIntValue(int* error)
{
    const int64_t number = text.text.GetInt(error);
    m_nLastShownValue = number;
    return number;
}

// Limits that the bar's own numbers hold are its range; others span it in equal steps.

void CSpinEdit64::SpanBar(CScrollBar& bar) const
{
    const bool fits = FitsTheBar(spin_data.min) && FitsTheBar(spin_data.max);
    bar.min = fits ? static_cast<int>(spin_data.min) : 0;
    bar.max = fits ? static_cast<int>(spin_data.max) : SpinPopUpSteps;
}

int CSpinEdit64::BarPosition(int64_t number) const
{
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

void CSpinEdit64::ShowNumber(int64_t number)
{
    spin_data.value = number;
    text.text = Va("%I64d", number);
}
