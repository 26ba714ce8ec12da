/*
 * Drives a small tree of controls through frames and checks who thinks, in which order, what is
 * laid out and which notices arrive. Probes write what reaches them into one list that the fixture
 * owns, so a test compares that list with the expected sequence. Hooks on the probes change or
 * destroy parts of the tree while MegaThink is still walking it, which is where most of the edge
 * cases lie. The later tests leave the frame walk and check visibility, parents, ancestry, the
 * mouse pointer and creation directly.
 */
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/RunError.h"
#include "tests/Tulle/Controls/ControlTest.h"

#include <functional>
#include <string>

namespace
{

/// What a probe saw: its thinking ("think"), a change of its visibility ("shown", "hidden") or a notice by code.
struct TSeen
{
    CBaseControl* control;
    std::string what;

    // Compares the control by address only, so an entry whose control has since been destroyed can
    // still be compared.
    bool operator==(const TSeen&) const = default;
};

/// The fields of a notice as a probe received it.
struct TNotice
{
    const void* sender = nullptr;
    CObjWithProps* target = nullptr;
    uint32_t timer = 0;
    TProcessEventFlags flags;

    bool operator==(const TNotice&) const = default;
};

/// A control that reports what reaches it, and does what it is told when it thinks or hears a notice.
class CProbe : public CBaseControl
{
    REFLECTED_CLASS(CProbe, CBaseControl);

    void Think() override
    {
        // Logged before the hook runs, so a probe that destroys itself while thinking still
        // appears in the list.
        seen->push_back({this, "think"});
        // The hook may destroy this probe. The watch lives on the stack and is asked afterwards,
        // so the base's Think is skipped once the object is gone.
        const TControlWatch self(this);
        // Runs a copy of the hook: destroying the probe destroys the onThink member too, and a
        // function must not be destroyed while it is executing.
        if (const auto hook = onThink)
            hook(*this);
        if (!self.Lost())
            CBaseControl::Think();
    }

    void VisibilitiChanged(bool visible) override { seen->push_back({this, visible ? "shown" : "hidden"}); }

    THandlerResult OnNotice(CBaseEvent* event)
    {
        // The code is logged as a number. In the expectations below "31" is EV_CONTROL_HIDDEN,
        // "32" is EV_CONTROL_SHOWN and "33" is EV_PARENT_CHANGED.
        seen->push_back({this, std::to_string(event->event_code)});
        // Keeps the latest notice only, and before the hook runs, since the hook may destroy the
        // probe and nothing of it may be touched after that.
        notice = {event->sender, event->target, event->timer, event->send_event_flags};
        if (const auto hook = onNotice)
            hook(*this);
        return THandlerResult::Handled;
    }

    // Set by MakeProbe and dereferenced without a check, so a probe made any other way needs it
    // before it thinks or hears a notice.
    std::vector<TSeen>* seen = nullptr;
    std::function<void(CProbe&)> onThink;
    std::function<void(CProbe&)> onNotice;
    TNotice notice;
};

// Has the signature of both hooks, so it serves as onThink and as onNotice.
void DestroyItself(CProbe& probe)
{
    g_pGUIManager->DestroyControl(&probe);
}

// The three notices share one handler, which tells them apart by the logged code alone. Must run
// before MakeProbe, which creates probes by class name.
void CProbe::Register()
{
    RegisterClass<CProbe>()
        .Handler<EV_CONTROL_HIDDEN, &Self::OnNotice>()
        .Handler<EV_CONTROL_SHOWN, &Self::OnNotice>()
        .Handler<EV_PARENT_CHANGED, &Self::OnNotice>();
}

/// Chooses the children that its walks reach: those at `places`.
class CChooser : public CBaseControl
{
    REFLECTED_CLASS(CChooser, CBaseControl);

public:
    // Ignores which walk is asking. An empty list is still an answer, "no child", and differs from
    // returning no value.
    std::optional<TChildPlaces> ChildrenToVisit(EChildWalk) override { return TChildPlaces(places); }

    // Indexes into the child list, counted from 0: {1} reaches only the second child.
    std::vector<int> places;
};

/// The same, of a class that is not registered.
class CUnregisteredChooser : public CBaseControl
{
public:
    std::optional<TChildPlaces> ChildrenToVisit(EChildWalk) override { return TChildPlaces(places); }

