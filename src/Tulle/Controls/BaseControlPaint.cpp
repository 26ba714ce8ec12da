// Painting: border, header, content and children, each clipped to what is visible.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/PaintLayers.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"

#include <algorithm>

namespace
{

/// How far right of its band's left edge a header's text is offset.
constexpr int HeaderTextIndent = 4;

/// What the header shows: the one of caption and text that the content does not.
const TTextInfo& GetHeaderText(const CBaseControl& control)
{
    return control.draw_flags.Has(EControlDraw::SwapCaptionAndText) ? control.text : control.caption;
}

/// The clip of each child: the part of its parent's client area that the child's own draw flags let it cover, on the
/// screen and within the parent's clip. Siblings mostly share their flags, and painting changes no layout, so the area
/// is measured again only when the flags change: a long list pays for its rows' flags once.
class CChildClips
{
public:
    CChildClips(CBaseControl& parent, TPoint2D origin, const TRect2D& clip)
        : m_Parent(parent), m_Clip(clip), m_Offset(origin)
    {
    }

    const TRect2D& For(const CBaseControl& child)
    {
        const TClientRectFlags flags = TClientRectFlags::FromBits(child.draw_flags.ToBits()) | ClientRect::Client;
        if (m_bMeasured && flags == m_Flags)
            return m_ChildClip;
        m_bMeasured = true;
        m_Flags = flags;
        m_Parent.GetWindowClientRect(m_ChildClip, flags);
        m_ChildClip.Move(m_Offset).Limit(m_Clip);
        return m_ChildClip;
    }

private:
    CBaseControl& m_Parent;
    const TRect2D m_Clip;
    const TPoint2D m_Offset; ///< Where the parent's origin lies on the screen.
    bool m_bMeasured = false;
    TClientRectFlags m_Flags;
    TRect2D m_ChildClip;
};

/// The origin that a child is painted with: the walk to the screen from the child as far as its parent's place, taken
/// in its two steps.
TPoint2D GetChildOrigin(const CBaseControl& parent, const CBaseControl& child)
{
    if (child.parent != &parent)
    {
        TPoint2D origin;
        child.CalcScreenAndClientDifference(origin, &parent);
        return origin;
    }
    const bool parentOnScreen = parent.draw_flags.Has(EControlDraw::ScreenPositioned);
    return ScreenOriginBelow(child, parentOnScreen ? parent.pos : PlaceInParent(parent));
}

/// Whether the child's painting would end before its first pass: its clip misses it both ways, or is empty. Then the
/// child is passed over without a call and keeps what its painting would have kept; a class whose painting does more
/// is always called.
bool PassedOver(CBaseControl& child, TPoint2D parentOrigin, const TRect2D& childClip)
{
    if (child.PaintsEvenClippedAway())
        return false;
    const TPoint2D origin = ScreenOriginBelow(child, parentOrigin);
    const TRect2D shown = TRect2D::At(origin, child.size).Limit(childClip);
    if (ShowsAnything(shown) && childClip.Width() > 0 && childClip.Height() > 0)
        return false;
    child.m_ScreenOffset = origin;
    child.m_rScreenRect = shown;
    return true;
}

/// The child drawn from its place in the parent, within its clip.
void PaintChild(CBaseControl& parent, CBaseControl& child, const TRect2D& childClip, CRendererWrapper* wrapper)
{
    child.DrawToSurface(GetChildOrigin(parent, child), childClip, wrapper);
}

} // namespace

