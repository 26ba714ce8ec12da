#pragma once

#include "Tulle/PropSystem/Types/VariableType.h"
#include "shared/templates/AdvList.h"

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
class CRegistredVarEditorControls : public TAdvList<CRegistredVarEditorControlsIntRec>
{
public:
    /// The texts may be null. Without memory for the row it is a run error, and nothing is added.
    void RegisterVarEditorControl(EBaseKind kind, const char* className, const char* mask = nullptr);
    /// The first editor for the type of that name, which may be null, or else the first for its kind.
    const CRegistredVarEditorControlsIntRec* FindItem(EBaseKind kind, const char* typeName) const;
    /// A new editor of the class that `FindItem` gives, without a parent; null when there is none.
    CUncknownVarEditorControl* CreateEditorControl(EBaseKind kind, const char* typeName) const;
};

inline constinit std::unique_ptr<CRegistredVarEditorControls> g_pRegistredVarEditorControls;

/// An editor's row, from its class's registration: the class serves the types of a kind, or those that the mask names.
void RegisterVarEditorControl(EBaseKind kind, const char* className, const char* mask = nullptr);
