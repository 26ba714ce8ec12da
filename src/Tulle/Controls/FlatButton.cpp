#include "Tulle/Controls/FlatButton.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"

void CFlatButton::Register()
{
    RegisterClass<CFlatButton>(Palette::Additional, ClassFlag::Control)
        .Property<&Self::group_index>("group_index", "int");
}

CFlatButton::CFlatButton()
{
    draw_flags.Clear({EControlDraw::Border, EControlDraw::DoFillAlpha});
    size = {32, 32};
    abilities.Set(EControlAbility::CanClick);
}

/// A button that toggles on every press keeps to itself, whatever its group.
int CFlatButton::ThisControlMouseDown(CMouseEvent* event)
{
    const TControlWatch self(this);
    const int result = CImageButton::ThisControlMouseDown(event);
    if (self.Lost())
        return result;

    if (abilities.Has(EControlAbility::UpNextClick))
        state_flags.Toggle(EControlState::Selected);
    else if (group_index != NoGroup)
        DoSelect();
    return result;
}

int CFlatButton::ThisControlMouseEnter(CBaseEvent* event)
{
    CImageButton::ThisControlMouseEnter(event);
    draw_flags.Set(EControlDraw::Border);
    return EventHandled;
}

int CFlatButton::ThisControlMouseLeave(CBaseEvent* event)
{
    CImageButton::ThisControlMouseLeave(event);
    draw_flags.Clear(EControlDraw::Border);
    return EventHandled;
}

void CFlatButton::DoSelect()
{
    state_flags.Set(EControlState::Selected);
    if (group_index == OwnGroup || !parent)
        return;
    for (CFlatButton& other : TChildsOf<CFlatButton>(*parent))
    {
        const bool shown = !other.state_flags.Has({EControlState::Hidden, EControlState::Minimized});
        if (&other != this && shown && other.group_index == group_index)
            other.state_flags.Clear(EControlState::Selected);
    }
}
