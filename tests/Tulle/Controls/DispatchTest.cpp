/*
 * Tests how an event travels through a tree of controls: upwards or downwards from its target, as
 * a broadcast to descendants, and as mouse and key input. The helper classes log their calls into
 * a vector and mostly give a preset answer, so a test can compare the route and the result. They
 * can also destroy a control in the middle of a route, and the walk must then go on without
 * touching it. Dispatch relies on a handler registered for the class, Clicks on handlers bound to
 * single controls.
 */
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Reflection.h"
#include "tests/Tulle/Controls/ControlTest.h"

#include <deque>
#include <map>
#include <string_view>

namespace
{

constexpr TEventCode Code = EV_VALUE_CHANGED;

/// Where an event came, and how it was flagged there.
struct TVisit
{
    const CBaseControl* control;
    TProcessEventFlags flags;

    bool operator==(const TVisit&) const = default;
};

/// A control whose class answers `Code` as it is told, and may destroy a control on the way.
class CRouted : public CBaseControl
{
    REFLECTED_CLASS(CRouted, CBaseControl);

    THandlerResult OnEvent(CBaseEvent* event)
    {
        // A null event is logged with empty flags, as happens when FastProcessEvent is called
        // without one.
        visits->push_back({this, event ? event->send_event_flags : TProcessEventFlags()});
        // Copied first: the victim may be this very control, and after its destruction no member
        // may be read.
        const THandlerResult result = answer;
        if (CBaseControl* target = std::exchange(victim, nullptr))
            g_pGUIManager->DestroyControl(target);
        return result;
    }

    // Belongs to the fixture and has to be set before the first event; Routed does that.
    std::vector<TVisit>* visits = nullptr;
    THandlerResult answer = THandlerResult::NotHandled;
    CBaseControl* victim = nullptr;
};

void CRouted::Register()
{
    RegisterClass<CRouted>().Handler<Code, &Self::OnEvent>();
}

/// A routed control whose class bears the forms' name.
class CRoutedForm : public CRouted
{
public:
    // Gives the info that the fixture puts together, so the control passes for a form while its
    // handler comes from CRouted.
    CClassInfo* GetClassInfoA() const override { return ms_pInfo; }

    static inline CClassInfo* ms_pInfo = nullptr;
};

class Dispatch : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        CRouted::Register();
        // CRouted must be registered by now, as its info is dereferenced to become the parent. The
        // cast to the parent returns the pointer unchanged, which serves here because CRouted is
        // the sole base of CRoutedForm.
        m_pFormInfo = std::make_unique<CClassInfo>("CBaseForm");
        m_pFormInfo->SetParent(*g_pClassInfo<CRouted>, [](void* object) { return object; });
        CRoutedForm::ms_pInfo = m_pFormInfo.get();
    }

    void TearDown() override
    {
        // The forms have to go while m_pFormInfo still exists, since their GetClassInfoA returns
        // it.
        for (const TControlWatch& made : m_Roots)
            g_pGUIManager->DestroyControl(made.Get());
        ControlTest::TearDown();
    }

    template <class Class = CRouted>
    CRouted* Routed(CBaseControl* parent = nullptr, THandlerResult answer = THandlerResult::NotHandled)
    {
        auto* control = new (EMemoryTag::Toolkit) Class;
        EXPECT_EQ(control->InitInstance(), 0);
        control->visits = &visits;
        control->answer = answer;
        if (parent)
            control->SetParent(parent);
        else
            m_Roots.emplace_back(control);
        return control;
    }

    /// Sends the event to the control at once, from the control unless another sender is given.
    THandlerResult Send(CBaseControl& target, TProcessEventFlags flags, void* sender = nullptr)
    {
        event.event_code = Code;
        event.sender = sender ? sender : &target;
        event.target = &target;
        event.send_event_flags = flags;
        return g_pEventsList->SendEvent(event);
    }

    CBaseEvent event;
    std::vector<TVisit> visits;

