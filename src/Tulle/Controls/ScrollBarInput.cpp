// The scroll bar's input: the arrows' press and repeat, a press and a click on the bar, the thumb's drag, the wheel,
// and the report of every change.

#include "Tulle/Controls/ScrollBar.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/PopUpWindow.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/Controls/ScrolledControl.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <array>

namespace
{

using enum EScrollBarRepeat;

/// How long an arrow is held before it repeats, and then between its steps, in milliseconds.
constexpr uint32_t RepeatDelay = g_dwMouseDblClickTime + 50;
constexpr uint32_t RepeatInterval = 200;

/// A bar of its own steps further the longer an arrow is held; past the last row by a tenth of its range.
struct THoldStep
{
    uint32_t heldBelow; ///< Milliseconds.
    int step;
};
// The rows must stay in rising order, because GetStep takes the first one whose limit is above the
// hold: 700 ms passes the first row and steps by 5.
constexpr std::array HoldSteps{THoldStep{500, 1}, THoldStep{1500, 5}, THoldStep{2500, 10}, THoldStep{5000, 100}};

/// A click pages a bar of its own by these, by the size of its range.
constexpr int64_t SmallRange = 100;
constexpr int64_t MiddleRange = 200;
constexpr float SmallRangePage = 20;
constexpr float MiddleRangePage = 50;
/// Of a larger range, this many hundredths.
constexpr float LargeRangePercent = 5.0f;

/// The wheel moves a bar by this share of its range for each unit of the turn.
constexpr float WheelShare = 0.05f;
constexpr float WheelRangeShare = 0.02f;

/// Raised to `min`, then lowered to `max`.
int KeptInRange(const CScrollBar& bar, int64_t value)
{
    // The sum arrives in 64 bits, so a step past the end of int is still cut correctly: 250 plus
    // 10 with a max of 255 gives 255. Should max lie below min, max wins.
    return static_cast<int>(std::min<int64_t>(std::max<int64_t>(value, bar.min), bar.max));
}

int64_t RangeOf(const CScrollBar& bar)
{
    // Widening comes before the subtraction, since the distance between two ints may not fit in an
    // int.
    return int64_t{bar.max} - bar.min;
}

/// The owner's scroll step along the bar.
float OwnerStep(const CScrollBar& bar, CScrolledControl& owner, float otherwise)
{
    const TPoint2D& step = owner.GetScrollStep();
    switch (bar.kind)
    {
    case TScrollBarKind::Horz:
        return static_cast<float>(step.x);
    case TScrollBarKind::Vert:
        return static_cast<float>(step.y);
    default:
        return otherwise;
    }
}

float PageStep(const CScrollBar& bar)
{
    // An owned bar pages by the same scroll step that its arrows use, so the range sizes below
    // matter only to a bar of its own.
    if (CScrolledControl* scrolled = bar.owner)
        return OwnerStep(bar, *scrolled, 1);
    const int64_t range = RangeOf(bar);
    if (range < SmallRange)
        return SmallRangePage;
    if (range < MiddleRange)
        return MiddleRangePage;
    // A range of 255 pages by 12.75. The fraction stays until HandleMouseClick converts the new
    // value.
    return std::max(static_cast<float>(range) * 0.01f * LargeRangePercent, 1.0f);
}

/// Whether the control is that arrow; never when either is gone.
bool Is(const CBaseControl* control, const CImageButton* arrow)
{
    // Without the first test a null control would match an arrow that is gone.
    return control && control == arrow;
}

/// Whether a turn of the wheel reaches the bar: with pop-ups open, an owned bar hears only of turns inside the top one.
bool HearsTheWheel(const CScrollBar& bar, const CMouseEvent* event)
{
    // An event without a sender cannot be placed inside or outside a pop-up and counts as heard.
    if (!bar.owner || !g_pDeskTop || !g_pDeskTop->HasActivePopUps())
        return true;
    const CBaseControl* sender = SenderControl(event);
    return !sender || sender->HasParentWindow(g_pDeskTop->GetTopPopUp());
}

} // namespace

