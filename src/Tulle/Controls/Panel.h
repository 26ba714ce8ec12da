#pragma once

#include "Tulle/Controls/ScrolledControl.h"

/// The plain container of the palette: no header, and its caption shown as its content.
class CPanel : public CScrolledControl
{
    REFLECTED_CLASS(CPanel, CScrolledControl);

    /// Without a header, with `SwapCaptionAndText`, 200 by 40, and refusing the focus.
    CPanel();
};
