#pragma once

#include "cl/Tulle/ui_support/DefaultVarTreeNode.h"

class CImageButton;
struct CAction;

/// One action of a transition: the element it names as the value, its kind on a toggle, and on expansion its
/// modifiers. Its minus button removes it.
class CActionInfoTreeNode : public CDefaultVarTreeNode
{
    REFLECTED_CLASS(CActionInfoTreeNode, CDefaultVarTreeNode);
    /// Its frame step only keeps up what it shows, and keeps awake for an action that names its control, whose name it
    /// puts in use.
    using TRestsUnderHiddenParent = CActionInfoTreeNode;

    /// Then the placeholder, the remove button and the kind toggle; -1 when one cannot be made.
    int InitInstance() override;
    void Think() override;
    /// `BildExpansion`, then the tree's expansion.
    void Expand() override;

    /// Builds the modifiers node, once.
    void BildExpansion();
    /// Bound on the remove button and the kind toggle.
    THandlerResult OnClick(CMouseEvent* event);
    /// The actions node above removes the action, and with it this node.
    void HandleSelfRemove();

    TWeakRef<CImageButton> m_pRemoveButton;
    TWeakRef<CImageButton> m_pKindToggle;
    /// Owned by the transition.
    CAction* m_pAction = nullptr;
};
