/*
 * Drives the event queue with probe objects whose handlers append to one global log, so a test
 * reads order, recipients and repeats from a single string. The fixture clears that log, registers
 * both probe classes, parent first, and gives its member probe its class before a test body runs.
 * Clicks then reach the probes by one of three routes: posted and delivered in a later pass or by
 * pointer, sent at once, or fast-sent up the chain of classes. Posting hands the event to the
 * queue, while the two sending routes work on an event the test keeps.
 */
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/EventSystem/RegistredEvents.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "tests/support/ToolkitTest.h"

namespace
{

/// Notes who handled what, in order.
std::string g_Log;

class CProbe : public CObjWithProps
{
    REFLECTED_CLASS(CProbe, CObjWithProps);

    // Builds the log entry from the handler's letter and the event's time stamp: letter p with
    // timer 3 adds "p3 ", the trailing space included. The result comes from the object, so a test
    // steers what a handler gives by setting m_nResult.
    THandlerResult Note(const CBaseEvent* event, char who)
    {
        g_Log += Va("%c%d ", who, static_cast<int>(event->timer));
        return m_nResult;
    }
    THandlerResult OnClick(CBaseEvent* event)
    {
        if (m_bEcho)
            PostEcho(*event);
        return Note(event, 'p');
    }
    static void PostEcho(const CBaseEvent& event)
    {
        // The echo is a copy, so it keeps the code, target and flags of the event being handled.
        // Its timer goes up by one, which tells it from its source in the log.
        auto echo = MakeUnique<CBaseEvent>(EMemoryTag::Toolkit, event);
        ++echo->timer;
        g_pEventsList->PostEvent(std::move(echo));
    }

    THandlerResult m_nResult = THandlerResult::Handled;
    bool m_bEcho = false;
};

class CLoudProbe : public CProbe
{
    REFLECTED_CLASS(CLoudProbe, CProbe);

    THandlerResult OnLoudClick(CBaseEvent* event) { return Note(event, 'l'); }
    // Note reads m_nResult, so it has to run before the delete; after that no member may be
    // touched. The object must come from the heap.
    THandlerResult OnLastClick(CBaseEvent* event)
    {
        Note(event, 'x');
        delete this;
        return THandlerResult::NotHandled;
    }
};

void CProbe::Register()
{
    RegisterClass<CProbe>().Handler<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnClick>();
}

void CLoudProbe::Register()
{
    RegisterClass<CLoudProbe>()
        .Handler<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnLoudClick>()
        .Handler<EV_THIS_CONTROL_KEY_UP, &Self::OnLastClick>();
}

class EventsList : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        g_Log.clear();
        // A class needs its parent's type when it registers, so CProbe goes before CLoudProbe. The
        // probe member was built with the fixture, ahead of both, and therefore gets InitInstance
        // last.
        CProbe::Register();
        CLoudProbe::Register();
        probe.InitInstance();
    }

    /// A click for the probe, known by its time stamp.
    CEventsList::TEventPtr Click(uint32_t timer, TProcessEventFlags flags = EProcessEvent::InterruptIfHandled)
    {
        auto event = MakeUnique<CBaseEvent>(EMemoryTag::Toolkit);
        event->event_code = EV_THIS_CONTROL_MOUSE_CLICK;
        event->target = &probe;
        event->timer = timer;
        event->send_event_flags = flags;
        return event;
    }

    static CEventsList& Queue() { return *g_pEventsList; }

    CProbe probe;
};

} // namespace

TEST_F(EventsList, APassDeliversNewestFirstAndFreesWhatItDelivered)
{
    Queue().PostEvent(Click(1));
    // DontRemove keeps this event queued after delivery, so the first pass leaves a count of 1 and
    // the second pass logs p2 alone.
    Queue().PostEvent(Click(2, {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove}));
    Queue().PostEvent(Click(3));
    Queue().ProcessEvents();
    EXPECT_EQ(g_Log, "p3 p2 p1 ");
    EXPECT_EQ(Queue().Count(), 1);

    Queue().ProcessEvents();
    EXPECT_EQ(g_Log, "p3 p2 p1 p2 ");
    Queue().Clear();
    EXPECT_EQ(Queue().Count(), 0);
}

TEST_F(EventsList, WhatAHandlerPostsWaitsForTheNextPass)
{
    // An echo is itself echoed: pass one handles 1 and posts 2, pass two handles 2 and posts 3.
    // The last one explains the final count of 1.
    probe.m_bEcho = true;
    Queue().PostEvent(Click(1));
    Queue().ProcessEvents();
    EXPECT_EQ(g_Log, "p1 ");
    Queue().ProcessEvents();
    EXPECT_EQ(g_Log, "p1 p2 ");
    EXPECT_EQ(Queue().Count(), 1);
}

TEST_F(EventsList, AQueuedEventGivesWhatItsHandlerGave)
{
    probe.m_nResult = THandlerResult(7);
    CEventsList::TEventPtr kept = Click(1, {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove});
    // The raw pointer is taken before the move empties kept. It stays usable after delivery
    // because DontRemove leaves the event in the queue.
    CBaseEvent* queued = kept.get();
    Queue().PostEvent(std::move(kept));
    EXPECT_EQ(Queue().ProcessEvent(queued), THandlerResult(7));
    EXPECT_EQ(Queue().Count(), 1);
}

