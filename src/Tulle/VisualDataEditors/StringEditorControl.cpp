/*
 * Registers the text editor under its own class name and offers that name to the registry for
 * strings.
 */
#include "Tulle/VisualDataEditors/StringEditorControl.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"

void CStringEditorControl::Register()
{
    RegisterClass<CStringEditorControl>(Palette::VisualDataEditors, ClassFlag::Control);
    RegisterVarEditorControl(EBaseKind::String, ClassName);
}
