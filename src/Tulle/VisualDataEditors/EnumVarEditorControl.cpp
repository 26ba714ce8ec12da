/*
 * Turns the combo box of the base into a fixed list of names. InitInstance only sets how the box
 * behaves; the items come later, each time SetBaseTypeInfo receives a type.
 */
#include "Tulle/VisualDataEditors/EnumVarEditorControl.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

void CEnumVarEditorControl::Register()
{
    RegisterClass<CEnumVarEditorControl>(Palette::VisualDataEditors, ClassFlag::Control);
    RegisterVarEditorControl(EBaseKind::Enum, ClassName);
}

int CEnumVarEditorControl::InitInstance()
{
    if (const int result = CComboBoxVarEditorControl::InitInstance())
        return result;
    // The base returned 0, so the combo box exists and needs no check.
    CComboBox* combo = m_pComboBox;
    combo->state_flags.Set(EControlState::ReadOnly);
    combo->combo_box_flags.Set(EComboBoxFlag::DropDown);
    return 0;
}

void CEnumVarEditorControl::SetBaseTypeInfo(const CBaseVariableType* type)
{
    CComboBoxVarEditorControl::SetBaseTypeInfo(type);
    CComboBox* combo = m_pComboBox;
    CComboBoxPopUpWindow* list = combo ? combo->popup.Get() : nullptr;
    if (!list || !list->GetChilds())
        return;
    // The old items go before the type is looked at, so a null type leaves an empty list and not
    // the names of the previous enumeration.
    list->RemoveChilds(CComboBoxPopUpWindowItem::ClassName);
    if (!type)
        return;
    if (type->GetBaseKind() != EBaseKind::Enum)
        ReportRunError(Va("Can't set '%s' Base Variable Type to Enum Editor Control", type->GetName().c_str()));
    // A set gets past this test after its report because it has named members too; other reported
    // kinds leave the list empty.
    const auto* named = dynamic_cast<const CNamedValuesType*>(type);
    if (!named || (type->GetBaseKind() != EBaseKind::Enum && type->GetBaseKind() != EBaseKind::Set))
        return;
    for (const CEnumVariableTypeEnumRecord& member : named->m_Members)
        combo->AddItem(member.m_Name.c_str());
}
