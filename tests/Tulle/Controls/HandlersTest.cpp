#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Reflection.h"
#include "tests/Tulle/Controls/ControlTest.h"

namespace
{

/// A form that answers its buttons' events, and remembers what reached it.
class CEventLog : public CObjWithProps
{
public:
    THandlerResult OnEvent(CBaseEvent* event)
    {
        seen.push_back(event->event_code);
        return answer;
    }

    /// Binds `OnEvent` to a code chosen at run time, as a script's bindings are.
    void Hear(CBaseControl& control, TEventCode code)
    {
        control.m_ExternalHandlers.RegisterHandler(code, this, HandlerThunk<&CEventLog::OnEvent>, "OnEvent");
    }

    /// Closes the window that was clicked, as a "Close" button's handler does.
    THandlerResult OnClose(CBaseEvent* event)
    {
        g_pGUIManager->DestroyControl(Cast<CBaseControl>(event->target));
        return THandlerResult(4);
    }

    std::vector<TEventCode> seen;
    THandlerResult answer = THandlerResult::Handled;
};

/// A button of its own class, which answers a click itself.
class CClicker : public CBaseControl
{
    REFLECTED_CLASS(CClicker, CBaseControl);

    THandlerResult ThisControlMouseClick(CMouseEvent* event) override
    {
        ++clicks;
        return THandlerResult(CBaseControl::ThisControlMouseClick(event) == THandlerResult::NotHandled ? 7 : 8);
    }

    int clicks = 0;
};

void CClicker::Register()
{
    RegisterClass<CClicker>();
}

class Handlers : public ControlTest
{
protected:
    static constexpr TProcessEventFlags Flags = EProcessEvent::InterruptIfHandled;

    /// Delivers an event of the code's own class to the control.
    static THandlerResult Deliver(CBaseControl& control, TEventCode code)
    {
        CMouseEvent mouse;
        CKeyboardEvent keyboard;
        const bool isKey =
            (code >= EV_THIS_CONTROL_KEY_DOWN && code <= EV_THIS_CONTROL_KEY_UP) || code >= EV_SOME_CONTROL_KEY_DOWN;
        CBaseEvent& event = isKey ? static_cast<CBaseEvent&>(keyboard) : mouse;
        event.event_code = code;
        event.sender = event.target = &control;
        event.send_event_flags = Flags;
        return control.FastProcessEvent(&event, code, Flags);
    }

