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
/// extent across it.
struct TStrip
{
    TPoint2D place;
    TPoint2D extent;
};

[[gnu::always_inline]] inline TStrip StripAlong(TAlign edge, TPoint2D extent, const TRect2D& free)
{
    switch (edge)
    {
    case TAlign::Top:
        return {free.TopLeft(), {free.Width(), extent.y}};
    case TAlign::Bottom:
        return {{free.left, free.bottom - extent.y}, {free.Width(), extent.y}};
    case TAlign::Left:
        return {free.TopLeft(), {extent.x, free.Height()}};
    case TAlign::Right:
        return {{free.right - extent.x, free.top}, {extent.x, free.Height()}};
    default:
        return {};
    }
}

/// The strip of a child aligned to an edge; the free rectangle loses it.
TRect2D TakeStrip(TAlign edge, TPoint2D extent, TRect2D& free)
{
    const TStrip strip = StripAlong(edge, extent, free);
    switch (edge)
    {
    case TAlign::Top:
        free.top += extent.y;
        break;
    case TAlign::Bottom:
        free.bottom -= extent.y;
        break;
    case TAlign::Left:
        free.left += extent.x;
        break;
    case TAlign::Right:
        free.right -= extent.x;
        break;
    default:
        break;
    }
    return TRect2D::At(strip.place, strip.extent);
}

/// The area inside the border of a control that measures it as the base control does, worked out from its fields.
TRect2D PlainLayoutArea(const CBaseControl& control)
{
    const int border = control.draw_flags.Has(EControlDraw::Border) ? control.border_size : 0;
    return {0, 0, control.size.x - 2 * border, control.size.y - 2 * border};
}

/// The area that aligned children share: the area inside the border less the header band.
TRect2D WithoutHeader(const CBaseControl& control, TRect2D area)
{
    if (control.draw_flags.Has(EControlDraw::Header))
        area.bottom -= control.header_height;
    return area;
}

/// Where a lone child aligned to `align` goes in the free rectangle.
[[gnu::always_inline]] inline TStrip LonePlace(TAlign align, TPoint2D extent, const TRect2D& free)
{
    return align == TAlign::Client ? TStrip{free.TopLeft(), free.Size()} : StripAlong(align, extent, free);
}

/// Edge children are moved before they are sized, client children sized before they are moved.
enum class EPlacing : uint8_t
{
    PositionFirst,
    SizeFirst,
};

/// Puts a child of `parent` in its place, watching `parent` from the first call on; false when `parent` went meanwhile.
bool Place(CBaseControl& parent, std::optional<TControlWatch>& self, CBaseControl& child, const TRect2D& rect,
           EPlacing order)
{
    if (!self)
        self.emplace(&parent);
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
}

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
    const CClassInfo* info = GetClassInfoA();
    const bool registered = info && info->Describes(typeid(*this));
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
    return PlainLayoutArea(*this);
}

bool CBaseControl::LayOutChildsInTurn()
{
    // Free children take no part: a list of rows and nothing aligned is not walked.
    if (GetChildExtent().aligned == 0)
        return true;

    TRect2D free = WithoutHeader(*this, LayoutArea());
    // Each frame finds most children where they stand already, and a child put where it stands, in a class that is
    // placed as the base is, hears nothing. Until a child is moved or sized, nothing has run that could change the
    // children or this control, and there is nothing to watch.
    std::optional<TControlWatch> self;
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
        if (!child->StandsSilentlyAt(strip.TopLeft(), strip.Size()) &&
            !Place(*this, self, *child, strip, EPlacing::PositionFirst))
            return false;
    }

    // A client child not met by then is not there to meet, unless a child that was placed has changed the children.
    if (!clientChild && !self)
        return true;
    return PlaceClientChilds(free, count, self);
}

bool CBaseControl::LayOutLoneChild()
{
    // A lone child tells by itself whether it takes part, without the kept extent.
    if constexpr (ChecksKeptChildren)
        GetChildExtent();
    CBaseControl* child = m_pChilds->First();
    if (!child || !TakesPartInLayout(child->align))
        return true;
    const auto standsIn = [child](const TRect2D& free) {
        const TStrip strip = LonePlace(child->align, child->size, free);
        return child->StandsSilentlyAt(strip.place, strip.extent);
    };
    if (MeasuresOwnClientRect())
    {
        const TRect2D free = WithoutHeader(*this, LayoutArea());
        return child->state_flags.Has(NotShown) || standsIn(free) || PlaceLoneChild(*child, free);
    }
    // Worked out from the fields, the area is the same each time until something has run: only the parts that the
    // child's place needs are worked out before it is known that the child stands where it goes.
    const auto free = [this] { return WithoutHeader(*this, PlainLayoutArea(*this)); };
    return child->state_flags.Has(NotShown) || standsIn(free()) || PlaceLoneChild(*child, free());
}

bool CBaseControl::PlaceLoneChild(CBaseControl& child, TRect2D free)
{
    std::optional<TControlWatch> self;
    if (child.align == TAlign::Client)
        return Place(*this, self, child, free, EPlacing::SizeFirst);
    // Placing an edge child may have brought a client child.
    const TRect2D strip = TakeStrip(child.align, child.size, free);
    return Place(*this, self, child, strip, EPlacing::PositionFirst) && PlaceClientChilds(free, 1, self);
}

bool CBaseControl::PlaceClientChilds(TRect2D free, int count, std::optional<TControlWatch>& self)
{
    // What is left goes to the first client child; any further one is squeezed to the smallest size at the same place.
    const CControlsList& childs = *m_pChilds;
    for (int index = 0; index < count; ++index)
    {
        CBaseControl* child = index < childs.Count() ? childs.begin()[index] : nullptr;
        if (!child || child->state_flags.Has(NotShown) || child->align != TAlign::Client)
            continue;
        const TRect2D rest = free;
        free.right = free.left - 1;
        free.bottom = free.top - 1;
        if (!child->StandsSilentlyAt(rest.TopLeft(), rest.Size()) &&
            !Place(*this, self, *child, rest, EPlacing::SizeFirst))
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
