#pragma once

#include "Tulle/Controls/TreeNode.h"
#include "shared/templates/AdvList.h"

class CComboBox;
class CCommandBlock;
class CImageButton;
struct CEvCommand;

/// The commands of a block, one node each; a command box on its row chooses what the plus button adds.
class CBlockCommandsInfoTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CBlockCommandsInfoTreeNode, CTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CBlockCommandsInfoTreeNode;

    /// Then the command box, the add button and the placeholder; -1 when one cannot be made.
    int InitInstance() override;
    void Think() override;
    /// `HandleExpanding`, then the tree's expansion.
    void Expand() override;

    /// Builds the command nodes, once.
    void HandleExpanding();
    /// Bound on the add button.
    THandlerResult OnClick(CMouseEvent* event);
    /// Appends a command of the chosen kind to the block and gives it a node.
    void HandleCreateBlock();
    /// A new node of the command.
    void AddCommand(CEvCommand* command);
    /// Destroys the command's nodes.
    void RemoveCommand(CEvCommand* command);

    /// The block's commands, or null without a block.
    TAdvList<CEvCommand>* Records();

    TWeakRef<CImageButton> m_pAddButton;
    TWeakRef<CComboBox> m_pCommandsCombo;
    /// Owned by the form.
    CCommandBlock* m_pBlock = nullptr;
};
