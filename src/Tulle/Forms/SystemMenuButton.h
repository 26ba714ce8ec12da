#pragma once

#include "Tulle/Controls/ImageButton.h"

/// The icon at the left of a form's caption, which opens and closes the form's system menu.
class CSystemMenuButton : public CImageButton
{
    REFLECTED_CLASS(CSystemMenuButton, CImageButton);

    /// Hands the click to the parent form's `HandleSysMenuMouseClick`, without the image button's own handling;
    /// `Handled` when the parent is no form.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
};
