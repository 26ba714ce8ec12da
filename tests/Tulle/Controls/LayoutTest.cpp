/*
 * Checks how a control places its aligned children, whom it tells of moves and sizes, and how
 * dragging a window carries through to its children. Probes write the notifications they hear into
 * a shared log, so the tests can compare order as well as outcome; some probes destroy or realign
 * controls from inside a notification to disturb a layout that is under way. Small registered and
 * unregistered classes check what registration records about overrides, and that layout treats
 * both kinds alike. The dragging tests run the whole path from a screen point through hit test,
 * validation and sizing to the next frame.
 */
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "tests/Tulle/Controls/ControlTest.h"

#include <string>
#include <tuple>
#include <utility>

namespace
{

/// Writes down the notifications of size and place that it hears, and lays out its children when asked.
class CProbe : public CBaseControl
{
public:
    using CBaseControl::ReAlignChilds;

    // This class is not registered, so no class record can tell that it overrides ParentMoved; it
    // has to say so itself.
    CProbe() { HearParentMoved(); }

    void WindowSizeChanging(TPoint2D newSize) override { Note(Va("size changing to %d %d", newSize.x, newSize.y)); }
    void WindowSizeChanged(TPoint2D previous) override
    {
        // The field is emptied before the call because the control destroyed may be this one or
        // its parent. After the call no member may be touched, hence the return without a note or
        // the base's handling.
        if (destroyWhenSized)
        {
            g_pGUIManager->DestroyControl(std::exchange(destroyWhenSized, nullptr));
            return;
        }
        Note(Va("size changed from %d %d", previous.x, previous.y));
        CBaseControl::WindowSizeChanged(previous);
    }
    void WindowPositionChanging(TPoint2D newPos) override { Note(Va("moving to %d %d", newPos.x, newPos.y)); }
    void WindowPositionChanged(TPoint2D previous) override
    {
        if (destroyWhenMoved)
        {
            g_pGUIManager->DestroyControl(std::exchange(destroyWhenMoved, nullptr));
            return;
        }
        // SetAlign stores the alignment without placing the child, so this changes what the
        // running layout finds without starting another. Emptying the field first makes it happen
        // once.
        if (alignToClientWhenMoved)
            std::exchange(alignToClientWhenMoved, nullptr)->SetAlign(TAlign::Client);
        Note(Va("moved from %d %d", previous.x, previous.y));
    }
    void ParentMoved(CBaseControl* moved) override { Note(moved ? "parent moved" : "some parent moved"); }

    std::vector<std::string>* log = nullptr;
    const char* name = "";
    CBaseControl* destroyWhenMoved = nullptr;
    CBaseControl* destroyWhenSized = nullptr;
    CBaseControl* alignToClientWhenMoved = nullptr;

private:
    // Stays silent until a test hands over a log, which keeps the notifications of the setup out
    // of the expected lines.
    void Note(const char* what)
    {
        if (log)
            log->push_back(Va("%s: %s", name, what));
    }
};

/// A registered class that hears of moves, and writes down that it did.
class CMoveListener : public CBaseControl
{
    REFLECTED_CLASS(CMoveListener, CBaseControl);

    // Unlike CProbe it does not announce itself in a constructor: its class record, filled by
    // registration, must be enough for it to be told.
    void ParentMoved(CBaseControl*) override
    {
        if (log)
            log->push_back(Va("%s: some parent moved", name));
    }

    std::vector<std::string>* log = nullptr;
    const char* name = "";
};

void CMoveListener::Register()
{
    RegisterClass<CMoveListener>();
}

class CBelowListener : public CMoveListener
{
    REFLECTED_CLASS(CBelowListener, CMoveListener);
};

// The private override cannot be named from outside the class, yet it is still called through the
// base, so registration has to count it.
class CPrivateListener : public CBaseControl
{
    REFLECTED_CLASS(CPrivateListener, CBaseControl);

private:
    void ParentMoved(CBaseControl*) override {}
};

// Has no class record of its own. The registered class below it inherits the override and must be
// recorded as hearing moves all the same.
class CUnreflectedListener : public CBaseControl
{
public:
    void ParentMoved(CBaseControl*) override {}
};

class CBelowUnreflected : public CUnreflectedListener
{
    REFLECTED_CLASS(CBelowUnreflected, CUnreflectedListener);
};

/// A registered class that counts the moves that it is told of.
class CPlacedListener : public CBaseControl
{
    REFLECTED_CLASS(CPlacedListener, CBaseControl);

