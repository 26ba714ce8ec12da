#pragma once

#include "cl/Tulle/ui_support/DefaultVarTreeNode.h"

class CImageButton;
struct CEvCommand;

/// One command of a block: its kind as the value, and on expansion its argument text. Its minus button removes it.
class CBlockCommandInfoTreeNode : public CDefaultVarTreeNode
{
    REFLECTED_CLASS(CBlockCommandInfoTreeNode, CDefaultVarTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CBlockCommandInfoTreeNode;

    /// Then the remove button and the placeholder; -1 when one cannot be made.
    int InitInstance() override;
    void Think() override;
    /// `HandleExpanding`, then the tree's expansion.
    void Expand() override;

    /// Builds the "Formal Args" row, once.
    void HandleExpanding();
    /// Bound on the remove button.
    THandlerResult OnClick(CMouseEvent* event);

    TWeakRef<CImageButton> m_pRemoveButton;
    /// Owned by its block.
    CEvCommand* m_pCommand = nullptr;
};