    CEventLog log;
};

TEST_F(Handlers, InputGoesToTheHandlerBoundForItsCode)
{
    CBaseControl* control = Make();
    for (int code = EV_THIS_CONTROL_MOUSE_CLICK; code <= EV_SOME_CONTROL_KEY_UP; ++code)
    {
        const auto input = static_cast<TEventCode>(code);
        SCOPED_TRACE(code);
        EXPECT_EQ(Deliver(*control, input), THandlerResult::NotHandled);

        log.answer = THandlerResult(code);
        log.Hear(*control, input);
        EXPECT_EQ(Deliver(*control, input), THandlerResult(code));
        EXPECT_EQ(log.seen.back(), input);
    }
    EXPECT_EQ(log.seen.size(), 18u);
}

TEST_F(Handlers, ABindingWithoutAHandlerLeavesTheEventAlone)
{
    CBaseControl* control = Make();
    control->m_ExternalHandlers.RegisterHandler(EV_THIS_CONTROL_MOUSE_CLICK, &log, nullptr, "OnNothing");
    EXPECT_EQ(Deliver(*control, EV_THIS_CONTROL_MOUSE_CLICK), THandlerResult::NotHandled);

    log.answer = THandlerResult::Handled;
    control->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CEventLog::OnEvent>(&log);
    EXPECT_EQ(Deliver(*control, EV_THIS_CONTROL_MOUSE_CLICK), THandlerResult::Handled)
        << "0 is a result like any other";
}

TEST_F(Handlers, ADerivedClassAnswersFirstAndMayCallTheBoundHandler)
{
    CClicker::Register();
    const auto clicker = std::make_unique<CClicker>();
    ASSERT_EQ(clicker->InitInstance(), 0);

    EXPECT_EQ(Deliver(*clicker, EV_THIS_CONTROL_MOUSE_CLICK), THandlerResult(7));
    clicker->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CEventLog::OnEvent>(&log);
    EXPECT_EQ(Deliver(*clicker, EV_THIS_CONTROL_MOUSE_CLICK), THandlerResult(8));
    EXPECT_EQ(clicker->clicks, 2);
    EXPECT_EQ(log.seen.size(), 1u);
}

TEST_F(Handlers, NotificationsKeepTheirOwnMarks)
{
    CBaseControl* control = Make();
    const TControlStateFlags others{EControlState::Active, EControlState::Selected};
    control->state_flags = others;

    struct TStep
    {
        TEventCode code;
        THandlerResult result;
        TControlStateFlags after;
    };
    constexpr THandlerResult handled = THandlerResult::Handled;
    for (const TStep& step :
         {TStep{EV_SELECTED_IN_DESIGN_MODE, handled, others | EControlState::SelectedInDesignMode},
          TStep{EV_DESELECTED_IN_DESIGN_MODE, handled, others},
          TStep{EV_THIS_CONTROL_MOUSE_ENTER, handled, others | EControlState::MouseEntered},
          TStep{EV_THIS_CONTROL_MOUSE_LEAVE, handled, others},
          TStep{EV_RECREATE_IMAGES, THandlerResult::NotHandled, others}, TStep{EV_PARENT_CHANGED, handled, others}})
    {
        SCOPED_TRACE(step.code);
        log.Hear(*control, step.code);
        EXPECT_EQ(Deliver(*control, step.code), step.result);
        EXPECT_EQ(control->state_flags, step.after);
    }
    EXPECT_TRUE(log.seen.empty()) << "notifications call no bound handler";
}

TEST_F(Handlers, AHandlerMayDestroyTheControlThatCalledIt)
{
    CBaseControl* window = Make();
    const TControlWatch child(Make(window));
    window->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CEventLog::OnClose>(&log);
    EXPECT_EQ(Deliver(*window, EV_THIS_CONTROL_MOUSE_CLICK), THandlerResult(4));
    EXPECT_TRUE(child.Lost());
}

TEST_F(Handlers, TheFocusNotificationsAreNotBoundToTheirCodes)
{
    CBaseControl* control = Make();
    log.Hear(*control, EV_THIS_CONTROL_GOT_FOCUS);
    EXPECT_EQ(Deliver(*control, EV_THIS_CONTROL_GOT_FOCUS), THandlerResult::NotHandled);
    EXPECT_FALSE(control->state_flags.Has(EControlState::Active));
}

TEST_F(Handlers, TheVisibilityNoticesAreNotBoundEither)
{
    CBaseControl* parent = Make();
    CBaseControl* back = Make(parent);
    Make(parent);
    back->state_flags = EControlState::Hidden;
    for (const TEventCode code : {EV_CONTROL_HIDDEN, EV_CONTROL_SHOWN})
    {
        SCOPED_TRACE(code);
        EXPECT_EQ(Deliver(*back, code), THandlerResult::NotHandled);
        EXPECT_EQ(back->state_flags, TControlStateFlags(EControlState::Hidden));
        EXPECT_EQ(Childs(*parent).front(), back);
    }
}

TEST_F(Handlers, TheDestructionOfTheActiveChildIsHeardByItsParent)
{
    CBaseControl* parent = Make();
    CBaseControl* active = Make(parent);
    parent->m_pActiveWindow = active;

    CBaseEvent someoneElse;
    someoneElse.event_code = EV_OBJECT_DESTROYING;
    someoneElse.sender = static_cast<CObjWithProps*>(parent);
    EXPECT_EQ(parent->FastProcessEvent(&someoneElse, EV_OBJECT_DESTROYING, {}), THandlerResult::Handled);
    EXPECT_EQ(parent->m_pActiveWindow, active);

    CBaseEvent destroying;
    destroying.event_code = EV_OBJECT_DESTROYING;
    destroying.sender = static_cast<CObjWithProps*>(active);
    EXPECT_EQ(parent->FastProcessEvent(&destroying, EV_OBJECT_DESTROYING, {}), THandlerResult::Handled);
    EXPECT_EQ(parent->m_pActiveWindow, nullptr);
}

} // namespace
