/*
 * Registers the inherited text edit as the editor of float values and adds no behaviour of its
 * own.
 */
#include "Tulle/VisualDataEditors/FloatVarEditorControl.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"

void CFloatVarEditorControl::Register()
{
    RegisterClass<CFloatVarEditorControl>(Palette::VisualDataEditors, ClassFlag::Control);
    RegisterVarEditorControl(EBaseKind::Float, ClassName);
}
