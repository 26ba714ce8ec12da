#pragma once

// One placement of a value editor over a cell of a tree view, for the trees that edit in their rows.

class CBaseControl;
class CHeaderItem;
class CTreeNode;
class CTreeView;

/// Lays the editor, a child of the tree's client, over the node's row under the header section: from the section's
/// left edge, as wide as the section less 2 and less the vertical scroll bar while that shows, as high as the row.
void PlaceOverCell(CBaseControl& editor, CTreeView& tree, CTreeNode& node, CHeaderItem& column);
