#pragma once

#include "Tulle/Controls/ToolBarToolButton.h"

/// A button of the form editor's control palette, which stands for the class named by its `text`. Tool bars make
/// their buttons of this class.
class CControlToolBarButton : public CToolBarToolButton
{
    REFLECTED_CLASS(CControlToolBarButton, CToolBarToolButton);

    /// Then, for the left button alone on a palette's page, the palette chooses the button's class.
    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
};