private:
    std::unique_ptr<CClassInfo> m_pFormInfo;
    std::vector<TControlWatch> m_Roots;
};

using enum EProcessEvent;

TEST_F(Dispatch, UpwardsTheFirstAncestorThatTakesItIsTheLast)
{
    // The answers differ, so the result tells who gave it: with InterruptIfHandled the 5 of mid
    // ends the walk, without it root's 7 comes later and replaces it.
    CRouted* root = Routed(nullptr, THandlerResult(7));
    CRouted* mid = Routed(root, THandlerResult(5));
    CRouted* leaf = Routed(mid);

    EXPECT_EQ(Send(*leaf, {SendToParent, InterruptIfHandled}), THandlerResult(5));
    // The ancestors see the event with SendToParent taken off. DontRemove was not asked for; it is
    // added on the way.
    EXPECT_EQ(visits, (std::vector<TVisit>{{leaf, {SendToParent, InterruptIfHandled, DontRemove}},
                                           {mid, {InterruptIfHandled, DontRemove}}}));

    visits.clear();
    EXPECT_EQ(Send(*leaf, SendToParent), THandlerResult(7)) << "the last handler's";
    EXPECT_EQ(visits, (std::vector<TVisit>{{leaf, {SendToParent, DontRemove}}, {mid, DontRemove}, {root, DontRemove}}));
    EXPECT_EQ(event.send_event_flags, TProcessEventFlags({SendToParent, DontRemove}));

    visits.clear();
    EXPECT_EQ(leaf->FastProcessEvent(nullptr, Code, SendToParent), THandlerResult(7))
        << "without an event the arguments route it";
    EXPECT_EQ(visits.size(), 3u);
}

TEST_F(Dispatch, DownwardsEachChildPassesItOnBeforeTheNext)
{
    CRouted* form = Routed();
    CRouted* a = Routed(form);
    CRouted* a1 = Routed(a, THandlerResult(3));
    CRouted* b = Routed(form, THandlerResult(9));

    // Downwards the flag stays on, for each child hands the event to its own children in turn.
    const TProcessEventFlags down = {SendToChilds, DontRemove};
    EXPECT_EQ(Send(*form, SendToChilds), THandlerResult(9));
    EXPECT_EQ(visits, (std::vector<TVisit>{{form, down}, {a, down}, {a1, down}, {b, down}}));
    EXPECT_EQ(event.send_event_flags, down);

    visits.clear();
    EXPECT_EQ(Send(*form, {SendToChilds, InterruptIfHandled}), THandlerResult(3));
    EXPECT_EQ(visits.size(), 3u) << "b is not reached";
}

TEST_F(Dispatch, FormsOnlyAreReachedBeyondTheTarget)
{
    CRouted* form = Routed<CRoutedForm>();
    CRouted* panel = Routed(form);
    CRouted* button = Routed(panel);
    CRouted* innerForm = Routed<CRoutedForm>(panel);
    CRouted* lastForm = Routed<CRoutedForm>(form);

    // Upwards a control that is no form is skipped and the walk continues above it; downwards it
    // closes off its whole branch, which hides innerForm. The target is visited whether it is a
    // form or not.
    Send(*button, {SendToParent, SendToFormsOnly});
    EXPECT_EQ(visits, (std::vector<TVisit>{{button, {SendToParent, SendToFormsOnly, DontRemove}},
                                           {form, {SendToFormsOnly, DontRemove}}}));

    visits.clear();
    Send(*form, {SendToChilds, SendToFormsOnly});
    ASSERT_EQ(visits.size(), 2u) << "the panel, and the form inside it, are passed over";
    EXPECT_EQ(visits[1].control, lastForm);

    // The search begins with the control itself and goes up; a root that is no form gives null.
    EXPECT_EQ(button->GetFormA<CRoutedForm>(), form);
    EXPECT_EQ(innerForm->GetFormA<CRoutedForm>(), innerForm);
    EXPECT_EQ(Routed()->GetFormA<CRoutedForm>(), nullptr);
}