void CScrollBar::ValueChanged()
{
    // The event to the owner can run handlers that destroy the bar, and Raise below needs it
    // alive.
    const TControlWatch self(this);
    if (CScrolledControl* scrolled = owner)
    {
        // The owner's position is written before the event goes out, so its handlers already see
        // the new place.
        if (kind == TScrollBarKind::Horz)
            scrolled->top_left.x = value;
        else if (kind == TScrollBarKind::Vert)
            scrolled->top_left.y = value;
        if (g_pEventsList)
        {
            CBaseEvent event;
            event.event_code = EV_THIS_CONTROL_TOP_LEFT_CHANGED;
            event.sender = event.target = scrolled;
            event.send_event_flags = EProcessEvent::InterruptIfHandled;
            g_pEventsList->SendEvent(event);
        }
        if (self.Lost())
            return;
    }
    Raise(*this, EV_VALUE_CHANGED, this);
}

void CScrollBar::PosChanged()
{
    const TControlWatch self(this);
    ValueChanged();
    if (self.Lost())
        return;
    // The owner is read again because handlers have run since. The second write puts the bar's
    // present value into top_left, even if a handler changed either one, and sends no further
    // event.
    CScrolledControl* scrolled = owner;
    if (!scrolled)
        return;
    if (kind == TScrollBarKind::Horz)
        scrolled->top_left.x = value;
    else if (kind == TScrollBarKind::Vert)
        scrolled->top_left.y = value;
}

int CScrollBar::GetStep() const
{
    if (CScrolledControl* scrolled = owner)
        return static_cast<int>(OwnerStep(*this, *scrolled, 0));
    // Without a hold the time counts as 1 ms, which picks the first row and so a step of 1. That
    // is the case for a click whose release has already cleared press_time.
    const uint32_t held = m_Press.press_time != 0 ? GetHostTime() - m_Press.press_time : 1;
    for (const THoldStep& row : HoldSteps)
    {
        if (held < row.heldBelow)
            return row.step;
    }
    // After five seconds a range of 255 moves by 25 a step.
    return static_cast<int>(RangeOf(*this) / 10);
}

void CScrollBar::ButtonMoreStep()
{
    value = KeptInRange(*this, int64_t{value} + GetStep());
    ValueChanged();
}

void CScrollBar::ButtonLessStep()
{
    value = KeptInRange(*this, int64_t{value} - GetStep());
    ValueChanged();
}

THandlerResult CScrollBar::HandleMoreLessMouseDown(CMouseEvent* event)
{
    // The old hold is dropped first, so a press that comes from neither arrow leaves none running.
    m_Press.press_time = 0;
    m_Press.pressed_button = nullptr;
    for (CImageButton* arrow : {less.Get(), more.Get()})
    {
        if (IsSender(event, arrow))
        {
            m_Press.pressed_button = arrow;
            m_Press.press_time = GetHostTime();
            // Clearing Stepped lets the click that ends this press make its one step, unless the
            // hold steps first.
            m_Press.repeat_flags.Clear(Stepped);
        }
    }
    return THandlerResult::Handled;
}

THandlerResult CScrollBar::HandleMoreLessMouseUp(CMouseEvent*)
{
    m_Press.press_time = 0;
    m_Press.pressed_button = nullptr;
    return THandlerResult::Handled;
}

THandlerResult CScrollBar::HandleMoreLessMouseClick(CMouseEvent* event)
{
    const bool onMore = IsSender(event, more);
    // A hold that has already stepped swallows the click that follows its release, so letting go
    // of the arrow adds no extra step.
    if ((!onMore && !IsSender(event, less)) || m_Press.repeat_flags.Has(Stepped))
        return THandlerResult::Handled;
    m_Press.repeat_flags.Set(Stepped);
    if (onMore)
        ButtonMoreStep();
    else
        ButtonLessStep();
    return THandlerResult::Handled;
}

