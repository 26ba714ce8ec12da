/*
 * Runs a caption button as an image button that reports to the list that made it, which then
 * passes the click to the form.
 */
#include "Tulle/Forms/SystemButton.h"

#include "Tulle/Forms/FormKit.h"
#include "Tulle/Forms/SystemButtonsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Color.h"

void CSystemButton::Register()
{
    RegisterEnum<TSystemButtonID>({{"uncknown", TSystemButtonID::Uncknown},
                                   {"close", TSystemButtonID::Close},
                                   {"minimize", TSystemButtonID::Minimize},
                                   {"maximize", TSystemButtonID::Maximize},
                                   {"normalize", TSystemButtonID::Normalize},
                                   {"help", TSystemButtonID::Help}});
    RegisterClass<CSystemButton>(Palette::None, ClassFlag::Control);
}

CSystemButton::CSystemButton()
{
    ChangeDrawFlags({EControlDraw::IncludeHeaderArea, EControlDraw::IncludeScrollbarsArea, EControlDraw::DrawApart});
    abilities.Set({EControlAbility::NoAcceptFocus, EControlAbility::StaticTop, EControlAbility::StaticLeft});
    // Sets the alpha bits and leaves the colour bits as they were.
    window_color |= ColorAlphaMask;
    design_mode_flags.Clear(MoveAndSize);
}

THandlerResult CSystemButton::ThisControlMouseClick(CMouseEvent* event)
{
    // The base handling may end in the destruction of this button, so the watch is asked before
    // `buttons_list`, a member, is read.
    const TControlWatch self(this);
    CImageButton::ThisControlMouseClick(event);
    if (!self.Lost() && buttons_list)
        buttons_list->HandleMouseClick(event);
    return THandlerResult::Handled;
}
