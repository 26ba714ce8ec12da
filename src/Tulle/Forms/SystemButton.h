#pragma once

#include "Tulle/Controls/ImageButton.h"

#include <cstdint>

class CSystemButtonsList;

/// Which caption button it is.
enum class TSystemButtonID : int32_t
{
    Uncknown = 0,
    Close = 1,
    Minimize = 2,
    Maximize = 3,
    Normalize = 4,
    Help = 5,
};

TYPE_NAME(TSystemButtonID, "TSystemButtonID");

/// A caption button of a form: an image button drawn from a shared system image, sized and placed by its list, that
/// hands its click to the form.
class CSystemButton : public CImageButton
{
    REFLECTED_CLASS(CSystemButton, CImageButton);

    /// In the caption band, left out of the form's child drawing, still under scrolling, refusing the focus, opaque,
    /// and neither moved nor sized by the form designer.
    CSystemButton();

    /// The button's own click handling, then its list's.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;

    CSystemButtonsList* buttons_list = nullptr;            ///< The list that made it, which its form owns.
    TSystemButtonID button_id = TSystemButtonID::Uncknown; ///< Set by `CSystemButtonsList::AddButton`.
};
