#pragma once

#include "Tulle/Controls/TreeNode.h"
#include "shared/templates/AdvList.h"

class CComboBox;
class CCommandBlock;
class CForm;
class CImageButton;

/// The command blocks of a menu form, one node each; an event box on its row chooses what the plus button adds.
class CBlocksInfoTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CBlocksInfoTreeNode, CTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CBlocksInfoTreeNode;

    /// Then the event box, the add button and the placeholder; -1 when one cannot be made.
    int InitInstance() override;
    void Think() override;
    /// `HandleExpanding`, then the tree's expansion.
    void Expand() override;

    /// Builds the block nodes, once.
    void HandleExpanding();
    /// Bound on the add button.
    THandlerResult OnClick(CMouseEvent* event);
    /// Appends a block of the chosen event to the form and gives it a node.
    void HandleCreateBlock();
    /// A new node of the block.
    void AddBlock(CCommandBlock* block);
    /// Destroys the block's nodes.
    void RemoveBlock(CCommandBlock* block);

    /// The form's blocks, or null without a form.
    TAdvList<CCommandBlock>* Records();

    TWeakRef<CImageButton> m_pAddButton;
    TWeakRef<CComboBox> m_pEventsCombo;
    /// Owned by the form manager.
    CForm* m_pForm = nullptr;
};