// Where the control lies on the screen is found from its parent's while the parent paints, whatever the origin that a
// caller passes, so that no pass walks to the screen.
void CBaseControl::DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    if (!wrapper || state_flags.Has(NotShown))
        return;

    const TPaintingScope painting(*this);
    m_rScreenRect = WholeArea(*this).Move(painting.Origin()).Limit(clip);
    if (!ShowsAnything(m_rScreenRect) || clip.Width() <= 0 || clip.Height() <= 0)
        return;

    if (draw_flags.Has(EControlDraw::Border))
        DrawWindowBorder(origin, clip, wrapper);
    if (draw_flags.Has(EControlDraw::Header))
        DrawWindowHeader(origin, clip, wrapper);
    if (draw_flags.Has(EControlDraw::WindowContent))
        DrawWindowContext(origin, clip, wrapper);
    if (draw_flags.Has(EControlDraw::ChildWindows))
        DrawWindowChildWindows(origin, clip, wrapper);

    if (state_flags.Has(EControlState::Disabled))
    {
        // Over the children too, in this painting's own clip: the children's passes have moved the wrapper.
        wrapper->SetDeltaOffset(ScreenOrigin(*this));
        wrapper->SetClipRect(m_rScreenRect, false);
        TRect2D area;
        GetWindowClientRect(area, ClientRect::Client);
        wrapper->DisabledRect(area);
    }
}

void CBaseControl::DrawWindowBorder(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    const TRect2D whole = WholeArea(*this);
    if (!wrapper || !draw_flags.Has(EControlDraw::Border) || !AimAt(*this, whole, {}, clip, *wrapper))
        return;

    TDrawBorderFlags shading = border_draw_flags;
    if (state_flags.Has(EControlState::Down) && !state_flags.Has(EControlState::MousePressed))
        shading ^= BorderFlag::SwapTopBottom | BorderFlag::SwapLeftRight;
    wrapper->DrawDefaultBorder(whole, border_size, border_color, shading);
}

void CBaseControl::DrawWindowHeader(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    if (!wrapper || !draw_flags.Has(EControlDraw::Header) || size.x <= 0 || size.y <= 0)
        return;

    TRect2D band;
    TRect2D textRect;
    GetWindowClientRect(band, ClientRect::Header);
    GetWindowClientRect(textRect, ClientRect::HeaderText);
    if (!AimAt(*this, band, {}, clip, *wrapper))
        return;

    wrapper->FillRect(band, state_flags.Has(EControlState::Active) ? active_caption_color : inactive_caption_color);
    const TTextInfo& shown = GetHeaderText(*this);
    if (shown.text.IsEmpty())
        return;
    if (!m_pKeptHeaderText)
        m_pKeptHeaderText = MakeUnique<TKeptTextLayout>(EMemoryTag::Toolkit);
    wrapper->DrawTextRect(textRect, {textRect.left + HeaderTextIndent, 0}, shown, *m_pKeptHeaderText);
}

void CBaseControl::DrawWindowContext(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    const std::optional<TRect2D> area = BeginContent(*this, clip, wrapper, EContentOrigin::Client);
    if (!area)
        return;

    FillContent(*this, *wrapper, *area);
    DrawContentText(*this, *wrapper, *area);
    if (state_flags.Has(EControlState::Selected))
        wrapper->InvertRect(*area);
}

void CBaseControl::DrawWindowChildWindows(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    if (!wrapper || !draw_flags.Has(EControlDraw::ChildWindows) || !m_pChilds)
        return;

    const TPoint2D origin = ScreenOrigin(*this);
    CChildClips clips(*this, origin, clip);
    const CControlsList& childs = *m_pChilds;
    const int count = childs.Count();
    const TChildVisit visit(*this, EChildWalk::Paint);
    // Each walk over the children also finds the next layer that holds any, so that empty layers cost nothing. A child
    // may take others with it: one past the end of the list is missing.
    for (int layer = 0; layer < PaintLayerCount;)
    {
        int nextLayer = PaintLayerCount;
        for (int index = visit.From(0); index < count && index < childs.Count(); index = visit.From(index + 1))
        {
            CBaseControl* child = childs.begin()[index];
            if (!child || child->draw_flags.Has(EControlDraw::DrawApart) || child->state_flags.Has(NotShown))
                continue;
            const int childLayer = PaintLayer(*child);
            if (childLayer == layer)
            {
                const TRect2D& childClip = clips.For(*child);
                if (!PassedOver(*child, origin, childClip))
                    PaintChild(*this, *child, childClip, wrapper);
            }
            else if (childLayer > layer)
                nextLayer = std::min(nextLayer, childLayer);
        }
        layer = nextLayer;
    }
}
