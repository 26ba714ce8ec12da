/*
 * Builds an inspector window with two sections, one for the live objects and one for the
 * registered types, and keeps their counts current from Think. UpdateData writes both counts and
 * the upper limits of both index fields. A type gets described by way of UpdateTypeInformation,
 * reached when the type index changes or when Enter in the search box finds a name. The controls
 * are held by weak references, so the code after InitInstance tests each one before it uses it.
 */
#include "Tulle/GUIEditor/SysObjInspForm.h"

#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/RollUpControl.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/Forms/InspectorKit.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"

namespace
{

constexpr TPoint2D FormSize{260, 300};
/// What a roll-up gives up of the height it is made with.
constexpr int RollUpShrink = 20;
constexpr int FieldWidth = 90;

// Labels start at x 4 and fields at x 100. The search label is made 90 wide, so it ends at 94,
// short of its field.
constexpr TPoint2D CountAt{4, 4};
constexpr TPoint2D CountFieldAt{100, 4};
constexpr TPoint2D IndexAt{4, 30};
constexpr TPoint2D IndexFieldAt{100, 30};
constexpr TPoint2D SearchAt{4, 50};
constexpr TPoint2D SearchFieldAt{100, 50};

CRollUpControl* AddSection(CBaseControl* form, TAlign align, const char* caption)
{
    CRollUpControl* section = CreateAligned<CRollUpControl>(form, align);
    if (section)
    {
        section->caption.text = caption;
        // The size is read back from the section just made: one that is 120 high ends up 100 high,
        // its width unchanged.
        section->SetWindowSize({section->size.x, section->size.y - RollUpShrink});
    }
    return section;
}

/// A `T` at the point of its parent, as wide as given unless that is 0.
template <class T>
T* AddAt(CBaseControl* parent, TPoint2D at, int width = 0)
{
    T* made = CreateChild<T>(parent);
    if (made)
    {
        made->MoveByHand(at);
        if (width)
            made->SetWindowSize({width, made->size.y});
    }
    return made;
}

CLabel* AddLabel(CBaseControl* parent, TPoint2D at, const char* caption, int width = 0)
{
    CLabel* label = AddAt<CLabel>(parent, at, width);
    if (label)
        label->caption.text = caption;
    return label;
}

CEdit* AddCount(CBaseControl* parent)
{
    CEdit* count = AddAt<CEdit>(parent, CountFieldAt, FieldWidth);
    if (count)
        count->state_flags.Set(EControlState::ReadOnly);
    return count;
}

/// An index from 0 up to a limit that the counts set.
CSpinEdit64* AddIndex(CBaseControl* parent)
{
    CSpinEdit64* index = AddAt<CSpinEdit64>(parent, IndexFieldAt, FieldWidth);
    if (index)
    {
        // Both limits are switched on here, but only the lower one gets a value; the upper one
        // comes with the first ShowCount.
        index->spin_data.flags = {ESpinDataFlag::MinLimit, ESpinDataFlag::MaxLimit};
        index->spin_data.min = 0;
    }
    return index;
}

/// Shows a count and makes the index run up to the last entry.
void ShowCount(CEdit* field, CSpinEdit64* index, int count)
{
    if (field)
        field->text.text = Va("%I64d", static_cast<int64_t>(count));
    // Indices start at 0, so 12 entries give a maximum of 11. An empty registry gives -1, below
    // the minimum, which is one reason why UpdateTypeInformation checks the index itself.
    if (index)
        index->spin_data.max = count - 1;
}

// Checks nothing: the types list must exist and the index must lie from 0 to Count() - 1.
// IndexOfType keeps to that by its loop, DescribeType by the range check of its caller. The list
// goes on owning the type.
const CBaseVariableType* TypeAt(int index)
{
    return (g_pTypesList->begin() + index)->get();
}

/// The position of the type among the registered ones, counted from the last; -1 when it is none of them.
int IndexOfType(const CBaseVariableType* type)
{
    // Only the search runs backwards; the result is the plain index from the front that TypeAt
    // takes, so the last of 5 types gives 4.
    for (int index = g_pTypesList->Count() - 1; index >= 0; --index)
    {
        if (TypeAt(index) == type)
            return index;
    }
    return -1;
}

void DescribeEditor(XStr& text, const CBaseVariableType& type)
{
    // The editor is looked up by base kind and name together; without a registry of editors the
    // type is described as having none.
    const CRegistredVarEditorControlsIntRec* editor =
        g_pRegistredVarEditorControls
            ? g_pRegistredVarEditorControls->FindItem(type.GetBaseKind(), type.GetName().c_str())
            : nullptr;
    if (editor)
        text.Add(Va("\nThis Data Type Has VarEditorControl\nVEC ClassName \"%s\"\n\n", editor->m_ClassName));
    else
        text.Add("\nThis Data Type Has NOT VarEditorControl\n\n");
}

void DescribeMembers(XStr& text, const CClassInfo& info)
{
    text.Add(Va("\nHierarhy \"%s\"\n", info.GetClassPath()));
    const CClassInfo::Properties& properties = info.GetOwnProperties();
    text.Add(Va("Registred %d Propertyes\n", static_cast<int>(properties.size())));
    for (const TPropertyInfoRec& property : properties)
    {
        // The flags are printed as one decimal number: bits 0x1 and 0x4 together show as 5.
        text.Add(Va("Property \"%s\" of type \"%s\", flags %d\n", property.m_pName, property.m_TypeText,
                    static_cast<int>(property.m_dwFlags.ToBits())));
    }
}

void DescribeType(XStr& text, int index)
{
    const CBaseVariableType& type = *TypeAt(index);
    text.Add(Va("Sys Types DB Entry %d\n", index));
    text.Add(Va("Type %s (%d), name \"%s\"\n", type.GetBaseTypeName(), static_cast<int>(type.GetBaseKind()),
                type.GetName()));
    text.Add(Va("Instance Size %d\n", type.GetSize()));
    DescribeEditor(text, type);
    const bool hasMembers = type.GetBaseKind() == EBaseKind::Struct || type.GetBaseKind() == EBaseKind::Class;
    // Both conditions must hold: a type of another kind gets no member list even if it has class
    // info, and a struct or class without class info is passed over.
    if (const CClassInfo* info = type.GetClassInfoA(); hasMembers && info)
        DescribeMembers(text, *info);
}

} // namespace

