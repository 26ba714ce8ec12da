#pragma once

#include "Tulle/PropSystem/WeakRef.h"
#include "shared/templates/AdvList.h"
#include "shared/templates/SmartStr.h"

class CBaseControl;
class CForm;
class CTreeNode;
class CUIEditorControl;
class CUncknownVarEditorControl;
class CUnknownUIPropEditorControl;

/// One cached editor, found by the name of the type it edits. It holds a property editor or a variable editor.
struct TVisualEditorsCasheStruct
{
    TVisualEditorsCasheStruct() = default;
    TVisualEditorsCasheStruct(const TVisualEditorsCasheStruct&) = default;
    TVisualEditorsCasheStruct& operator=(const TVisualEditorsCasheStruct&) = default;
    /// Destroys the editors that have no parent; one with a parent goes with it.
    ~TVisualEditorsCasheStruct();

    TWeakRef<CUnknownUIPropEditorControl> m_pPropEditor;
    TWeakRef<CUncknownVarEditorControl> m_pVarEditor;
    /// Compared byte for byte.
    TSmartStr<255> m_Key;
};

/// The inspector's value editors, one a type for the inspector's life: its property editors made up front, the
/// toolkit's variable editors on first use of a type. An editor is hidden by having no parent. The cache also records
/// the tree node and the menu form that the editor shown belongs to.
class CVisualEditorsCashe : public TAdvList<TVisualEditorsCasheStruct>
{
public:
    CVisualEditorsCashe();
    ~CVisualEditorsCashe();

    /// Makes the property editors and the control-name editor anew, with their notices bound to the owner, which the
    /// variable editors made later are bound to as well.
    void PreCashe(CUIEditorControl* owner);
    /// Null also when the key's record holds a variable editor.
    [[nodiscard]] CUnknownUIPropEditorControl* GetPropEditorControl(const char* key);
    /// The variable editor of a registered data type, made and cached on first use; "_ui_control_" gives the
    /// control-name editor. Null for a type that nobody knows or that has no editor.
    [[nodiscard]] CUncknownVarEditorControl* GetEditorControl(const char* typeName);
    /// The record that holds the editor; -1 when none.
    [[nodiscard]] int IndexOf(const CUnknownUIPropEditorControl* editor) const;
    /// Takes the editor out of sight and forgets the edited node and form.
    void Hide(CUnknownUIPropEditorControl* editor);
    void Hide(CUncknownVarEditorControl* editor);
    /// Drops the record that holds the editor, and any record whose editors are gone.
    void Remove(const CUnknownUIPropEditorControl* editor);
    void Remove(const CUncknownVarEditorControl* editor);
    /// Every editor makes its images anew under the desk top, or under `destination` without a renderer, and returns
    /// to where it was.
    void WriteDestinationChanged(CBaseControl* destination);

    /// The node whose value the shown editor edits; a node of the panel's trees.
    CTreeNode* m_pEditedNode = nullptr;
    /// The form recorded with the edit; owned by the form manager.
    CForm* m_pEditedForm = nullptr;

private:
    /// Whose handlers hear of the editors' shows and writes; none before `PreCashe`.
    TWeakRef<CUIEditorControl> m_pOwner;

    /// The last record with the key; null when none.
    [[nodiscard]] TVisualEditorsCasheStruct* Find(const char* key);
    void AddToCashe(const char* key, CUnknownUIPropEditorControl* editor);
    void AddToCashe(const char* key, CUncknownVarEditorControl* editor);
};
