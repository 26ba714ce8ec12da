#pragma once

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/support/ManagedControlsTest.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

/// Counts what the controls tell it, and may destroy a control when it hears from it.
class CListener : public CObjWithProps
{
public:
    /// Destroys the event's target when `destroys` is set.
    THandlerResult OnMouse(CMouseEvent* event)
    {
        ++mouse;
        if (destroys)
            g_pGUIManager->DestroyControl(Cast<CBaseControl>(event->target));
        return THandlerResult::Handled;
    }

    /// Runs `then`, and destroys the `doomed` control once.
    void OnControl(CBaseControl* control)
    {
        told.push_back(control);
        if (then)
            then(control);
        if (CBaseControl* victim = doomed.Get())
        {
            doomed = nullptr;
            g_pGUIManager->DestroyControl(victim);
        }
    }

    int mouse = 0;
    bool destroys = false;
    std::vector<CBaseControl*> told;
    std::function<void(CBaseControl*)> then;
    TWeakRef<CBaseControl> doomed;
};

using CReportListener = CListener;

/// Controls made by name, the frames that the desk top runs over them, and the mouse delivered to them as the desk top
/// delivers it. Points are on the screen: a control without a parent lies at its `pos`.
class MouseTest : public ManagedControlsTest
{
protected:
    static constexpr TRect2D Screen{0, 0, 640, 480};
    static constexpr uint32_t Left = static_cast<uint32_t>(EMouseButton::Left);

    void SetUp() override
    {
        ManagedControlsTest::SetUp();
        Step(1000); // A press at time 0 would read as no press.
    }

    /// The frames of the given time, each stepping the clock and thinking over every control made without a parent.
    void Frames(uint32_t milliseconds = FrameMs)
    {
        for (uint32_t passed = 0; passed < milliseconds; passed += FrameMs)
        {
            Step(FrameMs);
            for (const TControlWatch& made : Made())
            {
                if (!made.Lost())
                    made.Get()->MegaThink();
            }
        }
    }

    /// A frame, then the control drawn alone.
    void Draw(CBaseControl& control)
    {
        Frames();
        Wrapper().Reset();
        control.DrawToSurface({}, Screen, &Wrapper());
    }

    /// Where a sprite lies in screen pixels. An image's is carried half a pixel up and left; a fill's is not.
    static TRect2D PlaceOf(const host::TSprite& sprite, float shift = 0.5f)
    {
        const int left = static_cast<int>(std::lround(sprite.x + shift - sprite.width / 2));
        const int top = static_cast<int>(std::lround(sprite.y + shift - sprite.height / 2));
        return TRect2D::At({left, top}, {static_cast<int>(sprite.width), static_cast<int>(sprite.height)});
    }

    /// The top left of a glyph's sprite.
    static TPoint2D GlyphCorner(const host::TSprite& glyph) { return PlaceOf(glyph, 0).TopLeft(); }

    /// The top left of the first glyph that this frame drew.
    TPoint2D TextCorner() const
    {
        const std::vector<host::TSprite> glyphs = Sprites("font");
        EXPECT_FALSE(glyphs.empty());
        return glyphs.empty() ? TPoint2D{} : GlyphCorner(glyphs[0]);
    }

    /// The places of what this frame drew with a texture whose name holds the text.
    std::vector<TRect2D> Places(std::string_view texture) const
    {
        std::vector<TRect2D> places;
        for (const host::TSprite& sprite : Sprites(texture))
            places.push_back(PlaceOf(sprite));
        return places;
    }

    /// A class's own properties as "name type", in their order.
    static std::vector<std::string> OwnProperties(const char* className)
    {
        std::vector<std::string> properties;
        if (const CClassInfo* info = g_pTypesList->FindClassInfo(className))
        {
            for (const TPropertyInfoRec& record : info->GetOwnProperties())
                properties.push_back(std::string(record.m_pName) + " " + std::string(record.m_TypeText.View()));
        }
        return properties;
    }

    static TPoint2D ScreenOf(CBaseControl& control, TPoint2D local = {})
    {
        control.ClientToScreen(local);
        return local;
    }

