/*
 * Turns the input of a numeric field into steps and commits. Arrows, wheel and arrow keys lead to
 * `UpHandler` and `DownHandler`, which derived fields override, and commits lead to
 * `ValueChanged`, which raises the event. The text is the number's only store here: the getters
 * parse it and the setters print into it. A left press on an arrow records the button and the
 * time, `Think` repeats the step from these, and the release clears them. Handlers run in between
 * may destroy the edit, so code that goes on after a step or a commit asks a `TControlWatch`
 * first.
 */
#include "Tulle/VisualDataEditors/SpinEdit.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/SpinNumber.h"
#include "Tulle/VisualDataEditors/SpinPopUpWindow.h"
#include "shared/system/Format.h"

namespace
{

constexpr float KeyStep = 1;
constexpr float FastWheelStep = 10;
/// How long an arrow is held before it repeats, and how often it repeats then.
constexpr uint32_t RepeatDelayMs = 1000;
constexpr uint32_t RepeatIntervalMs = 500;
/// The pop-up opens this far right of the arrows' left edge.
constexpr int PopUpOffset = 8;

bool IsNumberKey(uint32_t key)
{
    // Codes below the first character pass so that keys which type nothing still reach the switch
    // in `ThisControlKeyPress`. Both separators that `ScanSpinNumber` reads are let through.
    return key < Key::FirstCharacter || (key >= '0' && key <= '9') || key == ',' || key == '-' || key == '.';
}

/// One arrow of the panel, bound to the spin edit; null when it cannot be made.
CImageButton* MakeArrow(CSpinEdit& spin, CBaseControl& panel, const char* image)
{
    CImageButton* arrow = CreateChild<CImageButton>(&panel);
    if (!arrow)
        return nullptr;
    // An arrow without an image object is still bound and returned; it only lacks its picture.
    if (arrow->im_default)
    {
        arrow->im_default->LoadFromFile(image);
        arrow->im_default->align = {.horz = TAlign::Client, .vert = TAlign::Client};
    }
    arrow->draw_flags.Clear({EControlDraw::Border, EControlDraw::DoFillAlpha});
    // Both arrows share these two handlers, and `ArrowOf` tells them apart by the event's sender.
    arrow->Bind<EV_THIS_CONTROL_MOUSE_DOWN, &CSpinEdit::UpDownBtMouseDown>(&spin, "UpDownBtMouseDown");
    arrow->Bind<EV_THIS_CONTROL_MOUSE_UP, &CSpinEdit::UpDownBtMouseUp>(&spin, "UpDownBtMouseUp");
    return arrow;
}

} // namespace

void CSpinEdit::Register()
{
    TClassBuilder<CSpinEdit> spin = RegisterClass<CSpinEdit>(Palette::None, ClassFlag::Control);
    RegisterSet<ESpinDataFlag>({{"min_limit", ESpinDataFlag::MinLimit},
                                {"max_limit", ESpinDataFlag::MaxLimit},
                                {"signed", ESpinDataFlag::Signed},
                                {"allow_non_digits", ESpinDataFlag::AllowNonDigits}});
    spin.Property<&Self::ctrl_right>("ctrl_right")
        .Property<&Self::ib_up>("ib_up")
        .Property<&Self::ib_down>("ib_down")
        .Property<&Self::popup>("popup")
        .Event<EV_VALUE_CHANGED>("OnValueChanged");
}

int CSpinEdit::InitInstance()
{
    if (const int result = CEdit::InitInstance())
        return result;

    CBaseControl* panel = CreateChild<CBaseControl>(this);
    if (!panel)
        return -1;
    ctrl_right = panel;
    panel->SetAlign(TAlign::Right);
    panel->SizeByHand({7, 0}); // The alignment gives it the edit's height.
    panel->draw_flags.Clear({EControlDraw::Border, EControlDraw::Header});

    ib_up = MakeArrow(*this, *panel, "textures/GUI/se_im_up");
    ib_down = MakeArrow(*this, *panel, "textures/GUI/se_im_down");
    // What was made before a failure stays in its reference, which lets `CSpinEdit64` ignore the
    // result and work with the parts there are.
    if (!ib_up.Get() || !ib_down.Get())
        return -1;

    CSpinPopUpWindow* window = CreateChild<CSpinPopUpWindow>(this);
    if (!window)
        return -1;
    popup = window;
    if (CScrollBar* bar = window->scroll_bar.Get())
        bar->Bind<EV_VALUE_CHANGED, &CSpinEdit::PopUpScrollBarValueChanged>(this, "PopUpScrollBarValueChanged");
    return 0;
}

