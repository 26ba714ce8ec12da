#pragma once

// The property tree keeps one header and one source a duty: PropsTreeView.cpp what it shows and what it tells,
// PropsTreeViewNodes.cpp the property nodes and their values, PropsTreeViewEditor.cpp the value editor over the
// selected node.

#include "Tulle/Controls/TreeView.h"
#include "Tulle/VisualDataEditors/EditedItem.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"
#include "Tulle/VisualDataEditors/VDECashe.h"
#include "shared/templates/AdvList.h"

#include <cstdint>

class CBaseVariableType;
class CClassInfo;
class CHeaderItem;

/// The inspector of reflected properties: one node a property of one object, or of the properties that several objects
/// share with the same type text, under the columns "Name", "Type" (hidden) and "Value". A struct or class property
/// opens into its members, which are made when it is first opened. The selected node gets the value editor of its data
/// type, laid over its Value cell; what the editor commits goes into every shown object, each through its own class.
/// The values are read again once a second while the tree is drawn. What the editor tells, the tree passes on to the
/// handlers bound on it for `EV_VDE_VALUE_TO_EDITOR` and `EV_VDE_EDITOR_TO_VALUE`, with the tree.
class CPropsTreeView : public CTreeView
{
    REFLECTED_CLASS(CPropsTreeView, CTreeView);

    /// Shows nothing; the periodic refresh counts from now.
    CPropsTreeView();

    /// Then the three columns, and the cache's handlers. The tree view's failure is passed on.
    int InitInstance() override;
    /// Forgets a shown object that is destroyed, also in the editor; the nodes stay until the next refresh or rebuild.
    THandlerResult AnyObjectOnDestroying(CBaseEvent* event) override;
    /// Reads the values again when a second has passed, lays the editor over the selected node's Value cell, then
    /// draws.
    void DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;
    /// Commits the old node's editor, then gives the new node its own; the focus stays in the editor if it was there.
    void ThisControlSelectItem(CTreeNode* node) override;
    /// Then makes the node's property nodes.
    void OnExpanding(CTreeNode* node) override;

    /// For a subclass to react to its nodes opening and closing; 0.
    virtual int OnChildExpanding(CTreeNode* node);
    virtual int OnChildCollapsing(CTreeNode* node);
    /// Bound on every editor of the cache: passed on to the handler bound on the tree under the same code.
    virtual void OnVEC_ValueToEditor(CBaseControl* editor);
    virtual void OnVEC_EditorToValue(CBaseControl* editor);

    /// One object, of a struct or class type; null shows nothing. Another type leaves the nodes as they are.
    void SelectObject(void* object, const CBaseVariableType* type);
    /// The properties that the objects share; null shows nothing. The same objects in the same order change nothing.
    void SelectObjects(const CAdvList* objects);
    /// Nothing to do.
    void ObjectCreated(CBaseControl*) {}
    /// A shown control leaves the list, and the nodes collapse to the root.
    void ObjectDestroyed(CBaseControl* control);
    /// The shown objects were changed elsewhere: the rows and the open editor show what they hold now.
    void ShowValues();

    TPointerList<void> m_Selection;     ///< Of several shown objects; empty while one is shown.
    CClassInfo* m_pClassInfo = nullptr; ///< Of the one shown object.
    void* m_pObject = nullptr;          ///< The one shown object, as that class takes it.
    TWeakRef<CUncknownVarEditorControl> m_pVEC;
    uint32_t m_dwLastUpdate = 0; ///< Host time of the last periodic refresh, in milliseconds.
    XStr m_OpenPath;             ///< Of the selected node, opened again after every rebuild.
    bool m_bVECHadFocus = true;  ///< The focus lay in the editor when the selection last moved.
    CVDECashe m_VECCashe;
    TWeakRef<CHeaderItem> m_pNameColumn;
    TWeakRef<CHeaderItem> m_pTypeColumn;
    TWeakRef<CHeaderItem> m_pValueColumn;
    uint32_t m_dwSafeCheckFlags = VEC_CheckLiveObjects; ///< Given to every editor; 0 for plain structures.

protected:
    /// The captions from below the root down to the node, joined by ".": empty for the root.
    void GetPathToItem(CTreeNode* node, XStr& path) const;
    /// Collapses the tree to the root with its placeholder, without an editor.
    void ReBildPropsList();
    /// Opens and selects the nodes along a dotted path; -1 at a name that has no node, the nodes before it staying.
    int OpenPath(XStr path);
    /// Makes the property nodes of a node that holds its placeholder.
    void Expand(CTreeNode* node);
    /// Reads the type and value texts of the node's shown descendants; `path` is the node's.
    void UpdateValues(CTreeNode* node, const XStr& path);
    /// Gives the node the editor of its data type, over the shown objects.
    void ReCreateVarEditorControl(CTreeNode* node);
    /// Detaches the current editor, which stays in the cache.
    void HideVEC();

private:
    /// Shows another object or objects: rebuilds, opens the remembered path, and reads the values.
    void ShowAnew();
    /// Detaches the current editor and forgets it.
    void ForgetEditor();
    /// The shown objects, one object counting as a list of one, each with the class that reads it; an object that has
    /// left the live objects has none.
    [[nodiscard]] int ShownCount() const;
    [[nodiscard]] TEditedItem ShownItem(int index) const;
    /// The listed objects that have left the live objects leave the list, and the editor's, whose text keeps standing
    /// for the values that it showed.
    void DropLostObjects();
    /// Of one node, from every shown object.
    void ReadValue(CTreeNode& node, const XStr& path);
    /// Makes the nodes of the properties of `members`, and of its ancestors, under the node; false when the manager
    /// makes none.
    void AddPropertyNodes(CTreeNode& node, const XStr& path, const CClassInfo& members, const TEditedItem& reader);
    /// Destroys the new nodes that some other listed object lacks; false at one that is no live object.
    bool KeepSharedNodes(CTreeNode& node, const XStr& path);
};