void CCSysObjInspForm::Register()
{
    RegisterClass<CCSysObjInspForm>(Palette::None, ClassFlag::Control);
}

int CCSysObjInspForm::InitInstance()
{
    // Any result but 0 makes the manager's CreateControl report a run error and drop the form, so
    // the base's failure is handed on as it is.
    if (const int result = CBaseForm::InitInstance())
        return result;
    SetWindowSize(FormSize);

    CRollUpControl* objects = m_pObjectsRollUp = AddSection(this, TAlign::Top, "Sys Objects");
    // Each step stores its control in the weak member and tests it at once; the chain stops at the
    // first null, so later rows are never made on a section that failed.
    if (!objects || !(m_pObjectsCountLabel = AddLabel(objects, CountAt, "Objects Count")) ||
        !(m_pObjectsCount = AddCount(objects)) || !(m_pObjectIndexLabel = AddLabel(objects, IndexAt, "Curr Object")) ||
        !(m_pObjectIndex = AddIndex(objects)))
        return -1;
    m_pObjectIndex->Bind<EV_VALUE_CHANGED, &Self::OnCurrObjectChanged>(this, "OnCurrObjectChanged");

    CRollUpControl* types = m_pTypesRollUp = AddSection(this, TAlign::Client, "Sys Types");
    // A missing section leaves the panel null too, so the one test below covers both, and the
    // section can be used for the description further down.
    CBaseControl* panel = m_pTypesPanel = types ? CreateAligned<CBaseControl>(types, TAlign::Top) : nullptr;
    if (!panel)
        return -1;
    panel->draw_flags.Clear({EControlDraw::Header, EControlDraw::DoFillAlpha});
    if (!(m_pTypesCountLabel = AddLabel(panel, CountAt, "Types Count")) || !(m_pTypesCount = AddCount(panel)) ||
        !(m_pTypeIndexLabel = AddLabel(panel, IndexAt, "Curr Object")) || !(m_pTypeIndex = AddIndex(panel)) ||
        !(m_pSearchLabel = AddLabel(panel, SearchAt, "Search For Type", FieldWidth)) ||
        !(m_pSearchBox = AddAt<CComboBox>(panel, SearchFieldAt, FieldWidth)))
        return -1;
    m_pTypeIndex->Bind<EV_VALUE_CHANGED, &Self::OnCurrTypeChanged>(this, "OnCurrTypeChanged");
    m_pSearchBox->Bind<EV_THIS_CONTROL_KEY_PRESS, &Self::OnSearchTypeKeyPress>(this, "OnSearchTypeKeyPress");

    if (!(m_pTypeDescription = CreateAligned<CAdvEdit>(types, TAlign::Client)))
        return -1;
    m_pTypeDescription->state_flags.Set(EControlState::ReadOnly);
    return 0;
}

