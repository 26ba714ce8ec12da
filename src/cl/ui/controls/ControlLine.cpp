/*
 * Draws straight lines and rectangular frames by stretching one menu sprite over each stroke. Both
 * controls answer the draw event through the same Post, which calls the virtual Draw, and both end
 * in DrawLine. The corners are taken as layout units, while the thickness is converted from screen
 * pixels at each draw.
 */
#include "cl/ui/controls/ControlLine.h"

#include "cl/ui/base/MenuServices.h"
#include "cl/ui/controls/ControlFactories.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Layout.h"
#include "shared/engine/Main.h"
#include "shared/system/Memory.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr TPropertyRow Properties[] = {
    IntProperty("x2", 200),
    IntProperty("y2", 100),
    ImageProperty("image"),
    ColorProperty("color_image"),
};

} // namespace

CControlLine::CControlLine(CForm* form, const char* name) : CControl(form, name)
{
    m_nType = EControlType::Line;
    m_Props.Declare(Properties);
}

bool CControlLine::Post(const CUIEvent& event)
{
    if (event.m_nCode != UIE_DRAW)
        return CControl::Post(event);

    Draw();
    return true;
}

void CControlLine::Draw()
{
    DrawLine(GetFloat("x"), GetFloat("y"), GetFloat("x2"), GetFloat("y2"));
}

void CControlLine::DrawLine(float x1, float y1, float x2, float y2) const
{
    const int32_t texture = GetInt("image");
    if (texture == NoHandle)
        return;

    const TScreenInfo screen = gm->pDraw2D->GetScreenInfo();
    float width = std::abs(x2 - x1);
    float height = std::abs(y2 - y1);
    // The side across the line is replaced by the thickness in layout units: on a screen twice as
    // wide as the layout, a "width" of 2 becomes 1. Two equal points count as a level line.
    if (height != 0)
        width = SafeDivide(GetFloat("width") * LayoutWidth, screen.m_nWidth);
    else
        height = SafeDivide(GetFloat("height") * LayoutHeight, screen.m_nHeight);

    // The sprite is placed by its centre, so a level line from 10 to 110 is drawn around 60.
    DrawMenuSprite(texture, std::min(x1, x2) + width * 0.5f, std::min(y1, y2) + height * 0.5f, width, height,
                   GetColor("color_image"));
}

std::unique_ptr<CControl> CreateCControlBox(CForm* form, const char* name)
{
    return MakeUnique<CControlBox>(EMemoryTag::General, form, name);
}

CControlBox::CControlBox(CForm* form, const char* name) : CControlLine(form, name)
{
    m_nType = EControlType::Box;
}

// The right and bottom strokes lie just outside the corners, since the thickness grows that way.
void CControlBox::Draw()
{
    const float left = GetFloat("x");
    const float top = GetFloat("y");
    const float right = GetFloat("x2");
    const float bottom = GetFloat("y2");
    DrawLine(left, top, right, top);
    DrawLine(left, top, left, bottom);
    DrawLine(right, bottom, left, bottom);
    DrawLine(right, bottom, right, top);
}
