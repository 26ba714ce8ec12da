#include "Tulle/GUIEditor/DesignKit.h"

#include "Tulle/Controls/ControlsHelperTool.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "shared/system/Format.h"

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

XStr TFreshNames::Give(CBaseControl& control)
{
    const CClassInfo* info = control.GetClassInfoA();
    std::string_view prefix = info ? info->GetName().View() : std::string_view{};
    if (prefix.starts_with('C'))
        prefix.remove_prefix(1);

    auto next = std::ranges::find_if(m_Next, [&](const TNext& entry) { return entry.prefix.View() == prefix; });
    if (next == m_Next.end())
        next = m_Next.insert(m_Next.end(), TNext{XStr(prefix)});

    XStr name;
    do
        name = Va("%s%d", prefix, next->number++);
    while (g_pObjectsList && g_pObjectsList->FindInfoRecForObject(name.c_str()));
    control.SetObjectIDs(name.c_str());
    return name;
}

XStr GiveFreshName(CBaseControl& control)
{
    return TFreshNames().Give(control);
}

bool IsSystemControl(const CBaseControl* control, const CBaseControl* stop)
{
    return control && control->HasSystemParent(stop);
}

CBaseControl* DesignTargetAt(CBaseControl& surface, const TPoint2D& point)
{
    CBaseControl* target = surface.FindWindowAt(point, TFindWindowFlags{EFindWindow::Descend, EFindWindow::SkipParts});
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
    for (auto watch = watches.rbegin(); watch != watches.rend() && g_pGUIManager && !stopWatch.Lost(); ++watch)
    {
        if (CBaseControl* control = watch->Get(); control && !IsSystemControl(control, &stop))
            g_pGUIManager->DestroyControl(control);
    }
}