void CCSysObjInspForm::Think()
{
    // While hidden the throttle is not even asked, so the counts stand still, but the base's frame
    // step still runs.
    if (!state_flags.Has(NotShown))
    {
        if (m_Refresh.Due(static_cast<float>(GetHostTime())))
            UpdateData();
    }
    CBaseForm::Think();
}

void CCSysObjInspForm::OnCurrObjectChanged(CBaseControl*) {}

void CCSysObjInspForm::OnCurrTypeChanged(CBaseControl*)
{
    UpdateTypeInformation();
}

THandlerResult CCSysObjInspForm::OnSearchTypeKeyPress(CKeyboardEvent* event)
{
    CComboBox* box = m_pSearchBox;
    if (!event || event->key != Key::Enter || !box || !g_pTypesList)
        return THandlerResult::NotHandled;
    const CBaseVariableType* type = g_pTypesList->FindVariableType(box->text.text.View());
    if (!type)
    {
        // The message replaces the description, while the index keeps the value it had before the
        // search.
        if (CAdvEdit* description = m_pTypeDescription)
            description->text.text = Va("Type \"%s\"\nnot found in Tulle system", box->text.text);
        return THandlerResult::NotHandled;
    }
    if (CSpinEdit64* index = m_pTypeIndex)
        index->SetValue(static_cast<int64_t>(IndexOfType(type)));
    // Called directly so that the description is also renewed when the index already stood at the
    // type found, for instance after a failed search has overwritten the text.
    UpdateTypeInformation();
    return THandlerResult::NotHandled;
}

void CCSysObjInspForm::UpdateData()
{
    // A registry that does not exist is shown as an empty one, with a count of 0.
    ShowCount(m_pObjectsCount, m_pObjectIndex, g_pObjectsList ? g_pObjectsList->Count() : 0);
    ShowCount(m_pTypesCount, m_pTypeIndex, g_pTypesList ? g_pTypesList->Count() : 0);
}

void CCSysObjInspForm::UpdateTypeInformation()
{
    CAdvEdit* description = m_pTypeDescription;
    const CSpinEdit64* index = m_pTypeIndex;
    if (!description || !index)
        return;
    XStr& text = description->text.text;
    text.Clear();
    const auto at = static_cast<int32_t>(index->GetValue());
    const int count = g_pTypesList ? g_pTypesList->Count() : 0;
    // This check is what makes DescribeType's unchecked access valid. The field's maximum dates
    // from the last refresh, so it cannot be relied on here: index 12 with 12 types gives "Invalid
    // Index 12, Count 12". Without a list the count is 0 and every index is refused.
    if (at < 0 || at >= count)
    {
        text.Add(Va("Invalid Index %d, Count %d", at, count));
        return;
    }
    DescribeType(text, at);
}
