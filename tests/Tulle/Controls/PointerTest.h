#pragma once

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/EventSystem/Events.h"
#include "Tulle/EventSystem/EventsList.h"
#include "tests/Tulle/Controls/ControlTest.h"

#include <cmath>
#include <functional>
#include <vector>

/// Counts what the controls tell it, and may destroy the control that told it.
class CListener : public CObjWithProps
{
public:
    THandlerResult OnMouse(CMouseEvent* event)
    {
        ++mouse;
        if (destroys)
            g_pGUIManager->DestroyControl(Cast<CBaseControl>(event->target));
        return THandlerResult::Handled;
    }

    void OnControl(CBaseControl* control)
    {
        told.push_back(control);
        if (then)
            then(control);
    }

    int mouse = 0;
    bool destroys = false;
    std::vector<CBaseControl*> told;
    std::function<void(CBaseControl*)> then; ///< Runs inside `OnControl`.
};

/// Controls driven by the mouse as the desk top drives them, and drawn as it draws them.
class PointerTest : public ControlTest
{
protected:
    static constexpr TRect2D Screen{0, 0, 640, 480};

    /// A press of the buttons at a point in the control's coordinates, which the control keeps until the release.
    static void Press(CBaseControl& control, uint32_t buttons = 1, TPoint2D at = {})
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
        control.m_MouseDownPoint = at;
        control.m_dwMouseDownButtons = buttons;
        Send(control, EV_THIS_CONTROL_MOUSE_DOWN, buttons, at);
    }

    /// The click goes before the release, as the control waits for no double click.
    static void Release(CBaseControl& control, uint32_t buttons = 1)
    {
        const TControlWatch watch(&control);
        const TPoint2D at = control.m_MouseDownPoint;
        control.state_flags.Clear(EControlState::MousePressed);
        if (control.abilities.Has(EControlAbility::UpDown) && !control.abilities.Has(EControlAbility::UpNextClick))
            control.state_flags.Clear(EControlState::Down);
        if (!control.abilities.Has(EControlAbility::AllowDblClick))
            Send(control, EV_THIS_CONTROL_MOUSE_CLICK, buttons, at);
        if (watch.Lost())
            return;
        Send(control, EV_THIS_CONTROL_MOUSE_UP, buttons, at);
        if (watch.Lost())
            return;
        control.m_MouseDownPoint = {-1, -1};
        control.m_dwMouseDownButtons = 0;
    }

    static void Click(CBaseControl& control, uint32_t buttons = 1)
    {
        const TControlWatch watch(&control);
        Press(control, buttons);
        if (!watch.Lost())
            Release(control, buttons);
    }

    /// The pointer over the control, or held on it, at a point in its coordinates.
    static void MoveTo(CBaseControl& control, TPoint2D at)
    {
        Send(control, EV_THIS_CONTROL_MOUSE_MOVE, control.m_dwMouseDownButtons, at);
    }

    static THandlerResult Send(CBaseControl& control, TEventCode code, uint32_t buttons, TPoint2D at)
    {
        CMouseEvent event;
        event.event_code = code;
        event.sender = event.target = event.cn_mouse_clicked_at = &control;
        event.butons = buttons;
        event.coords = at;
        event.send_event_flags = {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove};
        return g_pEventsList->SendEvent(event);
    }

    /// A frame of the control alone, its own think pass first.
    void Draw(CBaseControl& control)
    {
        Step();
        control.MegaThink();
        Wrapper().Reset();
        control.DrawToSurface({}, Screen, &Wrapper());
    }

    /// Where an image's sprite lies; it carries the image half a pixel up and left, which a glyph's does not.
    static TRect2D PlaceOf(const host::TSprite& sprite, float shift = 0.5f)
    {
        const int left = static_cast<int>(std::lround(sprite.x + shift - sprite.width / 2));
        const int top = static_cast<int>(std::lround(sprite.y + shift - sprite.height / 2));
        return TRect2D::At({left, top}, {static_cast<int>(sprite.width), static_cast<int>(sprite.height)});
    }

    /// The top left of the first glyph drawn.
    TPoint2D TextCorner() const
    {
        const std::vector<host::TSprite> glyphs = Sprites("font");
        EXPECT_FALSE(glyphs.empty());
        return glyphs.empty() ? TPoint2D{} : PlaceOf(glyphs[0], 0).TopLeft();
    }

    CListener listener;
};
