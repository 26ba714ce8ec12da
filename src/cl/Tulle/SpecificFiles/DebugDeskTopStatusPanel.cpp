/*
 * Registers the debug line's class as a control outside the palette and sets each new panel's
 * caption and system mark.
 */
#include "cl/Tulle/SpecificFiles/DebugDeskTopStatusPanel.h"

#include "Tulle/PropSystem/Reflection.h"

void CDebugDeskTopStatusPanel::Register()
{
    RegisterClass<CDebugDeskTopStatusPanel>(Palette::None, ClassFlag::Control);
}

CDebugDeskTopStatusPanel::CDebugDeskTopStatusPanel()
{
    caption.text = "DeskTop - Debug Mode";
    abilities.Set(EControlAbility::SystemControl);
}
