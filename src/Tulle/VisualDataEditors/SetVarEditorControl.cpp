/*
 * Edits a set through a drop-down of check boxes, one for each named member of the type.
 * `SetBaseTypeInfo` makes the boxes, `ValueToEditor` sets them from the selected values, and a
 * click runs the notification, which writes one member into the selected values and then reads
 * them all back. A box knows its member only by its caption, so the three steps depend on that
 * text. The type and a selection have to be there before the boxes can show anything.
 */
#include "Tulle/VisualDataEditors/SetVarEditorControl.h"

#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "Tulle/VisualDataEditors/EditedItem.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

namespace
{

constexpr TPoint2D BoxSize{100, 18};

const CSetVariableType* SetTypeOf(const CBaseVariableType* type)
{
    // The kind is tested before the cast, and a null type gives null too, so callers need to test
    // only the result.
    return type && type->GetBaseKind() == EBaseKind::Set ? dynamic_cast<const CSetVariableType*>(type) : nullptr;
}

/// The drop-down that holds the boxes; null when the combo box, its list or the list's children are missing.
CComboBoxPopUpWindow* BoxesHolder(const CComboBoxVarEditorControl& editor)
{
    CComboBox* combo = editor.m_pComboBox;
    CComboBoxPopUpWindow* list = combo ? combo->popup.Get() : nullptr;
    return list && list->GetChilds() ? list : nullptr;
}

/// Checked where every edited value has the member, clear where none has, grayed where they differ.
TCheckBoxState StateOfMember(CUncknownVarEditorControl& editor, const CSetVariableType& type, const char* member)
{
    // Value 0 is the yardstick and is read without a test, so the selection must not be empty.
    // Three values that answer 1, 1 and 0 leave the loop at index 2 as grayed; 1, 1 and 1 end as
    // checked.
    const int first = type.IsFieldSet(member, editor.GetActualVarPtr(0));
    for (int index = 1; index < editor.m_Selection.Count(); ++index)
    {
        if (type.IsFieldSet(member, editor.GetActualVarPtr(index)) != first)
            return TCheckBoxState::Grayed;
    }
    return first == 1 ? TCheckBoxState::Checked : TCheckBoxState::Unchecked;
}

/// A member that is not checked is removed, with a path or without.
void WriteMember(const CUncknownVarEditorControl& editor, const CSetVariableType& type, void* item, const XStr& member,
                 bool present)
{
    // Without a path the item is handed over as the set's own memory; with one it is an object
    // whose property has to be looked up first.
    if (editor.m_PropPath.IsEmpty())
    {
        type.SetField(member.c_str(), item, present ? ESetFieldMode::Set : ESetFieldMode::Clear);
        return;
    }
    // An item that does not resolve to a live instance is passed over, and the caller's loop goes
    // on with the next one.
    const TEditedItem edited = ResolveEditedItem(item, editor.m_pClassDesc);
    if (!edited.m_bLive || !edited)
        return;
    // The property takes the change as text, a sign before the member's name: clearing a member
    // `Bold` passes "-Bold".
    XStr change(present ? "+" : "-");
    change.Add(member.View());
    edited.m_pClass->SetPropertyValue(edited.m_pInstance, editor.m_PropPath, change);
}

} // namespace

void CSetVarEditorControl::Register()
{
    RegisterClass<CSetVarEditorControl>(Palette::VisualDataEditors, ClassFlag::Control);
    // No mask is given, so the row serves the kind `Set` as a whole and not a type by its name.
    RegisterVarEditorControl(EBaseKind::Set, ClassName);
}

int CSetVarEditorControl::InitInstance()
{
    // The base has to succeed first, because the combo box is used below without a test for null.
    if (const int result = CComboBoxVarEditorControl::InitInstance())
        return result;
    CComboBox* combo = m_pComboBox;
    combo->state_flags.Set(EControlState::ReadOnly);
    return combo->popup ? 0 : -1;
}

void CSetVarEditorControl::SetBaseTypeInfo(const CBaseVariableType* type)
{
    CComboBoxVarEditorControl::SetBaseTypeInfo(type);
    CComboBoxPopUpWindow* holder = BoxesHolder(*this);
    if (!holder)
        return;
    // The old boxes go before the type is tested, so null leaves the list empty and a second type
    // does not add its boxes to those of the first.
    holder->RemoveChilds(CCheckBox::ClassName);
    if (!type)
        return;
    // The report does not end the call: an enumeration still passes the next test and gets boxes,
    // while other kinds stop there.
    if (type->GetBaseKind() != EBaseKind::Set)
        ReportRunError(Va("Can't set '%s' Base Variable Type to Set Editor Control", type->GetName().c_str()));
    const auto* named = dynamic_cast<const CNamedValuesType*>(type);
    if (!named || (type->GetBaseKind() != EBaseKind::Set && type->GetBaseKind() != EBaseKind::Enum))
        return;
    for (const CEnumVariableTypeEnumRecord& member : named->m_Members)
    {
        CCheckBox* box = CreateChild<CCheckBox>(holder);
        if (!box)
        {
            // It is all the boxes or none: this call takes away those already made. It cannot
            // recurse further, as null returns before the loop.
            SetBaseTypeInfo(nullptr);
            return;
        }
        // `StateOfMember` answers grayed when the values differ, so a box has to allow that state.
        box->check_box_flags.Set(ECheckBoxFlag::AllowGrayed);
        box->SetWindowSize(BoxSize);
        box->Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CSetVarEditorControl::CheckBoxCheckStateChengeNotification>(
            this, "CheckBoxCheckStateChengeNotification");
        // The caption is also the key by which `ValueToEditor` and the click handler find the
        // member, so a translated or shortened text here would break both.
        box->caption.text = member.m_Name;
    }
}

int CSetVarEditorControl::ValueToEditor()
{
    // This also guards `StateOfMember`, which reads value 0; without a type or a selection the
    // boxes stay as they are.
    if (m_pBaseTypeInfo && !m_Selection.IsEmpty())
    {
        const CSetVariableType* set = SetTypeOf(m_pBaseTypeInfo);
        CComboBoxPopUpWindow* holder = BoxesHolder(*this);
        if (!set || !holder)
            return -1;
        for (CCheckBox& box : TChildsOf<CCheckBox>(*holder, EChildOrder::LastToFirst))
            box.check_box_state = StateOfMember(*this, *set, box.caption.text.c_str());
    }
    return CComboBoxVarEditorControl::ValueToEditor();
}

/// The boxes are written as they are clicked, and the text only once it has changed; so Enter writes no member that
/// the values did not already show.
int CSetVarEditorControl::EditorToValue()
{
    if (m_pBaseTypeInfo && m_pClassDesc && (!SetTypeOf(m_pBaseTypeInfo) || !BoxesHolder(*this)))
        return -1;
    return CComboBoxVarEditorControl::EditorToValue();
}

void CSetVarEditorControl::CheckBoxCheckStateChengeNotification(CBaseControl* checkBox)
{
    const CSetVariableType* set = SetTypeOf(m_pBaseTypeInfo);
    const auto* box = Cast<CCheckBox>(checkBox);
    if (!set || !box)
        return;
    // The name and the state are read once, before the first write, so each value gets the same
    // change whatever a write does to the box.
    const XStr member = box->caption.text;
    // Grayed is not checked, so a box that a click leaves grayed removes the member from the
    // values.
    const bool present = box->check_box_state == TCheckBoxState::Checked;
    for (void* item : m_Selection)
        WriteMember(*this, *set, item, member, present);
    // Reading back makes the boxes and the text show what the values now hold, also where an item
    // was passed over.
    ValueToEditor();
}
