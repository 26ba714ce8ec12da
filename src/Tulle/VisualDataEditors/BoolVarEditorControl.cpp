/*
 * Turns a bool's text into a check box state and back. A click runs OnCheckBoxStateChange, which
 * writes "1" or "0" through EditorToValue and lets the base class commit it; ValueToEditor goes
 * the other way with m_bShowingValues raised, so that showing a value does not commit it.
 */
#include "Tulle/VisualDataEditors/BoolVarEditorControl.h"

#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"

void CBoolVarEditorControl::Register()
{
    RegisterClass<CBoolVarEditorControl>(Palette::None, ClassFlag::Control);
    RegisterVarEditorControl(EBaseKind::Int, ClassName, "bool");
}

int CBoolVarEditorControl::InitInstance()
{
    if (const int result = CUncknownVarEditorControl::InitInstance())
        return result;
    CCheckBox* box = CreateChild<CCheckBox>(this);
    if (!box)
        return -1;
    m_pCheckBox = box;
    box->Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CBoolVarEditorControl::OnCheckBoxStateChange>(
        this, "OnCheckBoxStateChange");
    return 0;
}

int CBoolVarEditorControl::EditorToValue()
{
    if (CCheckBox* box = m_pCheckBox.Get())
    {
        switch (box->check_box_state)
        {
        case TCheckBoxState::Checked:
            GetStringValue() = "1";
            break;
        case TCheckBoxState::Unchecked:
            GetStringValue() = "0";
            break;
        // A grayed box has no single value to give, so the text stays and the base class commit is
        // skipped.
        default:
            return 0;
        }
        IntChbUpdateCaption(box->check_box_state == TCheckBoxState::Checked);
    }
    return CUncknownVarEditorControl::EditorToValue();
}

int CBoolVarEditorControl::ValueToEditor()
{
    // The base call and SetCheckState may end this editor's life, so the watch is asked after both
    // before a member is touched.
    const TControlWatch self(this);
    const int result = CUncknownVarEditorControl::ValueToEditor();
    CCheckBox* box = self.Lost() ? nullptr : m_pCheckBox.Get();
    if (!box)
        return result;

    int error = 0;
    const auto value = static_cast<int32_t>(GetStringValue().GetInt(&error));
    // Text "7" gives Checked and "0" gives Unchecked, while text that is no number gives Grayed.
    const bool known = error == 0;
    const TCheckBoxState state = !known       ? TCheckBoxState::Grayed
                                 : value != 0 ? TCheckBoxState::Checked
                                              : TCheckBoxState::Unchecked;
    // Without the flag, the change event from SetCheckState would write the shown state back,
    // turning "7" into "1".
    m_bShowingValues = true;
    box->SetCheckState(static_cast<uint8_t>(state));
    if (self.Lost())
        return result;
    m_bShowingValues = false;
    if (known)
        IntChbUpdateCaption(value);
    else if (CCheckBox* shown = m_pCheckBox.Get())
        shown->caption.text = "unknown";
    return result;
}

XStr& CBoolVarEditorControl::GetStringValue()
{
    return caption.text;
}

void CBoolVarEditorControl::OnCheckBoxStateChange(CBaseControl*)
{
    if (!m_bShowingValues)
        EditorToValue();
}

void CBoolVarEditorControl::IntChbUpdateCaption(int value)
{
    if (CCheckBox* box = m_pCheckBox.Get())
        box->caption.text = value != 0 ? "true" : "false";
}