TEST_F(Dispatch, AnEventFromAnObjectThatIsGoneGoesNoFurtherThanItsTarget)
{
    CRouted* parent = Routed();
    CRouted* child = Routed(parent);
    CObjWithProps gone; // Never among the live objects.

    // The target's handler still runs and answers NotHandled, yet the result of the cut-off route
    // is 0.
    EXPECT_EQ(Send(*child, SendToParent, &gone), THandlerResult(0));
    EXPECT_EQ(Send(*parent, SendToChilds, &gone), THandlerResult(0));
    EXPECT_EQ(visits, (std::vector<TVisit>{{child, {SendToParent, DontRemove}}, {parent, {SendToChilds, DontRemove}}}));

    visits.clear();
    // UnsafeSender lifts the check of the sender, so the parent is reached too.
    EXPECT_EQ(Send(*child, {SendToParent, UnsafeSender}, &gone), THandlerResult::NotHandled);
    EXPECT_EQ(visits.size(), 2u);
}

TEST_F(Dispatch, AHandlerMayDestroyItsControlOrAnotherOnTheWay)
{
    CRouted* root = Routed();
    CRouted* mid = Routed(root, THandlerResult(4));
    CRouted* leaf = Routed(mid);
    // The parent mid would answer 4, but the route ends with the destroyed leaf.
    leaf->victim = leaf;
    EXPECT_EQ(Send(*leaf, SendToParent), THandlerResult::NotHandled);
    EXPECT_EQ(visits.size(), 1u);

    visits.clear();
    // A fresh leaf, as the first one is gone. The answer of 4 survives the destruction of mid, and
    // root is not reached.
    CRouted* other = Routed(mid);
    mid->victim = mid;
    EXPECT_EQ(Send(*other, SendToParent), THandlerResult(4));
    EXPECT_EQ(visits, (std::vector<TVisit>{{other, {SendToParent, DontRemove}}, {mid, DontRemove}}));

    visits.clear();
    CRouted* a = Routed(root);
    Routed(a);
    CRouted* b = Routed(root);
    CRouted* c = Routed(root);
    // The victim is a later sibling, so the route is root, a, the child of a, and c.
    a->victim = b;
    Send(*root, SendToChilds);
    EXPECT_EQ(visits.size(), 4u);
    EXPECT_EQ(visits.back().control, c);

    visits.clear();
    // Now a destroys itself before its child is reached, and that child is left out; the walk over
    // root's children still finds c.
    a->victim = a;
    Send(*root, SendToChilds);
    EXPECT_EQ(visits, (std::vector<TVisit>{{root, {SendToChilds, DontRemove}},
                                           {a, {SendToChilds, DontRemove}},
                                           {c, {SendToChilds, DontRemove}}}));
}

/// Hears of every descendant, and may destroy a control, or itself, on the way.
class CListener : public CObjWithProps
{
public:
    void OnChild(CBaseControl* child)
    {
        heard.push_back(child);
        if (child != trigger)
            return;
        // Without a victim the listener deletes itself, which needs one made with new and no use
        // of it after this point.
        if (victim)
            g_pGUIManager->DestroyControl(victim);
        else
            delete this;
    }

    std::vector<CBaseControl*> heard;
    CBaseControl* trigger = nullptr;
    CBaseControl* victim = nullptr;
};

/// A root with children a and b, each with a child of its own.
class Broadcast : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        root = Make();
        a = Make(root);
        a1 = Make(a);
        b = Make(root);
        b1 = Make(b);
    }

    static int Send(CBaseControl& control, CListener* listener)
    {
        return control.PerfomBroadCast(BroadCastThunk<&CListener::OnChild>, listener);
    }

    CBaseControl* root = nullptr;
    CBaseControl* a = nullptr;
    CBaseControl* a1 = nullptr;
    CBaseControl* b = nullptr;
    CBaseControl* b1 = nullptr;
};

