#pragma once

// What the inspector's nodes do alike on their rows: colour them, and put small buttons on them that act on the model.

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/DeskTop/DeskTopState.h"

namespace inspector
{

inline constexpr const char* PlusImage = "textures/gui/im_plus";
inline constexpr const char* MinusImage = "textures/gui/im_minus";
inline constexpr int RowButtonWidth = 16;

/// The background of the node's row.
void SetRowColor(CTreeNode& node, TColor32 color);
/// Item `index` of the node's column texts, the list grown to it as `CStrings::SetItem` grows it; a text that is
/// there already is not written again, since the nodes refresh their texts every frame.
void SetColumnText(CTreeNode& node, int index, const char* text);

/// A button at the right end of the node's row, filled by the picture; null when it cannot be made.
CImageButton* MakeImageRowButton(CTreeNode& node, const char* image, TColor32 color, int width = RowButtonWidth);
/// A 16 by 16 button with a letter, which its node places itself; null when it cannot be made.
CImageButton* MakeLetterRowButton(CTreeNode& node, const char* letter, TColor32 color);

/// The same with the click bound to the node's handler.
template <auto Handler, class Node>
CImageButton* AddImageRowButton(Node& node, const char* image, TColor32 color, const char* name,
                                int width = RowButtonWidth)
{
    CImageButton* button = MakeImageRowButton(node, image, color, width);
    if (button)
        button->template Bind<EV_THIS_CONTROL_MOUSE_CLICK, Handler>(&node, name);
    return button;
}

template <auto Handler, class Node>
CImageButton* AddLetterRowButton(Node& node, const char* letter, TColor32 color, const char* name)
{
    CImageButton* button = MakeLetterRowButton(node, letter, color);
    if (button)
        button->template Bind<EV_THIS_CONTROL_MOUSE_CLICK, Handler>(&node, name);
    return button;
}

/// Whether the event was a click with the one button alone.
[[nodiscard]] inline bool ClickedWith(const CMouseEvent* event, EMouseButton button)
{
    return event && IsOnlyButton(event->butons, button);
}

/// Whether the event's control under the pointer is the part; false when the part is gone.
template <class T>
[[nodiscard]] bool ClickedOn(const CMouseEvent* event, const TWeakRef<T>& part)
{
    return event && part.Get() && event->cn_mouse_clicked_at == part.Get();
}

/// The node's column text, or empty when it has none there.
[[nodiscard]] const char* ColumnText(const CTreeNode& node, int column);

/// The tree node's frame step, which lays out its child rows, then the node's own refresh, unless the step destroyed
/// the node or it is hidden or minimized.
template <class Refresh>
void ThinkThen(CTreeNode& node, Refresh refresh)
{
    const TControlWatch self(&node);
    node.CTreeNode::Think();
    if (!self.Lost() && !node.state_flags.Has(NotShown))
        refresh();
}

/// Deselects the node, then destroys it through the manager.
void DestroyNode(CTreeNode& node);

} // namespace inspector
