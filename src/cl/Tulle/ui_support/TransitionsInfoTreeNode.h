#pragma once

#include "Tulle/Controls/TreeNode.h"
#include "shared/templates/AdvList.h"

class CImageButton;
class CTransition;
using TTransitionsList = TAdvList<CTransition>;

/// The transitions of a menu form, one node each; its plus button adds one.
class CTransitionsInfoTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CTransitionsInfoTreeNode, CTreeNode);

    /// Then the add button; -1 when it cannot be made.
    int InitInstance() override;
    /// `BildExpansion`, then the tree's expansion.
    void Expand() override;

    /// Builds the transition nodes, once.
    void BildExpansion();
    /// Bound on the add button: `HandleAddItem`, handled; anything else is not.
    THandlerResult OnClick(CMouseEvent* event);
    /// Appends a new transition to the form and gives it a node.
    void HandleAddItem();
    /// A new node of the transition; nothing for none.
    void AddTransition(CTransition* transition);
    /// Destroys the transition's nodes, then the transition, which the form owns.
    void RemoveTransition(CTransition* transition);

    /// The form's list; while it is null the node does nothing.
    TTransitionsList* m_pTransitions = nullptr;
    TWeakRef<CImageButton> m_pAddButton;
};