    // Layout may skip the news of a move for a child that stays where it is, but not for a class
    // that overrides this; the counter shows whether the call came.
    void WindowPositionChanged(TPoint2D) override { ++moves; }

    int moves = 0;
};

void CPlacedListener::Register()
{
    RegisterClass<CPlacedListener>();
}

/// The same, of a class that is not registered.
class CUnregisteredPlacedListener : public CBaseControl
{
public:
    void WindowPositionChanged(TPoint2D) override { ++moves; }

    int moves = 0;
};

/// Registered classes that place or measure their own way; `CInset` keeps a margin of 10 inside its border.
class COwnPosition : public CBaseControl
{
    REFLECTED_CLASS(COwnPosition, CBaseControl);

    // Does just what the base does. The mere presence of an override must keep the class from
    // being treated as plainly placed.
    void SetWindowPosition(TPoint2D newPos) override { CBaseControl::SetWindowPosition(newPos); }
};

class COwnSize : public CBaseControl
{
    REFLECTED_CLASS(COwnSize, CBaseControl);

    void SetWindowSize(TPoint2D newSize) override { CBaseControl::SetWindowSize(newSize); }
};

class COwnMoveNews : public CBaseControl
{
    REFLECTED_CLASS(COwnMoveNews, CBaseControl);

    void WindowPositionChanging(TPoint2D) override {}
};

class CInset : public CBaseControl
{
    REFLECTED_CLASS(CInset, CBaseControl);

    // Children are laid out in the rectangle that this gives, so the margin pushes them inwards: a
    // child aligned to the top starts at (10, 10) and not at (0, 0).
    void GetWindowClientRect(TRect2D& rect, TClientRectFlags flags) override
    {
        CBaseControl::GetWindowClientRect(rect, flags);
        rect.Shrink(10);
    }
};

class CBelowInset : public CInset
{
    REFLECTED_CLASS(CBelowInset, CInset);
};

/// The same margin, of a class that is not registered.
class CUnregisteredInset : public CBaseControl
{
public:
    void GetWindowClientRect(TRect2D& rect, TClientRectFlags flags) override
    {
        CBaseControl::GetWindowClientRect(rect, flags);
        rect.Shrink(10);
    }
};

/// Declarations that registration cannot see through: an override beside an overload, a private one, and those of
/// class templates.
class CMovedTwoWays : public CBaseControl
{
    REFLECTED_CLASS(CMovedTwoWays, CBaseControl);

    void SetWindowPosition(TPoint2D newPos) override { CBaseControl::SetWindowPosition(newPos); }
    // With this overload a bare &CMovedTwoWays::SetWindowPosition is ambiguous, so the override
    // cannot be found by simply naming the method.
    void SetWindowPosition(int x, int y) { SetWindowPosition(TPoint2D{x, y}); }
};

class CPrivatelySized : public CBaseControl
{
    REFLECTED_CLASS(CPrivatelySized, CBaseControl);

private:
    void SetWindowSize(TPoint2D newSize) override { CBaseControl::SetWindowSize(newSize); }
};

// Overrides nothing itself, so the answers for it must follow Base: plain over CBaseControl, not
// plain over COwnSize.
template <class Base>
class CAbove : public Base
{
    REFLECTED_CLASS(CAbove, Base);
};

template <class Base>
class CToldOfMoves : public Base
{
    REFLECTED_CLASS(CToldOfMoves, Base);

    void WindowPositionChanged(TPoint2D) override {}
};

class Layout : public ControlTest
{
protected:
    // The root draws neither border nor header, so it does not offset its children. The form loses
    // 2 on each side to the border and 18 to the header: 304 - 4 = 300 and 222 - 4 - 18 = 200.
    void SetUp() override
    {
        ControlTest::SetUp();
        root = Make();
        root->draw_flags = EControlDraw::ChildWindows;
        // A client area of 300 by 200 inside the border and below the header.
        form = MakeProbe(root, "form");
        form->size = {304, 222};
    }

    // Links the probe both ways by hand, into the parent's list and through its parent field. The
    // name is kept as a pointer, so it must outlive the probe; the tests pass literals.
    CProbe* MakeProbe(CBaseControl* parent, const char* name)
    {
        auto* probe = new (EMemoryTag::Toolkit) CProbe;
        EXPECT_EQ(probe->InitInstance(), 0);
        parent->AddChildWindow(probe);
        probe->parent = parent;
        probe->name = name;
        return probe;
    }