    std::vector<int> places;
};

/// Counts the walks of a frame over it and its children, which it takes as the base does.
class CWalker : public CBaseControl
{
    REFLECTED_CLASS(CWalker, CBaseControl);

public:
    void MegaThink() override
    {
        // Counted before the base walks on to the children, so the count does not depend on what
        // they do.
        ++walks;
        CBaseControl::MegaThink();
    }

    int walks = 0;
};

/// The same, of a class that is not registered.
class CUnregisteredWalker : public CBaseControl
{
public:
    void MegaThink() override
    {
        ++walks;
        CBaseControl::MegaThink();
    }

    int walks = 0;
};

/// Registered below a walker, whose walk it takes.
class CWalkerBelow : public CWalker
{
    REFLECTED_CLASS(CWalkerBelow, CWalker);
};

/// A frame step of its own, of a class that is not registered.
class CUnregisteredThinker : public CBaseControl
{
public:
    void Think() override
    {
        ++thoughts;
        CBaseControl::Think();
    }

    int thoughts = 0;
};

/// A root with two probes in it, the first with a probe of its own.
class Think : public ControlTest
{
protected:
    // The probe class is registered before the first probe is made. Attaching the probes logs
    // parent notices, so the list is cleared last and a test starts with an empty one.
    void SetUp() override
    {
        ControlTest::SetUp();
        CProbe::Register();
        root = MakeProbe(nullptr);
        first = MakeProbe(root);
        inner = MakeProbe(first);
        second = MakeProbe(root);
        seen.clear();
    }

    void TearDown() override
    {
        // The list holds watches instead of plain pointers because a test may destroy its root
        // during a frame.
        for (const TControlWatch& made : roots)
            g_pGUIManager->DestroyControl(made.Get());
        ControlTest::TearDown();
    }

    /// A control of any class, initialised and in no tree yet.
    template <class Control>
    Control* MakeLoose()
    {
        // Constructs the object directly instead of by class name, which is what lets unregistered
        // classes through. The result is not entered in `roots`, so the caller has to put it in a
        // tree or destroy it.
        auto* control = new (EMemoryTag::Toolkit) Control;
        // EXPECT instead of ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(control->InitInstance(), 0);
        return control;
    }

    CProbe* MakeProbe(CBaseControl* parent)
    {
        auto* probe = static_cast<CProbe*>(g_pGUIManager->CreateControl(CProbe::ClassName, nullptr));
        // Must come before SetParent: the new parent is announced to the probe at once, and its
        // handler writes to this list.
        probe->seen = &seen;
        if (parent)
            probe->SetParent(parent);
        else
            roots.emplace_back(probe);
        return probe;
    }

    /// What a frame's think brought, besides the thinking itself.
    std::vector<TSeen> Frame()
    {
        // Drops what the test's own preparation logged, so that the result holds this frame alone.
        seen.clear();
        root->MegaThink();
        std::erase_if(seen, [](const TSeen& entry) { return entry.what == "think"; });
        return std::exchange(seen, {});
    }

    /// The controls that thought in a frame, in their order.
    std::vector<CBaseControl*> Thinkers()
    {
        seen.clear();
        root->MegaThink();
        // May hold addresses of controls destroyed during the frame. They are for comparison only
        // and must not be dereferenced. Nor is `root` touched after the walk, as a hook may have
        // destroyed it.
        std::vector<CBaseControl*> thinkers;
        for (const TSeen& entry : std::exchange(seen, {}))
        {
            if (entry.what == "think")
                thinkers.push_back(entry.control);
        }
        return thinkers;
    }

