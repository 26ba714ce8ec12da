#pragma once

#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/SpinEdit.h"
#include "Tulle/VisualDataEditors/SpinStep.h"
#include "shared/system/Format.h"

#include <concepts>
#include <cstdint>

/// What the 64-bit and the floating-point spin edits share: the number, its limits and its step in `spin_data`, which
/// the text follows. A step writes the value and its text and tells of it; a text committed or written from outside is
/// read into the value; a value written from outside reaches the text at the next frame. The pop-up opens with a
/// limit, its bar standing for the value. Each field gives its step, its reading of the text and its bar's span.
template <class Number>
class TNumberSpinEdit : public CSpinEdit
{
public:
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = TNumberSpinEdit;
    /// Integers step by whole numbers that 32 bits hold, fractions by their own kind.
    using TStep = std::conditional_t<std::integral<Number>, int32_t, Number>;

    /// Spans the pop-up's bar and shows a value that changed.
    void Think() override
    {
        if (CScrollBar* bar = SpinPopUpBar(*this))
            SpanBar(*bar);
        if (m_LastShownValue != spin_data.value)
            UpdateValue();
        CSpinEdit::Think();
    }
    /// Then places the bar at the number.
    void HandlePopUp(CMouseEvent* event) override
    {
        const TControlWatch self(this);
        CSpinEdit::HandlePopUp(event);
        if (self.Lost())
            return;
        if (CScrollBar* bar = SpinPopUpBar(*this))
        {
            SpanBar(*bar);
            bar->value = BarPosition();
        }
    }
    /// With a limit.
    [[nodiscard]] bool CanPopUp() const override
    {
        return spin_data.flags.Has({ESpinDataFlag::MinLimit, ESpinDataFlag::MaxLimit});
    }
    void UpHandler(float factor) override
    {
        ShowNumber(SpinStepUp(spin_data.value, GetIncrement(), factor, spin_data.max, spin_data.flags));
        ValueChanged();
    }
    void DownHandler(float factor) override
    {
        ShowNumber(SpinStepDown(spin_data.value, GetIncrement(), factor, spin_data.min, spin_data.flags));
        ValueChanged();
    }
    [[nodiscard]] TSpinDataFlags GetSpinFlags() const override { return spin_data.flags; }
    /// Reads the text into the value, then tells of it.
    void ValueChanged() override
    {
        spin_data.value = TextNumber();
        CSpinEdit::ValueChanged();
    }
    /// Then reads it into the value, and tells nothing.
    void SetTextValue(const char* value) override
    {
        CSpinEdit::SetTextValue(value);
        spin_data.value = TextNumber();
    }

    /// `delta`, or the pace of the arrow held.
    [[nodiscard]] virtual TStep GetIncrement() const = 0;
    /// Shows the value.
    virtual void UpdateValue()
    {
        m_LastShownValue = spin_data.value;
        ShowNumber(spin_data.value);
    }

    Number m_LastShownValue = 0; ///< That the text was last made from.
    TSpinNumbers<Number> spin_data;

protected:
    /// The class, on the palette's first page, with `spin_data`, and the type of `spin_data` with its five fields.
    template <class Spin>
    static void RegisterSpin()
    {
        RegisterClass<Spin>(Palette::Standart, ClassFlag::Control).template Property<&Spin::spin_data>("spin_data");
        using TData = TSpinNumbers<Number>;
        RegisterStruct<TData>()
            .template Property<&TData::min>("min")
            .template Property<&TData::max>("max")
            .template Property<&TData::value>("value")
            .template Property<&TData::delta>("delta")
            .template Property<&TData::flags>("flags");
    }

    /// The value and its text: integers in decimal, fractions with six decimals.
    void ShowNumber(Number number)
    {
        spin_data.value = number;
        if constexpr (std::integral<Number>)
            text.text = Va("%I64d", static_cast<int64_t>(number));
        else
            text.text = Va("%f", static_cast<double>(number));
    }

private:
    /// The number that the text holds, as the field reads it; 0 when it holds none.
    [[nodiscard]] virtual Number TextNumber() const = 0;
    /// The range of the pop-up's bar, and where it stands for the number.
    virtual void SpanBar(CScrollBar& bar) const = 0;
    [[nodiscard]] virtual int BarPosition() const = 0;
};
