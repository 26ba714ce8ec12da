/*
 * Draws a push button in layers: the fill, the picture, the caption, then an inversion while it is
 * selected. One client rectangle runs through these steps: `BeginContent` yields it, `PlaceImage`
 * narrows it for a picture at the left or right, and the caption and the inversion use what is
 * left. Initialisation and the re-creation event both pass the two pictures to `ReCreateImages`
 * after the base class has done its part.
 */
#include "Tulle/Controls/ImageButton.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "shared/system/Numeric.h"

#include <algorithm>

namespace
{

// Decides the shift alone: `ShownImage` looks at `MousePressed` without `CanClick`.
bool IsHeld(const CImageButton& button)
{
    return button.abilities.Has(EControlAbility::CanClick) && button.state_flags.Has(EControlState::MousePressed);
}

// May give null or a picture that is not loaded, so the caller checks before it draws.
const CImage* ShownImage(const CImageButton& button)
{
    if (button.state_flags.Has(EControlState::MousePressed) && IsLoaded(button.im_pressed.get()))
        return button.im_pressed.get();
    return button.im_default.get();
}

/// The picture's size, scaled to the area when its alignment asks for that: down when it is larger, up when smaller.
TPoint2D DrawnSize(const CImage& image, TPoint2D area)
{
    // A side of 0 counts as 1, which keeps the division defined.
    const float fx = static_cast<float>(image.size.x) / static_cast<float>(area.x == 0 ? 1 : area.x);
    const float fy = static_cast<float>(image.size.y) / static_cast<float>(area.y == 0 ? 1 : area.y);
    const TStdAlignFlags flags = image.align.flags;
    const bool larger = flags.Has(EStdAlign::ScaleIfLarger) && (fx > 1 || fy > 1);
    const bool smaller = flags.Has(EStdAlign::ScaleIfSmaller) && (fx < 1 || fy < 1);
    if (!larger && !smaller)
        return image.size;

    // The larger ratio decides, so the picture fits both ways and keeps its proportions: 200 by
    // 100 in an area of 100 by 100 gives ratios 2 and 1, a scale of 0.5 and a drawn size of 100 by
    // 50.
    const float scale = 1 / std::max(fx, fy);
    return {ToInt(static_cast<float>(image.size.x) * scale), ToInt(static_cast<float>(image.size.y) * scale)};
}

/// Places the picture across the client area. At the left or right edge it takes its width from what the caption has.
void PlaceAcross(TAlign align, int width, TRect2D& place, TRect2D& client)
{
    switch (align)
    {
    case TAlign::Left:
        place.right = place.left + width;
        client.left += width;
        break;
    case TAlign::Right:
        place.left = place.right - width;
        client.right -= width;
        break;
    case TAlign::Center:
        place.left += (place.Width() - width) / 2;
        place.right = place.left + width;
        break;
    // Starts at the left edge but takes nothing from the caption, which may then lie over it.
    case TAlign::None:
        place.right = place.left + width;
        break;
    default: // The whole width.
        break;
    }
}

void PlaceDown(TAlign align, int height, TRect2D& place)
{
    switch (align)
    {
    case TAlign::None:
    case TAlign::Top:
        place.bottom = place.top + height;
        break;
    case TAlign::Bottom:
        place.top = place.bottom - height;
        break;
    case TAlign::Center:
        place.top += (place.Height() - height) / 2;
        place.bottom = place.top + height;
        break;
    default: // The whole height.
        break;
    }
}

/// The picture's rectangle in the client area, whose part beside it is left for the caption.
TRect2D PlaceImage(const CImage& image, TRect2D& client)
{
    const TPoint2D drawn = DrawnSize(image, client.Size());
    // A copy, so narrowing `client` for the caption leaves the picture's own area whole.
    TRect2D place = client;
    PlaceAcross(image.align.horz, drawn.x, place, client);
    PlaceDown(image.align.vert, drawn.y, place);
    return place;
}

} // namespace

void CImageButton::Register()
{
    RegisterClass<CImageButton>(Palette::Additional, ClassFlag::Control)
        .Property<&Self::im_default>("im_default")
        .Property<&Self::im_pressed>("im_pressed");
}

int CImageButton::InitInstance()
{
    if (const int result = CButton::InitInstance())
        return result;
    ReCreateImages(im_default, im_pressed);
    return 0;
}

THandlerResult CImageButton::ThisControlReCreateImages(CBaseEvent* event)
{
    CButton::ThisControlReCreateImages(event);
    ReCreateImages(im_default, im_pressed);
    return THandlerResult::Handled;
}

void CImageButton::DrawWindowContext(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    std::optional<TRect2D> client = BeginContent(*this, clip, wrapper);
    if (!client)
        return;
    FillContent(*this, *wrapper, *client);

    const TPoint2D shift = IsHeld(*this) ? PressedShift : TPoint2D();
    // `PlaceImage` narrows `client`, so this has to come before the caption is drawn. Without a
    // loaded picture the caption has the whole client area.
    if (const CImage* image = ShownImage(*this); IsLoaded(image))
        wrapper->DrawImage(image, PlaceImage(*image, *client).Move(shift + top_left), image->color, WholeImage);
    wrapper->DrawTextRect(*client, shift, &ContentText(*this));
    if (state_flags.Has(EControlState::Selected))
        wrapper->InvertRect(*client);
}
