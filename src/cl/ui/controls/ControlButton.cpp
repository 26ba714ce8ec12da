/*
 * Draws a button as a picture with its caption over it. Only the draw event is handled here; the
 * base takes the others, and with them redirection and activation.
 */
#include "cl/ui/controls/ControlButton.h"

#include "cl/ui/base/MenuServices.h"
#include "cl/ui/controls/ControlFactories.h"
#include "shared/system/Memory.h"

namespace
{

// `PrintCaption` looks up "font" and "color_text" by these names.
constexpr TPropertyRow Properties[] = {
    IntProperty("group"), // for the form's blocks
    TextProperty("text", u"<UNINITIALIZED_TEXT>"),
    ColorProperty("color_text"),
    FontProperty("font"),
    ImageProperty("image"),
    ColorProperty("color_image"),
};

} // namespace

std::unique_ptr<CControl> CreateCControlButton(CForm* form, const char* name)
{
    return MakeUnique<CControlButton>(EMemoryTag::General, form, name);
}

CControlButton::CControlButton(CForm* form, const char* name) : CControl(form, name)
{
    m_nType = EControlType::Button;
    m_Props.Declare(Properties);
}

bool CControlButton::Post(const CUIEvent& event)
{
    if (event.m_nCode != UIE_DRAW)
        return CControl::Post(event);

    Draw();
    return true;
}

void CControlButton::Draw()
{
    // Without a texture the caption is still drawn.
    if (const int32_t texture = GetInt("image"); texture != NoHandle)
        DrawMenuSprite(texture, GetCenter(), GetSize(), GetColor("color_image"));
    PrintCaption(LocalizeCaption(GetText("text")), 1);
}
