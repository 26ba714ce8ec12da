/*
 * Collects controls from parent-child trees for selecting and saving. The methods share no state:
 * results go into lists that the caller passes. The rectangle selection filters at every level it
 * enters, while the save list filters the root's direct children and then takes whole trees,
 * leaving out only parts of other controls.
 */
#include "Tulle/Controls/ControlsHelperTool.h"

#include "Tulle/GUIShared/AddressMap.h"
#include "shared/system/RunError.h"

#include <algorithm>

namespace
{

/// Parts of other controls and the tools' own windows are never selected or saved by themselves.
bool IsOrdinary(const CBaseControl& control)
{
    return !control.abilities.Has(TControlAbilities{EControlAbility::PartOfAnother, EControlAbility::SystemControl});
}

bool Contains(const TControlsPtrList& list, const CBaseControl* control)
{
    return std::ranges::find(list, control) != list.end();
}

/// The controls that a list holds, to be found without a walk through it.
using TListedControls = TAddressMap<bool>;

// `listed` mirrors `list`, so both are extended together. A control already listed is not added
// twice, but its children are still visited, which completes a tree that was only partly listed.
void AddTree(CBaseControl& control, TControlsPtrList& list, TListedControls& listed)
{
    if (!listed.Find(&control))
    {
        listed.Add(&control, true);
        list.push_back(&control);
    }
    const CControlsList* childs = control.GetChilds();
    if (!childs)
        return;
    for (CBaseControl* child : *childs)
    {
        if (child && !child->abilities.Has(EControlAbility::PartOfAnother))
            AddTree(*child, list, listed);
    }
}

/// Whether a control whose outer corners on the screen are `tl` and `br` lies in the rectangle as the flags ask.
bool IsTouched(const TPoint2D& tl, const TPoint2D& br, const TRect2D& rect, TSelectInRectFlags flags)
{
    // Edges count as touching: a control ending at x = 30 meets a rectangle whose left is 30. With
    // `Corners`, a rectangle from 40 to 60 inside a control from 0 to 100 overlaps it but holds no
    // corner, so it does not match.
    if (!flags.Has(ESelectInRect::Corners))
        return tl.y <= rect.bottom && tl.x <= rect.right && br.y >= rect.top && br.x >= rect.left;
    return std::ranges::any_of(std::initializer_list<TPoint2D>{tl, br, {tl.x, br.y}, {br.x, tl.y}},
                               [&](const TPoint2D& corner) { return rect.PointIn(corner); });
}

} // namespace

// Keeps the selected controls that have no selected control anywhere above them, in selection
// order, and returns the first. `roots` must be another list than `selection`, since it is emptied
// before the selection is read.
CBaseControl* CControlsHelperTool::GetRootItem(const TControlsPtrList& selection, TControlsPtrList* roots)
{
    if (roots)
        roots->clear();

    const TListedControls selected = AddressesIn(selection);
    const auto hasSelectedAncestor = [&](const CBaseControl& control) {
        for (const CBaseControl* above = control.parent; above; above = above->parent)
        {
            if (selected.Find(above))
                return true;
        }
        return false;
    };
    TControlsPtrList found;
    std::ranges::copy_if(selection, std::back_inserter(found),
                         [&](const CBaseControl* control) { return control && !hasSelectedAncestor(*control); });
    if (found.empty())
        return nullptr;
    if (roots)
        *roots = found;
    return found.front();
}

bool CControlsHelperTool::IsWorkingOfParent(const CBaseControl& control)
{
    return control.state_flags.Has(EControlState::InternalPart);
}

void CControlsHelperTool::AddControlsToSelWithRect(CBaseControl* root, TControlsPtrList& selection, const TRect2D& rect,
                                                   TSelectInRectFlags flags)
{
    if (flags.Has(ESelectInRect::ClearFirst))
        selection.clear();
    // Dropped before the recursion, or each descent would empty what was collected so far.
    flags.Clear(ESelectInRect::ClearFirst);
    if (!root || !root->GetChilds())
        return;

    for (CBaseControl* child : *root->GetChilds())
    {
        // Passing over a child passes over its whole subtree, as the descent comes last.
        if (!child || !IsOrdinary(*child) || IsWorkingOfParent(*child))
            continue;
        if (flags.Has(ESelectInRect::SkipHidden) &&
            child->state_flags.Has(TControlStateFlags{EControlState::Hidden, EControlState::Minimized}))
            continue;

        // Each child where it is shown: its parent's border, header and scrolling are in its own walk.
        TPoint2D tl;
        child->ClientToScreen(tl);
        if (!IsTouched(tl, tl + child->size, rect, flags))
            continue;

        // Possible when the caller keeps an earlier selection; the control stays listed once and
        // its children are still searched.
        if (Contains(selection, child))
            ReportRunError("Item Inserted Twice");
        else
            selection.push_back(child);
        if (flags.Has(ESelectInRect::Descend))
            AddControlsToSelWithRect(child, selection, rect, flags);
    }
}

void CControlsHelperTool::AddTrees(TControlsPtrList& list, std::span<CBaseControl* const> roots)
{
    // Starts from what the list already holds, so overlapping roots add nothing twice.
    TListedControls listed = AddressesIn(list);
    for (CBaseControl* root : roots)
    {
        if (root)
            AddTree(*root, list, listed);
    }
}

void CControlsHelperTool::BuildSaveList(TControlsPtrList* list, CBaseControl* root, int* topCount)
{
    TControlsPtrList tops;
    if (root && root->GetChilds())
    {
        std::ranges::copy_if(*root->GetChilds(), std::back_inserter(tops),
                             [](const CBaseControl* child) { return child && IsOrdinary(*child); });
    }
    TControlsPtrList saved;
    // For a root with children A and B, where A holds A1, this gives A, A1, B and a top count of
    // 2. A null root gives an empty list and 0.
    AddTrees(saved, tops);

    if (topCount)
        *topCount = static_cast<int>(std::ranges::count(saved, root, &CBaseControl::parent));
    if (list)
        *list = saved;
}
