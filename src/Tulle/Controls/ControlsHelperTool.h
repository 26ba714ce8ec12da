#pragma once

// What the form editor and the game's design mode do with groups of selected controls.

#include "Tulle/Controls/BaseControl.h"

#include <span>

enum class ESelectInRect : uint32_t
{
    Descend = 0x1,    ///< Looks further inside each control taken.
    Corners = 0x2,    ///< Takes a control when one of its corners lies in the rectangle, not when it overlaps it.
    ClearFirst = 0x4, ///< Empties the selection first.
    SkipHidden = 0x8, ///< Leaves hidden and minimized controls out.
};
using TSelectInRectFlags = TFlags<ESelectInRect>;

class CControlsHelperTool
{
public:
    /// Whether the control is one of its parent's own workings, as a scrolled control's bars and corner button are:
    /// design takes it, and what lies in it, for the parent, and never selects it.
    static bool IsWorkingOfParent(const CBaseControl& control);
    /// The first selected control without a selected ancestor, or null; `roots` receives all of them in order.
    static CBaseControl* GetRootItem(const TControlsPtrList& selection, TControlsPtrList* roots);
    /// Adds the children of `root` that the screen rectangle touches, passing over the workings of controls. A control
    /// already selected is a run error.
    static void AddControlsToSelWithRect(CBaseControl* root, TControlsPtrList& selection, const TRect2D& rect,
                                         TSelectInRectFlags flags);
    /// Appends each root, then its descendants depth first, leaving out components and what lies below them; a control
    /// that the list holds already is not added again, and its descendants are still visited. A control costs the
    /// same however long the list.
    static void AddTrees(TControlsPtrList& list, std::span<CBaseControl* const> roots);
    /// The ordinary children of `root`, each followed by its descendants: what a save writes below the root.
    /// `topCount` receives how many of them are the root's own children.
    static void BuildSaveList(TControlsPtrList* list, CBaseControl* root, int* topCount);
};
