#pragma once

#include "Tulle/Controls/BaseControl.h"

/// A divider dragged with the mouse. It follows, in its parent's children, the sibling that it resizes, with the same
/// edge alignment, so that the layout stacks the sibling against the edge and the splitter just inside it; a drag
/// changes the sibling's width or height and the next layout moves the splitter along. It keeps itself 5 pixels thick
/// across its alignment and shows the split pointer.
class CSplitter : public CBaseControl
{
    REFLECTED_CLASS(CSplitter, CBaseControl);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CSplitter;

    CSplitter();

    /// Drags while a button that was pressed on the splitter is held.
    THandlerResult ThisControlMouseMove(CMouseEvent* event) override;
    void Think() override;

    /// Resizes the sibling by the pointer's movement since the press, so that its edge follows the pointer.
    void HandleMove(const TPoint2D& delta);
};
