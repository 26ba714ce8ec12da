#pragma once

#include "Tulle/VisualDataEditors/SpinEdit.h"
#include "Tulle/VisualDataEditors/SpinStep.h"

#include <cstdint>

/// A 64-bit field's number, its limits and its step.
using TSpinData64 = TSpinNumbers<int64_t>;
TYPE_NAME(TSpinData64, "TSpinData64");

/// A spin edit of a signed 64-bit number. A step writes the value and its decimal text and tells of it; the text is
/// read into the value when it is committed; a value written from outside reaches the text at the next frame. Steps
/// stop at the limits that are set, but a typed number is taken as it is. The pop-up's bar spans the limits.
class CSpinEdit64 : public CSpinEdit
{
    REFLECTED_CLASS(CSpinEdit64, CSpinEdit);

    /// Then shows the value; 0 even when the parts could not all be made.
    int InitInstance() override;
    /// Spans the pop-up's bar over the limits and shows a value that changed.
    void Think() override;
    /// Then places the bar at the text's number.
    void HandlePopUp(CMouseEvent* event) override;
    /// With a limit.
    [[nodiscard]] bool CanPopUp() const override;
    void UpHandler(float factor) override;
    void DownHandler(float factor) override;
    [[nodiscard]] TSpinDataFlags GetSpinFlags() const override { return spin_data.flags; }
    /// Reads the text into the value, then tells of it.
    void ValueChanged() override;
    /// Takes the number where the bar stands, and tells of it.
    void PopUpScrollBarValueChanged(CBaseControl* bar) override;
    /// Then reads it into the value, and tells nothing.
    void SetTextValue(const char* value) override;
    using CSpinEdit::SetValue;
    /// The value and its text, without a limit, and told to nobody.
    void SetValue(int64_t value) override;

    /// The step of `delta`, or the pace of the arrow held; it saturates at 32 bits.
    [[nodiscard]] virtual int32_t GetIncrement() const;
    /// Shows the value.
    virtual void UpdateValue();
    /// The text's number, which also counts as shown; `error` receives 0, or -1 when the text is no number.
    virtual int64_t GetIntValue(int* error);

    int64_t m_nLastShownValue = 0; ///< That the text was last made from.
    TSpinData64 spin_data;

private:
    /// Where the bar stands for a number, and back.
    int BarPosition(int64_t number) const;
    int64_t BarValue(int position) const;
    void SpanBar(CScrollBar& bar) const;
    void ShowNumber(int64_t number);
};
