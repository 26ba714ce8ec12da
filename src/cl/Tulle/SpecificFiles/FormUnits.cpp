/*
 * Converts between screen pixels and form units, and reads or writes a control's rectangle through
 * its integer properties. Rectangles are converted by their corners, and each corner takes the
 * form manager's scale anew, so results kept from before a change of scale no longer match.
 */
#include "cl/Tulle/SpecificFiles/FormUnits.h"

#include "Tulle/RendererWrapper/DrawTypes.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/controls/Control.h"
#include "shared/system/Numeric.h"

int PixelsToUnits(int pixels, float factor)
{
    // With a factor of 1.5, 101 pixels are 151.5 and become 151 units, which convert back to 100
    // pixels.
    return ToInt(static_cast<float>(pixels) * factor);
}

int UnitsToPixels(int units, float factor)
{
    // The factor must not be zero.
    return ToInt(static_cast<float>(units) * (1.0f / factor));
}

TPoint2D ToFormUnits(TPoint2D pixels)
{
    const TScale2D scale = CFormManager::GetCoordsScale();
    return {PixelsToUnits(pixels.x, scale.x), PixelsToUnits(pixels.y, scale.y)};
}

TPoint2D ToPixels(TPoint2D units)
{
    const TScale2D scale = CFormManager::GetCoordsScale();
    return {UnitsToPixels(units.x, scale.x), UnitsToPixels(units.y, scale.y)};
}

TRect2D ToFormUnits(const TRect2D& pixels)
{
    // Converting corners keeps touching rectangles touching, but the size can depend on the place:
    // at a factor of 0.5, the span 1 to 4 becomes 0 to 2, and 2 to 5 becomes 1 to 2.
    const TPoint2D topLeft = ToFormUnits(pixels.TopLeft());
    const TPoint2D bottomRight = ToFormUnits(pixels.BottomRight());
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

TRect2D ToPixels(const TRect2D& units)
{
    const TPoint2D topLeft = ToPixels(units.TopLeft());
    const TPoint2D bottomRight = ToPixels(units.BottomRight());
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

TRect2D GetFormRect(const CControl& control)
{
    const int x = control.GetInt("x");
    const int y = control.GetInt("y");
    const int width = control.GetInt("width");
    const int height = control.GetInt("height");
    return {x, y, x + width, y + height};
}

TRect2D GetPixelRect(const CControl& control)
{
    return ToPixels(GetFormRect(control));
}

void SetFormRect(CControl& control, const TRect2D& units)
{
    control.SetInt("x", units.left);
    control.SetInt("y", units.top);
    control.SetInt("width", units.Width());
    control.SetInt("height", units.Height());
}