    // Writes the fields directly, so nothing is laid out or notified yet. No layout in these tests
    // yields (-7, -7), so a child still found there was not placed.
    CBaseControl* MakeAligned(TAlign align, TPoint2D size)
    {
        CBaseControl* child = Make(form);
        child->align = align;
        child->size = size;
        child->pos = {-7, -7};
        return child;
    }

    static TRect2D PlaceOf(const CBaseControl* control) { return TRect2D::At(control->pos, control->size); }

    CBaseControl* root = nullptr;
    CProbe* form = nullptr;
    std::vector<std::string> log;
};

// The size is raised to the minimum before it is compared with the present one. After the first
// call the width is 8, so asking for 8 or for -5 changes nothing and is not notified.
TEST_F(Layout, NoControlIsSmallerThanEightByEightAndAnUnchangedSizeIsNotNews)
{
    form->log = &log;
    form->SetWindowSize({3, 200});
    EXPECT_EQ(form->size, TPoint2D(8, 200));
    form->SetWindowSize({8, 200});
    form->SetWindowSize({-5, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"form: size changing to 8 200", "form: size changed from 304 222"}));
}

// The form hears first, then its children from the last to the first, each before its own
// children. The position stays at (5, 6), yet the news goes out in full.
TEST_F(Layout, AMoveIsNewsToTheWholeSubtreeEvenInPlace)
{
    CProbe* first = MakeProbe(form, "first");
    CProbe* inFirst = MakeProbe(first, "in first");
    CProbe* second = MakeProbe(form, "second");
    for (CProbe* probe : {form, first, inFirst, second})
        probe->log = &log;
    form->pos = {5, 6};

    form->SetWindowPosition({5, 6});
    const std::vector<std::string> expected = {
        "form: moving to 5 6",       "form: moved from 5 6",     "form: some parent moved",
        "second: some parent moved", "first: some parent moved", "in first: some parent moved",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(Layout, RegistrationTellsWhetherAClassHearsMoves)
{
    CMoveListener::Register();
    RegisterClass<CBelowListener>();
    RegisterClass<CPrivateListener>();
    RegisterClass<CBelowUnreflected>();
    // An override anywhere below the base control hears, hidden or not.
    const std::tuple<const char*, const CClassInfo*, bool> classes[] = {
        {"base", g_pClassInfo<CBaseControl>, false},
        {"override", g_pClassInfo<CMoveListener>, true},
        {"below an override", g_pClassInfo<CBelowListener>, true},
        {"private override", g_pClassInfo<CPrivateListener>, true},
        {"below an unregistered override", g_pClassInfo<CBelowUnreflected>, true},
    };
    for (const auto& [what, info, hears] : classes)
    {
        ASSERT_NE(info, nullptr) << what;
        EXPECT_EQ(info->m_bHearsParentMoved, hears) << what;
    }
    EXPECT_FALSE(reflection::HearsParentMoved<CObjWithProps>());
}

// Overriding the setting of position or size, or the news before or after a move, makes a class
// not plainly placed. Hearing ParentMoved does not, and an own client rectangle is recorded apart,
// in m_PaintOverrides.
TEST_F(Layout, RegistrationTellsWhetherAClassIsPlacedAndMeasuredAsTheBase)
{
    CPlacedListener::Register();
    CMoveListener::Register();
    RegisterClass<COwnPosition>();
    RegisterClass<COwnSize>();
    RegisterClass<COwnMoveNews>();
    RegisterClass<CInset>();
    RegisterClass<CBelowInset>();
    const std::tuple<const char*, const CClassInfo*, bool, bool> classes[] = {
        {"base", g_pClassInfo<CBaseControl>, true, true},
        {"own position", g_pClassInfo<COwnPosition>, false, true},
        {"own size", g_pClassInfo<COwnSize>, false, true},
        {"news before a move", g_pClassInfo<COwnMoveNews>, false, true},
        {"news after a move", g_pClassInfo<CPlacedListener>, false, true},
        {"hears ParentMoved alone", g_pClassInfo<CMoveListener>, true, true},
        {"own client rectangle", g_pClassInfo<CInset>, true, false},
        {"below one", g_pClassInfo<CBelowInset>, true, false},
    };
    for (const auto& [what, info, placed, measured] : classes)
    {
        ASSERT_NE(info, nullptr) << what;
        EXPECT_EQ(info->m_bPlacesPlainly, placed) << what;
        EXPECT_EQ(info->m_PaintOverrides.clientRect, !measured) << what;
    }
}

// Two of the template rows ask the reflection functions directly, since those classes are not
// registered here. The last row negates its answer so that false means "has an override"
// throughout the table.
TEST_F(Layout, AnOverrideThatRegistrationCannotNameCountsAsOne)
{
    RegisterClass<CMovedTwoWays>();
    RegisterClass<CPrivatelySized>();
    RegisterClass<CAbove<CBaseControl>>();
    RegisterClass<CToldOfMoves<CBaseControl>>();
    const std::tuple<const char*, bool, bool> classes[] = {
        {"beside an overload", g_pClassInfo<CMovedTwoWays>->m_bPlacesPlainly, false},
        {"private", g_pClassInfo<CPrivatelySized>->m_bPlacesPlainly, false},
        {"template over the base", g_pClassInfo<CAbove<CBaseControl>>->m_bPlacesPlainly, true},
        {"template over an override", reflection::PlacesPlainly<CAbove<COwnSize>>(), false},
        {"template that overrides", g_pClassInfo<CToldOfMoves<CBaseControl>>->m_bPlacesPlainly, false},
        {"template over one that measures", !reflection::OverridesGetWindowClientRect<CAbove<CInset>>(), false},
    };
    for (const auto& [what, plain, expected] : classes)
        EXPECT_EQ(plain, expected) << what;
}

// Sizes do not change in the second layout, so the log holds no size notes. The plain bottom child
// has no news to hear itself, but the listener below it must still be reached.
TEST_F(Layout, InPlaceTheLayoutStillTellsEveryChildThatListens)
{
    CPlacedListener::Register();
    CMoveListener::Register();
    auto* told = Make<CPlacedListener>(form);
    told->align = TAlign::Top;
    told->size = {10, 20};
    CProbe* unregistered = MakeProbe(form, "unregistered");
    unregistered->align = TAlign::Left;
    unregistered->size = {50, 10};
    auto* hears = Make<CMoveListener>(form);
    hears->align = TAlign::Right;
    hears->size = {30, 10};
    hears->name = "hears";
    auto* unregisteredTold = Make<CUnregisteredPlacedListener>(form);
    unregisteredTold->align = TAlign::Top;
    unregisteredTold->size = {10, 8};
    CBaseControl* plain = MakeAligned(TAlign::Bottom, {10, 20});
    auto* below = Make<CMoveListener>(plain);
    below->name = "below";
    CBaseControl* client = MakeAligned(TAlign::Client, {10, 10});
    form->ReAlignChilds();

    // The second layout puts every child where it stands.
    const std::vector<TRect2D> places = {PlaceOf(told), PlaceOf(unregistered), PlaceOf(hears), PlaceOf(plain),
                                         PlaceOf(client)};
    // Counters and logs start after the first layout, which really moved the children and would
    // have added its own entries.
    told->moves = unregisteredTold->moves = 0;
    unregistered->log = hears->log = below->log = &log;
    form->ReAlignChilds();
    EXPECT_EQ(places, (std::vector<TRect2D>{PlaceOf(told), PlaceOf(unregistered), PlaceOf(hears), PlaceOf(plain),
                                            PlaceOf(client)}));
    EXPECT_EQ(told->moves, 1);
    EXPECT_EQ(unregisteredTold->moves, 1);
    const std::vector<std::string> expected = {
        "unregistered: moving to 0 20", "unregistered: moved from 0 20", "unregistered: some parent moved",
        "hears: some parent moved",     "below: some parent moved",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(Layout, AClassThatMeasuresItsOwnWayIsAskedWhereItsChildrenGo)
{
    // The second class is left unregistered on purpose: without a class record, layout has to find
    // its override another way and come to the same place.
    RegisterClass<CInset>();
    const std::pair<const char*, CBaseControl*> insets[] = {{"registered", Make<CInset>(root)},
                                                            {"unregistered", Make<CUnregisteredInset>(root)}};
    for (const auto& [what, inset] : insets)
    {
        inset->size = {304, 222};
        CBaseControl* top = Make(inset);
        top->align = TAlign::Top;
        top->size = {10, 20};
        inset->MegaThink();
        // The area inside the border, 300 by 218, less the margin all round, and the header band off the bottom.
        EXPECT_EQ(PlaceOf(top), TRect2D(10, 10, 290, 30)) << what;
    }
}

// One branch holds no listener and leaves no trace in the log. The registered listener hears
// before the deep probe because its branch was added later, and later children are served first.
TEST_F(Layout, AListenerDeepInASilentSubtreeHearsInTurn)
{
    CMoveListener::Register();
    CBaseControl* silent = Make(form);
    CProbe* deep = MakeProbe(Make(Make(silent)), "deep");
    Make(Make(form));
    auto* registered = Make<CMoveListener>(Make(form));
    registered->name = "registered";
    for (CProbe* probe : {form, deep})
        probe->log = &log;
    registered->log = &log;

    form->SetWindowPosition({5, 6});
    const std::vector<std::string> expected = {
        "form: moving to 5 6",           "form: moved from 0 0",    "form: some parent moved",
        "registered: some parent moved", "deep: some parent moved",
    };
    EXPECT_EQ(log, expected);
}

// Whatever keeps track of listeners below a control has to follow SetParent. After the first
// change only "stays" hears the form move, and "goes" hears the other probe's move through its
// silent parent.
TEST_F(Layout, AListenerThatChangesParentIsHeardWhereItGoes)
{
    CBaseControl* silent = Make(form);
    CProbe* stays = MakeProbe(silent, "stays");
    CProbe* goes = MakeProbe(silent, "goes");
    CProbe* other = MakeProbe(root, "other");
    CBaseControl* elsewhere = Make(other);
    for (CProbe* probe : {stays, goes, other})
        probe->log = &log;

    goes->SetParent(elsewhere);
    form->SetWindowPosition({1, 1});
    other->SetWindowPosition({2, 2});
    EXPECT_EQ(log,
              (std::vector<std::string>{"stays: some parent moved", "other: moving to 2 2", "other: moved from 0 0",
                                        "other: some parent moved", "goes: some parent moved"}));

    // A silent control takes the listener below it along.
    log.clear();
    elsewhere->SetParent(form);
    // A listener that is deleted must drop out of the form's subtree: the next move of the form is
    // heard by "goes" alone.
    delete stays;
    form->SetWindowPosition({3, 3});
    other->SetWindowPosition({4, 4});
    EXPECT_EQ(log, (std::vector<std::string>{"goes: some parent moved", "other: moving to 4 4", "other: moved from 2 2",
                                             "other: some parent moved"}));
}

// Each visible edge child cuts its strip off what is left: top takes y 0 to 20, left x 0 to 50,
// bottom y 195 to 200, right x 270 to 300. The first client child gets the remaining (50, 20) to
// (270, 195). A second one is put at the same corner at the smallest size, 8 by 8. Hidden and
// centred children stay put and take no space.
TEST_F(Layout, EdgeChildrenTakeStripsInTurnAndTheFirstClientChildTheRest)
{
    CBaseControl* hidden = MakeAligned(TAlign::Top, {10, 40});
    hidden->state_flags = EControlState::Hidden;
    CBaseControl* top = MakeAligned(TAlign::Top, {10, 20});
    CBaseControl* left = MakeAligned(TAlign::Left, {50, 10});
    CBaseControl* bottom = MakeAligned(TAlign::Bottom, {10, 5});
    CBaseControl* right = MakeAligned(TAlign::Right, {30, 10});
    CBaseControl* client = MakeAligned(TAlign::Client, {10, 10});
    CBaseControl* another = MakeAligned(TAlign::Client, {10, 10});
    CBaseControl* centred = MakeAligned(TAlign::Center, {10, 10});
    form->ReAlignChilds();

    const std::pair<CBaseControl*, TRect2D> expected[] = {
        {hidden, {-7, -7, 3, 33}},
        {top, {0, 0, 300, 20}},
        {left, {0, 20, 50, 200}},
        // The strip is as high as the child was; the child is raised to the smallest height.
        {bottom, {50, 195, 300, 203}},
        {right, {270, 20, 300, 195}},
        {client, {50, 20, 270, 195}},
        {another, {50, 20, 58, 28}},
        {centred, {-7, -7, 3, 3}},
    };
    for (const auto& [child, place] : expected)
        EXPECT_EQ(PlaceOf(child), place) << static_cast<int>(child->align);
}

// Left, added last, gets the full height and top starts beside it at x = 50. The client child
// stands between them in the list but is still placed after both edges.
TEST_F(Layout, BackwardsAlignmentServesTheLastChildFirst)
{
    form->abilities.Set(EControlAbility::BackAlignDirection);
    CBaseControl* top = MakeAligned(TAlign::Top, {10, 20});
    CBaseControl* client = MakeAligned(TAlign::Client, {10, 10});
    CBaseControl* left = MakeAligned(TAlign::Left, {50, 10});
    form->ReAlignChilds();

    EXPECT_EQ(PlaceOf(left), TRect2D(0, 0, 50, 200));
    EXPECT_EQ(PlaceOf(top), TRect2D(50, 0, 300, 20));
    EXPECT_EQ(PlaceOf(client), TRect2D(50, 20, 300, 200));
}

TEST_F(Layout, AHiddenParentLaysOutNothing)
{
    CBaseControl* top = MakeAligned(TAlign::Top, {10, 20});
    for (const EControlState state : {EControlState::Hidden, EControlState::Minimized})
    {
        form->state_flags = state;
        form->ReAlignChilds();
        EXPECT_EQ(PlaceOf(top), TRect2D(-7, -7, 3, 13));
    }
}

// SetWindowAlign lays the child out even though SetAlign has already stored the same value, so it
// must not return early on an equal alignment. A control without a parent still takes the
// alignment.
TEST_F(Layout, OnlyTheAlignmentThatIsAppliedMovesTheChild)
{
    CBaseControl* child = MakeAligned(TAlign::None, {10, 20});
    child->SetAlign(TAlign::Bottom);
    EXPECT_EQ(PlaceOf(child), TRect2D(-7, -7, 3, 13));
    child->SetWindowAlign(TAlign::Bottom);
    EXPECT_EQ(PlaceOf(child), TRect2D(0, 180, 300, 200));

    CBaseControl* orphan = Make();
    orphan->SetWindowAlign(TAlign::Client);
    EXPECT_EQ(orphan->align, TAlign::Client);
}

// The form and its children go while the layout is walking them, so the walk has to notice the
// loss and not go on to the client child. The watch is needed because the form pointer may not be
// used afterwards.
TEST_F(Layout, AChildThatDestroysItsParentStopsTheLayout)
{
    const TControlWatch watch(form);
    CProbe* child = MakeProbe(form, "child");
    child->align = TAlign::Top;
    child->destroyWhenMoved = form;
    MakeAligned(TAlign::Client, {10, 10});
    form->ReAlignChilds();
    EXPECT_TRUE(watch.Lost());
    EXPECT_TRUE(Childs(*root).empty());
}

// The child is sized before it is moved. It goes during the size news, before it writes its note,
// so the log ends with "size changing" and a "moving to" line would mean that a lost child was
// used.
TEST_F(Layout, AClientChildThatGoesAsItIsSizedIsNotMovedAfter)
{
    CProbe* client = MakeProbe(form, "client");
    client->align = TAlign::Client;
    client->log = &log;
    client->destroyWhenSized = client;
    form->ReAlignChilds();
    EXPECT_EQ(log, (std::vector<std::string>{"client: size changing to 300 200"}));
    EXPECT_TRUE(Childs(*form).empty());
}

// The same loss, met one level further up: the frame itself runs the layout and must stop once the
// form is gone.
TEST_F(Layout, AChildThatDestroysItsParentEndsTheParentsFrame)
{
    const TControlWatch watch(form);
    CProbe* child = MakeProbe(form, "child");
    child->align = TAlign::Top;
    child->destroyWhenMoved = form;
    // The state differs from what the last frame saw, which the frame would note after the layout.
    form->state_flags = EControlState::Disabled;
    form->Think();
    EXPECT_TRUE(watch.Lost());
    EXPECT_TRUE(Childs(*root).empty());
}

// The earlier child has no alignment when the edges are gone through and becomes a client child
// while the top is placed. The client child must therefore be looked for after the edges, not
// noted in passing.
TEST_F(Layout, AClientChildMadeWhileTheEdgesArePlacedGetsTheRest)
{
    CBaseControl* earlier = MakeAligned(TAlign::None, {10, 10});
    CProbe* top = MakeProbe(form, "top");
    top->align = TAlign::Top;
    top->size = {10, 20};
    top->alignToClientWhenMoved = earlier;
    form->ReAlignChilds();
    EXPECT_EQ(PlaceOf(earlier), TRect2D(0, 20, 300, 200));
}

TEST_F(Layout, ALoneEdgeChildThatTurnsToTheClientAreaAsItIsPlacedGetsTheRest)
{
    CProbe* top = MakeProbe(form, "top");
    top->align = TAlign::Top;
    top->size = {10, 20};
    top->alignToClientWhenMoved = top;
    form->ReAlignChilds();
    // Placed along the top first, then, aligned to the client area by then, in what the strip left.
    EXPECT_EQ(PlaceOf(top), TRect2D(0, 20, 300, 200));
}

// The minimum is applied before the maximum: 70 is raised to 100, then cut to 50. A limit whose
// flag is missing is ignored, so without flags even a width of -3 passes. The floor of 8 belongs
// to SetWindowSize and not to this check, as the height of 1 in the first row shows.
TEST_F(Layout, SizeLimitsApplyFlagByFlagAndTheMaximumWins)
{
    struct TCase
    {
        TControlSizeLimits limits;
        TPoint2D proposed;
        TPoint2D limited;
    };
    using enum EControlSizeLimit;
    const TCase cases[] = {
        {{.min = {1, 1}}, {5000, 0}, {2048, 1}},
        {{.min = {100, 100}, .max = {50, 60}}, {70, 70}, {50, 60}},
        {{.min = {100, 100}, .max = {50, 60}, .Flags = {MinWidth, MaxHeight}}, {70, 70}, {100, 60}},
        {{.min = {100, 100}, .max = {50, 60}, .Flags = {}}, {-3, 9000}, {-3, 9000}},
    };
    for (const auto& [limits, proposed, limited] : cases)
    {
        form->size_limits = limits;
        TPoint2D size = proposed;
        form->CheckSizeLimits(size);
        EXPECT_EQ(size, limited);
    }
}

// The search runs backwards through the children and passes over other alignments: from the third
// top child it skips client and reaches the second. The control it starts from must be a child
// with the alignment asked for; left finds no top child although one precedes it.
TEST_F(Layout, TheNextAlignedWindowIsTheNearestBeforeWithTheSameEdge)
{
    CBaseControl* first = MakeAligned(TAlign::Top, {});
    CBaseControl* left = MakeAligned(TAlign::Left, {});
    CBaseControl* second = MakeAligned(TAlign::Top, {});
    CBaseControl* client = MakeAligned(TAlign::Client, {});
    CBaseControl* third = MakeAligned(TAlign::Top, {});
    CBaseControl* stranger = Make();

    const std::tuple<const CBaseControl*, TAlign, CBaseControl*> cases[] = {
        {third, TAlign::Top, second},      {second, TAlign::Top, first},   {first, TAlign::Top, nullptr},
        {left, TAlign::Top, nullptr},      {third, TAlign::Left, nullptr}, {stranger, TAlign::Top, nullptr},
        {client, TAlign::Client, nullptr},
    };
    for (const auto& [after, edge, found] : cases)
        EXPECT_EQ(form->FindNextAlignedWindow(after, edge), found);
    EXPECT_EQ(stranger->FindNextAlignedWindow(nullptr, TAlign::Top), nullptr);
}

class Dragging : public Layout
{
protected:
    // The form covers (100, 100) to (404, 322), and the drags below start from points near those
    // edges. The frame at the end lays out the children, so each test begins with them in place.
    void SetUp() override
    {
        Layout::SetUp();
        form->pos = {100, 100};
        form->abilities = {EControlAbility::HorMove, EControlAbility::VertMove, EControlAbility::HorzSize,
                           EControlAbility::VertSize};
        form->size_limits.min = {150, 120};
        top = MakeAligned(TAlign::Top, {10, 20});
        left = MakeAligned(TAlign::Left, {50, 10});
        client = MakeAligned(TAlign::Client, {10, 10});
        centred = MakeAligned(TAlign::AbsoluteCenter, {10, 10});
        form->Think();
    }

    /// Presses at a point of the screen and drags from there by `delta`, as the desk top does, and lets a frame pass.
    /// Gives the shape shown.
    TMousePointerID Drag(TPoint2D at, TPoint2D delta)
    {
        // ScreenToClient changes its argument, so a copy is converted.
        TPoint2D point = at;
        form->ScreenToClient(point);
        // A refused action comes back as Outside, which shows the default arrow and moves nothing,
        // so the later steps need no check of their own.
        const THitCode code = form->ValidateAction(form->HitTest(point, {}));
        form->SetMousePointer(code);
        CMousePointerEx& pointer = *Wrapper().GetMousePointer();
        pointer.Think();
        form->SizeMoveControl(code, delta);
        // The frame lets the children follow the new size before the test looks at them. No start
        // values are passed above, so a second drag goes on from where the first one ended.
        form->Think();
        return pointer.GetCursorID();
    }

    CBaseControl* top = nullptr;
    CBaseControl* left = nullptr;
    CBaseControl* client = nullptr;
    CBaseControl* centred = nullptr;
};

// The press lies 2 inside the corner at (404, 322). The size becomes 304 + 96 = 400 by 222 + 78 =
// 300, which leaves a client area of 396 by 278.
TEST_F(Dragging, ByTheCornerGrowsTheWindowAndItsChildren)
{
    EXPECT_EQ(Drag({402, 320}, {96, 78}), TMousePointerID::TlBrSize);
    EXPECT_EQ(PlaceOf(form), TRect2D(100, 100, 500, 400));
    EXPECT_EQ(PlaceOf(top), TRect2D(0, 0, 396, 20));
    EXPECT_EQ(PlaceOf(left), TRect2D(0, 20, 50, 278));
    EXPECT_EQ(PlaceOf(client), TRect2D(50, 20, 396, 278));
    EXPECT_EQ(PlaceOf(centred), TRect2D(-7, -7, 3, 3)) << "a centred child is not laid out";

    // What is left once the strips are taken is what the client child got.
    TRect2D rest;
    form->GetWindowClientRect(rest, EClientRect::ClientChildKeepsArea);
    EXPECT_EQ(rest, TRect2D(50, 20, 396, 278));

    // Painted, each child lies in the form's client area, from (102, 120) to (498, 398) on the screen.
    root->size = {640, 480};
    root->DrawToSurface({}, {0, 0, 640, 480}, &Wrapper());
    // The screen rectangles are cut to the form's client area. The centred child would span x 95
    // to 105 and y 113 to 123, of which (102, 120) to (105, 123) remains.
    const std::tuple<const char*, CBaseControl*, TRect2D> shown[] = {
        {"form", form, {100, 100, 500, 400}},       {"top", top, {102, 120, 498, 140}},
        {"left", left, {102, 140, 152, 398}},       {"client", client, {152, 140, 498, 398}},
        {"centred", centred, {102, 120, 105, 123}},
    };
    for (const auto& [name, control, rect] : shown)
        EXPECT_EQ(control->m_rScreenRect, rect) << name;
}

// The top edge moves up the full 50, to y = 50, and the height of 272 is then cut to 250. The cut
// comes off the bottom, which ends at 300 instead of 322; the width is likewise cut from 404 to
// 350.
TEST_F(Dragging, ByTheTopRightCornerPastTheMaximumTheBottomEdgeMovesToo)
{
    form->size_limits.max = {350, 250};
    EXPECT_EQ(Drag({402, 101}, {100, -50}), TMousePointerID::TrBlSize);
    EXPECT_EQ(PlaceOf(form), TRect2D(100, 50, 450, 300));
    EXPECT_EQ(PlaceOf(top), TRect2D(0, 0, 346, 20));
    EXPECT_EQ(PlaceOf(left), TRect2D(0, 20, 50, 228));
    EXPECT_EQ(PlaceOf(client), TRect2D(50, 20, 346, 228));
}

// The left edge goes the full 300 to x = 400. The width of 304 - 300 = 4 is raised to 150, so the
// right edge moves from 404 to 550. The vertical part of the drag is ignored.
TEST_F(Dragging, ByTheLeftEdgePastTheLimitPushesTheWindowOn)
{
    EXPECT_EQ(Drag({101, 200}, {300, 7}), TMousePointerID::HorSize);
    EXPECT_EQ(PlaceOf(form), TRect2D(400, 100, 550, 322));
    EXPECT_EQ(PlaceOf(top), TRect2D(0, 0, 146, 20));
    EXPECT_EQ(PlaceOf(client), TRect2D(50, 20, 146, 200));
}

// The press at y = 99 is just above the window but still in the top zone. The second press counts
// on the first drag: with the top now at 70, y = 80 falls into the caption band. Moving leaves the
// children's places alone, since they are relative to the form.
TEST_F(Dragging, ByTheTopEdgeAndTheCaption)
{
    EXPECT_EQ(Drag({250, 99}, {5, -30}), TMousePointerID::VertSize);
    EXPECT_EQ(PlaceOf(form), TRect2D(100, 70, 404, 322));
    EXPECT_EQ(PlaceOf(left), TRect2D(0, 20, 50, 230));

    EXPECT_EQ(Drag({250, 80}, {-50, 20}), TMousePointerID::Move);
    EXPECT_EQ(PlaceOf(form), TRect2D(50, 90, 354, 342));
    EXPECT_EQ(PlaceOf(client), TRect2D(50, 20, 300, 230));
}

// Sizing sideways takes the 10 in x, to 414, and ignores the 10 in y. The caption needs a move
// ability, so the second drag leaves that result as it was.
TEST_F(Dragging, WhatTheWindowMayNotDoLeavesItAsItIs)
{
    form->abilities = EControlAbility::HorzSize;
    EXPECT_EQ(Drag({402, 200}, {10, 10}), TMousePointerID::HorSize);
    EXPECT_EQ(Drag({250, 110}, {10, 10}), TMousePointerID::DefArrow) << "the caption";
    EXPECT_EQ(PlaceOf(form), TRect2D(100, 100, 414, 322));
}

} // namespace