TEST_F(Broadcast, EveryDescendantIsHeardBeforeItsOwn)
{
    CListener listener;
    // The result counts root's own children, a and b, not all four descendants.
    EXPECT_EQ(Send(*root, &listener), 2);
    EXPECT_EQ(listener.heard, (std::vector{a, a1, b, b1}));
    EXPECT_EQ(Send(*a1, &listener), 0);
    EXPECT_EQ(root->PerfomBroadCast(nullptr, &listener), 0);
    EXPECT_EQ(Send(*root, nullptr), 0);
    EXPECT_EQ(listener.heard.size(), 4u);

    CBaseControl uninitialised;
    EXPECT_EQ(Send(uninitialised, &listener), 0);
}

TEST_F(Broadcast, WhatAHandlerDestroysIsPassedOver)
{
    CListener listener;
    // The trigger a1 is heard below a, before b's turn, so b and its child b1 go unheard and one
    // child is counted.
    listener.trigger = a1;
    listener.victim = b;
    EXPECT_EQ(Send(*root, &listener), 1);
    EXPECT_EQ(listener.heard, (std::vector{a, a1}));
    EXPECT_EQ(Childs(*root), (std::vector{a}));

    listener.heard.clear();
    listener.trigger = a;
    listener.victim = a;
    EXPECT_EQ(Send(*root, &listener), 1);
    EXPECT_EQ(listener.heard, (std::vector{a}));
}

TEST_F(Broadcast, AListenerThatDestroysItselfHearsNoMore)
{
    // On the heap because OnChild deletes it. It may not be read after Send, so the count is the
    // one thing left to check: a was passed, b was not.
    auto* listener = new (EMemoryTag::Toolkit) CListener;
    listener->InitInstance();
    listener->trigger = a;
    EXPECT_EQ(Send(*root, listener), 1);
}

/// What a handler bound on a control heard.
struct THeard
{
    const char* who;
    TEventCode code;

    bool operator==(const THeard& other) const { return std::string_view(who) == other.who && code == other.code; }
};

/// The handlers bound on one control: each answers as it is told, and may destroy a control.
class CEar : public CObjWithProps
{
public:
    THandlerResult OnEvent(CBaseEvent* event)
    {
        heard->push_back({name, event->event_code});
        const THandlerResult result = answer;
        // Unlike CRouted, the ear is no part of the control it may destroy: it lives in the
        // fixture's deque and outlives it.
        if (CBaseControl* target = std::exchange(victim, nullptr))
            g_pGUIManager->DestroyControl(target);
        return result;
    }

    const char* name = "";
    std::vector<THeard>* heard = nullptr;
    THandlerResult answer = THandlerResult::NotHandled;
    CBaseControl* victim = nullptr;
};

