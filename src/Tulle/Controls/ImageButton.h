#pragma once

#include "Tulle/Controls/Button.h"
#include "Tulle/RendererWrapper/Image.h"

#include <memory>

/// A push button with a picture, placed by the picture's own alignment beside or behind the caption. Its creator loads
/// the pictures once the button is initialised, which makes sure that both images exist.
class CImageButton : public CButton
{
    REFLECTED_CLASS(CImageButton, CButton);

    int InitInstance() override;
    THandlerResult ThisControlReCreateImages(CBaseEvent* event) override;
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;

    std::unique_ptr<CImage> im_default;
    /// Shown while the mouse is held on the button, when it is loaded.
    std::unique_ptr<CImage> im_pressed;
};
