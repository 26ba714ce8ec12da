/*
 * Draws one image over the control's rectangle on UIE_DRAW and leaves other events to CControl.
 * The u and v properties choose the part of the texture that is shown.
 */
#include "cl/ui/controls/ControlSprite.h"

#include "cl/ui/base/MenuServices.h"
#include "cl/ui/base/PropertyLookup.h"
#include "cl/ui/controls/ControlFactories.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/system/Memory.h"

namespace
{

constexpr TPropertyRow Properties[] = {
    ImageProperty("image"), ColorProperty("color_image"), FloatProperty("u0"),
    FloatProperty("v0"),    FloatProperty("u1", 1),       FloatProperty("v1", 1),
};

} // namespace

std::unique_ptr<CControl> CreateCControlSprite(CForm* form, const char* name)
{
    return MakeUnique<CControlSprite>(EMemoryTag::General, form, name);
}

CControlSprite::CControlSprite(CForm* form, const char* name) : CControl(form, name)
{
    m_nType = EControlType::Sprite;
    m_Props.Declare(Properties);
}

bool CControlSprite::Post(const CUIEvent& event)
{
    if (event.m_nCode != UIE_DRAW)
        return CControl::Post(event);

    Draw();
    return true;
}

void CControlSprite::Draw()
{
    // Nothing is drawn unless all ten properties are found. The names stand in the order in which
    // the structured binding below unpacks them, so change both together.
    const auto properties =
        FindAll(m_Props, "image", "x", "y", "width", "height", "u0", "v0", "u1", "v1", "color_image");
    if (!properties)
        return;
    const auto [image, x, y, width, height, u0, v0, u1, v1, color] = *properties;
    if (image->GetN() == NoHandle)
        return;

    // The sprite is placed by its centre, while "x" and "y" give the control's corner: x 100 with
    // width 64 puts the centre at 132.
    const TPoint2D center = Displaced({x->GetN(), y->GetN()}, HalfOf({width->GetN(), height->GetN()}));
    gm->pDraw2D->DrawSprite(image->GetN(), static_cast<float>(center.x), static_cast<float>(center.y), width->GetF(),
                            height->GetF(), static_cast<uint32_t>(color->GetN()), 0, {}, u0->GetF(), v0->GetF(),
                            u1->GetF(), v1->GetF());
}