THandlerResult CSpinEdit::ThisObjectOnLostFocus()
{
    // The commit may run a bound handler that destroys this edit; after that no member may be
    // touched, not even for the base call.
    const TControlWatch self(this);
    EnterPressed();
    if (self.Lost())
        return THandlerResult::Handled;
    return CBaseControl::ThisObjectOnLostFocus();
}

THandlerResult CSpinEdit::ThisControlMouseWheel(CMouseEvent* event)
{
    const TControlWatch self(this);
    const THandlerResult bound = CEdit::ThisControlMouseWheel(event);
    if (self.Lost())
        return bound;
    // `WheelHandler` here takes each turn that has an event, so the bound handler's result is
    // returned only for a null event or when an override declines.
    return IsHandled(WheelHandler(event)) ? THandlerResult::Handled : bound;
}

THandlerResult CSpinEdit::ThisControlKeyPress(CKeyboardEvent* event)
{
    // A refused key goes straight to the base control and past `CEdit`, whose handling would type
    // it.
    if (event && !GetSpinFlags().Has(ESpinDataFlag::AllowNonDigits) && !IsNumberKey(event->key))
        return CBaseControl::ThisControlKeyPress(event);

    const TControlWatch self(this);
    // The substitute key keeps the switch from reading through a null event.
    switch (event ? event->key : Key::FirstCharacter)
    {
    case Key::Up:
        UpHandler(KeyStep);
        break;
    case Key::Down:
        DownHandler(KeyStep);
        break;
    case Key::Enter:
        EnterPressed();
        break;
    case Key::Escape:
        EscapePressed();
        break;
    default:
        return CEdit::ThisControlKeyPress(event);
    }
    if (self.Lost())
        return THandlerResult::Handled;
    return CBaseControl::ThisControlKeyPress(event);
}

void CSpinEdit::Think()
{
    TRect2D client;
    GetWindowClientRect(client, ClientRect::Client);
    const int height = client.Height();
    // A height of 20 gives a side of 8: the down arrow starts at 10 and ends at 18. For 14 and
    // less the side is fixed at 6, as the formula would reach zero at a height of 4.
    const int side = height > 14 ? height / 2 - 2 : 6;

    if (CBaseControl* panel = ctrl_right.Get())
        panel->SetWindowSize({side, panel->size.y});
    if (CImageButton* up = ib_up.Get())
        up->PlaceByHand(up->pos, {side, side});
    if (CImageButton* down = ib_down.Get())
        down->PlaceByHand({down->pos.x, side + 2}, {side, side});

    // A right press sets `pressed_button` but not `press_time`, so both are asked. The repeat
    // depends on `Think` running again, hence the call to stay awake while the arrow is held.
    const CBaseControl* held = pressed_button.Get();
    if (held && press_time != 0)
        KeepAwake();
    const uint32_t now = GetHostTime();
    // Pressed at 5000, an arrow repeats from 6001 on and then at least 500 apart. A
    // `last_repeat_time` left from an earlier hold is over a second old by then and delays
    // nothing. The unsigned differences also survive a wrap of the counter: from 0xFFFFFF00 to
    // 0x100 is 512.
    if (held && press_time != 0 && now - press_time > RepeatDelayMs && now - last_repeat_time >= RepeatIntervalMs)
    {
        // When the edit is gone, neither the time below nor the edit's own step may be reached.
        if (!StepBy(held, KeyStep))
            return;
        last_repeat_time = now;
    }
    CEdit::Think();
}

CImageButton* CSpinEdit::ArrowOf(const CBaseEvent* event) const
{
    for (CImageButton* arrow : {ib_up.Get(), ib_down.Get()})
    {
        if (IsSender(event, arrow))
            return arrow;
    }
    return nullptr;
}

