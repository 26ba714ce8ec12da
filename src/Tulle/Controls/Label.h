#pragma once

#include "Tulle/Controls/BaseControl.h"

/// A static text: its caption, without border, title or fill, and never the focus. While `auto_size` is set it fits
/// its width to the caption each frame.
class CLabel : public CBaseControl
{
    REFLECTED_CLASS(CLabel, CBaseControl);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CLabel;

    CLabel();

    /// Fits the width first, unless the label is off the screen.
    void Think() override;
};
