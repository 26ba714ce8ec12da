// Painting: border, header, content and children, each clipped to what is visible.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/PaintLayers.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace
{

/// The requests that the base control's client rectangle reads, besides those of `ClientRect::Client`.
constexpr TClientRectFlags BaseClientRectBits{EClientRect::StartEmpty, EClientRect::FromInnerBorder,
                                              EClientRect::HeaderBand, EClientRect::WithHeader};

/// How far right of its band's left edge a header's text is offset.
constexpr int HeaderTextIndent = 4;

/// What the header shows: the one of caption and text that the content does not.
const TTextInfo& GetHeaderText(const CBaseControl& control)
{
    return control.draw_flags.Has(EControlDraw::SwapCaptionAndText) ? control.text : control.caption;
}

/// The visible part of a child whose origin lies at `origin` on the screen, or nothing when its painting would end
/// before its first pass: its clip misses it both ways, or is empty. Then the child keeps what that painting would have
/// kept.
std::optional<TRect2D> VisiblePart(CBaseControl& child, TPoint2D origin, const TRect2D& childClip)
{
    const TRect2D shown = TRect2D::At(origin, child.size).Limit(childClip);
    if (ShowsAnything(shown) && childClip.Width() > 0 && childClip.Height() > 0)
        return shown;
    child.m_ScreenOffset = origin;
    child.m_rScreenRect = shown;
    return std::nullopt;
}

/// Where a control's origin lies in its own parent's client area, or on the screen where it is placed there.
TPoint2D PlaceOf(const CBaseControl& control)
{
    return control.draw_flags.Has(EControlDraw::ScreenPositioned) ? control.pos : PlaceInParent(control);
}

/// Paints the children of one control: where each lies on the screen, the origin it is given and its clip are found
/// from the parent's origin that its painting found once, without the walk to the screen. The parent's own place and
/// client origin are read for each child, as a child's painting may change them.
class CChildPainter
{
public:
    CChildPainter(CBaseControl& parent, TPoint2D origin, const TRect2D& clip, CRendererWrapper* wrapper)
        : m_Parent(parent), m_Origin(origin), m_Clip(clip), m_pWrapper(wrapper),
          m_bOwnClientRect(parent.MeasuresOwnClientRect())
    {
    }

    /// Paints the child unless its clip misses it both ways, or is empty: then the child is passed over without a
    /// call. A class whose painting does more is always called.
    void Paint(CBaseControl& child)
    {
        const TRect2D& childClip = ClipFor(child);
        if (child.parent != &m_Parent)
        {
            PaintAway(child, childClip);
            return;
        }
        const bool onScreen = child.draw_flags.Has(EControlDraw::ScreenPositioned);
        const TPoint2D inClient = ClientOrigin(m_Parent) + PlaceInParent(child);
        if (!child.PaintsEvenClippedAway())
        {
            const TPoint2D origin = onScreen ? child.pos : m_Origin + inClient;
            const std::optional<TRect2D> shown = VisiblePart(child, origin, childClip);
            if (!shown)
                return;
            TPaintingScope::HandPlace(m_Parent, m_Origin, child, origin, *shown);
        }
        const TPoint2D given = onScreen ? child.pos : PlaceOf(m_Parent) + inClient;
        // A class that leaves its painting to the base is painted without the virtual call, which would read a line of
        // the control that nothing else of a frame reads.
        if (child.PaintOverrides().painting)
            child.DrawToSurface(given, childClip, m_pWrapper);
        else
            child.CBaseControl::DrawToSurface(given, childClip, m_pWrapper);
    }

private:
    /// The part of the parent's client area that the child's own draw flags let it cover, on the screen and within the
    /// parent's clip. Siblings mostly share their flags, and painting changes no layout, so the area is measured again
    /// only when the flags change: a long list pays for its rows' flags once.
    const TRect2D& ClipFor(const CBaseControl& child)
    {
        TClientRectFlags flags = TClientRectFlags::FromBits(child.draw_flags.ToBits()) | ClientRect::Client;
        // What the base measures reads only these bits.
        if (!m_bOwnClientRect)
            flags &= ClientRect::Client | BaseClientRectBits;
        if (m_bMeasured && flags == m_Flags)
            return m_ChildClip;
        m_bMeasured = true;
        m_Flags = flags;
        m_ChildClip = PaintedClientRect(m_Parent, flags).Move(m_Origin).Limit(m_Clip);
        return m_ChildClip;
    }

    /// A child listed here whose `parent` is another control: its origin is the walk from it as far as this control.
    void PaintAway(CBaseControl& child, const TRect2D& childClip)
    {
        if (!child.PaintsEvenClippedAway() && !VisiblePart(child, ScreenOriginBelow(child, m_Origin), childClip))
            return;
        TPoint2D given;
        child.CalcScreenAndClientDifference(given, &m_Parent);
        child.DrawToSurface(given, childClip, m_pWrapper);
    }

    CBaseControl& m_Parent;
    const TPoint2D m_Origin; ///< Where the parent's origin lies on the screen.
    const TRect2D m_Clip;
    CRendererWrapper* const m_pWrapper;
    const bool m_bOwnClientRect; ///< Whether the parent's class measures its client rectangles itself.
    bool m_bMeasured = false;
    TClientRectFlags m_Flags;
    TRect2D m_ChildClip;
};

/// Whether the control's border, header and content may be sent as the passes sent them last: its class leaves them,
/// its painting and its client rectangle to the base, it paints one of them at least, and its content shows no text.
bool PaintsPlainPasses(CBaseControl& control)
{
    const TPaintOverrides& own = control.PaintOverrides();
    if (own.clientRect || own.painting || own.border || own.header || own.content)
        return false;
    const TControlDrawFlags flags = control.draw_flags;
    if (!flags.Has({EControlDraw::Border, EControlDraw::Header, EControlDraw::WindowContent}))
        return false;
    return !flags.Has(EControlDraw::WindowContent) || ContentText(control).text.IsEmpty();
}

/// The passes of a control that `PaintsPlainPasses`, painted from `origin` on the screen within `clip`. The header's
/// layout is made here when it shows text, as its pass would make it.
TPlainPasses DescribePlainPasses(const CBaseControl& control, TPoint2D origin, TRect2D clip,
                                 std::unique_ptr<TKeptTextLayout>& headerLayout)
{
    // Everything that the base's border, header and content passes read of the control (`DrawWindowBorder`,
    // `DrawWindowHeader`, `DrawWindowContext` and all that they call), with where it lies on the screen and the clip it
    // is painted with. A field that these passes read belongs here: a change to one left out would not be painted. The
    // header's text goes to the wrapper with its kept layout, and the wrapper adds what it draws with; a content that
    // shows text is not described at all. The words are written where the wrapper reads them, with no copy between: a
    // copy reads wider than the fields were written, and waits for them to reach the cache.
    TPlainPasses passes{.key = ToWords(origin, clip, control.size, control.border_size, control.header_height,
                                       control.draw_flags.ToBits(), control.state_flags.ToBits(),
                                       control.abilities.ToBits(), control.border_color, control.border_draw_flags,
                                       control.active_caption_color, control.inactive_caption_color,
                                       control.window_color)};
    const TTextInfo& shown = GetHeaderText(control);
    const bool headerShown = control.draw_flags.Has(EControlDraw::Header) && control.size.x > 0 && control.size.y > 0;
    if (headerShown && !shown.text.IsEmpty())
    {
        if (!headerLayout)
            headerLayout = MakeUnique<TKeptTextLayout>(EMemoryTag::Toolkit);
        passes.headerText = &shown;
        passes.headerLayout = headerLayout.get();
    }
    return passes;
}

/// The border, header and content passes that the draw flags ask for. Each that the class replaces may move anything:
/// the passes after it find the origin anew.
void PaintPasses(CBaseControl& control, TPoint2D origin, const TRect2D& clip, CRendererWrapper* wrapper)
{
    const TPaintOverrides& own = control.PaintOverrides();
    if (control.draw_flags.Has(EControlDraw::Border))
    {
        if (own.border)
            TPaintingScope::StopSharing(control);
        control.DrawWindowBorder(origin, clip, wrapper);
    }
    if (control.draw_flags.Has(EControlDraw::Header))
    {
        if (own.header)
            TPaintingScope::StopSharing(control);
        control.DrawWindowHeader(origin, clip, wrapper);
    }
    if (control.draw_flags.Has(EControlDraw::WindowContent))
    {
        if (own.content)
            TPaintingScope::StopSharing(control);
        control.DrawWindowContext(origin, clip, wrapper);
    }
}

/// Whether a child is left out of its parent's painting in every layer.
bool IsLeftOut(const CBaseControl* child)
{
    return !child || child->draw_flags.Has(EControlDraw::DrawApart) || child->state_flags.Has(NotShown);
}

} // namespace

