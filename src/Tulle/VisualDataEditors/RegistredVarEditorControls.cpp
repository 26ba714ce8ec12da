#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"

#include <algorithm>

void CRegistredVarEditorControls::RegisterVarEditorControl(EBaseKind kind, const char* className, const char* mask)
{
    m_Editors.push_back({kind, mask, className});
}

const CRegistredVarEditorControlsIntRec* CRegistredVarEditorControls::FindItem(EBaseKind kind,
                                                                               const char* typeName) const
{
    auto found = std::ranges::find_if(m_Editors, [&](const CRegistredVarEditorControlsIntRec& editor) {
        const std::string_view mask = editor.m_Mask;
        return typeName && (mask == typeName || mask.substr(0, mask.find(';')) == typeName);
    });
    if (found == m_Editors.end())
        found = std::ranges::find(m_Editors, kind, &CRegistredVarEditorControlsIntRec::m_nTypeID);
    return found == m_Editors.end() ? nullptr : &*found;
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