void CScrollBar::StepHeldArrow()
{
    if (m_Press.press_time == 0)
        return;
    KeepAwake();
    const uint32_t now = GetHostTime();
    if (!m_Press.repeat_flags.Has(RepeatStarted))
    {
        // The end of the delay only starts the interval and does not step. With RepeatStarted
        // clear at the press, the first step thus comes after the delay and then more than another
        // 200 ms.
        if (now - m_Press.press_time > RepeatDelay)
        {
            m_Press.last_step_time = now;
            m_Press.repeat_flags.Set(RepeatStarted);
        }
        return;
    }
    if (m_Press.last_step_time != 0 && now - m_Press.last_step_time <= RepeatInterval)
        return;

    // The flag is set before the step, so the click at the release finds it and does nothing.
    m_Press.repeat_flags.Set(Stepped);
    const TControlWatch self(this);
    if (Is(m_Press.pressed_button, more))
        ButtonMoreStep();
    // The handlers run by the first step may have destroyed the bar, so the watch is asked before
    // each later use of a member.
    if (!self.Lost() && Is(m_Press.pressed_button, less))
        ButtonLessStep();
    // The interval counts from the time read before the step, so time spent in handlers is part of
    // it.
    if (!self.Lost())
        m_Press.last_step_time = now;
}

void CScrollBar::HandleMouseDown(CMouseEvent* event)
{
    if (!event)
        return;
    if (IsOnlyButton(event->butons, EMouseButton::Left))
    {
        for (CImageButton* arrow : {less.Get(), more.Get()})
        {
            if (IsSender(event, arrow))
            {
                m_Press.press_time = GetHostTime();
                m_Press.last_step_time = 0;
                m_Press.pressed_button = arrow;
                m_Press.repeat_flags.Clear(Stepped);
            }
        }
    }
    // Only a press on the bar itself goes on to set the value; one on an arrow or the thumb ends
    // here.
    if (!IsSender(event, this))
        return;

    // The press becomes a share of the free length. With an axis from 16 to 184 and a range of 0
    // to 255, a press at 100 lies 84 of 168 along, which is half, and gives 127.5 before the
    // conversion.
    TRect2D bar;
    GetWindowClientRect(bar, EClientRect::IgnoreFreeChilds);
    const TPoint2D axis = ReturnAxe(bar);
    const float pressedAt = static_cast<float>(ReturnAxe(event->coords) - axis.x);
    value = ToInt(static_cast<float>(min) +
                  static_cast<float>(RangeOf(*this)) * pressedAt / static_cast<float>(axis.y - axis.x));
    PosChanged();
}

THandlerResult CScrollBar::HandleMouseClick(CMouseEvent* event)
{
    // A click ends the hold whichever button made it, so this comes before the button test.
    m_Press.press_time = 0;
    m_Press.pressed_button = nullptr;
    m_Press.last_step_time = 0;
    if (!event || event->butons != ToUnderlying(EMouseButton::Left))
        return THandlerResult::NotHandled;

    // A double holds every int exactly, and the 64-bit result keeps a sum beyond int until it is
    // cut: a value of 10 less a page of 20 is -10, raised to a min of 0.
    const double step = PageStep(*this);
    int64_t paged = value;
    if (Is(event->cn_mouse_clicked_at, less))
        paged = std::max<int64_t>(ToInt<int64_t>(value - step), min);
    else if (Is(event->cn_mouse_clicked_at, more))
        paged = std::min<int64_t>(ToInt<int64_t>(value + step), max);
    // This covers a click that landed on neither arrow as well as a value already at its end;
    // neither is reported.
    if (paged == value)
        return THandlerResult::NotHandled;
    value = static_cast<int>(paged);
    PosChanged();
    return THandlerResult::Handled;
}

