/*
 * Draws the title logo in layers: the image, then slivers and a glow of the second image, then
 * stripes across the form. `Draw` works out one pose from the timer and the layout properties, and
 * the helpers derive their motion from it and a loop index. No animation state is kept between
 * draws, so a skipped draw does not disturb the movement.
 */
#include "cl/ui/controls/ControlFX_Logo.h"

#include "cl/ui/base/MenuServices.h"
#include "cl/ui/base/PropertyLookup.h"
#include "cl/ui/controls/ControlFactories.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Layout.h"
#include "shared/engine/Main.h"
#include "shared/system/Memory.h"
#include "shared/system/SysTimer.h"

#include <cmath>

namespace
{

/// Only the images are used: the rest lets a form file treat the logo like a button.
constexpr TPropertyRow Properties[] = {
    IntProperty("group"),
    TextProperty("text", u"<UNINITIALIZED_TEXT>"),
    ColorProperty("color_text"),
    FontProperty("font"),
    ImageProperty("image"),
    ImageProperty("image2", u"textures/ui/logo2"),
    ImageProperty("stripe_image", u"textures/system/sblack"),
    ColorProperty("color_image"),
};

/// Where the logo stands at phase `t`, by its centre.
struct TPose
{
    float t;
    float x;
    float y;
    float width;
    float height;
};

/// Wandering columns, each showing the part of the image that lies under it.
void DrawSlivers(int32_t texture, const TPose& logo)
{
    // The width is a divisor below, both for the column and for its place in the image.
    if (logo.width == 0)
        return;

    // Half the share of the image that one column shows: at a width of 100 it is 0.5 / 110, about
    // 0.0045.
    const float halfColumn = 0.5f / (1.1f * logo.width);
    for (int i = 0; i < 100; ++i)
    {
        // The sum lies between -2 and 2, so a column strays at most one logo width from the
        // centre. At 1 it stands on the right edge, where `u` is 1; beyond the edges `u` leaves
        // the range from 0 to 1.
        const double wander = std::cos(0.1 * i + 0.1 * double{logo.t}) + std::sin(0.5 * double{logo.t} + i);
        const auto x = static_cast<float>(double{logo.x} + 0.5 * double{logo.width} * wander);
        const float u = 0.5f + (x - logo.x) / logo.width;
        gm->pDraw2D->DrawSprite(texture, x, logo.y, 1, 1.1f * logo.height, 0xFF202020, 0, {}, u - halfColumn, 0,
                                u + halfColumn, 1);
    }
}

void DrawGlow(int32_t texture, const TPose& logo)
{
    for (int i = 0; i < 10; ++i)
    {
        // The product of the two waves stays within -1 and 1, so the scale stays between 0.75 and
        // 1.25. The index shifts the phase, which spreads the ten copies apart.
        const float scale = 1 + 0.25f * std::sin(8 * logo.t + 0.2f * static_cast<float>(i)) * std::cos(5 * logo.t);
        DrawMenuSprite(texture, logo.x, logo.y, logo.width * scale, logo.height * scale, 0xFF0A0A0A);
    }
}

/// Over the whole form, wherever the logo stands.
void DrawStripes(int32_t texture, double t)
{
    constexpr double Middle = LayoutHeight / 2;
    for (int i = 0; i < 100; ++i)
    {
        // The two waves add up to between -2 and 2, so `y` runs from -Middle to 3 * Middle, and
        // some stripes fall outside the form.
        const auto y = static_cast<float>(Middle + Middle * (std::cos(0.1 * i + t) + std::sin(i + t)));
        DrawMenuSprite(texture, LayoutWidth / 2, y, LayoutWidth, 4, 0xE8000000);
    }
}

} // namespace

std::unique_ptr<CControl> CreateCControlFX_Logo(CForm* form, const char* name)
{
    return MakeUnique<CControlFX_Logo>(EMemoryTag::General, form, name);
}

CControlFX_Logo::CControlFX_Logo(CForm* form, const char* name) : CControl(form, name)
{
    m_nType = EControlType::FXLogo;
    m_Props.Declare(Properties);
}

bool CControlFX_Logo::Post(const CUIEvent& event)
{
    if (event.m_nCode != UIE_DRAW)
        return CControl::Post(event);

    Draw();
    return true;
}

void CControlFX_Logo::Draw()
{
    const auto properties = FindAll(m_Props, "image", "image2", "stripe_image", "x", "y", "width", "height");
    if (!properties)
        return;
    const auto [image, shine, stripe, x, y, width, height] = *properties;

    const float t = 0.3f * g_Timer->m_fTime;
    // The properties give the corner, the pose needs the centre. With y = 100 and height = 50 the
    // centre bobs by 4 around 135.
    const TPose logo = {t, x->GetF() + 0.5f * width->GetF(), y->GetF() + 10 + 0.5f * height->GetF() + 4 * std::sin(t),
                        width->GetF(), height->GetF()};

    if (image->GetN() != NoHandle)
        DrawMenuSprite(image->GetN(), logo.x, logo.y, logo.width, logo.height, 0xFF404040);
    if (shine->GetN() != NoHandle)
    {
        DrawSlivers(shine->GetN(), logo);
        DrawGlow(shine->GetN(), logo);
    }
    if (stripe->GetN() != NoHandle)
        DrawStripes(stripe->GetN(), t);
}
