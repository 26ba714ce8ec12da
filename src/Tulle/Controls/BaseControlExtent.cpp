// What a control's children add to its client rectangle, kept between the changes to them.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/Controls/ControlAreas.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

#include <algorithm>
#include <utility>

namespace
{

/// A free child covers its own rectangle, unless it lies over the header band.
bool CoversItsPlace(const CBaseControl& parent, const CBaseControl& child)
{
    return child.align == TAlign::None && !child.draw_flags.Has(EControlDraw::IncludeHeaderArea) &&
           CountsInClientRect(parent, child);
}

void Cover(TChildExtent& extent, const TRect2D& place)
{
    if (!extent.hasFree)
    {
        extent.free = place;
        extent.hasFree = true;
        return;
    }
    TRect2D& free = extent.free;
    free = {std::min(free.left, place.left), std::min(free.top, place.top), std::max(free.right, place.right),
            std::max(free.bottom, place.bottom)};
}

/// A kept extent that a walk does not confirm means that a child was changed by hand and nobody said so.
[[maybe_unused]] void CheckKept(const CBaseControl& control, const TChildExtent& kept)
{
    if (kept == control.WalkChildExtent())
        return;
    ReportRunError(Va("The kept extent of the children of '%s' is out of date", control.caption.text), "BaseControl");
}

} // namespace

TChildExtent CBaseControl::WalkChildExtent() const
{
    TChildExtent extent;
    if (!m_pChilds)
        return extent;
    for (const CBaseControl* child : *m_pChilds)
    {
        if (!child)
            continue;
        if (TakesPartInLayout(child->align))
            ++extent.aligned;
        else if (CoversItsPlace(*this, *child))
            Cover(extent, TRect2D::At(child->pos, child->size));
    }
    return extent;
}

const TChildExtent& CBaseControl::GetChildExtent()
{
    if (!m_bChildExtentKnown)
    {
        m_ChildExtent = WalkChildExtent();
        m_bChildExtentKnown = true;
    }
    else if constexpr (ChecksKeptChildren)
        CheckKept(*this, m_ChildExtent);
    return m_ChildExtent;
}

void CBaseControl::PlaceByHand(TPoint2D newPos, TPoint2D newSize)
{
    if (newPos == pos && newSize == size)
        return;
    pos = newPos;
    size = newSize;
    ChildExtentChanged();
}

void CBaseControl::AlignByHand(TAlign newAlign)
{
    if (std::exchange(align, newAlign) != newAlign)
        ChildExtentChanged();
}

void CBaseControl::ChangeState(TControlStateFlags bits, bool on)
{
    const TControlStateFlags before = std::exchange(state_flags, on ? state_flags | bits : state_flags.Without(bits));
    if ((before ^ state_flags).Has(ExtentStates))
        ChildExtentChanged();
}

void CBaseControl::ChangeDrawFlags(TControlDrawFlags bits, bool on)
{
    const TControlDrawFlags before = std::exchange(draw_flags, on ? draw_flags | bits : draw_flags.Without(bits));
    if ((before ^ draw_flags).Has(ExtentDrawFlags))
        ChildExtentChanged();
}

void CBaseControl::PropertyWritten()
{
    ChildrenChanged();
    ChildExtentChanged();
}

void CBaseControl::ChildExtentChanged()
{
    // What lies below a control that is shown again, hidden again or resized counts as changed too.
    if (parent)
        parent->ChildrenChanged();
    m_bChildrenRest = false;
    m_bLastWalkKept = false;
    if (g_nHiddenWalks != 0)
        NoteChangeInHiddenWalk();
}
