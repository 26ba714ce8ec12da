// Coordinates: the walk between a control and the screen, client rectangles and the renderer's set-up.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"

#include <algorithm>

namespace
{

/// The strip that a child aligned to an edge takes off the rectangle; a client-aligned child empties it.
void TakeStripOf(const CBaseControl& child, TClientRectFlags flags, TRect2D& rect)
{
    switch (child.align)
    {
    case TAlign::Left:
        rect.left += child.size.x;
        break;
    case TAlign::Right:
        rect.right -= child.size.x;
        break;
    case TAlign::Top:
        rect.top += child.size.y;
        break;
    case TAlign::Bottom:
        rect.bottom -= child.size.y;
        break;
    case TAlign::Client:
        if (!flags.Has(EClientRect::ClientChildKeepsArea))
            rect = {};
        break;
    default:
        break;
    }
}

/// An unaligned child widens the rectangle to cover it, unless it lies over the header band.
void WidenTo(const CBaseControl& child, TRect2D& rect)
{
    if (child.align != TAlign::None || child.draw_flags.Has(EControlDraw::IncludeHeaderArea))
        return;
    rect.left = std::min(rect.left, child.pos.x);
    rect.top = std::min(rect.top, child.pos.y);
    rect.right = std::max(rect.right, child.pos.x + child.size.x);
    rect.bottom = std::max(rect.bottom, child.pos.y + child.size.y);
}

/// From the control's origin up its parents, as far as a screen-positioned control or once `last` is added.
TPoint2D WalkTowardsScreen(const CBaseControl* control, const CBaseControl* last)
{
    TPoint2D offset;
    while (true)
    {
        if (control->draw_flags.Has(EControlDraw::ScreenPositioned))
            return offset + control->pos;
        offset += PlaceInParent(*control);
        if (control == last || !control->parent)
            return offset;
        control = control->parent;
        offset += ClientOrigin(*control);
    }
}

} // namespace

void CBaseControl::ClientToScreen(TPoint2D& point)
{
    m_ScreenOffset = WalkTowardsScreen(this, nullptr);
    point += m_ScreenOffset;
}

void CBaseControl::ScreenToClient(TPoint2D& point)
{
    m_ScreenOffset = WalkTowardsScreen(this, nullptr);
    point -= m_ScreenOffset;
}

void CBaseControl::CalcScreenAndClientDifference(TPoint2D& offset, const CBaseControl* ancestor) const
{
    offset = WalkTowardsScreen(this, ancestor);
}

void CBaseControl::LocalRectToScreenRect(TRect2D& rect, const TPoint2D&)
{
    rect.Move(ScreenOrigin(*this));
}

void CBaseControl::GetWindowClientRect(TRect2D& rect, TClientRectFlags flags)
{
    rect = OwnClientRect(*this, flags);
    const bool takesStrips = !flags.Has(EClientRect::IgnoreAlignedChilds);
    const bool widens = !flags.Has(EClientRect::IgnoreFreeChilds);
    // Painting and layout ask for neither, once for every child: they must not visit the siblings.
    if (flags.Has(EClientRect::HeaderBand) || !m_pChilds || (!takesStrips && !widens))
        return;
    // Without aligned children the order does not matter, and the kept cover of the free ones serves.
    if (const TChildExtent& kept = GetChildExtent(); kept.aligned == 0)
    {
        if (widens && kept.hasFree)
            rect = {std::min(rect.left, kept.free.left), std::min(rect.top, kept.free.top),
                    std::max(rect.right, kept.free.right), std::max(rect.bottom, kept.free.bottom)};
        return;
    }

    // What a child would change is found before whether it counts, which may ask a derived class: in a long list most
    // children change nothing.
    TRect2D area = rect;
    for (const CBaseControl* child : *m_pChilds)
    {
        if (!child)
            continue;
        TRect2D grown = area;
        if (takesStrips)
            TakeStripOf(*child, flags, grown);
        if (widens)
            WidenTo(*child, grown);
        if (grown != area && CountsInClientRect(*this, *child))
            area = grown;
    }
    rect = area;
}

const TPaintOverrides& CBaseControl::DecidePaintOverrides()
{
    const CClassInfo* info = GetClassInfoA();
    const bool registered = info && info->Describes(typeid(*this));
    return m_PaintOverrides.emplace(registered ? info->m_PaintOverrides : TPaintOverrides());
}

TPoint2D TPaintingScope::FindScreenOrigin(CBaseControl& control)
{
    return ScreenOriginOf(control);
}

CRendererWrapper* CBaseControl::GetRendererWrapper(bool)
{
    return g_GUIImports.pRendererWrapper.get();
}

bool CBaseControl::SetUpRendererWrapper(CRendererWrapper* wrapper, const TRect2D& clip, EControlArea area,
                                        TRect2D* visible, TRect2D*)
{
    if (!wrapper)
        return false;

    const bool bordered = draw_flags.Has(EControlDraw::Border);
    TRect2D rect = WholeArea(*this);
    if (area == EControlArea::Client)
    {
        if (bordered)
            rect.Shrink(border_size);
        if (draw_flags.Has(EControlDraw::Header))
            rect.top += header_height;
    }
    else if (area == EControlArea::Header)
    {
        if (bordered)
            rect.Shrink(border_size);
        rect.bottom = draw_flags.Has(EControlDraw::Header) ? rect.top + header_height : rect.top - 1;
    }

    TPoint2D offset;
    ClientToScreen(offset);
    rect.Move(offset).Limit(clip);
    if (!rect.IsValid())
        return false;

    if (area != EControlArea::Screen)
    {
        // Both parts count from the inner corner of the border, the header band not taken off.
        if (bordered && (area == EControlArea::Header || area == EControlArea::Client))
            offset += border_size;
        wrapper->SetDeltaOffset(offset);
        rect.MoveBack(offset);
        wrapper->SetClipRect(rect, true);
    }
    if (visible)
        *visible = rect;
    return true;
}
