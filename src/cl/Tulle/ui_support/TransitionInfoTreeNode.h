#pragma once

#include "Tulle/Controls/TreeNode.h"

class CImageButton;
class CTransition;

/// One transition of a menu form, with a check box that chooses it for the transitions test: on expansion its
/// duration, its arguments and its actions. Its row removes it and copies it.
class CTransitionInfoTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CTransitionInfoTreeNode, CTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CTransitionInfoTreeNode;

    /// Every transition row shows a check box.
    CTransitionInfoTreeNode();

    /// Then the placeholder, the remove and the copy button; -1 when one cannot be made.
    int InitInstance() override;
    /// Then, unless hidden or minimized, the transition's name as the value.
    void Think() override;
    /// `BildExpansion`, then the tree's expansion.
    void Expand() override;

    /// Builds the "Duration", "Args" and actions rows, once.
    void BildExpansion();
    /// Bound on the remove button: `HandleSelfRemove`, handled; anything else is not.
    THandlerResult OnRemoveClick(CMouseEvent* event);
    /// Bound on the copy button: `HandleSelfCopy`, handled.
    THandlerResult OnCopyClick(CMouseEvent* event);
    /// The Transitions node above removes the transition, and with it this node.
    void HandleSelfRemove();
    /// The Transitions node above gets a copy of the transition.
    void HandleSelfCopy();

    TWeakRef<CImageButton> m_pRemoveButton;
    TWeakRef<CImageButton> m_pCopyButton;
    /// Owned by the form.
    CTransition* m_pTransition = nullptr;
};
