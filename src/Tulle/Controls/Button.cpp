/*
 * Gives the base control the look and defaults of a push button. The mouse handlers lean on the
 * base class; press and release then turn the border shading through `ShowSunken`, while a click
 * adds nothing of its own.
 */
#include "Tulle/Controls/Button.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"

namespace
{

/// Turns the shading of the edges over.
constexpr TDrawBorderFlags SunkenLook = BorderFlag::SwapTopBottom | BorderFlag::SwapLeftRight;

// Only the two swap bits change, so whatever else the border flags hold, such as `Raised`,
// survives a press and a release.
void ShowSunken(CButton& button, bool sunken)
{
    if (!button.abilities.Has(EControlAbility::CanClick))
        return;
    button.border_draw_flags = sunken ? button.border_draw_flags | SunkenLook : button.border_draw_flags & ~SunkenLook;
}

bool HasLeftTheLiveObjects(const CObjWithProps& object)
{
    // With no list there is nothing to look the object up in, and it counts as live, so the click
    // still goes through.
    return g_pObjectsList && !g_pObjectsList->FindInfoRecForObject(&object);
}

} // namespace

void CButton::Register()
{
    RegisterClass<CButton>(Palette::Standart, ClassFlag::Control).Property<&Self::event_code>("event_code");
}

CButton::CButton()
{
    draw_flags.Clear(EControlDraw::Header);
    draw_flags.Set(EControlDraw::SwapCaptionAndText);
    mouse_pointer = TMousePointerID::DefHand;
    abilities.Clear(EControlAbility::AllowDblClick);
    abilities.Set({EControlAbility::UpDown, EControlAbility::CanClick});
    caption.align = {.horz = TAlign::Center, .vert = TAlign::Center};
    size = {100, 26};
    border_draw_flags = BorderFlag::Raised;
}

THandlerResult CButton::ThisControlMouseClick(CMouseEvent* event)
{
    if (!HasLeftTheLiveObjects(*this))
        CBaseControl::ThisControlMouseClick(event);
    // A dropped click is reported as handled too.
    return THandlerResult::Handled;
}

THandlerResult CButton::ThisControlMouseDown(CMouseEvent* event)
{
    CBaseControl::ThisControlMouseDown(event);
    ShowSunken(*this, true);
    return THandlerResult::Handled;
}

THandlerResult CButton::ThisControlMouseUp(CMouseEvent* event)
{
    CBaseControl::ThisControlMouseUp(event);
    ShowSunken(*this, false);
    return THandlerResult::Handled;
}
