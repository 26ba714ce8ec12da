#pragma once

#include "Tulle/Controls/ImageButton.h"

class CScrollBar;

/// A scroll bar's thumb, which may carry a fixed length.
class CScrollButton : public CImageButton
{
    REFLECTED_CLASS(CScrollButton, CImageButton);

    /// Stores the bar.
    virtual void SetScrollBar(CScrollBar* bar);

    TWeakRef<CScrollBar> scroll_bar; ///< Set only by `SetScrollBar`.
    int scroll_size = 0;             ///< The length along the bar in pixels; 0: the bar works it out.
};
