#pragma once

#include "Tulle/Controls/PopUpWindow.h"

class CImageButton;

/// A picture laid over the whole of a pop-up, 200 by 200, whatever its proportions.
class CImagePopUp : public CPopUpWindow
{
    REFLECTED_CLASS(CImagePopUp, CPopUpWindow);

    /// Hidden until it opens.
    CImagePopUp();

    /// Then the picture's button, which fills the pop-up and takes no clicks; -1 when it cannot be made.
    int InitInstance() override;

    /// Its default image is the picture.
    TWeakRef<CImageButton> image_button;
};
