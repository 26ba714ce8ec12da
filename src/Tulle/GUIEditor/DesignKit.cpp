/*
 * Holds the steps that the form editor's commands share: the grid step, arrow key moves, finding
 * the control under a point and destroying a list of controls. The key step depends on two
 * globals, the grid step and the snapping flag, read anew at each call.
 */
#include "Tulle/GUIEditor/DesignKit.h"

#include "Tulle/Controls/ControlsHelperTool.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/GUIManager.h"

#include <algorithm>

bool SetGridStep(int step)
{
    if (step < 1)
        return false;
    g_guied_controls_align = step;
    return true;
}

int KeyStep()
{
    // The step is a writable global, so the lower bound is applied here too. With a step of 5,
    // Left gives (-5, 0) while snapping is on and (-1, 0) otherwise.
    return IsGridSnapOn() ? std::max(g_guied_controls_align, 1) : 1;
}

std::optional<TPoint2D> ArrowKeyDelta(uint32_t key)
{
    const int step = KeyStep();
    switch (key)
    {
    case Key::Left:
        return TPoint2D{-step, 0};
    case Key::Right:
        return TPoint2D{step, 0};
    case Key::Up:
        return TPoint2D{0, -step};
    case Key::Down:
        return TPoint2D{0, step};
    default:
        return std::nullopt;
    }
}

bool IsSystemControl(const CBaseControl* control, const CBaseControl* stop)
{
    return control && control->HasSystemParent(stop);
}

CBaseControl* DesignTargetAt(CBaseControl& surface, const TPoint2D& point)
{
    CBaseControl* target = surface.FindWindowAt(point, TFindWindowFlags{EFindWindow::Descend, EFindWindow::SkipParts});
    // Goes on up to the surface after a match, so the outermost one decides: for a control inside
    // a scroll bar, the target becomes the bar's parent.
    for (CBaseControl* control = target; control && control != &surface; control = control->parent)
    {
        if (CControlsHelperTool::IsWorkingOfParent(*control))
            target = control->parent;
    }
    return target;
}

TaggedVector<TControlWatch, EMemoryTag::Toolkit> WatchesOf(const TControlsPtrList& controls)
{
    return {controls.begin(), controls.end()};
}

void DestroyDesignControls(const TControlsPtrList& controls, CBaseControl& stop)
{
    // A descendant goes with its parent, and what the destruction tells may change the list given.
    const TaggedVector<TControlWatch, EMemoryTag::Toolkit> watches = WatchesOf(controls);
    const TControlWatch stopWatch(&stop);
    // The manager and `stop` are tested before each control, since destroying one may take either
    // away.
    for (auto watch = watches.rbegin(); watch != watches.rend() && g_pGUIManager && !stopWatch.Lost(); ++watch)
    {
        if (CBaseControl* control = watch->Get(); control && !IsSystemControl(control, &stop))
            g_pGUIManager->DestroyControl(control);
    }
}