bool CSpinEdit::StepBy(const CBaseControl* arrow, float step)
{
    const TControlWatch self(this);
    // The test for null matters because a missing arrow also reads as null and would otherwise
    // match a null argument.
    if (arrow && arrow == ib_up.Get())
        UpHandler(step);
    // The step up may have destroyed the edit, so this comes before `ib_down` is read.
    if (self.Lost())
        return false;
    if (arrow && arrow == ib_down.Get())
        DownHandler(step);
    return !self.Lost();
}

void CSpinEdit::HandlePopUp(CMouseEvent*)
{
    CSpinPopUpWindow* window = popup.Get();
    CBaseControl* panel = ctrl_right.Get();
    if (!window || !panel || !CanPopUp())
        return;
    TPoint2D point;
    panel->ClientToScreen(point);
    point.x += PopUpOffset;
    // Moves from the panel's top to the edit's middle and back by half the window: with an edit 20
    // high and a window 200 high the point goes up by 90.
    point.y += size.y / 2 - window->size.y / 2;
    window->PopUp(point, nullptr);
}

void CSpinEdit::UpHandler(float) {}

void CSpinEdit::DownHandler(float) {}

THandlerResult CSpinEdit::WheelHandler(CMouseEvent* event)
{
    if (!event)
        return THandlerResult::NotHandled;
    const float step = (event->butons & MouseButtonsMask) != 0 ? FastWheelStep : KeyStep;
    // Only a positive `wheel.x` steps down; zero goes up along with the negative values.
    if (event->wheel.x > 0)
        DownHandler(step);
    else
        UpHandler(step);
    return THandlerResult::Handled;
}

THandlerResult CSpinEdit::UpDownBtMouseDown(CMouseEvent* event)
{
    if (!event)
        return THandlerResult::NotHandled;
    CImageButton* arrow = ArrowOf(event);
    // An event from another sender counts as handled but leaves the hold as it was.
    if (!arrow)
        return THandlerResult::Handled;

    pressed_button = arrow;
    if (IsOnlyButton(event->butons, EMouseButton::Left))
    {
        // The step comes before the time is stored: a derived field that takes its pace from
        // `press_time` still finds 0 after a release and steps by the slowest pace. It also keeps
        // a destroyed edit from being written to.
        if (StepBy(arrow, KeyStep))
            press_time = GetHostTime();
    }
    else if (IsOnlyButton(event->butons, EMouseButton::Right) && CanPopUp())
        HandlePopUp(event);
    return THandlerResult::Handled;
}

THandlerResult CSpinEdit::UpDownBtMouseUp(CMouseEvent*)
{
    pressed_button = nullptr;
    // Zero ends the repeat and also puts `SpinPace` back to its slowest for steps by key or wheel.
    press_time = 0;
    return THandlerResult::Handled;
}

void CSpinEdit::EnterPressed()
{
    int error = 0;
    // The number itself is dropped; only the error counts. A text that fails stays in the field
    // and nobody is told.
    text.text.GetInt(&error);
    if (error == 0)
        ValueChanged();
}

void CSpinEdit::ValueChanged()
{
    Raise(*this, EV_VALUE_CHANGED, static_cast<CObjWithProps*>(this));
}

void CSpinEdit::PopUpScrollBarValueChanged(CBaseControl*)
{
    ValueChanged();
}

void CSpinEdit::SetTextValue(const char* value)
{
    text.text = value;
}

int64_t CSpinEdit::GetValue() const
{
    return text.text.GetInt();
}

double CSpinEdit::GetFloat() const
{
    // The detour through `float` shows in the result: a text of 0.1 comes back as about
    // 0.1000000015.
    return static_cast<float>(ScanSpinNumber(text.text.View()).value_or(0));
}

void CSpinEdit::SetValue(double value)
{
    // `%f` keeps six decimals, so 0.1234567 is stored as 0.123457 and later reads return the
    // rounded number.
    text.text = Va("%f", value);
    ValueChanged();
}

void CSpinEdit::SetValue(int64_t value)
{
    text.text = Va("%I64d", value);
    ValueChanged();
}
