#pragma once

#include "Tulle/PropSystem/Types/VariableType.h"
#include "shared/system/Memory.h"

#include <memory>

struct CRegistredVarEditorControlsIntRec
{
    EBaseKind m_nTypeID = EBaseKind::Unknown;
    XStr m_Mask; ///< The name of the type that it is for; what follows a ";" is the editor's own affair.
    XStr m_EditorClass;
};

/// Which control edits which type of value.
class CRegistredVarEditorControls
{
public:
    void RegisterVarEditorControl(EBaseKind kind, const char* editorClass, const char* mask = nullptr);
    /// The first editor for the type of that name, which may be null, or else the first for its kind.
    const CRegistredVarEditorControlsIntRec* FindItem(EBaseKind kind, const char* typeName) const;

private:
    TaggedVector<CRegistredVarEditorControlsIntRec, EMemoryTag::Toolkit> m_Editors;
};

inline constinit std::unique_ptr<CRegistredVarEditorControls> g_pRegistredVarEditorControls;
