#pragma once

#include "Tulle/VisualDataEditors/NumberSpinEdit.h"

/// A fractional field's number, its limits and its step.
using TDoubleSpinData = TSpinNumbers<float>;
TYPE_NAME(TDoubleSpinData, "TDoubleSpinData");

/// A spin edit of a single-precision number, written with six decimals. It reads its text with the numeric fields'
/// scan, so a comma separates the decimals as a full stop does. The pop-up's bar spans the limits in 65535 steps.
class CDoubleSpinEdit : public TNumberSpinEdit<float>
{
    REFLECTED_CLASS(CDoubleSpinEdit, CSpinEdit);

    /// 0 even when the parts could not all be made; the text stays as it is.
    int InitInstance() override;
    /// Commits a text that the scan reads.
    void EnterPressed() override;
    /// Takes the number where the bar stands, and tells of it.
    void PopUpScrollBarValueChanged(CBaseControl* bar) override;
    using CSpinEdit::SetValue;
    /// The value, and the text of the number as given, without a limit, and told to nobody.
    void SetValue(double value) override;

    [[nodiscard]] float GetIncrement() const override;
    /// The text's number, which also counts as shown; `error` receives 0, or -1 when the scan fails.
    virtual double GetFloatValue(int* error);

private:
    [[nodiscard]] float TextNumber() const override;
    void SpanBar(CScrollBar& bar) const override;
    /// Where the bar stands for the value.
    [[nodiscard]] int BarPosition() const override;
};
