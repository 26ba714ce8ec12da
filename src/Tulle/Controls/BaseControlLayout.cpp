// Size, position, alignment and size limits.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/Controls/ControlAreas.h"

#include <algorithm>
#include <utility>

namespace
{

/// No control is smaller either way, whatever its size limits.
constexpr int SmallestExtent = 8;

/// Top, left, bottom or right: the alignments that take a strip.
bool IsEdgeAlignment(TAlign align)
{
    return align >= TAlign::Top && align <= TAlign::Right;
}

/// Where a child aligned to an edge goes: a strip of the free rectangle along that edge, as deep as the child's own
/// extent across it. The free rectangle loses the strip.
TRect2D TakeStrip(TAlign edge, TPoint2D extent, TRect2D& free)
{
    TRect2D strip;
    switch (edge)
    {
    case TAlign::Top:
        strip = TRect2D::At(free.TopLeft(), {free.Width(), extent.y});
        free.top += extent.y;
        break;
    case TAlign::Bottom:
        strip = TRect2D::At({free.left, free.bottom - extent.y}, {free.Width(), extent.y});
        free.bottom -= extent.y;
        break;
    case TAlign::Left:
        strip = TRect2D::At(free.TopLeft(), {extent.x, free.Height()});
        free.left += extent.x;
        break;
    case TAlign::Right:
        strip = TRect2D::At({free.right - extent.x, free.top}, {extent.x, free.Height()});
        free.right -= extent.x;
        break;
    default:
        break;
    }
    return strip;
}

} // namespace

void CBaseControl::SetWindowSize(TPoint2D newSize)
{
    newSize = {std::max(newSize.x, SmallestExtent), std::max(newSize.y, SmallestExtent)};
    if (newSize == size)
        return;

    const TControlWatch self(this);
    WindowSizeChanging(newSize);
    if (self.Lost())
        return;
    const TPoint2D previous = std::exchange(size, newSize);
    ChildExtentChanged();
    WindowSizeChanged(previous);
}

void CBaseControl::SetWindowPosition(TPoint2D newPos)
{
    const TControlWatch self(this);
    WindowPositionChanging(newPos);
    if (self.Lost())
        return;
    const TPoint2D previous = std::exchange(pos, newPos);
    if (previous != newPos)
        ChildExtentChanged();
    WindowPositionChanged(previous);
    if (!self.Lost())
        WindowMoved(nullptr);
}

void CBaseControl::WindowMoved(CBaseControl* moved)
{
    // Most controls that hear of a move have no children to tell after themselves, or none that listens below them,
    // and so nothing to watch for: a list's rows and a tree's nodes hear of every move of their client, each frame. A
    // control whose own override runs may change what lies below, and is asked again afterwards.
    if (!m_pChilds || m_pChilds->IsEmpty() || (m_nMoveListenersBelow == 0 && m_HearsParentMoved == EHearing::No))
    {
        ParentMoved(moved);
        return;
    }
    const TControlWatch self(this);
    ParentMoved(moved);
    if (self.Lost() || !m_pChilds)
        return;
    const CControlsList& childs = *m_pChilds;
    for (int index = childs.Count() - 1; index >= 0 && !self.Lost() && m_nMoveListenersBelow != 0; --index)
    {
        // A child may take others with it.
        CBaseControl* child = index < childs.Count() ? childs.begin()[index] : nullptr;
        if (child && child->MoveListeners() != 0)
            child->WindowMoved(moved);
    }
}

void CBaseControl::SetAlign(TAlign newAlign)
{
    align = newAlign;
    ChildExtentChanged();
}

void CBaseControl::SetWindowAlign(TAlign newAlign)
{
    align = newAlign;
    ChildExtentChanged();
    if (parent)
        parent->ReAlignChilds();
}

void CBaseControl::ReAlignChilds()
{
    // Free children take no part: a list of rows and nothing aligned is not walked.
    if (!m_pChilds || m_pChilds->IsEmpty() || state_flags.Has(NotShown) || GetChildExtent().aligned == 0)
        return;

    TRect2D free;
    GetWindowClientRect(free, ClientRect::Layout);
    if (draw_flags.Has(EControlDraw::Header))
        free.bottom -= header_height;

    const TControlWatch self(this);
    const CControlsList& childs = *m_pChilds;
    const int count = childs.Count();
    const bool backwards = abilities.Has(EControlAbility::BackAlignDirection);
    // Until a child is placed, nothing has run that could change the children: a client child not met by then is not
    // there to meet, and a list's many free rows cost a look each.
    bool placed = false;
    bool clientChild = false;
    for (int step = 0; step < count; ++step)
    {
        const int index = backwards ? count - 1 - step : step;
        CBaseControl* child = index < childs.Count() ? childs.begin()[index] : nullptr;
        if (!child)
            continue;
        clientChild = clientChild || child->align == TAlign::Client;
        if (!IsEdgeAlignment(child->align) || child->state_flags.Has(NotShown))
            continue;
        placed = true;
        const TRect2D strip = TakeStrip(child->align, child->size, free);
        const TControlWatch watch(child);
        child->SetWindowPosition(strip.TopLeft());
        if (!watch.Lost())
            child->SetWindowSize(strip.Size());
        if (self.Lost())
            return;
    }

    if (!placed && !clientChild)
        return;

    // What is left goes to the first client child; any further one is squeezed to the smallest size at the same place.
    for (int index = 0; index < count; ++index)
    {
        CBaseControl* child = m_pChilds->GetItem(index);
        if (!child || child->state_flags.Has(NotShown) || child->align != TAlign::Client)
            continue;
        const TControlWatch watch(child);
        child->SetWindowSize(free.Size());
        if (!watch.Lost())
            child->SetWindowPosition(free.TopLeft());
        if (self.Lost())
            return;
        free.right = free.left - 1;
        free.bottom = free.top - 1;
    }
}

CBaseControl* CBaseControl::FindNextAlignedWindow(const CBaseControl* after, TAlign edge) const
{
    if (!m_pChilds || !IsEdgeAlignment(edge))
        return nullptr;

    bool met = false;
    for (int index = m_pChilds->Count() - 1; index >= 0; --index)
    {
        CBaseControl* child = m_pChilds->GetItem(index);
        if (!child || child->align != edge)
            continue;
        if (met)
            return child;
        met = child == after;
    }
    return nullptr;
}

void CBaseControl::CheckSizeLimits(TPoint2D& proposed)
{
    const TControlSizeLimits& limits = size_limits;
    if (limits.Flags.Has(EControlSizeLimit::MinWidth))
        proposed.x = std::max(proposed.x, limits.min.x);
    if (limits.Flags.Has(EControlSizeLimit::MinHeight))
        proposed.y = std::max(proposed.y, limits.min.y);
    if (limits.Flags.Has(EControlSizeLimit::MaxWidth))
        proposed.x = std::min(proposed.x, limits.max.x);
    if (limits.Flags.Has(EControlSizeLimit::MaxHeight))
        proposed.y = std::min(proposed.y, limits.max.y);
}