    /// One event to the control, then, when it leaves it, the same to the control and its ancestors under their code.
    static THandlerResult Send(CBaseControl& target, TEventCode code, TPoint2D screen, uint32_t buttons = Left,
                               TPoint2D wheel = {}, CBaseControl* under = nullptr)
    {
        CMouseEvent event;
        event.event_code = code;
        event.sender = event.target = &target;
        event.coords = screen;
        target.ScreenToClient(event.coords);
        event.wheel = wheel;
        event.butons = buttons;
        event.cn_mouse_clicked_at = under ? under : &target;
        const TControlWatch watch(&target);
        const THandlerResult result = g_pEventsList->SendEvent(event);
        if (IsHandled(result) || watch.Lost() || code < EV_THIS_CONTROL_MOUSE_CLICK ||
            code > EV_THIS_CONTROL_MOUSE_WHEEL)
            return result;
        event.event_code = static_cast<TEventCode>(code + EV_SOME_CONTROL_MOUSE_CLICK - EV_THIS_CONTROL_MOUSE_CLICK);
        event.send_event_flags =
            code == EV_THIS_CONTROL_MOUSE_MOVE
                ? TProcessEventFlags(EProcessEvent::SendToParent)
                : TProcessEventFlags{EProcessEvent::SendToParent, EProcessEvent::InterruptIfHandled};
        return g_pEventsList->SendEvent(event);
    }

    /// The left button goes down over the control, which then takes the mouse until the release.
    void Press(CBaseControl& control, TPoint2D screen, uint32_t buttons = Left)
    {
        if (control.abilities.Has(EControlAbility::UpDown))
        {
            control.state_flags.Toggle(EControlState::MousePressed);
            if (control.abilities.Has(EControlAbility::UpNextClick))
                control.state_flags.Toggle(EControlState::Down);
            else
                control.state_flags.Set(EControlState::Down);
        }
        else
            control.state_flags.Set(EControlState::MousePressed);
        control.m_dwMouseDownButtons = buttons;
        control.m_MouseDownPoint = screen;
        control.ScreenToClient(control.m_MouseDownPoint);
        m_Pressed = &control;
        m_PressedAt = screen;
        Send(control, EV_THIS_CONTROL_MOUSE_DOWN, screen, buttons);
    }

    void Press(CBaseControl& control) { Press(control, ScreenOf(control, {control.size.x / 2, control.size.y / 2})); }

    /// The buttons go down over the middle of the control and up again.
    void ClickOn(CBaseControl& control, uint32_t buttons = Left)
    {
        Press(control, ScreenOf(control, {control.size.x / 2, control.size.y / 2}), buttons);
        Release();
    }

    /// The pointer passes over the control with no button held.
    static THandlerResult MoveOver(CBaseControl& control, TPoint2D screen)
    {
        return Send(control, EV_THIS_CONTROL_MOUSE_MOVE, screen, 0);
    }

    /// The pointer comes onto the control, or leaves it.
    static void Hover(CBaseControl& control, bool entered)
    {
        CBaseEvent event;
        event.event_code = entered ? EV_THIS_CONTROL_MOUSE_ENTER : EV_THIS_CONTROL_MOUSE_LEAVE;
        event.sender = event.target = &control;
        g_pEventsList->SendEvent(event);
    }

    /// The pointer moves to a point while the pressed control has the mouse.
    void MoveTo(TPoint2D screen)
    {
        if (CBaseControl* pressed = m_Pressed.Get())
            Send(*pressed, EV_THIS_CONTROL_MOUSE_MOVE, screen, pressed->m_dwMouseDownButtons);
    }

    /// The click comes first, unless the control waits for a double click; then the release.
    void Release()
    {
        CBaseControl* pressed = m_Pressed.Get();
        if (!pressed)
            return;
        const uint32_t buttons = pressed->m_dwMouseDownButtons;
        pressed->state_flags.Clear(EControlState::MousePressed);
        if (pressed->abilities.Has(EControlAbility::UpDown) && !pressed->abilities.Has(EControlAbility::UpNextClick))
            pressed->state_flags.Clear(EControlState::Down);
        pressed->m_dwMouseDownButtons = 0;
        pressed->m_MouseDownPoint = {-1, -1};
        if (!pressed->abilities.Has(EControlAbility::AllowDblClick))
            Click(*pressed, m_PressedAt, buttons);
        if (CBaseControl* still = m_Pressed.Get())
            Send(*still, EV_THIS_CONTROL_MOUSE_UP, m_PressedAt, buttons);
    }

    /// A click as the desk top gives it: at the press point, to the control alone.
    static THandlerResult Click(CBaseControl& control, TPoint2D screen, uint32_t buttons = Left,
                                CBaseControl* under = nullptr)
    {
        CMouseEvent event;
        event.event_code = EV_THIS_CONTROL_MOUSE_CLICK;
        event.sender = event.target = &control;
        event.coords = screen;
        control.ScreenToClient(event.coords);
        event.butons = buttons;
        event.cn_mouse_clicked_at = under ? under : &control;
        return g_pEventsList->SendEvent(event);
    }

    static THandlerResult Wheel(CBaseControl& control, int turn)
    {
        return Send(control, EV_THIS_CONTROL_MOUSE_WHEEL, ScreenOf(control), 0, {turn, 0});
    }

    CListener listener;

private:
    TWeakRef<CBaseControl> m_Pressed;
    TPoint2D m_PressedAt;
};
