#pragma once

#include "Tulle/VisualDataEditors/SpinEdit.h"
#include "Tulle/VisualDataEditors/SpinStep.h"

/// A fractional field's number, its limits and its step.
using TDoubleSpinData = TSpinNumbers<float>;
TYPE_NAME(TDoubleSpinData, "TDoubleSpinData");

/// A spin edit of a single-precision number, written with six decimals. It follows its text as the 64-bit one does,
/// reading it with the numeric fields' scan, so a comma separates the decimals as a full stop does. The pop-up's bar
/// spans the limits in 65535 steps.
class CDoubleSpinEdit : public CSpinEdit
{
    REFLECTED_CLASS(CDoubleSpinEdit, CSpinEdit);

    /// 0 even when the parts could not all be made; the text stays as it is.
    int InitInstance() override;
    /// Spans the pop-up's bar and shows a value that changed.
    void Think() override;
    /// Then places the bar at the value.
    void HandlePopUp(CMouseEvent* event) override;
    /// With a limit.
    [[nodiscard]] bool CanPopUp() const override;
    void UpHandler(float factor) override;
    void DownHandler(float factor) override;
    [[nodiscard]] TSpinDataFlags GetSpinFlags() const override { return spin_data.flags; }
    /// Commits a text that the scan reads.
    void EnterPressed() override;
    /// Reads the text into the value, then tells of it.
    void ValueChanged() override;
    /// Takes the number where the bar stands; tells nobody.
    void PopUpScrollBarValueChanged(CBaseControl* bar) override;
    /// Then reads it into the value, and tells nothing.
    void SetTextValue(const char* value) override;
    using CSpinEdit::SetValue;
    /// The value, and the text of the number as given, without a limit, and told to nobody.
    void SetValue(double value) override;

    /// `delta`, or the pace of the arrow held.
    [[nodiscard]] virtual float GetIncrement() const;
    /// Shows the value.
    virtual void UpdateValue();
    /// The text's number, which also counts as shown; `error` receives 0, or -1 when the scan fails.
    virtual double GetFloatValue(int* error);

    double m_dLastShownValue = 0; ///< That the text was last made from.
    TDoubleSpinData spin_data;

private:
    void ShowNumber(float number);
};
