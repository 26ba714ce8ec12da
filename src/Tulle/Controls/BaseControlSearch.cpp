// Searches over the tree: by point, by caption or text, by name, by class.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/PaintLayers.h"
#include "Tulle/GUIManager.h"

#include <algorithm>

namespace
{

/// Whether the point lies in the control's whole area, the right and bottom edges included.
bool Covers(const CBaseControl& control, const TPoint2D& point)
{
    return point.x >= 0 && point.y >= 0 && point.x <= control.size.x && point.y <= control.size.y;
}

/// The first child, in list order, of the class (any without one) whose text is the given one (any when null).
CBaseControl* FindChildByText(const CControlsList* children, TTextInfo CBaseControl::*field, const char* text,
                              const char* className)
{
    if (!children)
        return nullptr;
    for (CBaseControl* child : *children)
    {
        if (!child || (className && !child->IsClass(className)))
            continue;
        if (!text || (child->*field).text == text)
            return child;
    }
    return nullptr;
}

} // namespace

CBaseControl* CBaseControl::FindWindowAt(const TPoint2D& point, TFindWindowFlags flags)
{
    if (flags.Has(EFindWindow::SystemOnly) && !abilities.Has(EControlAbility::SystemControl))
        return nullptr;
    if (flags.Has(EFindWindow::DrawnOnly) && (!draw_flags.Has(EControlDraw::ChildWindows) || state_flags.Has(NotShown)))
        return nullptr;
    if (!flags.Has(EFindWindow::AnyPoint) && !Covers(*this, point))
        return nullptr;
    if (!m_pChilds)
        return nullptr;

    const TPoint2D screenOrigin = ScreenOrigin(*this);
    const bool inHeader = draw_flags.Has(EControlDraw::Header) && point.y < header_height;
    const bool fromFirst = abilities.Has(EControlAbility::BackFindDirection);
    const int count = m_pChilds->Count();

    // What lies under the point in a child, if the child is there at all.
    const auto look = [&](CBaseControl& child) -> CBaseControl* {
        if ((flags.Has(EFindWindow::SkipDisabled) && child.state_flags.Has(EControlState::Disabled)) ||
            (flags.Has(EFindWindow::SkipParts) && child.abilities.Has(EControlAbility::PartOfAnother)) ||
            child.state_flags.Has(NotShown))
            return nullptr;
        if (inHeader && !child.draw_flags.Has(EControlDraw::IncludeHeaderArea))
            return nullptr;
        TPoint2D inChild = point + screenOrigin - ScreenOrigin(child);
        if (child.HitTest(inChild, EHitTest::InsideOnly) == THitCode::Outside)
            return nullptr;
        if (!flags.Has(EFindWindow::Descend))
            return &child;
        CBaseControl* deeper = child.FindWindowAt(inChild, flags);
        if (!deeper || (flags.Has(EFindWindow::SystemOnly) && !deeper->abilities.Has(EControlAbility::SystemControl)))
            return &child;
        return deeper;
    };

    // From the top layer down; each walk over the children also finds the next layer that holds any.
    for (int layer = PaintLayerCount - 1; layer >= 0;)
    {
        int nextLayer = -1;
        for (int step = 0; step < count; ++step)
        {
            CBaseControl* child = m_pChilds->GetItem(fromFirst ? step : count - 1 - step);
            if (!child)
                continue;
            const int childLayer = PaintLayer(*child);
            if (childLayer < layer)
                nextLayer = std::max(nextLayer, childLayer);
            else if (childLayer == layer)
            {
                if (CBaseControl* found = look(*child))
                    return found;
            }
        }
        layer = nextLayer;
    }
    return nullptr;
}

CBaseControl* CBaseControl::FindWindowAt(TPoint2D point, TFindWindowFlags flags, CBaseControl* control)
{
    TPoint2D here = point;
    if (!control || HitTest(here, {}) == THitCode::Outside)
        return nullptr;
    ClientToScreen(point);
    control->ScreenToClient(point);
    return control->FindWindowAt(point, flags);
}

CBaseControl* CBaseControl::FindWindowByCaption(const char* caption, const char* className) const
{
    return FindChildByText(m_pChilds, &CBaseControl::caption, caption, className);
}

CBaseControl* CBaseControl::FindWindowByText(const char* text, const char* className) const
{
    return FindChildByText(m_pChilds, &CBaseControl::text, text, className);
}

CBaseControl* CBaseControl::FindControlByID(const char* name) const
{
    if (!name || !m_pChilds)
        return nullptr;
    for (CBaseControl* child : *m_pChilds)
    {
        if (!child)
            continue;
        if (child->GetObjectIDs() == name)
            return child;
        if (CBaseControl* found = child->FindControlByID(name))
            return found;
    }
    return nullptr;
}

CBaseControl* CBaseControl::FindSelfOrAncestor(const char* className)
{
    for (CBaseControl* control = this; control; control = control->parent)
    {
        if (control->IsClass(className))
            return control;
    }
    return nullptr;
}

void CBaseControl::RemoveChilds(const char* className)
{
    if (!className || !m_pChilds)
        return;
    for (int index = m_pChilds->Count() - 1; index >= 0; --index)
    {
        CBaseControl* child = m_pChilds->GetItem(index);
        if (!child || !child->IsClass(className))
            continue;
        // Its destructor takes it out of the list, whose search from the end finds it at once, so that clearing a
        // long list costs each child the same.
        TControlDestroyer()(child);
        // Those that its going took with it are no longer there, and all are when this control went meanwhile.
        index = std::min(index, m_pChilds->Count());
    }
}
