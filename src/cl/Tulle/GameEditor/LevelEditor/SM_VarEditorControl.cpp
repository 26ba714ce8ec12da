/*
 * Registers the control class in the visual data editors' palette and ties it to string values
 * under "SM_file_name".
 */
#include "cl/Tulle/GameEditor/LevelEditor/SM_VarEditorControl.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"

void CSM_VarEditorControl::Register()
{
    RegisterClass<CSM_VarEditorControl>(Palette::VisualDataEditors, ClassFlag::Control);
    RegisterVarEditorControl(EBaseKind::String, ClassName, "SM_file_name");
}
