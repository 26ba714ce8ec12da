#include "Tulle/VisualDataEditors/CellEditor.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Controls/TreeView.h"

namespace
{

/// The editor's right edge stays clear of the next section's separator.
constexpr int SeparatorGap = 2;

} // namespace

void PlaceOverCell(CBaseControl& editor, CTreeView& tree, CTreeNode& node, CHeaderItem& column)
{
    CScrolledControl* client = tree.client_ctrl;
    if (!client)
        return;
    // Where the client's scrolled content begins on the screen, so that the editor lies where the row is drawn.
    const TPoint2D content = ScreenOrigin(*client) + ClientOrigin(*client) - client->top_left;
    const TPoint2D row = ScreenOrigin(node);
    const TPoint2D section = ScreenOrigin(column);
    editor.MoveByHand({section.x - content.x, row.y - content.y});

    int width = column.size.x - SeparatorGap;
    const CScrollBar* bar = client->vert_sb;
    if (bar && !bar->state_flags.Has(EControlState::Hidden))
        width -= bar->size.x;
    const CTreeNodeDrawObject* drawn = node.GetDrawObject();
    editor.SetWindowSize({width, drawn ? drawn->size.y : node.size.y});
}
