#pragma once

#include "Tulle/Controls/TreeNode.h"
#include "shared/templates/AdvList.h"

class CImageButton;
struct CAction;
using CActionsList = TAdvList<CAction>;

/// The actions of a transition, counted in the caption; its plus button adds one.
class CActionsInfoTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CActionsInfoTreeNode, CTreeNode);

    /// Then the placeholder and the add button; -1 when one cannot be made.
    int InitInstance() override;
    /// `BildExpansion`, then the tree's expansion.
    void Expand() override;

    /// Builds the action nodes, once.
    void BildExpansion();
    /// "Actions [n]" while the list is set.
    void UpdateCaption();
    /// Bound on the add button: `HandleAddItem`, handled; anything else is not.
    THandlerResult OnClick(CMouseEvent* event);
    void HandleAddItem();
    /// A new node of the action, then the caption; nothing for none.
    void AddAction(CAction* action);
    /// Destroys the action's nodes, then the action, which the transition owns.
    void RemoveAction(CAction* action);

    TWeakRef<CImageButton> m_pAddButton;
    /// The transition's list.
    CActionsList* m_pActions = nullptr;
};
