#include "Tulle/Controls/ScrolledControl.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/PropSystem/Reflection.h"

#include <array>

namespace
{

using enum EScrollBarsState;

constexpr TScrollBarsState BothBars{Horizontal, Vertical};

/// The thickness of the scroll parts across their edge.
constexpr int PartThickness = 16;
/// A bar's length until the first frame lays it out.
constexpr int BarLength = 200;

// What the detection measures. Bit 0x400000 goes with both requests for subclasses; nothing in the toolkit reads it.
constexpr TClientRectFlags ForSubclasses = TClientRectFlags::FromBits(0x400000);
/// The scrollable content: from the border's inner corner, a client-aligned child keeping the area, widened to the
/// free children, less the shown bars.
constexpr TClientRectFlags Content = ForSubclasses | EClientRect::FromInnerBorder | EClientRect::ClientChildKeepsArea;
/// The view: inside the border with the header band, no child and no bar taken off.
constexpr TClientRectFlags View =
    ForSubclasses | ClientRect::Client | EClientRect::FormsOwn | EClientRect::WithHeader | EClientRect::ScrollbarsArea;
/// Inside the border and below the header, no child and no bar taken off: where the parts go.
constexpr TClientRectFlags Inner = ClientRect::Client | EClientRect::ScrollbarsArea;

TPoint2D SizeOf(CBaseControl& control, TClientRectFlags flags)
{
    TRect2D rect;
    control.GetWindowClientRect(rect, flags);
    return rect.Size();
}

TPoint2D ViewSize(CScrolledControl& control)
{
    TPoint2D view = SizeOf(control, View);
    if (control.draw_flags.Has(EControlDraw::Header))
        view.y -= control.header_height;
    return view;
}

/// A part that exists and is not hidden.
template <class T>
T* ShownPart(const TWeakRef<T>& part)
{
    T* shown = part.Get();
    return shown && !shown->state_flags.Has(EControlState::Hidden) ? shown : nullptr;
}

/// The abilities allow the bars crosswise.
bool Allows(const CScrolledControl& control, EScrollBarsState bar)
{
    return control.abilities.Has(bar == Horizontal ? EControlAbility::VertScrollBar : EControlAbility::HorzScrollBar);
}

/// The bar when the abilities allow it, it exists and it is shown.
CScrollBar* AllowedShownBar(const CScrolledControl& control, EScrollBarsState which)
{
    if (!Allows(control, which))
        return nullptr;
    return ShownPart(which == Horizontal ? control.horz_sb : control.vert_sb);
}

/// The bars that content of this size needs in this view.
TScrollBarsState Overflowing(const CScrolledControl& control, TPoint2D content, TPoint2D view)
{
    TScrollBarsState needed;
    needed.Set(Horizontal, Allows(control, Horizontal) && content.x > view.x);
    needed.Set(Vertical, Allows(control, Vertical) && content.y > view.y);
    return needed;
}

/// Brings the offset back to 0 on an axis where the content fits, without telling anyone.
void BringBackWhereItFits(CScrolledControl& control, TPoint2D content, TPoint2D view)
{
    if (control.top_left.x != 0 && content.x <= view.x)
    {
        control.top_left.x = 0;
        if (control.horz_sb)
            control.horz_sb->value = 0;
    }
    if (control.top_left.y != 0 && content.y <= view.y)
    {
        control.top_left.y = 0;
        if (control.vert_sb)
            control.vert_sb->value = 0;
    }
}

/// A part of the scrolled control: left out of the client area and the layout, never scrolled, never focused, in the
/// control's colour, hidden until the content overflows.
void MakeScrollPart(CBaseControl& part, const CScrolledControl& control, TPoint2D size)
{
    part.SetWindowSize(size);
    part.SetVisible(false);
    part.ChangeState(EControlState::InternalPart);
    part.draw_flags.Set(EControlDraw::IncludeScrollbarsArea);
    part.abilities.Set({EControlAbility::NoAcceptFocus, EControlAbility::StaticTop, EControlAbility::StaticLeft});
    part.window_color = control.window_color;
}

CScrollBar* MakeBar(CScrolledControl& control, TScrollBarKind kind, TPoint2D size)
{
    CScrollBar* bar = CreateChild<CScrollBar>(&control);
    if (!bar)
        return nullptr;
    bar->SetKind(kind);
    MakeScrollPart(*bar, control, size);
    bar->owner = &control;
    for (CBaseControl* button : std::array<CBaseControl*, 3>{bar->less.Get(), bar->scroller.Get(), bar->more.Get()})
    {
        if (button)
            button->abilities.Set(EControlAbility::NoAcceptFocus);
    }
    return bar;
}

/// A part moved and sized, unless the move destroys it.
void Place(CBaseControl& part, TPoint2D pos, TPoint2D size)
{
    const TControlWatch watch(&part);
    part.SetWindowPosition(pos);
    if (!watch.Lost())
        part.SetWindowSize(size);
}

/// The bars along the right and bottom edges of the client area, meeting at the corner button.
void PlaceScrollParts(CScrolledControl& control)
{
    if (!control.m_ScrollBarsState.Has(BothBars) || !control.auto_bt)
        return;
    const TPoint2D corner = SizeOf(control, Inner) - control.auto_bt->size;
    const TControlWatch self(&control);
    if (CScrollBar* bar = ShownPart(control.horz_sb))
        Place(*bar, {0, corner.y}, {corner.x, bar->size.y});
    if (CScrollBar* bar = self.Lost() ? nullptr : ShownPart(control.vert_sb))
        Place(*bar, {corner.x, 0}, {bar->size.x, corner.y});
    if (!self.Lost() && control.auto_bt)
        control.auto_bt->SetWindowPosition(corner);
}

} // namespace

