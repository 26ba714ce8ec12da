#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"

#include <string_view>

void CRegistredVarEditorControls::RegisterVarEditorControl(EBaseKind kind, const char* className, const char* mask)
{
    CRegistredVarEditorControlsIntRec* record = AppendNew();
    if (!record)
        return;
    record->m_nTypeID = kind;
    record->m_Mask = mask;
    record->m_ClassName = className;
}

const CRegistredVarEditorControlsIntRec* CRegistredVarEditorControls::FindItem(EBaseKind kind,
                                                                               const char* typeName) const
{
    if (typeName)
    {
        for (const CRegistredVarEditorControlsIntRec* record : *this)
        {
            const std::string_view mask = record->m_Mask;
            if (mask == typeName || mask.substr(0, mask.find(';')) == typeName)
                return record;
        }
    }
    for (const CRegistredVarEditorControlsIntRec* record : *this)
    {
        if (record->m_nTypeID == kind)
            return record;
    }
    return nullptr;
}

CUncknownVarEditorControl* CRegistredVarEditorControls::CreateEditorControl(EBaseKind kind, const char* typeName) const
{
    const CRegistredVarEditorControlsIntRec* found = FindItem(kind, typeName);
    return found ? CreateChild<CUncknownVarEditorControl>(nullptr, found->m_ClassName.c_str()) : nullptr;
}

void RegisterVarEditorControl(EBaseKind kind, const char* className, const char* mask)
{
    if (g_pRegistredVarEditorControls)
        g_pRegistredVarEditorControls->RegisterVarEditorControl(kind, className, mask);
}
