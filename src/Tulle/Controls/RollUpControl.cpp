/*
 * Both ways to fold, the header button's click and a left click in the header, end in Toggle,
 * which picks Collapse or Expand by the Expanded flag. The same flag gates SetWindowSize and
 * SetAlign, which reach the base only while it is set. Collapse therefore resizes before it clears
 * the flag, and Expand sets the flag before it resizes. While the panel is folded, expanded_size
 * holds the size to return to and saved_align a Client alignment to give back.
 */
#include "Tulle/Controls/RollUpControl.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/PropSystem/Reflection.h"

#include <algorithm>

namespace
{

constexpr const char* ExpandedImage = "textures/GUI/im_minus";
constexpr const char* CollapsedImage = "textures/GUI/im_plus";
constexpr int MinCollapsedHeight = 10;
constexpr int MinAutoSizeHeight = 40;

/// What the frame adds to a client height: the header and the border, where they are drawn.
int FrameHeight(const CBaseControl& control)
{
    int height = 0;
    if (control.draw_flags.Has(EControlDraw::Header))
        height += control.header_height;
    if (control.draw_flags.Has(EControlDraw::Border))
        height += 2 * control.border_size;
    return height;
}

/// Where the unaligned children end, counted from the client area's top.
int ChildsBottom(CBaseControl& control)
{
    TRect2D rect;
    control.GetWindowClientRect(rect, {EClientRect::IgnoreAlignedChilds, EClientRect::StartEmpty,
                                       EClientRect::FromInnerBorder, EClientRect::WithHeader});
    return rect.bottom;
}

} // namespace

void CRollUpControl::Register()
{
    RegisterClass<CRollUpControl>(Palette::Standart, ClassFlag::Control);
}

// This replaces the header's None, so the saved alignment starts as whatever the base constructor
// left in align.
CRollUpControl::CRollUpControl() : saved_align(align) {}

int CRollUpControl::InitInstance()
{
    if (const int result = CBaseControl::InitInstance())
        return result;
    auto* button = CreateChild<CImageButton>(this);
    header_button = button;
    if (!button)
        return -1;
    button->MoveByHand({2, 2});
    button->SizeByHand({10, 10});
    button->border_size = 1;
    button->ChangeDrawFlags(EControlDraw::IncludeHeaderArea);
    button->draw_flags.Clear({EControlDraw::Border, EControlDraw::DoFillAlpha});
    button->window_color = 0x00FFFFFF;
    if (CImage* image = button->im_default.get())
        image->align = {.horz = TAlign::Client, .vert = TAlign::Client};
    ShowButtonImage(ExpandedImage);
    button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CRollUpControl::HandleButtonClick>(this, "HandleButtonClick");
    return 0;
}

THandlerResult CRollUpControl::HandleButtonClick(CMouseEvent*)
{
    Toggle();
    return THandlerResult::Handled;
}

THandlerResult CRollUpControl::ThisControlMouseClick(CMouseEvent* event)
{
    // A bound handler may destroy the panel, so the watch is made before the call and no member is
    // touched once it reports the loss.
    const TControlWatch self(this);
    const THandlerResult bound = CBaseControl::ThisControlMouseClick(event);
    if (self.Lost() || !event || !IsOnlyButton(event->butons, EMouseButton::Left))
        return bound;
    // The sender test leaves out clicks that began at a child. The header button toggles through
    // its own handler, and counting its click here too could fold and unfold at once.
    if (IsSender(event, this) && draw_flags.Has(EControlDraw::Header) && event->coords.y < header_height)
        Toggle();
    return THandlerResult::Handled;
}

void CRollUpControl::GetWindowClientRect(TRect2D& rect, TClientRectFlags flags)
{
    CBaseControl::GetWindowClientRect(rect, flags);
    const CImageButton* button = header_button;
    // Think makes the button a square four less than the header's height, so under a 20 high
    // header a button at x 2 moves the caption's left edge by 18.
    if (flags.Has(EClientRect::HeaderText) && button && !button->state_flags.Has(NotShown))
        rect.left += button->pos.x + button->size.x;
}

void CRollUpControl::SetAlign(TAlign newAlign)
{
    saved_align = align;
    if (IsExpanded())
        CBaseControl::SetAlign(newAlign);
}

void CRollUpControl::SetWindowSize(TPoint2D newSize)
{
    if (newSize != size && IsExpanded())
        CBaseControl::SetWindowSize(newSize);
}

void CRollUpControl::Think()
{
    ThinkAndLayOut(*this, [this] {
        if (CImageButton* button = header_button)
        {
            button->SetStateFlags(button->state_flags.Without(EControlState::Minimized) |
                                  (draw_flags.Has(EControlDraw::Header)
                                       ? TControlStateFlags{}
                                       : TControlStateFlags{EControlState::Minimized}));
            button->PlaceByHand(button->pos, {header_height - 4, header_height - 4});
        }
        if (expanded_size == TPoint2D{-1, -1})
            expanded_size = size;
    });
}

THitCode CRollUpControl::ValidateAction(THitCode code) const
{
    return IsExpanded() || code == THitCode::Caption ? CBaseControl::ValidateAction(code) : THitCode::Outside;
}

void CRollUpControl::Toggle()
{
    if (IsExpanded())
        Collapse();
    else
        Expand();
}

void CRollUpControl::Collapse()
{
    // A second call would otherwise store the folded height as the size to unfold to.
    if (!IsExpanded())
        return;
    const TPoint2D unfolded = size;
    // A 20 high header with a border of 1 folds to 22. A panel with neither has a frame of 0, and
    // the minimum of 10 holds.
    SetWindowSize({size.x, std::max(FrameHeight(*this), MinCollapsedHeight)});
    expanded_size = unfolded;
    roll_flags.Clear(ERollUpFlag::Expanded);
    ShowButtonImage(CollapsedImage);
    if (align == TAlign::Client)
    {
        // A Client panel would go on filling its parent. saved_align is written after the move, so
        // it says Client whatever the call leaves there.
        AlignByHand(TAlign::Top);
        saved_align = TAlign::Client;
    }
}

void CRollUpControl::Expand()
{
    if (IsExpanded())
        return;
    // An auto-sized panel is measured anew, since its children may have changed while it was
    // folded: an end at 100 plus a frame of 22 gives 122, while 10 plus 22 is raised to 40.
    const TPoint2D unfolded =
        state_flags.Has(EControlState::AutoSize)
            ? TPoint2D{size.x, std::max(ChildsBottom(*this) + FrameHeight(*this), MinAutoSizeHeight)}
            : expanded_size;
    roll_flags.Set(ERollUpFlag::Expanded);
    SetWindowSize(unfolded);
    ShowButtonImage(ExpandedImage);
    if (saved_align == TAlign::Client)
        AlignByHand(TAlign::Client);
}

void CRollUpControl::ShowButtonImage(const char* name)
{
    if (CImageButton* button = header_button; button && button->im_default)
        button->im_default->LoadFromFile(name);
}
