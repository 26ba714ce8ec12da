/*
 * Keeps one record for each key, through which the inspector reuses its editors instead of making
 * them for each edit. `PreCashe` fills the list with the property editors and stores the owner;
 * `GetEditorControl` adds variable editors as types are asked for and binds them to that same
 * owner. Records refer to editors weakly, so an editor can vanish with its parent while its record
 * stays. An editor without a parent is hidden and belongs to its record, whose destructor destroys
 * it.
 */
#include "cl/Tulle/ui_support/VisualEditorsCashe.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "cl/Tulle/ui_support/BoolUIPropEditorControl.h"
#include "cl/Tulle/ui_support/ColorUIPropEditorControl.h"
#include "cl/Tulle/ui_support/FloatUIPropEditorControl.h"
#include "cl/Tulle/ui_support/FontUIPropEditorControl.h"
#include "cl/Tulle/ui_support/ImageUIPropEditorControl.h"
#include "cl/Tulle/ui_support/IntUIPropEditorControl.h"
#include "cl/Tulle/ui_support/SelectControlNameEditorControl.h"
#include "cl/Tulle/ui_support/TextUIPropEditorControl.h"
#include "cl/Tulle/ui_support/UIEditorControl.h"

#include <cstring>

namespace
{

/// The key under which the inspector asks for the editor of a name of a control.
constexpr const char* ControlNameKey = "_ui_control_";
/// The data type that a control's name has.
constexpr const char* ControlNameType = "XString";

/// The property editors made up front, in the order they are made.
struct TPropEditorRow
{
    const char* m_pKey;
    const char* m_pClass;
};
constexpr TPropEditorRow PropEditorRows[] = {
    {"bool", CBoolUIPropEditorControl::ClassName},   {"int", CIntUIPropEditorControl::ClassName},
    {"float", CFloatUIPropEditorControl::ClassName}, {"image", CImageUIPropEditorControl::ClassName},
    {"text", CTextUIPropEditorControl::ClassName},   {"color", CColorUIPropEditorControl::ClassName},
    {"font", CFontUIPropEditorControl::ClassName},
};
// This is a different key from `ControlNameKey`, so the control-name editor made in `PreCashe` and
// the one made in `GetEditorControl` are separate controls.
constexpr const char* ControlSelectKey = "control_select";

// An editor that sits in a tree row has a parent and is left to it. The reference is emptied
// first, so the record no longer points at the control while it is being destroyed.
template <class Editor>
void DestroyUnparented(TWeakRef<Editor>& editor)
{
    Editor* made = editor.Get();
    editor = nullptr;
    if (made && !made->parent && g_pGUIManager)
        g_pGUIManager->DestroyControl(made);
}

template <class Editor>
void BindOwner(Editor& editor, CUIEditorControl* owner)
{
    // Binding happens only when an editor is made. One made while there is no owner stays unbound,
    // even if an owner is set later.
    if (!owner)
        return;
    editor.template Bind<EV_VDE_VALUE_TO_EDITOR, &CUIEditorControl::OnVECDataToEditor>(owner);
    editor.template Bind<EV_VDE_EDITOR_TO_VALUE, &CUIEditorControl::OnVECEditorToData>(owner);
}

/// A variable editor of the registry for the type, given the type; null when the registry makes none.
CUncknownVarEditorControl* MakeVarEditor(const CBaseVariableType& type)
{
    CUncknownVarEditorControl* editor =
        g_pRegistredVarEditorControls
            ? g_pRegistredVarEditorControls->CreateEditorControl(type.GetBaseKind(), type.GetName().c_str())
            : nullptr;
    if (editor)
        editor->SetBaseTypeInfo(&type);
    return editor;
}

} // namespace

TVisualEditorsCasheStruct::~TVisualEditorsCasheStruct()
{
    DestroyUnparented(m_pPropEditor);
    DestroyUnparented(m_pVarEditor);
}

CVisualEditorsCashe::CVisualEditorsCashe()
{
    m_Flags = {EListFlag::OwnsItems, EListFlag::CopiesItems};
}

CVisualEditorsCashe::~CVisualEditorsCashe()
{
    Clear();
}

void CVisualEditorsCashe::PreCashe(CUIEditorControl* owner)
{
    // The old records go before the new ones are added, so a repeated call leaves no duplicate
    // keys. The owner is stored for the editors that `GetEditorControl` makes later.
    Clear();
    m_pOwner = owner;
    for (const TPropEditorRow& row : PropEditorRows)
    {
        // Made by class name and without a parent, so it starts hidden. A class that cannot be
        // made is skipped and its key finds nothing.
        auto* editor = CreateChild<CUnknownUIPropEditorControl>(nullptr, row.m_pClass);
        if (!editor)
            continue;
        AddToCashe(row.m_pKey, editor);
        BindOwner(*editor, owner);
    }
    if (auto* names = CreateChild<CSelectControlNameEditorControl>(nullptr))
    {
        AddToCashe(ControlSelectKey, names);
        BindOwner(*names, owner);
    }
}

TVisualEditorsCasheStruct* CVisualEditorsCashe::Find(const char* key)
{
    if (!key)
        return nullptr;
    // Runs from the newest record to the oldest, so the later of two equal keys wins. Case counts:
    // "Int" does not find "int".
    for (int index = Count() - 1; index >= 0; --index)
    {
        TVisualEditorsCasheStruct* record = GetItem(index);
        if (std::strcmp(record->m_Key.c_str(), key) == 0)
            return record;
    }
    return nullptr;
}

