#pragma once

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "tests/support/ToolkitTest.h"

#include <string>
#include <vector>

/// One event that reached a probe: its code, the probe's name, and the event as it came.
struct THeard
{
    TEventCode code;
    std::string by;

    bool operator==(const THeard&) const = default;
};

inline void PrintTo(const THeard& heard, std::ostream* out)
{
    *out << heard.code << " " << heard.by;
}

/// A control that writes down the input, notices and focus changes that reach its class handlers, into a log that
/// its test keeps. It answers input with `answer`.
class CProbe : public CBaseControl
{
    REFLECTED_CLASS(CProbe, CBaseControl);

    CProbe() { abilities.Clear(EControlAbility::AllowDblClick); }

    THandlerResult ThisControlMouseClick(CMouseEvent* event) override { return Note(event); }
    THandlerResult ThisControlMouseDown(CMouseEvent* event) override { return Note(event); }
    THandlerResult ThisControlMouseUp(CMouseEvent* event) override { return Note(event); }
    THandlerResult ThisControlMouseMove(CMouseEvent* event) override { return Note(event); }
    THandlerResult ThisControlMouseDblClick(CMouseEvent* event) override { return Note(event); }
    THandlerResult ThisControlMouseWheel(CMouseEvent* event) override { return Note(event); }
    THandlerResult ThisControlKeyPress(CKeyboardEvent* event) override { return Note(event); }
    THandlerResult SomeControlMouseMove(CMouseEvent* event) override { return Note(event); }
    THandlerResult SomeControlMouseWheel(CMouseEvent* event) override { return Note(event); }
    THandlerResult SomeControlKeyPress(CKeyboardEvent* event) override { return Note(event); }
    THandlerResult ThisControlMouseEnter(CBaseEvent* event) override
    {
        const TControlWatch self(this);
        Note(event);
        return self.Lost() ? THandlerResult::Handled : CBaseControl::ThisControlMouseEnter(event);
    }
    THandlerResult ThisControlMouseLeave(CBaseEvent* event) override
    {
        const TControlWatch self(this);
        Note(event);
        return self.Lost() ? THandlerResult::Handled : CBaseControl::ThisControlMouseLeave(event);
    }
    THandlerResult ThisObjectOnGotFocus() override
    {
        return Write(EV_THIS_CONTROL_GOT_FOCUS) ? CBaseControl::ThisObjectOnGotFocus() : THandlerResult::Handled;
    }
    THandlerResult ThisObjectOnLostFocus() override
    {
        if (!Write(EV_THIS_CONTROL_LOST_FOCUS))
            return THandlerResult::Handled;
        const THandlerResult result = CBaseControl::ThisObjectOnLostFocus();
        if (CBaseControl* next = handsFocusTo)
            next->SetFocus(true);
        return result;
    }

    std::vector<THeard>* log = nullptr;
    THandlerResult answer = THandlerResult::Handled;
    CMouseEvent lastMouse;        ///< As the last mouse event came.
    CKeyboardEvent lastKey;       ///< As the last key came.
    TProcessEventFlags lastFlags; ///< Of the last event of any kind.
    /// Destroys what it points to when the code comes.
    TEventCode doomsday = EV_NONE;
    TWeakRef<CBaseControl> doomed;
    /// Takes the focus when the probe loses it, as an editor that ends itself hands it back to its owner.
    TWeakRef<CBaseControl> handsFocusTo;

private:
    THandlerResult Note(CBaseEvent* event)
    {
        lastFlags = event->send_event_flags;
        if (auto* mouse = Cast<CMouseEvent>(event))
            lastMouse = *mouse;
        if (auto* key = Cast<CKeyboardEvent>(event))
            lastKey = *key;
        const THandlerResult result = answer;
        Write(event->event_code);
        return result;
    }

    /// False when the probe destroyed itself.
    bool Write(TEventCode code)
    {
        if (log)
            log->push_back({code, GetObjectIDs().c_str()});
        if (code != doomsday || !doomed)
            return true;
        const TControlWatch self(this);
        g_pGUIManager->DestroyControl(doomed);
        return !self.Lost();
    }
};

inline void CProbe::Register()
{
    RegisterClass<CProbe>(Palette::None, ClassFlag::Control);
}

/// The toolkit with its desk top, 640 by 480, made by the manager as the game's start-up has it made, and the pointer
/// and the keys as the host passes them. The clock has left 0, which no held-back click has.
class DeskTopTest : public ToolkitTest
{
protected:
    static constexpr TRect2D Screen{0, 0, 640, 480};

    void SetUp() override
    {
        ToolkitTest::SetUp();
        CProbe::Register();
        g_GUIImports.DeskTopClassName = CDeskTop::ClassName;
        ASSERT_EQ(g_pGUIManager->Init(), 0);
        deskTop = g_pDeskTop;
        deskTop->size = Screen.Size();
        Step();
    }

    /// A probe made by name where the manager puts it, with a name and a place in its parent.
    CProbe* Probe(const char* name, CBaseControl* parent, TRect2D place)
    {
        auto* probe = CreateChild<CProbe>(parent ? parent : deskTop);
        EXPECT_NE(probe, nullptr);
        probe->SetObjectIDs(name);
        probe->pos = place.TopLeft();
        probe->size = place.Size();
        probe->draw_flags = EControlDraw::ChildWindows;
        probe->log = &log;
        return probe;
    }

    template <class T>
    T* Make(CBaseControl* parent = nullptr)
    {
        T* made = CreateChild<T>(parent ? parent : deskTop);
        EXPECT_NE(made, nullptr);
        return made;
    }

    // The host's input: it writes the pointer's place first.

    void Move(TPoint2D point, uint32_t buttons = 0)
    {
        deskTop->m_Mouse.mouse_pos = point;
        deskTop->HI_MouseMove(point, buttons);
    }
    int Press(TPoint2D point, uint32_t buttons = 1)
    {
        deskTop->m_Mouse.mouse_pos = point;
        return deskTop->HI_MouseDown(point, buttons);
    }
    int Release(TPoint2D point)
    {
        deskTop->m_Mouse.mouse_pos = point;
        return deskTop->HI_MouseUp(point, 0);
    }
    void Click(TPoint2D point)
    {
        Move(point);
        Press(point);
        Release(point);
    }
    /// A frame of the desk top, after `milliseconds` more of the clock.
    void Frame(uint32_t milliseconds = FrameMs)
    {
        Step(milliseconds);
        deskTop->UpdateFrame();
    }
    /// The desk top drawn, as the manager draws it.
    void Draw()
    {
        Wrapper().Reset();
        deskTop->DrawToSurface({}, Screen, &Wrapper());
    }

    /// The children, front last.
    static std::vector<CBaseControl*> Childs(const CBaseControl& control)
    {
        return {control.GetChilds()->begin(), control.GetChilds()->end()};
    }

    /// What the probes heard since the last call.
    std::vector<THeard> Heard() { return std::exchange(log, {}); }

    CDeskTop* deskTop = nullptr;
    std::vector<THeard> log;
};
