/*
 * Couples a check box and an engine integer variable in both directions. The frame step assigns
 * the state directly, while the state-change handler writes the variable.
 */
#include "cl/Tulle/HXControls/CvarCheckBox.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/Main.h"

void CCvarCheckBox::Register()
{
    RegisterClass<CCvarCheckBox>(Palette::None, ClassFlag::Control).Property<&Self::cvar>("cvar");
}

void CCvarCheckBox::Think()
{
    if (state_flags.Has(NotShown) || cvar.IsEmpty())
        return;
    switch (gm->pCvars->GetInt(cvar.c_str()))
    {
    case 0:
        check_box_state = TCheckBoxState::Unchecked;
        break;
    case 1:
        check_box_state = TCheckBoxState::Checked;
        break;
    default:
        check_box_state = TCheckBoxState::Grayed;
        break;
    }
}

void CCvarCheckBox::ThisControlCheckStateChanged()
{
    // The base handler may run code that destroys this control, so the watch is asked before a
    // member is touched again.
    const TControlWatch self(this);
    CCheckBox::ThisControlCheckStateChanged();
    if (self.Lost() || cvar.IsEmpty())
        return;
    // A grayed state writes nothing, so a value such as 2 stays in the variable.
    if (check_box_state == TCheckBoxState::Unchecked)
        gm->pCvars->SetInt(cvar.c_str(), 0);
    else if (check_box_state == TCheckBoxState::Checked)
        gm->pCvars->SetInt(cvar.c_str(), 1);
}
