#pragma once

// The tree view keeps one header and one source a duty: TreeView.cpp its parts, selection and notifications,
// TreeViewLayout.cpp the separators between the columns, TreeViewKeys.cpp the keys, TreeViewReName.cpp renaming in
// place. The rows draw themselves and take the mouse (TreeNodeDrawObject.cpp); the nodes lay out (TreeNode.cpp).

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/ScrolledControl.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/RendererWrapper/Image.h"

#include <cstdint>
#include <memory>

/// What the keys may do to the nodes besides moving the selection. Users set the bits directly.
enum class ETreeKeyAction : uint32_t
{
    ReName = 0x2,  ///< Tab renames the selected node in place.
    Delete = 0x8,  ///< Delete destroys the selected node.
    Insert = 0x20, ///< Insert adds a node after the selected one's last sibling.
};
using TTreeKeyActions = TFlags<ETreeKeyAction>;

/// A hierarchical list: a root node in a scrolled client under a column header, one row a node. It keeps one selected
/// node, steps the check states, and tells the handlers bound on it of selection, expanding, collapsing, check states,
/// renaming, and of nodes that the keys add and delete, each with the node.
class CTreeView : public CBaseControl
{
    REFLECTED_CLASS(CTreeView, CBaseControl);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CTreeView;

    /// Without a header band; the parts come with `InitInstance`.
    CTreeView();
    /// A rename editor that no row holds goes with the tree view.
    void ThisControlGoing() override;

    /// Makes the client, the root, the five images and the header; -1 when one cannot be made, the others staying.
    int InitInstance() override;
    /// `HandleKeyPressEvent`, then the bound handler. `Handled`.
    THandlerResult ThisControlKeyPress(CKeyboardEvent* event) override;
    /// `HandleKeyPressEvent` for a key that a descendant left alone, then the bound handler, whose result it gives.
    THandlerResult SomeControlKeyPress(CKeyboardEvent* event) override;
    /// Then has the host make the five images anew. `Handled`.
    THandlerResult ThisControlReCreateImages(CBaseEvent* event) override;
    /// The children, then a separator left of each shown header section but the first.
    void DrawWindowChildWindows(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;
    /// Gives the root's row the row height, then the base's step.
    void Think() override;

    // What the tree tells; a subclass reacts here, and calls these to tell the handlers bound on it.

    /// `EV_THIS_CONTROL_SELECT_ITEM`, also with null.
    virtual void ThisControlSelectItem(CTreeNode* node);
    /// `EV_THIS_CONTROL_DESELECT_ITEM`.
    virtual void ThisControlDeSelectItem(CTreeNode* node);
    /// `EV_TREE_NODE_EXPANDED`.
    virtual void OnExpanding(CTreeNode* node);
    /// `EV_TREE_NODE_COLLAPSED`.
    virtual void OnCollapsing(CTreeNode* node);
    /// Steps the node's check state, through grayed when it allows it, and raises
    /// `EV_THIS_CONTROL_CHECK_STATE_CHANGED`.
    virtual void NodeCheckStateChanged(CTreeNode* node);

    // Renaming in place: an editor laid over the node's row, which Enter accepts and Escape or the loss of the focus
    // abandons.

    /// Whether the node may be renamed: any node.
    virtual bool CanReNameItem(CTreeNode* node);
    /// Lays the editor over the row of the node, or of the selected node for null, holding its caption, and gives it
    /// the focus. False without a node, or when no editor can be made.
    virtual bool BeginReNameNode(CTreeNode* node);
    /// Takes the editor's text into the caption when accepted and raises `EV_TREE_NODE_RENAMED`, then detaches the
    /// editor and gives the node the focus. False when no rename is going on.
    virtual bool EndReNameNode(bool accept);
    /// Whether the editor lies on a row.
    virtual bool IsNodeReNameProcessing();
    /// The class of which an editor may be used again for the node.
    virtual const char* GetNodeReNameClassName(CTreeNode* node);
    /// Gives the editor the node's caption and the focus.
    virtual void PrepareForEditTreeNode(CTreeNode* node);
    /// Bound on the editor: Enter accepts, Escape and the loss of the focus abandon, while a rename is going on.
    virtual void OnAcceptReName(CBaseControl* editor);
    virtual void OnAbortReName(CBaseControl* editor);

    /// These two destroy every node under the root; the root and its row stay.
    virtual void Clear();
    virtual void ClearNodes();

    /// Makes the node, or none, the selected one, and with `scroll` brings it into the client's view. Nothing for the
    /// selected node.
    void SelectNode(CTreeNode* node, bool scroll);
    /// Selects the node, scrolling, when it is an ancestor of the selected one.
    void CollapseCheck(CTreeNode* node);
    [[nodiscard]] CTreeNode* GetSelectedNode() const { return m_pSelectedNode; }
    [[nodiscard]] CBaseControl* GetReNameEditor() const { return m_pReNameEditor; }

    // The keys. Each gives `Handled`, and moves the selection with scrolling.

    /// The arrows, and Tab, Delete and Insert where the key actions allow them; `NotHandled` for any other key.
    THandlerResult HandleKeyPressEvent(CKeyboardEvent* event);
    THandlerResult TV_Key_Left();
    THandlerResult TV_Key_Right();
    THandlerResult TV_Key_Up();
    THandlerResult TV_Key_Down();
    void HandleReNameRequest();
    /// Raises `EV_TREE_NODE_DELETING`, then destroys the selected node. The root is kept.
    void HandleDeleteSelectedItems();
    /// Adds a node to the selected node's parent node, or to the root, and raises `EV_TREE_NODE_ADDED` with it.
    void HandleItemsInsertion();

    TTreeKeyActions m_dwKeyActionFlags;
    TWeakRef<CTreeNode> m_pSelectedNode;
    TWeakRef<CBaseControl> m_pReNameEditor; ///< Made on the first rename and kept for the next.
    TWeakRef<CTreeNode> m_pReNameNode;      ///< The last node renamed, until the next rename begins.
    TWeakRef<CTreeNode> root;
    std::unique_ptr<CImage> im_plus;  ///< On a collapsed node with child nodes.
    std::unique_ptr<CImage> im_minus; ///< On an expanded one.
    TWeakRef<CHeader> header;
    TWeakRef<CScrolledControl> client_ctrl;
    std::unique_ptr<CImage> im_checked;
    std::unique_ptr<CImage> im_unchecked;
    std::unique_ptr<CImage> im_grayed;
    int forseh_item_height = -1; ///< The height of every row; -1 for 18.

private:
    void ScrollIntoView(CTreeNode& node);
    /// The node that an arrow moves from; without a selection the arrow selects the root instead, and there is none.
    CTreeNode* NodeForArrow();
};
