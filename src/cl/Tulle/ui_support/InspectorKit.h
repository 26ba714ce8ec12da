#pragma once

// What the inspector's pages and nodes say in the same words: sections that build their items when first opened, new
// items listed first, the Ctrl+right click that clears a list, the width left for a row's drop-downs, the backup of a
// form's values that a transitions test must not make, the longest of the tested transitions, and a layout of a whole
// window at once.

#include "shared/templates/AdvList.h"

#include <cstdint>

class CBaseControl;
class CForm;
class CTransition;
class CTreeNode;

namespace inspector
{

/// The caption of the plain node that a section holds until it is first opened.
inline constexpr const char* DummyCaption = "?Dummy?";

/// Gives the section its placeholder unless it has one; false when none could be made.
bool AddDummy(CTreeNode& section);
/// Whether the section holds its placeholder, which stands for items that are not built yet.
[[nodiscard]] bool HasDummy(const CTreeNode& section);
/// On opening: destroys the placeholder and answers true when there was one, so that the caller builds the items
/// now; false when they are built already.
bool TakeDummy(CTreeNode& section);

/// Moves the section's last child node to the first place among its child nodes (just below its row), so that the
/// newest item is listed first. Nothing when the last child is no node or there is only the one.
void MoveLastToFront(CTreeNode& section);

/// The mouse word of a right click with a Ctrl key held and neither Shift nor Alt: what clears a whole list.
[[nodiscard]] bool IsCtrlRightClick(uint32_t buttons);

/// The width that a row's value column leaves to its drop-downs under the nearest tree view above `inside` (or
/// `inside` itself): the view's client width less the first header section's width, less 6, less `reserved` (the
/// row's buttons). False, and `width` untouched, when there is no tree view or no first section.
[[nodiscard]] bool ValueColumnWidth(const CBaseControl& inside, int reserved, int& width);

/// Whether a transitions test run is armed (the desk top's state bit 2).
[[nodiscard]] bool IsTestRunning();
/// Makes the form's current values its controls' defaults, unless a transitions test runs (its values are not the
/// form's) or there is no form.
void BackUpUnlessTesting(CForm* form);

/// Lays out the control's aligned children at once, and theirs in turn, from the top down. The toolkit's frame lays out
/// each control after its children, so that a control sized by its parent places its own children only a frame later,
/// and a window made between frames would be drawn first with its inner levels as they were built.
void LayOutNow(CBaseControl& control);

/// The longest duration among the transitions, 0 for none.
[[nodiscard]] float LongestDuration(const TPointerList<CTransition>& transitions);

} // namespace inspector
