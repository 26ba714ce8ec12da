#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"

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
