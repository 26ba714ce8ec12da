#pragma once

#include "Tulle/Controls/PopUpWindow.h"

class CScrollBar;

/// A spin edit's pop-up: a strip 8 wide and 200 high filled by a vertical scroll bar without arrows.
class CSpinPopUpWindow : public CPopUpWindow
{
    REFLECTED_CLASS(CSpinPopUpWindow, CPopUpWindow);

    /// Hidden, and clear where the bar leaves room.
    CSpinPopUpWindow();

    /// Makes the bar; -1 when it cannot be made.
    int InitInstance() override;

    TWeakRef<CScrollBar> scroll_bar;
};
