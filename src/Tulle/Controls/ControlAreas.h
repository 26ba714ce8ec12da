#pragma once

// Measures of a control's area that the coordinates, painting, layout and hit codes share.

#include "Tulle/Controls/BaseControl.h"

#include <algorithm>
#include <optional>
#include <utility>

/// A control in either state is not painted, takes no part in its parent's layout and is hit by nothing.
constexpr TControlStateFlags NotShown{EControlState::Hidden, EControlState::Minimized};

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

/// The client rectangle, or the header band, as the base control measures it before it looks at the children. It is
/// measured in a local and stored once, since painting asks for a few of them of every control in every frame: a
/// rectangle stored field by field and read back whole waits for the stores.
inline TRect2D OwnClientRect(const CBaseControl& control, TClientRectFlags flags)
{
    TRect2D rect = flags.Has(EClientRect::StartEmpty) ? TRect2D() : WholeArea(control);
    if (control.draw_flags.Has(EControlDraw::Border))
    {
        rect.Shrink(control.border_size);
        if (flags.Has(EClientRect::FromInnerBorder))
            rect.MoveBack(control.border_size);
    }
    if (flags.Has(EClientRect::HeaderBand))
    {
        rect.bottom = rect.top + control.header_height;
        return rect;
    }
    if (control.draw_flags.Has(EControlDraw::Header) && !flags.Has(EClientRect::WithHeader))
        rect.top += control.header_height;
    if (!flags.Has(EClientRect::IgnoreAlignedChilds) && !flags.Has(EClientRect::IgnoreFreeChilds))
        rect.Normalize();
    return rect;
}

/// What `GetWindowClientRect` gives for a request that leaves the children out (the header band, or neither the strips
/// nor the cover of the children): measured here, and asked of the control only when its class measures its own.
inline TRect2D PaintedClientRect(CBaseControl& control, TClientRectFlags flags)
{
    if (!control.MeasuresOwnClientRect()) [[likely]]
        return OwnClientRect(control, flags);
    TRect2D rect;
    control.GetWindowClientRect(rect, flags);
    return rect;
}

/// Keeps the control's screen origin while it paints, so that its children find theirs in one step from it, without
/// the walk to the screen. A scope opened within another on the same control leaves the reset to the outer one.
class TPaintingScope
{
public:
    /// `handed`: the parent's painting found the origin just before, and left it in `m_ScreenOffset`.
    explicit TPaintingScope(CBaseControl& control, bool handed = false);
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

    /// The control's screen origin for a pass given `clip`: as its painting found it while the pass is one that its
    /// class leaves to the base and none of its own has run since, else by `ScreenOriginOf`.
    static TPoint2D PassOrigin(CBaseControl& control, const TRect2D& clip)
    {
        if (control.m_pPassClip && *control.m_pPassClip == clip) [[likely]]
            return *control.m_PaintOrigin;
        return FindScreenOrigin(control);
    }

    /// `ScreenOriginOf`, out of line: the rare way of the passes.
    static TPoint2D FindScreenOrigin(CBaseControl& control);

    /// Lets the passes that follow take the kept origin, until `StopSharing`.
    static void ShareWithPasses(CBaseControl& control, const TRect2D& clip) { control.m_pPassClip = &clip; }
    static void StopSharing(CBaseControl& control) { control.m_pPassClip = nullptr; }

    /// Leaves a child the origin and the visible part that its parent's painting found for it, with the clip that it
    /// is about to be painted with, when nothing can run between here and the base painting of the child: its class
    /// does not replace that, and the parent's origin is the one they were found from.
    static void HandPlace(const CBaseControl& parent, TPoint2D parentOrigin, CBaseControl& child, TPoint2D origin,
                          const TRect2D& shown)
    {
        if (child.PaintOverrides().painting || !parent.m_PaintOrigin || *parent.m_PaintOrigin != parentOrigin)
            return;
        child.m_ScreenOffset = origin;
        child.m_rScreenRect = shown;
        child.m_bPlaceHanded = true;
    }
    /// Whether the place was handed, which it forgets.
    static bool TakeHandedPlace(CBaseControl& control) { return std::exchange(control.m_bPlaceHanded, false); }

private:
    CBaseControl& m_Control;
    const bool m_bOuter;
};

/// The screen position of the control's origin, which it keeps in `m_ScreenOffset` too.
inline TPoint2D ScreenOrigin(CBaseControl& control)
{
    return TPaintingScope::ScreenOriginOf(control);
}

inline TPaintingScope::TPaintingScope(CBaseControl& control, bool handed)
    : m_Control(control), m_bOuter(!control.PaintOrigin())
{
    control.m_PaintOrigin = handed ? control.m_ScreenOffset : ScreenOrigin(control);
}

/// A visible part that is empty one way only is still painted, clipped.
inline bool ShowsAnything(const TRect2D& shown)
{
    return shown.Width() > 0 || shown.Height() > 0;
}

/// Steps a frame's walk over the places of a child list that it must reach. Once the children change meanwhile, the
/// places chosen no longer hold, and every place from there on is looked at. A class that leaves the choice to the base
/// is not asked: the base reaches every child.
class TChildVisit
{
public:
    TChildVisit(CBaseControl& parent, EChildWalk walk)
        : m_Parent(parent), m_Places(parent.VisitsEveryChild() ? std::nullopt : parent.ChildrenToVisit(walk)),
          m_nChanges(parent.GetChildChanges())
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