/// Input as the desk top sends it, on a root of 200 by 200 without border or header.
class Clicks : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        root = MakeRoot();
    }

    CBaseControl* MakeRoot()
    {
        CBaseControl* made = Make();
        made->size = {200, 200};
        made->draw_flags = EControlDraw::ChildWindows;
        AddEar(made, "root");
        return made;
    }

    void AddEar(const CBaseControl* control, const char* name)
    {
        // A deque keeps the addresses of its elements when it grows at the end; earOf and the
        // bound handlers rely on that.
        CEar& ear = ears.emplace_back();
        ear.name = name;
        ear.heard = &heard;
        earOf[control] = &ear;
    }

    CBaseControl* Place(const char* name, CBaseControl* parent, TPoint2D pos, TControlAbilities abilities = {})
    {
        CBaseControl* control = Make(parent);
        control->pos = pos;
        control->size = {60, 60};
        control->abilities = abilities;
        control->draw_flags = EControlDraw::ChildWindows;
        AddEar(control, name);
        return control;
    }

    /// Binds the control's handler for the code.
    CEar& Listen(CBaseControl* control, TEventCode code, THandlerResult answer = THandlerResult::NotHandled)
    {
        // The control needs an ear from AddEar, or the lookup throws. The answer belongs to the
        // ear and not to the code: a later call for the same control changes it for the codes
        // bound before.
        CEar& ear = *earOf.at(control);
        ear.answer = answer;
        control->m_ExternalHandlers.RegisterHandler(code, &ear, HandlerThunk<&CEar::OnEvent>, "OnEvent");
        return ear;
    }

    static TEventCode AncestorsCode(TEventCode code)
    {
        // The two ranges of codes run in the same order, so the distance from the first code of
        // one carries over to the other: EV_THIS_CONTROL_MOUSE_CLICK is at distance 0 and gives
        // EV_SOME_CONTROL_MOUSE_CLICK.
        return static_cast<TEventCode>(code - EV_THIS_CONTROL_MOUSE_CLICK + EV_SOME_CONTROL_MOUSE_CLICK);
    }

    /// What the target leaves unhandled goes to it again, and up its parents, under the ancestors' code.
    static THandlerResult Deliver(CBaseControl* target, TEventCode code, TPoint2D point = {})
    {
        CMouseEvent mouse;
        CKeyboardEvent keyboard;
        const bool isKey = code >= EV_THIS_CONTROL_KEY_DOWN;
        CBaseEvent& event = isKey ? static_cast<CBaseEvent&>(keyboard) : mouse;
        if (!isKey)
        {
            target->ScreenToClient(point);
            mouse.coords = point;
            mouse.butons = 1;
            mouse.cn_mouse_clicked_at = target;
        }
        event.event_code = code;
        event.sender = event.target = target;
        event.send_event_flags = {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove};
        const THandlerResult result = g_pEventsList->SendEvent(event);
        if (result != THandlerResult::NotHandled)
            return result;
        // The target may be destroyed by now, so only the event is used from here on.
        // InterruptIfHandled is still set and ends the climb at the first answer.
        event.send_event_flags.Set(EProcessEvent::SendToParent);
        event.event_code = AncestorsCode(code);
        return g_pEventsList->SendEvent(event);
    }

    THandlerResult Click(TPoint2D point)
    {
        return Deliver(root->FindWindowAt(point, EFindWindow::Descend), EV_THIS_CONTROL_MOUSE_CLICK, point);
    }

    CBaseControl* root = nullptr;
    std::vector<THeard> heard;
    std::deque<CEar> ears;
    std::map<const CBaseControl*, CEar*> earOf;
};

TEST_F(Clicks, ReachTheOverlappingSiblingThatIsPaintedOnTop)
{
    using enum EControlAbility;
    CBaseControl* onTop = Place("on top", root, {10, 10}, StayOnTop); // (10, 10) to (70, 70)
    CBaseControl* changing = Place("order change", root, {20, 20}, OrderChange);
    CBaseControl* plain = Place("plain", root, {30, 30});
    for (CBaseControl* control : {onTop, changing, plain})
        Listen(control, EV_THIS_CONTROL_MOUSE_CLICK, THandlerResult(0));

    // (40, 40) lies in all three, (75, 75) in the last two, (85, 85) in plain alone. The order of
    // the list does not decide: plain is the last child and still loses twice.
    EXPECT_EQ(Click({40, 40}), THandlerResult(0));
    EXPECT_EQ(Click({75, 75}), THandlerResult(0));
    EXPECT_EQ(Click({85, 85}), THandlerResult(0));
    changing->ThisControlSetFocus(true); // Comes to the front of its list, not above the one that stays on top.
    EXPECT_EQ(Childs(*root).back(), changing);
    EXPECT_EQ(Click({40, 40}), THandlerResult(0));
    EXPECT_EQ(heard, (std::vector<THeard>{{"on top", EV_THIS_CONTROL_MOUSE_CLICK},
                                          {"order change", EV_THIS_CONTROL_MOUSE_CLICK},
                                          {"plain", EV_THIS_CONTROL_MOUSE_CLICK},
                                          {"on top", EV_THIS_CONTROL_MOUSE_CLICK}}));
}

