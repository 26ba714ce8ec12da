#include "Tulle/VisualDataEditors/FloatVarEditorControl.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "Tulle/VisualDataEditors/SpinNumber.h"

#include <algorithm>

void CFloatVarEditorControl::Register()
{
    RegisterClass<CFloatVarEditorControl>(Palette::VisualDataEditors, ClassFlag::Control);
    RegisterVarEditorControl(EBaseKind::Float, ClassName);
}

int CFloatVarEditorControl::EditorToValue()
{
    XStr& typed = GetStringValue();
    if (ScanSpinNumber(typed.View()))
        std::ranges::replace(typed, ',', '.');
    return CEditEditorControl::EditorToValue();
}
