#pragma once

#include "cl/Tulle/ui_support/DefaultVarTreeNode.h"

class CCommandBlock;
class CImageButton;

/// One command block: its event as the value, and on expansion its element and its commands. Its minus button
/// removes it.
class CBlockInfoTreeNode : public CDefaultVarTreeNode
{
    REFLECTED_CLASS(CBlockInfoTreeNode, CDefaultVarTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CBlockInfoTreeNode;

    /// Then the remove button and the placeholder; -1 when one cannot be made.
    int InitInstance() override;
    void Think() override;
    /// `HandleExpanding`, then the tree's expansion.
    void Expand() override;

    /// Builds the "Control Name" and "Commands" rows, once.
    void HandleExpanding();
    /// Bound on the remove button.
    THandlerResult OnClick(CMouseEvent* event);

    TWeakRef<CImageButton> m_pRemoveButton;
    /// Owned by the form.
    CCommandBlock* m_pBlock = nullptr;
};