TEST_F(Clicks, InputNobodyHandlesGoesUpToTheAncestorsUnderTheirCodes)
{
    // The codes from the mouse click to the key release are taken as one unbroken range.
    for (int input = EV_THIS_CONTROL_MOUSE_CLICK; input <= EV_THIS_CONTROL_KEY_UP; ++input)
    {
        const auto code = static_cast<TEventCode>(input);
        SCOPED_TRACE(code);
        CBaseControl* panel = Place("panel", root, {10, 10});
        CBaseControl* button = Place("button", panel, {5, 5});
        Listen(button, code);
        Listen(panel, AncestorsCode(code));
        Listen(root, AncestorsCode(code));

        heard.clear();
        EXPECT_EQ(Deliver(button, code), THandlerResult::NotHandled);
        // In the second pass button is the target again, but it has nothing bound for the
        // ancestors' code, so it is heard once.
        EXPECT_EQ(heard, (std::vector<THeard>{
                             {"button", code}, {"panel", AncestorsCode(code)}, {"root", AncestorsCode(code)}}));

        heard.clear();
        earOf.at(panel)->answer = THandlerResult(6);
        EXPECT_EQ(Deliver(button, code), THandlerResult(6));
        EXPECT_EQ(heard, (std::vector<THeard>{{"button", code}, {"panel", AncestorsCode(code)}}));
        g_pGUIManager->DestroyControl(panel);
    }
}

TEST_F(Clicks, AHandlerThatDestroysAControlInTheMiddleOfAClickLeavesNothingBehind)
{
    struct TCase
    {
        const char* name;
        THandlerResult buttonAnswer;
        bool buttonDestroysItself;
        bool panelDestroysItself;
        bool buttonDestroysRoot;
        THandlerResult result;
        size_t heard;
    };
    // An unhandled click needs a second pass; when the first destroyed the button or its tree,
    // that pass reaches nobody and the result stays NotHandled, although panel would answer 2. In
    // the third row that 2 is kept though panel is gone.
    const TCase cases[] = {
        {"its own, unhandled", THandlerResult::NotHandled, true, false, false, THandlerResult::NotHandled, 1},
        {"its own, handled", THandlerResult::Handled, true, false, false, THandlerResult::Handled, 1},
        {"an ancestor, above it", THandlerResult::NotHandled, false, true, false, THandlerResult(2), 2},
        {"the whole tree", THandlerResult::NotHandled, false, false, true, THandlerResult::NotHandled, 1},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Each case gets its own root, swapped in because Click searches from the member. A case
        // may destroy it, and the fixture's root comes back at the end.
        CBaseControl* window = MakeRoot();
        std::swap(root, window);
        CBaseControl* panel = Place("panel", root, {10, 10});
        CBaseControl* button = Place("button", panel, {5, 5});
        Listen(root, EV_SOME_CONTROL_MOUSE_CLICK);
        CEar& buttonEar = Listen(button, EV_THIS_CONTROL_MOUSE_CLICK, test.buttonAnswer);
        CEar& panelEar = Listen(panel, EV_SOME_CONTROL_MOUSE_CLICK, THandlerResult(2));
        if (test.buttonDestroysItself)
            buttonEar.victim = button;
        if (test.panelDestroysItself)
            panelEar.victim = panel;
        if (test.buttonDestroysRoot)
            buttonEar.victim = root;

        heard.clear();
        EXPECT_EQ(Click({20, 20}), test.result);
        EXPECT_EQ(heard.size(), test.heard);
        std::swap(root, window);
    }
}

} // namespace
