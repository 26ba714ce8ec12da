#pragma once

#include "Tulle/EventSystem/Handlers.h"
#include "Tulle/GUIShared/Str.h"
#include "shared/templates/AdvList.h"

class CUncknownVarEditorControl;

/// One editor of the cache and the name of the data type that it edits.
struct TVECCasheStruct
{
    TVECCasheStruct() = default;
    TVECCasheStruct(const TVECCasheStruct&) = default;
    TVECCasheStruct& operator=(const TVECCasheStruct&) = default;
    /// Destroys the editor unless a parent has it, which destroys it in turn.
    ~TVECCasheStruct();

    TWeakRef<CUncknownVarEditorControl> m_pControl;
    XStr m_TypeName;
};

/// The value editors of one owner, such as a property tree: one for each data type name, made on first use by the
/// registry of editors and bound to the owner's two handlers.
class CVDECashe : public TAdvList<TVECCasheStruct>
{
public:
    /// The editor for the type of that name; null when none can be made.
    CUncknownVarEditorControl* GetControl(const char* typeName);

    /// Set before the first `GetControl`: editors made earlier keep what they were bound to.
    THandlerThunk m_ValueToEditorHandler = nullptr;
    THandlerThunk m_EditorToValueHandler = nullptr;
    TWeakRef<CObjWithProps> m_pHandlerObject; ///< Null: nothing is bound.

protected:
    TVECCasheStruct* FindInCashe(const char* typeName) const;
    /// Makes and keeps the editor that the registry has for the type; null when there is none.
    TVECCasheStruct* CreateVEC(const char* typeName);
};
