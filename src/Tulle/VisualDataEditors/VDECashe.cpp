/*
 * Makes editors on demand and keeps them by type name, so a second request for the same name finds
 * the first editor. An entry refers to its editor weakly and destroys it at the end only if no
 * parent has taken it over. The owner's handlers are bound once, at creation.
 */
#include "Tulle/VisualDataEditors/VDECashe.h"

#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"

TVECCasheStruct::~TVECCasheStruct()
{
    CUncknownVarEditorControl* control = m_pControl.Get();
    // The reference is dropped before the editor is destroyed, so the entry no longer points to it
    // meanwhile. The manager may already be gone, and then nothing is done.
    m_pControl = nullptr;
    if (control && !control->parent && g_pGUIManager)
        g_pGUIManager->DestroyControl(control);
}

CUncknownVarEditorControl* CVDECashe::GetControl(const char* typeName)
{
    TVECCasheStruct* entry = FindInCashe(typeName);
    if (!entry)
        entry = CreateVEC(typeName);
    return entry ? entry->m_pControl.Get() : nullptr;
}

TVECCasheStruct* CVDECashe::FindInCashe(const char* typeName) const
{
    for (TVECCasheStruct* entry : *this)
    {
        if (entry->m_TypeName == typeName)
            return entry;
    }
    return nullptr;
}

TVECCasheStruct* CVDECashe::CreateVEC(const char* typeName)
{
    // An unknown name still goes to the registry, with NoBaseKind, so the registry decides by the
    // name what to offer.
    const CBaseVariableType* type = g_pTypesList && typeName ? g_pTypesList->FindVariableType(typeName) : nullptr;
    const EBaseKind kind = type ? type->GetBaseKind() : NoBaseKind;
    CUncknownVarEditorControl* control =
        g_pRegistredVarEditorControls ? g_pRegistredVarEditorControls->CreateEditorControl(kind, typeName) : nullptr;
    if (!control)
        return nullptr;

    // The entry is added only once an editor exists, so a failed request leaves none behind and
    // the next one tries again.
    TVECCasheStruct* entry = AppendNew();
    if (!entry)
    {
        // Neither an entry nor a parent has the new editor yet, so it must be destroyed here.
        g_pGUIManager->DestroyControl(control);
        return nullptr;
    }
    entry->m_TypeName = typeName;
    entry->m_pControl = control;
    if (CObjWithProps* receiver = m_pHandlerObject.Get())
    {
        if (m_ValueToEditorHandler)
            control->m_ExternalHandlers.RegisterHandler(EV_VDE_VALUE_TO_EDITOR, receiver, m_ValueToEditorHandler,
                                                        nullptr);
        if (m_EditorToValueHandler)
            control->m_ExternalHandlers.RegisterHandler(EV_VDE_EDITOR_TO_VALUE, receiver, m_EditorToValueHandler,
                                                        nullptr);
    }
    return entry;
}
