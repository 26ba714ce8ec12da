/*
 * Lets an image button act as a toggle or as one of a group of exclusive choices, with the
 * Selected state as the only record of the choice. A press reaches the base first, then either
 * flips that state or goes through DoSelect, which searches the parent's children for the rest of
 * the group.
 */
#include "Tulle/Controls/FlatButton.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"

void CFlatButton::Register()
{
    RegisterClass<CFlatButton>(Palette::Additional, ClassFlag::Control).Property<&Self::group_index>("group_index");
}

CFlatButton::CFlatButton()
{
    draw_flags.Clear({EControlDraw::Border, EControlDraw::DoFillAlpha});
    size = {32, 32};
    abilities.Set(EControlAbility::CanClick);
}

/// A button that toggles on every press keeps to itself, whatever its group.
THandlerResult CFlatButton::ThisControlMouseDown(CMouseEvent* event)
{
    const THandlerResult result = CImageButton::ThisControlMouseDown(event);
    if (abilities.Has(EControlAbility::UpNextClick))
        state_flags.Toggle(EControlState::Selected);
    else if (group_index != NoGroup)
        DoSelect();
    return result;
}

THandlerResult CFlatButton::ThisControlMouseEnter(CBaseEvent* event)
{
    CImageButton::ThisControlMouseEnter(event);
    // The constructor cleared the border; entering and leaving switch it, whatever the base
    // answered.
    draw_flags.Set(EControlDraw::Border);
    return THandlerResult::Handled;
}

THandlerResult CFlatButton::ThisControlMouseLeave(CBaseEvent* event)
{
    CImageButton::ThisControlMouseLeave(event);
    draw_flags.Clear(EControlDraw::Border);
    return THandlerResult::Handled;
}

void CFlatButton::DoSelect()
{
    state_flags.Set(EControlState::Selected);
    if (group_index == OwnGroup || !parent)
        return;
    for (CFlatButton& other : TChildsOf<CFlatButton>(*parent))
    {
        // Hidden buttons keep their state, so one of the same group may still be selected when it
        // is shown again.
        if (&other != this && !other.state_flags.Has(NotShown) && other.group_index == group_index)
            other.state_flags.Clear(EControlState::Selected);
    }
}