// Where the control lies on the screen is found from its parent's while the parent paints, whatever the origin that a
// caller passes, so that no pass walks to the screen.
void CBaseControl::DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    // The clip as it was given, for the plain passes' key: `clip` itself is shared with the passes through its address,
    // and a copy of it read back from there would wait for the stores that put it there.
    const TRect2D givenClip = clip;
    // What its parent's painting found of it, when nothing could have run since.
    const bool handed = TPaintingScope::TakeHandedPlace(*this);
    if (!wrapper || state_flags.Has(NotShown))
        return;

    const TPaintingScope painting(*this, handed);
    if (!handed)
    {
        m_rScreenRect = WholeArea(*this).Move(painting.Origin()).Limit(clip);
        if (!ShowsAnything(m_rScreenRect) || clip.Width() <= 0 || clip.Height() <= 0)
            return;
    }

    // The passes take the origin found above until one that the class replaces runs: that one may move anything.
    // Those that the class leaves to the base may be sent as they were sent last, when nothing they read has changed.
    TPaintingScope::ShareWithPasses(*this, clip);
    if (!PaintsPlainPasses(*this))
        PaintPasses(*this, origin, clip, wrapper);
    else if (!wrapper->SendKeptPasses(DescribePlainPasses(*this, painting.Origin(), givenClip, m_pKeptHeaderText)))
    {
        PaintPasses(*this, origin, clip, wrapper);
        wrapper->KeepPasses();
    }
    if (draw_flags.Has(EControlDraw::ChildWindows))
    {
        if (PaintOverrides().children)
        {
            TPaintingScope::StopSharing(*this);
            DrawWindowChildWindows(origin, clip, wrapper);
        }
        else
            CBaseControl::DrawWindowChildWindows(origin, clip, wrapper);
    }
    TPaintingScope::StopSharing(*this);

    if (state_flags.Has(EControlState::Disabled))
    {
        // Over the children too, in this painting's own clip: the children's passes have moved the wrapper.
        wrapper->SetDeltaOffset(ScreenOrigin(*this));
        wrapper->SetClipRect(m_rScreenRect, false);
        wrapper->DisabledRect(PaintedClientRect(*this, ClientRect::Client));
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

    // The base class gives the band for its text too.
    TRect2D band;
    TRect2D textRect;
    if (MeasuresOwnClientRect())
    {
        GetWindowClientRect(band, ClientRect::Header);
        GetWindowClientRect(textRect, ClientRect::HeaderText);
    }
    else
        textRect = band = OwnClientRect(*this, ClientRect::Header);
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
    if (const CBaseControl* first = m_pChilds->First())
        first->PrefetchPaintFields();

    // The children's painting may move anything, this control included.
    CChildPainter painter(*this, TPaintingScope::PassOrigin(*this, clip), clip, wrapper);
    TPaintingScope::StopSharing(*this);
    const CControlsList& childs = *m_pChilds;
    const int count = childs.Count();
    if (count == 0)
        return;
    const TChildVisit visit(*this, EChildWalk::Paint);
    // A lone child lies in whatever layer it lies in.
    if (count == 1)
    {
        if (CBaseControl* child = childs.First(); visit.From(0) == 0 && !IsLeftOut(child))
            painter.Paint(*child);
        return;
    }
    // Each walk over the children also finds the next layer that holds any, so that empty layers cost nothing. A child
    // may take others with it: one past the end of the list is missing.
    for (int layer = 0; layer < PaintLayerCount;)
    {
        int nextLayer = PaintLayerCount;
        for (int index = visit.From(0); index < count && index < childs.Count(); index = visit.From(index + 1))
        {
            CBaseControl* child = childs.begin()[index];
            if (IsLeftOut(child))
                continue;
            const int childLayer = PaintLayer(*child);
            if (childLayer == layer)
                painter.Paint(*child);
            else if (childLayer > layer)
                nextLayer = std::min(nextLayer, childLayer);
        }
        layer = nextLayer;
    }
}