TEST_F(EventsList, AnEventThatCannotBeDeliveredIsFreed)
{
    CProbe unlisted; // Live, but without its class.
    g_pObjectsList->RegisterObject(&unlisted, nullptr);
    // The expected text holds the object's address, so it has to be built at run time.
    const std::string classless =
        Va("Event ( 'unknown', 8 ) was posted to some object %p, that has no class information", &unlisted);
    const struct
    {
        CObjWithProps* target;
        TProcessEventFlags flags;
        std::string problem;
    } cases[] = {
        {nullptr, EProcessEvent::InterruptIfHandled, "Event code 8, name 'unknown!' Target is NULL, "},
        {&unlisted, EProcessEvent::InterruptIfHandled, classless},
        {&probe,
         {EProcessEvent::SendToParent, EProcessEvent::SendToChilds},
         "Event ( 'unknown', 8 ) was posted with invalid flags combination 10. message skipped."},
    };
    for (const auto& [target, flags, problem] : cases)
    {
        CEventsList::TEventPtr event = Click(1, flags);
        event->target = target;
        CBaseEvent* queued = event.get();
        // The queue owns the event from here. ProcessEvent frees it even though no handler ran, so
        // queued must not be read afterwards.
        Queue().PostEvent(std::move(event));
        EXPECT_EQ(Queue().ProcessEvent(queued), THandlerResult::NotHandled);
        ExpectProblem(problem);
        EXPECT_EQ(Queue().Count(), 0);
    }

    auto gone = MakeUnique<CProbe>(EMemoryTag::Toolkit);
    gone->InitInstance();
    CEventsList::TEventPtr late = Click(1);
    late->target = gone.get();
    Queue().PostEvent(std::move(late));
    // The target dies while its event still waits. The pass must drop the event without calling
    // into the freed object, hence the empty log.
    gone.reset();
    Queue().ProcessEvents();
    EXPECT_EQ(Queue().Count(), 0);
    EXPECT_EQ(g_Log, "");
}

TEST_F(EventsList, ASentEventReachesOnlyALiveTargetAndStaysTheSenders)
{
    // The event is copied out of the temporary pointer onto the stack, so the queue must neither
    // keep nor free it.
    CBaseEvent click = *Click(4);
    probe.m_nResult = THandlerResult(7);
    EXPECT_EQ(Queue().SendEvent(click), THandlerResult(7));
    EXPECT_EQ(g_Log, "p4 ");

    // This probe is alive in memory but never went through InitInstance or RegisterObject, so
    // sending to it logs nothing.
    CProbe stranger;
    click.target = &stranger;
    EXPECT_EQ(Queue().SendEvent(click), THandlerResult::NotHandled);
    click.target = nullptr;
    EXPECT_EQ(Queue().SendEvent(click), THandlerResult::NotHandled);
    EXPECT_EQ(g_Log, "p4 ");
    EXPECT_EQ(Queue().Count(), 0);
}

TEST_F(EventsList, AFastSendWalksTheClassesUpUntilOneTakesIt)
{
    CLoudProbe loud;
    loud.InitInstance();
    // With no flags set the walk goes on after a handler returns Handled: CLoudProbe logs l5, then
    // its parent class logs p5. The call still gives NotHandled, so the log is what shows the
    // path.
    CBaseEvent click = *Click(5, {});
    click.target = &loud;
    EXPECT_EQ(Queue().FastSendEvent(&click), THandlerResult::NotHandled);
    EXPECT_EQ(g_Log, "l5 p5 ");

    click.send_event_flags = EProcessEvent::InterruptIfHandled;
    EXPECT_EQ(Queue().FastSendEvent(&click), THandlerResult::NotHandled);
    EXPECT_EQ(g_Log, "l5 p5 l5 ");

    // InterruptIfHandled is still set, but now the first handler declines, so the walk moves up to
    // CProbe again.
    loud.m_nResult = THandlerResult::NotHandled;
    EXPECT_EQ(Queue().FastSendEvent(&click), THandlerResult::NotHandled);
    EXPECT_EQ(g_Log, "l5 p5 l5 l5 p5 ");
    EXPECT_EQ(Queue().FastSendEvent(nullptr), THandlerResult::NotHandled);
}

TEST_F(EventsList, AFastSendStopsAtATargetThatDestroyedItself)
{
    auto* doomed = new (EMemoryTag::Toolkit) CLoudProbe;
    doomed->InitInstance();
    CBaseEvent key = *Click(6, {});
    key.event_code = EV_THIS_CONTROL_KEY_UP;
    key.target = doomed;
    // The parent class gets a key handler too. Without it the log would read "x6 " even if the
    // walk went on after the object deleted itself; with it, such a walk would call into freed
    // memory.
    g_pClassInfo<CProbe>->RegisterHandler(EV_THIS_CONTROL_KEY_UP, HandlerThunk<&CProbe::OnClick>);
    EXPECT_EQ(Queue().FastSendEvent(&key), THandlerResult::NotHandled);
    EXPECT_EQ(g_Log, "x6 ");
}
