#pragma once

#include "Tulle/Controls/BaseControl.h"

#include <cstdint>

class CLabel;
class CScrollBar;
class CSpinEdit64;

/// One channel of the colour dialog: a caption, a bar and a number from 0 to 255 that follow each other. Each change
/// by the user goes to the handler bound on the row for `EV_VALUE_CHANGED`, with the row.
class CColorValueSetup : public CBaseControl
{
    REFLECTED_CLASS(CColorValueSetup, CBaseControl);

    /// Then, 340 by 24 without border, header or fill, the label, a plain bar and the spin edit; -1 when a part cannot
    /// be made.
    int InitInstance() override;

    /// Bound on the bar and the spin edit: the other takes the value, then the row tells of it.
    void OnValueChanged(CBaseControl* sender);
    /// Calls the handler bound on the row.
    void ValueChanged();
    /// The bar's value.
    [[nodiscard]] int GetValue() const;
    /// Into the bar and the spin edit; nothing is told.
    void SetValue(int value);

    TWeakRef<CLabel> row_label;
    TWeakRef<CScrollBar> row_scroll_bar;
    TWeakRef<CSpinEdit64> row_spin;
    uint32_t row_flags = 0; ///< `Passing` while a change is passed on.
};