void CScrolledControl::Register()
{
    RegisterClass<CScrolledControl>(Palette::None, ClassFlag::Control)
        .Property<&Self::vert_sb>("vert_sb")
        .Property<&Self::horz_sb>("horz_sb")
        .Property<&Self::auto_bt>("auto_bt")
        .Event<EV_THIS_CONTROL_TOP_LEFT_CHANGED>("OnTopLeftChanged")
        .Handler<EV_THIS_CONTROL_TOP_LEFT_CHANGED, &Self::ThisControlTopLeftChanged>()
        .Handler<EV_SOME_CONTROL_MOUSE_WHEEL, &Self::MouseWheelBroadCastHandler>();
}

CScrolledControl::CScrolledControl()
{
    abilities.Set({EControlAbility::HorzScrollBar, EControlAbility::VertScrollBar, EControlAbility::VirtualScrolling});
}

CScrolledControl::~CScrolledControl()
{
    for (CScrollBar* bar : {vert_sb.Get(), horz_sb.Get()})
    {
        if (bar)
            bar->owner = nullptr;
    }
    vert_sb = nullptr;
    horz_sb = nullptr;
}

int CScrolledControl::InitInstance()
{
    if (const int result = CBaseControl::InitInstance())
        return result;

    auto_bt = CreateChild<CImageButton>(this);
    if (!auto_bt)
        return -1;
    MakeScrollPart(*auto_bt, *this, {PartThickness, PartThickness});

    vert_sb = MakeBar(*this, TScrollBarKind::Vert, {PartThickness, BarLength});
    if (!vert_sb)
        return -1;
    horz_sb = MakeBar(*this, TScrollBarKind::Horz, {BarLength, PartThickness});
    return horz_sb ? 0 : -1;
}

void CScrolledControl::AutoDetectScrollBars()
{
    const TPoint2D view = ViewSize(*this);
    TPoint2D content = SizeOf(*this, Content);
    TScrollBarsState needed = Overflowing(*this, content, view);
    // A view with no room for a part, such as that of a form folded to its caption, brings nothing into sight: its
    // parts would stand over the caption's buttons and take their clicks.
    if (view.x < PartThickness || view.y < PartThickness)
        needed = {};
    else if (needed.IsEmpty() && m_ScrollBarsState.HasAll(BothBars))
    {
        const TPoint2D whole = SizeOf(*this, Content | EClientRect::ScrollbarsArea);
        if (Overflowing(*this, whole, view) == BothBars)
        {
            needed = BothBars;
            content = whole;
        }
    }
    BringBackWhereItFits(*this, content, view);

    if (needed == (m_ScrollBarsState & BothBars))
        return;

    m_ScrollBarsState = m_ScrollBarsState.Without(BothBars) | needed;
    // The bars and the button are parts: they are gone with a control that went meanwhile.
    if (horz_sb)
        horz_sb->SetVisible(needed.Has(Horizontal));
    if (vert_sb)
        vert_sb->SetVisible(needed.Has(Vertical));
    if (auto_bt)
        auto_bt->SetVisible(!needed.IsEmpty());
}