THandlerResult CScrollBar::HandleMouseMove(CMouseEvent* event)
{
    CScrollButton* thumb = scroller;
    if (!event || !thumb || !IsSender(event, thumb))
        return THandlerResult::NotHandled;

    const TPoint2D moved = event->coords - thumb->m_MouseDownPoint;
    TRect2D track;
    GetWindowClientRect(track, {});
    // The thumb's low edge can travel only the track's length less its own, and that distance
    // stands for the whole range.
    const TPoint2D free = track.Size() - thumb->size;
    const int along = ReturnAxe(moved);
    const int room = ReturnAxe(free);
    // Without movement there is nothing to report, and without room the division below would be by
    // zero.
    if (along == 0 || room == 0)
        return THandlerResult::Handled;

    // With a track from 16 to 184 and a thumb of 32 the room is 136. A thumb at 50 dragged by 34
    // lies 68 along the track, and a range of 0 to 200 makes that 100. A drag past either end is
    // cut to the range.
    const int64_t thumbAt = int64_t{ReturnAxe(thumb->pos)} + along - ReturnAxe(track).x;
    value = KeptInRange(*this, min + MulDiv(thumbAt, RangeOf(*this), room));
    PosChanged();
    return THandlerResult::Handled;
}

THandlerResult CScrollBar::HandleMouseUp(CMouseEvent*)
{
    m_Press = {};
    return THandlerResult::NotHandled;
}

THandlerResult CScrollBar::ScrollButtonMouseMove(CMouseEvent* event)
{
    // Moves over a thumb that is not pressed must not change the value, yet they are answered as
    // Handled too.
    if (scroller && scroller->state_flags.Has(EControlState::MousePressed))
        HandleMouseMove(event);
    return THandlerResult::Handled;
}

THandlerResult CScrollBar::MouseWheelBroadCastHandler(CMouseEvent* event)
{
    return HandleMouseWheel(event);
}

THandlerResult CScrollBar::HandleMouseWheel(CMouseEvent* event)
{
    if (!HearsTheWheel(*this, event))
        return THandlerResult::Handled;
    if (!event)
        return THandlerResult::NotHandled;

    // Both shares multiply, so each unit of the turn is a thousandth of the range: a turn of 120
    // over a range of 255 gives about 30.6.
    const float turn =
        static_cast<float>(event->wheel.x) * WheelShare * (static_cast<float>(RangeOf(*this)) * WheelRangeShare);
    int64_t step = ToInt<int64_t>(turn);
    // Over a short range the share rounds away, as 120 over a range of 1 gives 0.12. The bar then
    // still moves by one in the turn's direction.
    if (step == 0)
        step = turn < 0 ? -1 : 1;
    // The step is subtracted, so a positive turn lowers the value, towards the top or left.
    value = KeptInRange(*this, value - step);
    ValueChanged();
    return THandlerResult::Handled;
}

THandlerResult CScrollBar::ThisControlMouseClick(CMouseEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseClick(event);
    // The bound handler's answer is not used; the click's result comes from the paging, or is
    // Handled once the bar is gone.
    return self.Lost() ? THandlerResult::Handled : HandleMouseClick(event);
}

THandlerResult CScrollBar::ThisControlMouseDown(CMouseEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseDown(event);
    if (!self.Lost())
        HandleMouseDown(event);
    return THandlerResult::NotHandled;
}

THandlerResult CScrollBar::ThisControlMouseUp(CMouseEvent* event)
{
    const TControlWatch self(this);
    // The bound handler runs before the reset, so it still finds in m_Press whatever the hold left
    // there.
    CBaseControl::ThisControlMouseUp(event);
    return self.Lost() ? THandlerResult::NotHandled : HandleMouseUp(event);
}

THandlerResult CScrollBar::ThisControlMouseMove(CMouseEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseMove(event);
    // Moves over the bar itself reach HandleMouseMove too, which turns them down because their
    // sender is not the thumb.
    return self.Lost() ? THandlerResult::Handled : HandleMouseMove(event);
}
