#pragma once

#include "Tulle/VisualDataEditors/NumberSpinEdit.h"

#include <cstdint>

/// A 64-bit field's number, its limits and its step.
using TSpinData64 = TSpinNumbers<int64_t>;
TYPE_NAME(TSpinData64, "TSpinData64");

/// A spin edit of a signed 64-bit number, written in decimal. Steps stop at the limits that are set, but a typed number
/// is taken as it is. Limits that the bar's own numbers hold are its range; others span it in equal steps.
class CSpinEdit64 : public TNumberSpinEdit<int64_t>
{
    REFLECTED_CLASS(CSpinEdit64, CSpinEdit);

    /// Then shows the value; 0 even when the parts could not all be made.
    int InitInstance() override;
    /// Takes the number where the bar stands, and tells of it.
    void PopUpScrollBarValueChanged(CBaseControl* bar) override;
    using CSpinEdit::SetValue;
    /// The value and its text, without a limit, and told to nobody.
    void SetValue(int64_t value) override;

    /// The step of `delta`, or the pace of the arrow held; it saturates at 32 bits.
    [[nodiscard]] int32_t GetIncrement() const override;
    /// The text's number, which also counts as shown; `error` receives 0, or -1 when the text is no number.
    virtual int64_t GetIntValue(int* error);

private:
    [[nodiscard]] int64_t TextNumber() const override;
    void SpanBar(CScrollBar& bar) const override;
    /// Where the bar stands for the text's number.
    [[nodiscard]] int BarPosition() const override;
    /// Where the bar stands for a number, and back.
    int BarPositionOf(int64_t number) const;
    int64_t BarValue(int position) const;
};
