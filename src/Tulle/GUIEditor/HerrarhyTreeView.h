#pragma once

#include "Tulle/Controls/ItemObjects.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/Forms/InspectorView.h"

/// The controls below one selected control: the root stands for it, and a node, when it is expanded, lists the child
/// controls of the control it stands for, one level at a time, as they are at that moment. A node whose control has
/// children holds a placeholder until then. The object inspector's "Hierarhi" page.
class CHerrarhyTreeView : public CTreeView, public IInspectorView
{
    REFLECTED_CLASS(CHerrarhyTreeView, CTreeView);

    /// 200 by 40, without its header band.
    CHerrarhyTreeView();

    /// The base's notification, then `EH_Expanding`.
    void OnExpanding(CTreeNode* node) override;

    /// Shows the control at the root, collapsed; "nothing selected" for null.
    void SelectObject(CBaseControl* control);
    /// Shows nothing when the control is the one shown.
    void ObjectDestroyed(CBaseControl* control);
    /// Shows the last object of the selection, when it is a live control.
    void InspectSelection(const CAdvList& selection) override;
    void InspectedControlGone(CBaseControl* control) override { ObjectDestroyed(control); }
    /// Fills the node with a node for each child of its control, or says in its caption why it cannot.
    void EH_Expanding(CTreeNode* node);

    [[nodiscard]] CBaseControl* GetSelectedControl() const { return m_pSelectedControl.Get(); }
    /// What a node stands for; null when it stands for nothing or that has been destroyed.
    [[nodiscard]] CObjWithProps* ObjectOf(const CTreeNode* node) const { return m_NodeObjects.ObjectOf(node); }
    /// The node stands for the object from now on.
    void SetObjectOf(CTreeNode& node, CObjWithProps* object) { m_NodeObjects.Set(node, object); }

    TWeakRef<CBaseControl> m_pSelectedControl;

private:
    /// Destroys the node's child nodes.
    static void RemoveChildNodes(CTreeNode& node);
    /// A node for the child control, with a placeholder when the child has children; false when none can be made.
    bool AddControlNode(CTreeNode& node, CBaseControl& child);

    CItemObjects m_NodeObjects;
};
