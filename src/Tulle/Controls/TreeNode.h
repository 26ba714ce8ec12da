#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/GUIShared/Strings.h"

#include <cstdint>

class CTreeNodeDrawObject;
class CTreeView;

enum class ETreeNodeFlag : uint32_t
{
    AllowGrayed = 0x1,       ///< The check state may step to `grayed`.
    ShowCheck = 0x2,         ///< The row shows a check box.
    DontClipIfNoItems = 0x4, ///< A row without column texts draws its caption across all the columns.
};
using TTreeNodeFlags = TFlags<ETreeNodeFlag>;
TYPE_NAME(TTreeNodeFlags, "TTreeNodeFlags");

enum class ETreeNodeState : uint32_t
{
    Expanded = 0x1,
};
using TTreeNodeState = TFlags<ETreeNodeState>;

/// A node of a tree view: its row as its first child, then its child nodes below the row, each 8 pixels further in.
/// A collapsed node is one row high and clips its child nodes away; every frame it lays out its children anew.
class CTreeNode : public CBaseControl
{
    REFLECTED_CLASS(CTreeNode, CBaseControl);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CTreeNode;

    /// 180 by 18, drawing neither border, header nor content of its own: its row and its child nodes do.
    CTreeNode();

    /// Then the row, aligned to the top; -1 when it cannot be made.
    int InitInstance() override;
    /// Then the tree view selects the node, without scrolling, unless it is the selected one already. A press on the
    /// indent strip beside the child nodes lands here; one on the row goes to the row. `Handled`.
    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
    /// Then `ReBildItems`.
    void Think() override;
    /// Then what lies above the node is looked for again.
    THandlerResult ChangeParentNotification(CBaseEvent* event) override;

    /// These set or clear the expanded bit, and tell the nearest tree view, also when nothing changed.
    virtual void Expand();
    virtual void Collapse();
    /// The height of every row: the nearest tree view's `forseh_item_height`, or 18.
    virtual int GetDefaultItemHeight();

    /// A new last child node, made by the manager, with the caption unless it is null. Null when it cannot be made.
    CTreeNode* AddNode(const char* caption);
    /// The children that are nodes, hidden ones included.
    [[nodiscard]] int NodesCount() const;
    /// The nearest tree view above; `depth` receives the number of ancestors passed over before it, or all of them
    /// when there is none.
    CTreeView* GetTreeView(int* depth = nullptr) const;
    /// Has the tree view select this node and scroll it into view.
    void Select();
    /// Leaves the tree view without a selection, when this node is the selected one.
    void DeSelect();
    /// Places the shown child nodes under the row, and sizes the node to them when it is expanded, to its row when not.
    void ReBildItems();

    [[nodiscard]] bool IsExpanded() const { return m_dwExpandedFlags.Has(ETreeNodeState::Expanded); }
    [[nodiscard]] CTreeNodeDrawObject* GetDrawObject() const { return m_pDrawObject; }
    /// The node under which `AddNode` made this one; null for the root and for nodes made otherwise.
    [[nodiscard]] CTreeNode* GetParentNode() const { return m_pParentNode; }
    /// The first and the last child that is a node; null when there is none.
    [[nodiscard]] CTreeNode* FirstNode() const;
    [[nodiscard]] CTreeNode* LastNode() const;

    TTreeNodeFlags tree_node_flags;
    TCheckBoxState check_state = TCheckBoxState::Unchecked; ///< Any byte may be stored.
    TWeakRef<CTreeNodeDrawObject> m_pDrawObject;
    TWeakRef<CTreeNode> m_pParentNode;
    /// Item i is the text of column i + 1; column 0 is the caption.
    CStrings m_ColumnTexts;
    TTreeNodeState m_dwExpandedFlags;

private:
    /// What lies above the node, each with the number of steps up to it: the control that holds its outermost node,
    /// and the nearest tree view. Kept while both are still there and none of the node's ancestors has moved.
    struct TPlaceAbove
    {
        TWeakRef<CBaseControl> m_pHolder;
        TWeakRef<CTreeView> m_pTreeView;
        int m_nHolderSteps = 0;
        int m_nTreeViewSteps = 0;
        /// All the ancestors when there is no tree view.
        int m_nStepsWalked = 0;
        bool m_bKnown = false;
    };

    /// The place above as it is now; a place without a tree view is looked for on every call.
    const TPlaceAbove& PlaceAbove() const;
    [[nodiscard]] bool IsPlaceAboveKept() const;
    /// The width that the node may take: what the client area of the holder leaves right of it.
    [[nodiscard]] int AvailableWidth() const;

    mutable TPlaceAbove m_Above;
};
