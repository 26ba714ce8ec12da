// Size, position, alignment and size limits.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/PropSystem/ClassInfo.h"

#include <algorithm>
#include <optional>
#include <typeinfo>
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

/// Edge children are moved before they are sized, client children sized before they are moved.
enum class EPlacing : uint8_t
{
    PositionFirst,
    SizeFirst,
};

/// A size raised to the smallest that any control may have.
TPoint2D SmallestAllowed(TPoint2D extent)
{
    return {std::max(extent.x, SmallestExtent), std::max(extent.y, SmallestExtent)};
}

} // namespace

void CBaseControl::SetWindowSize(TPoint2D newSize)
{
    newSize = SmallestAllowed(newSize);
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

void CBaseControl::DecidePlainLayout()
{
    // What registration found holds for the registered class itself; a class below it that is not registered may
    // override anything.
    const CClassInfo* info = GetClassInfoA();
    const bool registered = info && info->m_pInstanceType && *info->m_pInstanceType == typeid(*this);
    m_PlacedSilently = registered && info->m_bPlacesPlainly && !HearsParentMoved() ? EHearing::Yes : EHearing::No;
}

inline bool CBaseControl::PlacedSilently()
{
    if (m_PlacedSilently == EHearing::Unknown)
        DecidePlainLayout();
    return m_PlacedSilently == EHearing::Yes;
}

inline bool CBaseControl::StandsSilentlyAt(TPoint2D place, TPoint2D extent)
{
    return pos == place && size == SmallestAllowed(extent) && m_nMoveListenersBelow == 0 && PlacedSilently();
}

inline TRect2D CBaseControl::LayoutArea()
{
    if (MeasuresOwnClientRect())
    {
        TRect2D area;
        GetWindowClientRect(area, ClientRect::Layout);
        return area;
    }
    const int border = draw_flags.Has(EControlDraw::Border) ? border_size : 0;
    return {0, 0, size.x - 2 * border, size.y - 2 * border};
}

void CBaseControl::ReAlignChilds()
{
    LayOutChilds();
}

bool CBaseControl::LayOutChilds()
{
    // Free children take no part: a list of rows and nothing aligned is not walked.
    if (!m_pChilds || m_pChilds->IsEmpty() || state_flags.Has(NotShown) || GetChildExtent().aligned == 0)
        return true;

    TRect2D free = LayoutArea();
    if (draw_flags.Has(EControlDraw::Header))
        free.bottom -= header_height;

    // Each frame finds most children where they stand already, and a child put where it stands, in a class that is
    // placed as the base is, hears nothing. Until a child is moved or sized, nothing has run that could change the
    // children or this control, and there is nothing to watch.
    std::optional<TControlWatch> self;
    // Puts a child in its place; false when this control went meanwhile.
    const auto place = [this, &self](CBaseControl& child, const TRect2D& rect, EPlacing order) {
        if (!self)
            self.emplace(this);
        const TControlWatch watch(&child);
        if (order == EPlacing::PositionFirst)
        {
            child.SetWindowPosition(rect.TopLeft());
            if (!watch.Lost())
                child.SetWindowSize(rect.Size());
        }
        else
        {
            child.SetWindowSize(rect.Size());
            if (!watch.Lost())
                child.SetWindowPosition(rect.TopLeft());
        }
        return !self->Lost();
    };
    const CControlsList& childs = *m_pChilds;
    const int count = childs.Count();
    const bool backwards = abilities.Has(EControlAbility::BackAlignDirection);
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
        const TRect2D strip = TakeStrip(child->align, child->size, free);
        if (!child->StandsSilentlyAt(strip.TopLeft(), strip.Size()) && !place(*child, strip, EPlacing::PositionFirst))
            return false;
    }

    // A client child not met by then is not there to meet, unless a child that was placed has changed the children.
    if (!clientChild && !self)
        return true;

    // What is left goes to the first client child; any further one is squeezed to the smallest size at the same place.
    for (int index = 0; index < count; ++index)
    {
        CBaseControl* child = m_pChilds->GetItem(index);
        if (!child || child->state_flags.Has(NotShown) || child->align != TAlign::Client)
            continue;
        const TRect2D rest = free;
        free.right = free.left - 1;
        free.bottom = free.top - 1;
        if (!child->StandsSilentlyAt(rest.TopLeft(), rest.Size()) && !place(*child, rest, EPlacing::SizeFirst))
            return false;
    }
    return true;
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
