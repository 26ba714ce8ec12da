#pragma once

// What the inspector's model nodes put on their rows and do to their model in the same words: a picture button, a
// drop-down, finding the form and the panel above a node, the step before a form's lists change, and destroying the
// child nodes that show one record.

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/RendererWrapper/DrawTypes.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"

#include <cstdint>

class CComboBox;
class CForm;
class CImageButton;
class CUIEditorControl;

namespace inspector
{

/// A button on the node's row showing the picture, which fills it, `width` wide at the row's right or left. Null when
/// it cannot be made.
CImageButton* AddRowButton(CTreeNode& node, const char* image, int width, TAlign align = TAlign::Right);
/// A drop-down on the node's row at its right, without border, black text, showing only what its list offers when
/// `readOnly`. Null when it cannot be made.
CComboBox* AddRowCombo(CTreeNode& node, bool readOnly);

/// The form of the nearest form node above the node; null when there is none.
[[nodiscard]] CForm* FormAbove(const CBaseControl& node);
/// The inspector panel that holds the node's tree; null outside one.
[[nodiscard]] CUIEditorControl* PanelAbove(const CBaseControl& node);
/// What runs before the inspector changes a form's lists: the panel commits and closes its editors and ends a
/// transitions test; with `stopTransitions` the form also stops its running transitions, which it knows by their
/// place in its list. False when the node was destroyed meanwhile.
[[nodiscard]] bool BeforeModelChange(CBaseControl& node, bool stopTransitions = false);

/// Deselects each child node of the class for which `shows` holds. A removal does this before its step before the
/// model changes, since a deselection may choose transitions for the test anew.
template <class T, class Shows>
void DeselectChildNodes(CTreeNode& section, Shows shows)
{
    for (T& child : TChildsOf<T>(section, EChildOrder::LastToFirst))
    {
        if (shows(child))
            child.DeSelect();
    }
}

/// Deselects and destroys, from the last to the first, each child node of the class for which `shows` holds.
template <class T, class Shows>
void DestroyChildNodes(CTreeNode& section, Shows shows)
{
    for (T& child : TChildsOf<T>(section, EChildOrder::LastToFirst))
    {
        if (shows(child))
            DestroyNode(child);
    }
}

/// Moves the section's last child to stand just before `before`, which moves down by one with those after it.
void MoveLastBefore(CTreeNode& section, const CBaseControl& before);

} // namespace inspector