void CScrolledControl::Think()
{
    if (!state_flags.Has(EControlState::Hidden))
    {
        const TControlWatch self(this);
        AutoDetectScrollBars();
        PlaceScrollParts(*this);
        if (self.Lost())
            return;
    }
    CBaseControl::Think();
}

void CScrolledControl::GetWindowClientRect(TRect2D& rect, TClientRectFlags flags)
{
    CBaseControl::GetWindowClientRect(rect, flags);
    if (flags.Has(EClientRect::ScrollbarsArea))
        return;
    if (const CScrollBar* bar = AllowedShownBar(*this, Vertical))
        rect.right -= bar->size.x;
    if (const CScrollBar* bar = AllowedShownBar(*this, Horizontal))
        rect.bottom -= bar->size.y;
}

CBaseControl* CScrolledControl::FindWindowAt(const TPoint2D& point, TFindWindowFlags flags)
{
    for (CScrollBar* bar : {vert_sb.Get(), horz_sb.Get()})
    {
        if (bar && HitTest(point, bar, {}) != THitCode::Outside)
        {
            CBaseControl* inside = CBaseControl::FindWindowAt(point, flags, bar);
            return inside ? inside : bar;
        }
    }
    if (auto_bt && HitTest(point, auto_bt, {}) != THitCode::Outside)
        return auto_bt;
    if (CBaseControl* child = CBaseControl::FindWindowAt(point, flags))
        return child;
    TPoint2D here = point;
    return HitTest(here, {}) != THitCode::Outside ? this : nullptr;
}

bool CScrolledControl::IsCommonWindow(const CBaseControl* child) const
{
    return child && (child == auto_bt.Get() || child == vert_sb.Get() || child == horz_sb.Get());
}

std::optional<TChildPlaces> CScrolledControl::ChildrenToVisit(EChildWalk walk)
{
    return m_pChildIndex ? m_pChildIndex->ChildrenToVisit(*this, walk) : std::nullopt;
}

void CScrolledControl::UpdateTopLeft()
{
    if (horz_sb)
        horz_sb->value = top_left.x;
    if (vert_sb)
        vert_sb->value = top_left.y;
}

void CScrolledControl::TopLeftChanged(CBaseControl*)
{
    Raise(*this, EV_THIS_CONTROL_TOP_LEFT_CHANGED, this);
}

THandlerResult CScrolledControl::ThisControlTopLeftChanged(CBaseEvent*)
{
    TopLeftChanged(this);
    return THandlerResult::Handled;
}

THandlerResult CScrolledControl::MouseWheelBroadCastHandler(CMouseEvent* event)
{
    CScrollBar* bar = AllowedShownBar(*this, Vertical);
    if (!bar)
        bar = AllowedShownBar(*this, Horizontal);
    if (bar)
        bar->HandleMouseWheel(event);
    return THandlerResult::Handled;
}

CBaseControl* CScrolledControl::GetPseudoActiveControl() const
{
    if (CBaseControl* pseudo = m_pPseudoActiveControl)
        return pseudo;
    return m_pActiveWindow;
}

void CScrolledControl::HandleMouseDown(CBaseControl* control)
{
    if (!control)
        return;
    m_pPseudoActiveControl = nullptr;
    const bool onAPart =
        control->HasParentWindow(horz_sb) || control->HasParentWindow(vert_sb) || control->HasParentWindow(auto_bt);
    if (g_pDeskTop && control->HasParentWindow(this) && onAPart)
        m_pPseudoActiveControl = g_pDeskTop->GetLastActiveWindow();
}

void CScrolledControl::HandleMouseUp(CBaseControl* control)
{
    if (control && control->HasParentWindow(this))
        m_pPseudoActiveControl = nullptr;
}
