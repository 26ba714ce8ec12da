#pragma once

// Measures of a control's area that the coordinates, painting, layout and hit codes share.

#include "Tulle/Controls/BaseControl.h"

#include <algorithm>

/// A control in either state is not painted, takes no part in its parent's layout and is hit by nothing.
constexpr TControlStateFlags NotShown{EControlState::Hidden, EControlState::Minimized};

/// Whether what is kept of a control's children is checked against a walk over them, in each use: in the build that
/// has the standard library check itself (the sanitized one).
#ifdef _GLIBCXX_ASSERTIONS
constexpr bool ChecksKeptChildren = true;
#else
constexpr bool ChecksKeptChildren = false;
#endif

/// The state bits and draw flags of a child that its parent's kept extent depends on.
constexpr TControlStateFlags ExtentStates = NotShown | EControlState::InternalPart;
constexpr TControlDrawFlags ExtentDrawFlags{EControlDraw::ScreenPositioned, EControlDraw::IncludeHeaderArea};

/// Whether the child takes part in its parent's client rectangle: shown, placed in the client area, and no part of
/// the parent's own.
inline bool CountsInClientRect(const CBaseControl& parent, const CBaseControl& child)
{
    return !child.draw_flags.Has(EControlDraw::ScreenPositioned) &&
           !child.state_flags.Has(NotShown | EControlState::InternalPart) && !parent.IsCommonWindow(&child);
}

/// Where a control's client area begins in its own coordinates: inside the border and below the header band.
inline TPoint2D ClientOrigin(const CBaseControl& control)
{
    TPoint2D origin;
    if (control.draw_flags.Has(EControlDraw::Border))
        origin += control.border_size;
    if (control.draw_flags.Has(EControlDraw::Header))
        origin.y += control.header_height;
    return origin;
}

/// Where a control's origin lies in its parent's client area, scrolling and the header band counted.
inline TPoint2D PlaceInParent(const CBaseControl& control)
{
    TPoint2D place = control.pos;
    const CBaseControl* parent = control.parent;
    if (!parent)
        return place;
    if (!control.abilities.Has(EControlAbility::StaticTop))
        place.y -= parent->top_left.y;
    if (!control.abilities.Has(EControlAbility::StaticLeft))
        place.x -= parent->top_left.x;
    if (control.draw_flags.Has(EControlDraw::IncludeHeaderArea))
        place.y -= parent->header_height;
    return place;
}

/// Where a control's origin lies on the screen when its parent's lies at `parentOrigin`: one step of the walk to the
/// screen, which a screen-positioned control ends.
inline TPoint2D ScreenOriginBelow(const CBaseControl& control, TPoint2D parentOrigin)
{
    if (control.draw_flags.Has(EControlDraw::ScreenPositioned) || !control.parent)
        return control.pos;
    return parentOrigin + ClientOrigin(*control.parent) + PlaceInParent(control);
}

/// The control's whole area, border and header included, in its own coordinates.
inline TRect2D WholeArea(const CBaseControl& control)
{
    return TRect2D::At({}, control.size);
}

/// Keeps the control's screen origin while it paints, so that its children find theirs in one step from it, without
/// the walk to the screen. A scope opened within another on the same control leaves the reset to the outer one.
class TPaintingScope
{
public:
    explicit TPaintingScope(CBaseControl& control);
    ~TPaintingScope()
    {
        if (m_bOuter)
            m_Control.m_PaintOrigin.reset();
    }
    TPaintingScope(const TPaintingScope&) = delete;
    TPaintingScope& operator=(const TPaintingScope&) = delete;

    TPoint2D Origin() const { return *m_Control.PaintOrigin(); }

    /// The control's screen origin: one step from its parent's while the parent paints, else by the walk. A control
    /// that paints keeps what is found, so that one moved, scrolled or given another parent by its own passes hands
    /// its children where it now lies.
    static TPoint2D ScreenOriginOf(CBaseControl& control)
    {
        // Kept in a local: reading back what was just stored field by field waits for the stores.
        TPoint2D origin;
        if (const CBaseControl* parent = control.parent; parent && parent->PaintOrigin())
            origin = ScreenOriginBelow(control, *parent->PaintOrigin());
        else
            control.ClientToScreen(origin);
        control.m_ScreenOffset = origin;
        if (control.m_PaintOrigin)
            control.m_PaintOrigin = origin;
        return origin;
    }

private:
    CBaseControl& m_Control;
    const bool m_bOuter;
};

/// The screen position of the control's origin, which it keeps in `m_ScreenOffset` too.
inline TPoint2D ScreenOrigin(CBaseControl& control)
{
    return TPaintingScope::ScreenOriginOf(control);
}

inline TPaintingScope::TPaintingScope(CBaseControl& control) : m_Control(control), m_bOuter(!control.PaintOrigin())
{
    control.m_PaintOrigin = ScreenOrigin(control);
}

/// A visible part that is empty one way only is still painted, clipped.
inline bool ShowsAnything(const TRect2D& shown)
{
    return shown.Width() > 0 || shown.Height() > 0;
}

/// Steps a frame's walk over the places of a child list that it must reach. Once the children change meanwhile, the
/// places chosen no longer hold, and every place from there on is looked at.
class TChildVisit
{
public:
    TChildVisit(CBaseControl& parent, EChildWalk walk)
        : m_Parent(parent), m_Places(parent.ChildrenToVisit(walk)), m_nChanges(parent.GetChildChanges())
    {
    }

    /// The first place from `index` on that the walk must look at: the end of the list when none is left.
    int From(int index) const
    {
        if (!m_Places || m_Parent.GetChildChanges() != m_nChanges)
            return index;
        const auto next = std::lower_bound(m_Places->begin(), m_Places->end(), index);
        return next != m_Places->end() ? *next : m_Parent.GetChilds()->Count();
    }

private:
    const CBaseControl& m_Parent;
    const std::optional<TChildPlaces> m_Places;
    const uint32_t m_nChanges;
};
