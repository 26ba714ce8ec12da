#pragma once

#include "Tulle/PropSystem/Types/VariableType.h"
#include "shared/system/Memory.h"

#include <memory>

class CUncknownVarEditorControl;

/// The kind of a data type that is not registered: only an editor with its name in the mask serves it.
constexpr EBaseKind NoBaseKind = static_cast<EBaseKind>(-1);

struct CRegistredVarEditorControlsIntRec
{
    EBaseKind m_nTypeID = EBaseKind::Unknown;
    XStr m_Mask; ///< The name of the type that it is for; what follows a ";" is the editor's own affair.
    XStr m_ClassName;
};

/// Which control edits which type of value, in the order of registration.
class CRegistredVarEditorControls
{
public:
    /// The texts may be null.
    void RegisterVarEditorControl(EBaseKind kind, const char* className, const char* mask = nullptr);
    /// The first editor for the type of that name, which may be null, or else the first for its kind.
    const CRegistredVarEditorControlsIntRec* FindItem(EBaseKind kind, const char* typeName) const;
    /// A new editor of the class that `FindItem` gives, without a parent; null when there is none.
    CUncknownVarEditorControl* CreateEditorControl(EBaseKind kind, const char* typeName) const;

private:
    TaggedVector<CRegistredVarEditorControlsIntRec, EMemoryTag::Toolkit> m_Editors;
};

inline constinit std::unique_ptr<CRegistredVarEditorControls> g_pRegistredVarEditorControls;

/// An editor's row, from its class's registration: the class serves the types of a kind, or those that the mask names.
void RegisterVarEditorControl(EBaseKind kind, const char* className, const char* mask = nullptr);
