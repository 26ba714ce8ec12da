#pragma once

#include "Tulle/Controls/BaseControl.h"

class CTreeNode;
class CTreeView;

/// The row of a tree node, its first child: the expand sign, the check box, the caption and the column texts under
/// the sections of the tree view's header. A press with the left button selects the node, a click on the sign
/// expands or collapses it, one on the check box steps its state, and a double click expands or collapses it.
class CTreeNodeDrawObject : public CBaseControl
{
    REFLECTED_CLASS(CTreeNodeDrawObject, CBaseControl);

    /// 180 by 18 with a border of 1, no header and no fill; it shows its node's caption.
    CTreeNodeDrawObject();

    /// Then `HandleMouseClick`, whose result it gives.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// Then, for the left button alone, the tree view selects the node without scrolling. `Handled`.
    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
    /// Then, for the left button alone, expands a collapsed node and collapses an expanded one. `Handled`.
    THandlerResult ThisControlMouseDblClick(CMouseEvent* event) override;
    /// Finds the tree view again when the node, or another ancestor, moved.
    THandlerResult ChangeParentNotification(CBaseEvent* event) override;
    /// Then the node is the new parent when that is a node, and the tree view the nearest above it.
    void SetParent(CBaseControl* newParent) override;
    /// Sign, check box and one text a column, clipped to its section; the selected row shows inverted.
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;

    /// A click on the sign area expands or collapses the node, one just right of it steps the check state. `Handled`
    /// for either on a row of a node, `NotHandled` elsewhere.
    THandlerResult HandleMouseClick(CMouseEvent* event);

    [[nodiscard]] CTreeNode* GetNode() const { return m_pNode; }
    [[nodiscard]] CTreeView* GetTreeView() const { return m_pTreeView; }

    TWeakRef<CTreeNode> m_pNode;
    TWeakRef<CTreeView> m_pTreeView;
};