CUnknownUIPropEditorControl* CVisualEditorsCashe::GetPropEditorControl(const char* key)
{
    TVisualEditorsCasheStruct* record = Find(key);
    return record ? record->m_pPropEditor.Get() : nullptr;
}

CUncknownVarEditorControl* CVisualEditorsCashe::GetEditorControl(const char* typeName)
{
    const CBaseVariableType* type = g_pTypesList && typeName ? g_pTypesList->FindVariableType(typeName) : nullptr;
    if (TVisualEditorsCasheStruct* record = Find(typeName))
    {
        // The record can outlive its editor, which is then made again in place under the same key.
        // It can also be a property editor's record, such as "int"; if a data type of that name is
        // registered, the variable editor joins it there.
        if (!record->m_pVarEditor && type)
        {
            record->m_pVarEditor = MakeVarEditor(*type);
            if (CUncknownVarEditorControl* made = record->m_pVarEditor)
                BindOwner(*made, m_pOwner.Get());
        }
        return record->m_pVarEditor.Get();
    }
    if (typeName && std::strcmp(typeName, ControlNameKey) == 0)
    {
        auto* names = CreateChild<CSelectControlNameEditorControl>(nullptr);
        if (!names)
            return nullptr;
        names->SetBaseTypeInfo(g_pTypesList ? g_pTypesList->FindVariableType(ControlNameType) : nullptr);
        AddToCashe(ControlNameKey, names);
        BindOwner(*names, m_pOwner.Get());
        return names;
    }
    // Nothing is cached for an unknown type or one without an editor, so the next call tries
    // again.
    CUncknownVarEditorControl* editor = type ? MakeVarEditor(*type) : nullptr;
    if (editor)
    {
        AddToCashe(typeName, editor);
        BindOwner(*editor, m_pOwner.Get());
    }
    return editor;
}

int CVisualEditorsCashe::IndexOf(const CUnknownUIPropEditorControl* editor) const
{
    for (int index = Count() - 1; index >= 0; --index)
    {
        if (GetItem(index)->m_pPropEditor.Get() == editor)
            return index;
    }
    return -1;
}

void CVisualEditorsCashe::Hide(CUnknownUIPropEditorControl* editor)
{
    if (!editor)
        return;
    // The record stays, so the next request for the key gets this same control. The edited node
    // and form are forgotten whichever editor is passed.
    editor->SetParent(nullptr);
    m_pEditedNode = nullptr;
    m_pEditedForm = nullptr;
}

void CVisualEditorsCashe::Hide(CUncknownVarEditorControl* editor)
{
    if (!editor)
        return;
    editor->SetParent(nullptr);
    m_pEditedNode = nullptr;
    m_pEditedForm = nullptr;
}

void CVisualEditorsCashe::Remove(const CUnknownUIPropEditorControl* editor)
{
    // Counting down keeps the indexes still to visit valid: deleting record 2 of 0 to 3 moves only
    // record 3, which was already checked.
    for (int index = Count() - 1; index >= 0; --index)
    {
        const TVisualEditorsCasheStruct* record = GetItem(index);
        // The second condition sweeps out records whose editors were both destroyed elsewhere.
        if (record->m_pPropEditor.Get() == editor || (!record->m_pPropEditor && !record->m_pVarEditor))
            DeleteItem(index);
    }
}

void CVisualEditorsCashe::Remove(const CUncknownVarEditorControl* editor)
{
    for (int index = Count() - 1; index >= 0; --index)
    {
        const TVisualEditorsCasheStruct* record = GetItem(index);
        if (record->m_pVarEditor.Get() == editor || (!record->m_pPropEditor && !record->m_pVarEditor))
            DeleteItem(index);
    }
}

void CVisualEditorsCashe::WriteDestinationChanged(CBaseControl* destination)
{
    // Hidden editors have no parent, so each one is put under the target for the time of the
    // event. The desk top serves only when a renderer exists too.
    CBaseControl* target = g_pDeskTop && g_pRendererWrapper ? g_pDeskTop : destination;
    for (int index = 0; index < Count(); ++index)
    {
        TVisualEditorsCasheStruct* record = GetItem(index);
        CBaseControl* editor = record->m_pVarEditor.Get();
        if (!editor)
            editor = record->m_pPropEditor.Get();
        if (!editor)
            continue;
        const TControlWatch watch(editor);
        TWeakRef<CBaseControl> before = editor->parent;
        editor->SetParent(target);
        if (g_pEventsList)
        {
            CBaseEvent event;
            event.event_code = EV_RECREATE_IMAGES;
            event.sender = editor;
            event.target = editor;
            // Sent downwards so that the controls inside the editor are told as well.
            event.send_event_flags = EProcessEvent::SendToChilds;
            g_pEventsList->SendEvent(event);
        }
        // A handler may destroy the editor, hence the watch. `before` is weak too: if the old
        // parent is gone, or there was none, the editor ends up hidden.
        if (!watch.Lost())
            editor->SetParent(before.Get());
    }
}

void CVisualEditorsCashe::AddToCashe(const char* key, CUnknownUIPropEditorControl* editor)
{
    // The record is filled in place. A temporary record copied into the list would, on leaving
    // scope, run its destructor and destroy the parentless editor that both refer to.
    TVisualEditorsCasheStruct* record = AppendNew();
    if (!record)
        return;
    record->m_pPropEditor = editor;
    record->m_Key = key;
}

void CVisualEditorsCashe::AddToCashe(const char* key, CUncknownVarEditorControl* editor)
{
    TVisualEditorsCasheStruct* record = AppendNew();
    if (!record)
        return;
    record->m_pVarEditor = editor;
    record->m_Key = key;
}