    std::vector<TSeen> seen;
    std::vector<TControlWatch> roots;
    CProbe* root = nullptr;
    CProbe* first = nullptr;
    CProbe* inner = nullptr;
    CProbe* second = nullptr;
};

// The walk finishes a child's subtree before its next sibling: `inner` comes before `first`, both
// before `second`, and the root is last.
TEST_F(Think, ChildrenThinkBeforeTheirParent)
{
    seen.clear();
    root->MegaThink();
    EXPECT_EQ(seen, (std::vector<TSeen>{{inner, "think"}, {first, "think"}, {second, "think"}, {root, "think"}}));
}

TEST_F(Think, AThinkerMayDestroyItselfASiblingOrItsParent)
{
    // `first` thinks after `inner`, so both are logged before it goes, and the walk must still
    // find `second` behind the gap.
    first->onThink = DestroyItself;
    const TControlWatch gone(first);
    EXPECT_EQ(Thinkers(), (std::vector<CBaseControl*>{inner, first, second, root}));
    EXPECT_TRUE(gone.Lost());

    // Only `second` is left under the root now. It destroys the root from inside the root's own
    // walk, so the root does not get to think.
    second->onThink = [this](CProbe&) { g_pGUIManager->DestroyControl(root); };
    EXPECT_EQ(Thinkers(), (std::vector<CBaseControl*>{second}));
}

TEST_F(Think, EachChildThinksOnceHoweverTheChildrenMoveOrCome)
{
    // Moving to the front means moving to the end of the child list. `first` turns the order into
    // second, first; then `second` turns it back into first, second. A walk by plain index would
    // skip or repeat one of them.
    const auto toFront = [](CProbe& probe) { probe.BringToFront(nullptr); };
    first->onThink = toFront;
    second->onThink = toFront;
    EXPECT_EQ(Thinkers(), (std::vector<CBaseControl*>{inner, first, second, root}));
    EXPECT_EQ(Thinkers(), (std::vector<CBaseControl*>{inner, first, second, root})) << "and again the next frame";

    second->onThink = nullptr;
    CProbe* newcomer = nullptr;
    // Makes the probe once only, as the hook stays set for later frames. The newcomer joins the
    // end of the list during the walk and still thinks in the same frame, before the root.
    first->onThink = [&](CProbe&) {
        if (!newcomer)
            newcomer = MakeProbe(root);
    };
    EXPECT_EQ(Thinkers(), (std::vector<CBaseControl*>{inner, first, second, newcomer, root}));
}

TEST_F(Think, AnOnlyChildMayBringOthersOrDestroyItselfOrItsParent)
{
    // `first` has `inner` alone.
    CProbe* newcomer = nullptr;
    inner->onThink = [&](CProbe&) {
        if (!newcomer)
            newcomer = MakeProbe(first);
    };
    const std::vector<CBaseControl*> withNewcomer = Thinkers();
    EXPECT_EQ(withNewcomer, (std::vector<CBaseControl*>{inner, newcomer, first, second, root}));
    // Makes `inner` an only child again for the next part.
    g_pGUIManager->DestroyControl(newcomer);

    inner->onThink = DestroyItself;
    EXPECT_EQ(Thinkers(), (std::vector<CBaseControl*>{inner, first, second, root}));
    CProbe* next = MakeProbe(first);
    // `inner` destroyed itself in the frame before, so `next` is now the only child. It destroys
    // its parent, which therefore does not think, while the walk one level up goes on to `second`.
    next->onThink = [this](CProbe&) { g_pGUIManager->DestroyControl(first); };
    const TControlWatch gone(first);
    EXPECT_EQ(Thinkers(), (std::vector<CBaseControl*>{next, second, root}));
    EXPECT_TRUE(gone.Lost());
}

TEST_F(Think, WhatChangesDuringTheFrameIsLaidOutInThatFrame)
{
    CProbe* form = MakeProbe(second);
    // The border takes 4 from the width and the height, the header another 18 from the height: 304
    // - 4 = 300 and 222 - 4 - 18 = 200.
    form->size = {304, 222};        // a client area of 300 by 200
    CProbe* hand = MakeProbe(form); // thinks before the form lays out, and changes things as it does
    CProbe* top = MakeProbe(form);
    // A top-aligned child keeps its height and is stretched in width: 10 by 20 becomes 300 by 20.
    // The client child gets what is left, from y = 20 down to 200.
    top->SetAlign(TAlign::Top);
    top->size = {10, 20};
    CProbe* client = MakeProbe(form);
    client->SetAlign(TAlign::Client);
    Frame();
    ASSERT_EQ(TRect2D::At(top->pos, top->size), TRect2D(0, 0, 300, 20));
    ASSERT_EQ(TRect2D::At(client->pos, client->size), TRect2D(0, 20, 300, 200));

    // One step destroys `top`, after which the pointer dangles. The loop asks this watch before it
    // reads the position.
    const TControlWatch topWatch(top);
    // The steps build on each other: a step starts from the layout the one before left. Rectangles
    // are left, top, right, bottom. When the top child is hidden, its own rectangle stays at {0,
    // 170, 400, 200} because a hidden child is not laid out, while the client child takes its room
    // and grows to {0, 0, 400, 200}.
    const struct
    {
        const char* what;
        std::function<void()> change;
        TRect2D client;
        TRect2D top; ///< Empty once the top child is gone.
    } steps[] = {
        {"the form grows",
         [&] {
             form->SetWindowSize({404, 222});
         },
         {0, 20, 400, 200},
         {0, 0, 400, 20}},
        {"the top child grows by hand", [&] { top->size.y = 30; }, {0, 30, 400, 200}, {0, 0, 400, 30}},
        {"it is aligned to the bottom", [&] { top->SetAlign(TAlign::Bottom); }, {0, 0, 400, 170}, {0, 170, 400, 200}},
        {"it is hidden", [&] { top->ChangeState(EControlState::Hidden); }, {0, 0, 400, 200}, {0, 170, 400, 200}},
        {"it shows again",
         [&] { top->ChangeState(EControlState::Hidden, false); },
         {0, 0, 400, 170},
         {0, 170, 400, 200}},
        {"it is destroyed", [&] { g_pGUIManager->DestroyControl(top); }, {0, 0, 400, 200}, {}},
        {"a child comes",
         [&] {
             CProbe* newcomer = MakeProbe(form);
             // Attached and aligned in the middle of the frame. It keeps its width of 50, so the
             // client child starts at x = 50.
             newcomer->SetAlign(TAlign::Left);
             newcomer->size = {50, 10};
         },
         {50, 0, 400, 200},
         {}},
    };
    for (const auto& step : steps)
    {
        // `hand` is the form's first child, so the change happens after the form's walk has begun
        // and before its siblings are reached. One frame runs for a step, so the change is made
        // once.
        hand->onThink = [&](CProbe&) { step.change(); };
        Frame();
        EXPECT_EQ(TRect2D::At(client->pos, client->size), step.client) << step.what;
        if (!topWatch.Lost())
            EXPECT_EQ(TRect2D::At(top->pos, top->size), step.top) << step.what;
    }
}

// Here the only child makes the change itself while it thinks, so there is no sibling whose turn
// could bring the new layout.
TEST_F(Think, WhatChangesDuringTheFrameReachesALoneChildInThatFrame)
{
    CProbe* form = MakeProbe(second);
    form->size = {304, 222}; // a client area of 300 by 200
    CProbe* lone = MakeProbe(form);
    lone->SetAlign(TAlign::Top);
    lone->size = {10, 20};
    Frame();
    ASSERT_EQ(TRect2D::At(lone->pos, lone->size), TRect2D(0, 0, 300, 20));

    const struct
    {
        const char* what;
        std::function<void()> change;
        TRect2D place;
    } steps[] = {
        {"the form grows",
         [&] {
             form->SetWindowSize({404, 222});
         },
         {0, 0, 400, 20}},
        {"the child grows by hand", [&] { lone->size.y = 30; }, {0, 0, 400, 30}},
        {"it is aligned to the bottom", [&] { lone->SetAlign(TAlign::Bottom); }, {0, 170, 400, 200}},
        {"to the client area", [&] { lone->SetAlign(TAlign::Client); }, {0, 0, 400, 200}},
        {"it is hidden as the form shrinks",
         [&] {
             // Hidden, the child keeps its old width of 400 although the form shrinks to 300, and
             // it gets the new room only when shown again. It has to think while hidden, or the
             // next step could not show it.
             lone->ChangeState(EControlState::Hidden);
             form->SetWindowSize({304, 222});
         },
         {0, 0, 400, 200}},
        {"it shows again", [&] { lone->ChangeState(EControlState::Hidden, false); }, {0, 0, 300, 200}},
        {"it is aligned to the right by hand",
         [&] {
             // Right alignment keeps the width of 50 and stretches the height: x runs from 300 -
             // 50 = 250 to 300. Losing the header later raises the height from 200 to 218, and
             // losing the border raises it to 222.
             lone->AlignByHand(TAlign::Right);
             lone->SizeByHand({50, 10});
         },
         {250, 0, 300, 200}},
        {"to the left", [&] { lone->AlignByHand(TAlign::Left); }, {0, 0, 50, 200}},
        {"the form loses its header", [&] { form->ChangeDrawFlags(EControlDraw::Header, false); }, {0, 0, 50, 218}},
        {"and its border", [&] { form->ChangeDrawFlags(EControlDraw::Border, false); }, {0, 0, 50, 222}},
        {"unaligned, it stays where it is put",
         [&] {
             // Without an alignment the last size, 50 by 222, is kept and only the position moves:
             // from (5, 5) to (55, 227).
             lone->AlignByHand(TAlign::None);
             lone->MoveByHand({5, 5});
         },
         {5, 5, 55, 227}},
    };
    for (const auto& step : steps)
    {
        lone->onThink = [&](CProbe&) { step.change(); };
        Frame();
        EXPECT_EQ(TRect2D::At(lone->pos, lone->size), step.place) << step.what;
    }
}

TEST_F(Think, AClassThatChoosesWhatItsFrameReachesIsVisitedAsItChooses)
{
    RegisterClass<CChooser>();
    const auto check = [this]<class Chooser>(const char* what, Chooser* chooser) {
        // The tree is joined by hand in two steps, the parent's child list and the child's parent
        // pointer. The chooser is no probe and logs nothing, so it is missing from the expected
        // thinkers.
        root->AddChildWindow(chooser);
        chooser->parent = root;
        CProbe* only = MakeProbe(chooser);
        EXPECT_EQ(Thinkers(), (std::vector<CBaseControl*>{inner, first, second, root})) << what << ": none chosen";
        CProbe* next = MakeProbe(chooser);
        chooser->places = {1};
        EXPECT_EQ(Thinkers(), (std::vector<CBaseControl*>{inner, first, second, next, root})) << what;
        chooser->places = {0, 1};
        EXPECT_EQ(Thinkers(), (std::vector<CBaseControl*>{inner, first, second, only, next, root})) << what;
        // Gives the second check the same tree as the first. The chooser is not in `roots`.
        g_pGUIManager->DestroyControl(chooser);
    };
    check("registered", MakeLoose<CChooser>());
    check("not registered", MakeLoose<CUnregisteredChooser>());
}

TEST_F(Think, AClassWithAWalkOfItsOwnTakesItAloneOrAmongOthersRegisteredOrNot)
{
    RegisterClass<CWalker>();
    RegisterClass<CWalkerBelow>();
    const auto check = [this]<class Walker>(const char* what, Walker* alone, Walker* among) {
        // `alone` is the only child of `second`, while `among` stands beside `first` and `second`
        // under the root. A single frame from the root must reach both overrides exactly once.
        second->AddChildWindow(alone);
        alone->parent = second;
        root->AddChildWindow(among);
        among->parent = root;
        root->MegaThink();
        EXPECT_EQ(alone->walks, 1) << what << ": a lone child";
        EXPECT_EQ(among->walks, 1) << what << ": among others";
        g_pGUIManager->DestroyControl(alone);
        g_pGUIManager->DestroyControl(among);
    };
    check("registered", MakeLoose<CWalker>(), MakeLoose<CWalker>());
    check("registered below one", MakeLoose<CWalkerBelow>(), MakeLoose<CWalkerBelow>());
    check("not registered", MakeLoose<CUnregisteredWalker>(), MakeLoose<CUnregisteredWalker>());
}

TEST_F(Think, AClassThatIsNotRegisteredTakesItsOwnStepWithOrWithoutChildren)
{
    auto* thinker = MakeLoose<CUnregisteredThinker>();
    root->AddChildWindow(thinker);
    thinker->parent = root;
    root->MegaThink();
    EXPECT_EQ(thinker->thoughts, 1) << "without children";
    // Gives the thinker a child, so the second frame has to descend into it and still take the
    // class's own step. The count goes from 1 to 2, once for a frame.
    MakeProbe(thinker);
    root->MegaThink();
    EXPECT_EQ(thinker->thoughts, 2) << "with a child";
}

TEST_F(Think, WithoutAChildListThereIsNothingToVisit)
{
    // InitInstance is not called, so there is no child list. The calls below must cope with that
    // and still do their own part: record the flags, take the desk top and find no window.
    CBaseControl uninitialised;
    uninitialised.state_flags = EControlState::Hidden;
    uninitialised.MegaThink();
    EXPECT_EQ(uninitialised.m_dwPrevStateFlags, EControlState::Hidden);
    CDeskTop deskTop;
    uninitialised.SetDeskTop(&deskTop);
    EXPECT_EQ(uninitialised.m_pDeskTop, &deskTop);
    uninitialised.RemoveChilds(CBaseControl::ClassName);
    EXPECT_EQ(uninitialised.FindWindowAt({5, 5}, {}), nullptr);
}

TEST_F(Think, AChangeOfTheHiddenBitTellsTheControlAndItsSubtreeOnce)
{
    // A frame without a change tells nothing, as the flags are compared with those recorded by the
    // frame before.
    EXPECT_TRUE(Frame().empty());

    first->state_flags.Set(EControlState::Hidden);
    EXPECT_EQ(Frame(), (std::vector<TSeen>{{first, "31"}, {inner, "31"}}));
    // A child hears the notice with the changed control as sender and target, not itself, so it
    // can tell an ancestor's change from its own.
    EXPECT_EQ(inner->notice, (TNotice{first, first, 0, {EProcessEvent::SendToChilds, EProcessEvent::DontRemove}}));
    EXPECT_TRUE(Frame().empty()) << "once";

    first->state_flags.Clear(EControlState::Hidden);
    EXPECT_EQ(Frame(), (std::vector<TSeen>{{first, "32"}, {inner, "32"}}));

    first->state_flags.Set({EControlState::Active, EControlState::Selected, EControlState::Minimized});
    EXPECT_TRUE(Frame().empty()) << "only the hidden bit tells";
    // The recorded flags follow the whole state, although only the hidden bit causes a notice.
    EXPECT_EQ(first->m_dwPrevStateFlags, first->state_flags);
}

TEST_F(Think, AControlTellsOfItsOwnHiddenBitWhateverItsAncestors)
{
    // The notice goes to the parent first and then down, the reverse of the thinking order.
    root->state_flags.Set(EControlState::Hidden);
    EXPECT_EQ(Frame(), (std::vector<TSeen>{{root, "31"}, {first, "31"}, {inner, "31"}, {second, "31"}}));

    inner->state_flags.Set(EControlState::Hidden);
    EXPECT_EQ(Frame(), (std::vector<TSeen>{{inner, "31"}}));
    inner->state_flags.Clear(EControlState::Hidden);
    EXPECT_EQ(Frame(), (std::vector<TSeen>{{inner, "32"}}));

    // The children think first.
    root->state_flags.Clear(EControlState::Hidden);
    // `second` thinks before the root, so its own "31" comes first. The root's "32" then goes
    // through the whole subtree and reaches `second` too, although that is itself still hidden.
    second->state_flags = {EControlState::Minimized, EControlState::Hidden};
    EXPECT_EQ(Frame(),
              (std::vector<TSeen>{{second, "31"}, {root, "32"}, {first, "32"}, {inner, "32"}, {second, "32"}}));
}

TEST_F(Think, AControlThatHearsOfItsHidingMayDestroyItself)
{
    // The notice reaches `first` before `inner`. As `first` goes with its subtree, `inner` hears
    // nothing and the walk has to stop delivering.
    first->onNotice = DestroyItself;
    const TControlWatch gone(first);
    first->state_flags.Set(EControlState::Hidden);
    EXPECT_EQ(Frame(), (std::vector<TSeen>{{first, "31"}}));
    EXPECT_TRUE(gone.Lost());
    EXPECT_EQ(Childs(*root), (std::vector<CBaseControl*>{second}));
}

TEST_F(Think, ShowingAndHidingTellTheControlOnceAndShowingBringsItForward)
{
    // SetVisible reports at once through VisibilitiChanged. No frame runs in this test, so the
    // numbered notices do not appear.
    first->SetVisible(true);
    EXPECT_EQ(Childs(*root), (std::vector<CBaseControl*>{first, second})) << "a shown control stays where it is";
    first->SetVisible(false);
    first->SetVisible(false);
    EXPECT_EQ(seen, (std::vector<TSeen>{{first, "hidden"}}));
    EXPECT_TRUE(first->state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(Childs(*root), (std::vector<CBaseControl*>{first, second}));

    // Only a real change from hidden to shown moves the control to the end of the list, its front.
    // Hiding it left the order alone.
    first->SetVisible(true);
    EXPECT_EQ(seen.back(), (TSeen{first, "shown"}));
    EXPECT_FALSE(first->state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(Childs(*root), (std::vector<CBaseControl*>{second, first}));

    first->Disable(true);
    EXPECT_EQ(first->state_flags, EControlState::Disabled);
    first->Disable(false);
    EXPECT_TRUE(first->state_flags.IsEmpty());
    // Still the two entries from hiding and showing: disabling is not reported.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Think, ANewParentTellsTheControlAndItsSubtree)
{
    seen.clear();
    first->SetParent(second);
    EXPECT_EQ(Childs(*root), (std::vector<CBaseControl*>{second}));
    EXPECT_EQ(Childs(*second), (std::vector<CBaseControl*>{first}));
    EXPECT_EQ(first->parent, second);
    EXPECT_EQ(seen, (std::vector<TSeen>{{first, "33"}, {inner, "33"}}));
    EXPECT_EQ(inner->notice, (TNotice{first, first, 0, {EProcessEvent::SendToChilds, EProcessEvent::DontRemove}}));

    seen.clear();
    // Setting the parent it already has changes nothing and sends no notice.
    first->SetParent(second);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Childs(*second), (std::vector<CBaseControl*>{first}));
}

TEST_F(Think, AControlCannotGoUnderItselfOrItsOwn)
{
    seen.clear();
    // Tries the control itself and a descendant: either would close a loop in the tree. A refusal
    // must leave both lists and the parent pointer as they were.
    for (CBaseControl* newParent : {static_cast<CBaseControl*>(first), static_cast<CBaseControl*>(inner)})
    {
        first->SetParent(newParent);
        ExpectProblem("Illegal Parent");
    }
    EXPECT_EQ(first->parent, root);
    EXPECT_EQ(Childs(*root), (std::vector<CBaseControl*>{first, second}));
    EXPECT_EQ(Childs(*first), (std::vector<CBaseControl*>{inner}));
    EXPECT_TRUE(seen.empty());

    // Static, so that the handler below can use it without a capture. A lambda with captures does
    // not convert to a function pointer.
    static std::string report;
    const RunErrorHandler before =
        std::exchange(g_pfnRunError, [](const char* type, const char* message, const char* file, int) {
            report = std::string(type) + " " + message + " " + file;
        });
    first->SetParent(inner);
    // The handler is global, so it is put back before the check. Otherwise problems in later tests
    // would end up in this string.
    g_pfnRunError = before;
    EXPECT_EQ(report, "D_ERROR Illegal Parent BaseControl");
}

TEST_F(Think, ADetachedControlLeavesSilently)
{
    first->SetParent(nullptr);
    // The root no longer reaches `first`, so the test hands it to TearDown as a root of its own.
    roots.emplace_back(first);
    EXPECT_EQ(first->parent, nullptr);
    EXPECT_EQ(Childs(*root), (std::vector<CBaseControl*>{second}));
    EXPECT_EQ(Childs(*first), (std::vector<CBaseControl*>{inner}));
    EXPECT_TRUE(seen.empty());
}

TEST_F(Think, AncestryAndTheStateOfAncestors)
{
    EXPECT_TRUE(inner->HasParentWindow(root));
    EXPECT_TRUE(inner->HasParentWindow(first));
    // A control is not its own parent here, whereas HasParentWithStateFlags below does count the
    // control itself.
    EXPECT_FALSE(inner->HasParentWindow(inner));
    EXPECT_FALSE(inner->HasParentWindow(second));
    EXPECT_FALSE(inner->HasParentWindow(nullptr));

    root->state_flags = EControlState::Modal;
    // One of the given flags is enough: only Modal is set.
    EXPECT_TRUE(inner->HasParentWithStateFlags({EControlState::Minimized, EControlState::Modal}));
    EXPECT_FALSE(inner->HasParentWithStateFlags(EControlState::Disabled));
    inner->state_flags = EControlState::Disabled;
    EXPECT_TRUE(inner->HasParentWithStateFlags(EControlState::Disabled));
    EXPECT_FALSE(first->HasParentWithStateFlags(EControlState::Disabled));
}

TEST_F(Think, ASystemParentIsLookedForUpToAStopOrABoundary)
{
    constexpr TControlAbilities System = EControlAbility::SystemControl;
    constexpr TControlAbilities Boundary = EControlAbility::SystemBoundary;
    struct TCase
    {
        TControlAbilities rootAbilities, firstAbilities, innerAbilities;
        const CBaseControl* stop;
        bool expected;
    };
    // The search starts at `inner` and goes up. The stop itself is not examined: with `first` as a
    // system control and as the stop the answer is false. The starting control is examined even
    // when it is the stop, and its system ability counts before its boundary ends the search.
    const TCase cases[] = {
        {System, {}, {}, nullptr, true},
        {System, {}, {}, first, false},
        {{}, System, {}, first, false},
        {System, Boundary, {}, nullptr, false},
        {{}, {}, Boundary | System, inner, true},
        {{}, {}, Boundary, nullptr, false},
        {{}, {}, {}, nullptr, false},
    };
    for (const TCase& test : cases)
    {
        // The distance from the start of the array is the case's index. It needs `test` to be a
        // reference into the array, not a copy.
        SCOPED_TRACE(&test - cases);
        root->abilities = test.rootAbilities;
        first->abilities = test.firstAbilities;
        inner->abilities = test.innerAbilities;
        EXPECT_EQ(inner->HasSystemParent(test.stop), test.expected);
    }
}

TEST_F(Think, TheMousePointerChangesAtOnceOnlyUnderThePointer)
{
    CMousePointerEx& pointer = *Wrapper().GetMousePointer();
    pointer.SetCursorID(TMousePointerID::VertSize, false);
    pointer.Think();

    // The mouse is not over `first`, so only its own field changes and the pointer keeps its
    // shape.
    first->SetMousePointer(TMousePointerID::Move);
    pointer.Think();
    EXPECT_EQ(first->mouse_pointer, TMousePointerID::Move);
    EXPECT_EQ(pointer.GetCursorID(), TMousePointerID::VertSize);

    // Now the control counts as under the pointer, but Move is what it already has, so the
    // repeated call does not reach the pointer. Only the change to HorSize does.
    first->state_flags.Set(EControlState::MouseEntered);
    first->SetMousePointer(TMousePointerID::Move);
    pointer.Think();
    EXPECT_EQ(pointer.GetCursorID(), TMousePointerID::VertSize) << "an unchanged shape is not applied";
    first->SetMousePointer(TMousePointerID::HorSize);
    pointer.Think();
    EXPECT_EQ(pointer.GetCursorID(), TMousePointerID::HorSize);
}

TEST_F(Think, TheLastActiveWindowEndsTheChainOfFocus)
{
    // Without an active child the answer is null, not the control itself.
    EXPECT_EQ(root->GetLastActiveWindow(), nullptr);
    root->m_pActiveWindow = first;
    EXPECT_EQ(root->GetLastActiveWindow(), first);
    first->m_pActiveWindow = inner;
    EXPECT_EQ(root->GetLastActiveWindow(), inner);
    EXPECT_EQ(first->GetLastActiveWindow(), inner);
}

TEST_F(Think, APlainControlIsMadeAsToldAndPlacedUnderItsParent)
{
    CBaseControl* made = CBaseControl::Create(second, {3, 3}, TAlign::Left, {5, 6});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->size, TPoint2D(3, 3)) << "no limit applies";
    EXPECT_EQ(made->align, TAlign::Left);
    EXPECT_EQ(made->pos, TPoint2D(5, 6));
    EXPECT_EQ(made->parent, second);
    EXPECT_EQ(Childs(*second), std::vector<CBaseControl*>{made});
    EXPECT_NE(g_pObjectsList->FindInfoRecForObject(made), nullptr);

    // Without a parent no tree owns the control, so the test does. The one made above belongs to
    // `second` and goes with it.
    const std::unique_ptr<CBaseControl> alone(CBaseControl::Create(nullptr, {}, TAlign::None, {}));
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->parent, nullptr);
    ASSERT_NE(alone->GetChilds(), nullptr);
}

} // namespace
