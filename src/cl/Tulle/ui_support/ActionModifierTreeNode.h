#pragma once

#include "Tulle/Controls/TreeNode.h"

class CImageButton;
class CProperty;
class CPropertyInfoTreeNode;

/// One modifier of an action: its from and to property as two rows; its minus button removes the pair.
class CActionModifierTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CActionModifierTreeNode, CTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CActionModifierTreeNode;

    /// Then the remove button and the two property rows; -1 when one cannot be made.
    int InitInstance() override;
    void Think() override;
    /// `HandleExpanding`, then the tree's expansion.
    void Expand() override;

    /// Binds the two rows to the pair.
    void HandleExpanding();
    /// Bound on the remove button: `HandleSelfRemove`, handled.
    THandlerResult OnClick(CMouseEvent* event);
    /// The modifiers node above removes the pair, and with it this node.
    void HandleSelfRemove();

    TWeakRef<CImageButton> m_pRemoveButton;
    /// Owned by the action's groups.
    CProperty* m_pFrom = nullptr;
    CProperty* m_pTo = nullptr;
    TWeakRef<CPropertyInfoTreeNode> m_pFromNode;
    TWeakRef<CPropertyInfoTreeNode> m_pToNode;
};
