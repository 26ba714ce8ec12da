/*
 * Unchecks the siblings of the same `group_index` when a button becomes checked, be it by a click,
 * by `SetChecked` or through a reported state change. On a click and in `SetChecked` the others
 * are unchecked, and report it, before the button itself changes. Those reports may destroy the
 * button, so each path watches it and stops when it is gone.
 */
#include "Tulle/Controls/RadioButton.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/PropSystem/Reflection.h"

void CRadioButton::Register()
{
    RegisterClass<CRadioButton>(Palette::Standart, ClassFlag::Control).Property<&Self::group_index>("group_index");
}

THandlerResult CRadioButton::ThisControlMouseClick(CMouseEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseClick(event);
    // A further click on a checked button changes nothing here, so it does not leave the group
    // without a choice.
    if (self.Lost() || !event || !IsOnlyButton(event->butons, EMouseButton::Left) ||
        check_box_state != TCheckBoxState::Unchecked)
        return THandlerResult::Handled;

    UnCheckAllOther();
    if (self.Lost())
        return THandlerResult::Handled;
    check_box_state = TCheckBoxState::Checked;
    ThisControlCheckStateChanged();
    return THandlerResult::Handled;
}

/// A sibling unchecked here reports in turn; as it is not checked, it leaves the group alone.
void CRadioButton::ThisControlCheckStateChanged()
{
    const TControlWatch self(this);
    CCheckBox::ThisControlCheckStateChanged();
    if (!self.Lost() && check_box_state == TCheckBoxState::Checked)
        UnCheckAllOther();
}

void CRadioButton::SetChecked(bool checked)
{
    if (!checked)
    {
        if (check_box_state != TCheckBoxState::Unchecked)
        {
            check_box_state = TCheckBoxState::Unchecked;
            ThisControlCheckStateChanged();
        }
        return;
    }

    const TControlWatch self(this);
    // The others are unchecked even when this button is checked already, but only a change of its
    // own state is reported.
    UnCheckAllOther();
    if (self.Lost() || check_box_state == TCheckBoxState::Checked)
        return;
    check_box_state = TCheckBoxState::Checked;
    ThisControlCheckStateChanged();
}

void CRadioButton::UnCheckAllOther()
{
    // With group indexes 1, 1 and 2 under one parent, checking the first button unchecks only the
    // second.
    if (!parent || group_index == NoGroup)
        return;
    const TControlWatch self(this);
    for (CRadioButton& other : TChildsOf<CRadioButton>(*parent, EChildOrder::LastToFirst))
    {
        if (&other == this || other.group_index != group_index || other.check_box_state != TCheckBoxState::Checked)
            continue;
        other.check_box_state = TCheckBoxState::Unchecked;
        other.ThisControlCheckStateChanged();
        if (self.Lost())
            return;
    }
}
