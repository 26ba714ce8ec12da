/*
 * Checks how plain controls hold their children: order, removal, destruction, anchoring, focus and
 * the pointer's shape. A parent's list runs from back to front, the last entry being the
 * frontmost, and several results make sense only when read that way. Destruction is tried both by
 * delete and through the manager, with TControlWatch telling afterwards whether a control is gone.
 * The small classes at the top log, forget or destroy controls while a notification is still
 * running.
 */
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "tests/Tulle/Controls/ControlTest.h"

namespace
{

using Tree = ControlTest;

/// Counts the focus notifications that a control sends to its bound handlers.
class CFocusWatcher : public CObjWithProps
{
public:
    void OnSetFocus(CBaseControl* control) { gained.push_back(control); }
    void OnLostFocus(CBaseControl* control) { lost.push_back(control); }

    std::vector<CBaseControl*> gained;
    std::vector<CBaseControl*> lost;
};

/// Notes each notice of its own destruction, with the number of children that `grandParent` held then.
class CDestroyWitness : public CBaseControl
{
public:
    THandlerResult AnyObjectOnDestroying(CBaseEvent* event) override
    {
        // Notices about other objects are not logged. The cast gives both sides the same base
        // type, so the addresses compare as the same object.
        if (event->sender == static_cast<CObjWithProps*>(this))
            log->push_back(grandParent->GetChilds()->Count());
        return CBaseControl::AnyObjectOnDestroying(event);
    }

    // Both pointers are used unchecked in the handler, so a test has to set them before the
    // control can be destroyed.
    std::vector<int>* log = nullptr;
    CBaseControl* grandParent = nullptr;
};

/// Destroys the control that it is told of, as a form that closes itself when it loses the focus does.
class CCloser : public CObjWithProps
{
public:
    void Close(CBaseControl* control) { g_pGUIManager->DestroyControl(control); }
};

/// A form that keeps a list of its buttons, and forgets each that is destroyed in a handler of its own class.
class CButtonKeeper : public CBaseControl
{
    REFLECTED_CLASS(CButtonKeeper, CBaseControl);

    // Takes the place of the inherited handler for this event, so it has to pass the event on for
    // the base class to do its own forgetting.
    THandlerResult ForgetButton(CBaseEvent* event)
    {
        std::erase_if(buttons, [&](const CBaseControl* button) { return event->sender == button; });
        return AnyObjectOnDestroying(event);
    }

    // A member of the derived class, so it has ended by the time the base class destructor runs. A
    // notice that reached ForgetButton from there would work on a dead vector.
    std::vector<CBaseControl*> buttons;
};

void CButtonKeeper::Register()
{
    // Puts the handler into the class's own table, where it serves every object of the class
    // without a Bind on each.
    RegisterClass<CButtonKeeper>().Handler<EV_OBJECT_DESTROYING, &Self::ForgetButton>();
}

/// A control whose class was never registered.
class CUnregistered : public CBaseControl
{
public:
    CClassInfo* GetClassInfoA() const override { return nullptr; }
};

TEST_F(Tree, ChildrenKeepTheirOrderAndComeToTheFront)
{
    CBaseControl* parent = Make();
    CBaseControl* a = Make(parent);
    CBaseControl* b = Make(parent);
    CBaseControl* c = Make(parent);
    EXPECT_EQ(Childs(*parent), (std::vector{a, b, c}));

    // Coming to the front means moving to the end of the list while the others close up: a, b, c
    // becomes b, c, a.
    parent->BringToFront(a);
    EXPECT_EQ(Childs(*parent), (std::vector{b, c, a}));
    // With null the control brings itself forward within its own parent: b, c, a becomes c, a, b.
    b->BringToFront(nullptr);
    EXPECT_EQ(Childs(*parent), (std::vector{c, a, b}));

    CBaseControl* stranger = Make();
    // A control that is no child of this parent must not change the list, and one without a parent
    // has nothing to come forward in.
    parent->BringToFront(stranger);
    parent->RemoveChildWindow(stranger);
    stranger->BringToFront(nullptr);
    EXPECT_EQ(Childs(*parent), (std::vector{c, a, b}));
}

TEST_F(Tree, ChildrenMoveInPlaceWithinTheList)
{
    CBaseControl* parent = Make();
    CBaseControl* a = Make(parent);
    CBaseControl* b = Make(parent);
    CBaseControl* c = Make(parent);
    CControlsList& children = *parent->GetChilds();
    // The item is taken out and put in at the target index, the ones between closing up: a, b, c
    // becomes b, c, a. Moving index 2 to 1 then gives b, a, c.
    children.MoveItem(0, 2);
    EXPECT_EQ(Childs(*parent), (std::vector{b, c, a}));
    children.MoveItem(2, 1);
    EXPECT_EQ(Childs(*parent), (std::vector{b, a, c}));
    // Three children make 0 to 2 the valid indexes, so -1 and 3 are the first values outside on
    // either side.
    for (const auto& [from, to] : std::initializer_list<std::pair<int, int>>{{-1, 0}, {0, 3}, {3, 0}, {1, 1}})
        children.MoveItem(from, to);
    EXPECT_EQ(Childs(*parent), (std::vector{b, a, c})) << "outside the list or in place: nothing";
}

TEST_F(Tree, RemovingAChildForgetsItsFocusButNotItsParent)
{
    CBaseControl* parent = Make();
    CBaseControl* a = Make(parent);
    CBaseControl* b = Make(parent);
    parent->m_pActiveWindow = a;

    // The focus is remembered for `a`, so removing `b` must leave it alone.
    parent->RemoveChildWindow(b);
    EXPECT_EQ(parent->m_pActiveWindow, a);
    parent->RemoveChildWindow(a);
    EXPECT_EQ(parent->m_pActiveWindow, nullptr);
    EXPECT_TRUE(Childs(*parent).empty());
    // Removal works on the parent's list and focus; the child's own pointer is left to the caller.
    EXPECT_EQ(a->parent, parent);

    // Cleared by hand, since a control being deleted would otherwise turn to a parent that no
    // longer lists it.
    a->parent = nullptr;
    b->parent = nullptr;
    delete a;
    delete b;
}

TEST_F(Tree, AChildWithoutClassInformationIsReportedAndAdded)
{
    CBaseControl* parent = Make();
    // Made by hand and not by Make, so the test also has to take it out of the list and delete it
    // at the end.
    auto* odd = new (EMemoryTag::Toolkit) CUnregistered;
    odd->caption.text = "odd one";
    parent->AddChildWindow(odd);
    odd->parent = parent;

    // "Попытка добывить контроль, не имеющий классовую информацию.", in code page 1251.
    ExpectProblem("\xCF\xEE\xEF\xFB\xF2\xEA\xE0 \xE4\xEE\xE1\xFB\xE2\xE8\xF2\xFC \xEA\xEE\xED\xF2\xF0\xEE\xEB\xFC, "
                  "\xED\xE5 \xE8\xEC\xE5\xFE\xF9\xE8\xE9 \xEA\xEB\xE0\xF1\xF1\xEE\xE2\xF3\xFE "
                  "\xE8\xED\xF4\xEE\xF0\xEC\xE0\xF6\xE8\xFE. Caption 'odd one'.\"\nFile \"BaseControl\"");
    EXPECT_EQ(Childs(*parent), std::vector<CBaseControl*>{odd});
    parent->RemoveChildWindow(odd); // The manager destroys only what it knows.
    delete odd;
}

TEST_F(Tree, AControlWithoutItsListTakesNoChildren)
{
    // Constructed directly, a control has no list of children, as the last check shows. Adding,
    // removing and bringing forward must each cope with that null.
    CBaseControl bare;
    CBaseControl* child = Make();
    bare.AddChildWindow(child);
    bare.RemoveChildWindow(child);
    bare.BringToFront(child);
    EXPECT_EQ(bare.GetChilds(), nullptr);
}

TEST_F(Tree, DestroyingAControlLeavesItsParentAndTakesItsChildren)
{
    CBaseControl* parent = Make();
    CBaseControl* doomed = Make(parent);
    // The lower generations are held by watches, because their pointers are not to be used once
    // the control above them is deleted.
    const TControlWatch grandChild(Make(doomed));
    const TControlWatch deeper(Make(grandChild.Get()));
    CBaseControl* sibling = Make(parent);
    parent->m_pActiveWindow = doomed;

    // Deleted directly and not through the manager, so the destructor itself has to leave the
    // parent's list, clear the parent's focus and take the children along.
    delete doomed;
    EXPECT_EQ(Childs(*parent), std::vector<CBaseControl*>{sibling});
    EXPECT_EQ(parent->m_pActiveWindow, nullptr);
    EXPECT_TRUE(grandChild.Lost());
    EXPECT_TRUE(deeper.Lost());
}

TEST_F(Tree, ChildrenAreDestroyedThroughTheManagerOnceTheirParentHasLeftItsOwn)
{
    std::vector<int> heard;
    CBaseControl* parent = Make();
    // A second child stays behind in the parent, so its count goes from 2 to 1 when the doomed
    // control leaves and shows the order of events.
    Make(parent);
    CBaseControl* doomed = Make(parent);
    for (int i = 0; i < 2; ++i)
    {
        auto* child = Make<CDestroyWitness>(doomed);
        child->log = &heard;
        child->grandParent = parent;
    }
    // Lists the first child twice. A teardown that went by entries would notify it twice and log
    // three numbers in place of two.
    doomed->AddChildWindow(doomed->GetChilds()->GetItem(0));

    delete doomed;
    // A 2 here would mean that a child was told while its parent was still in the grandparent's
    // list.
    EXPECT_EQ(heard, (std::vector{1, 1})) << "each hears once, after its parent left the grandparent";
}

TEST_F(Tree, TheChildrenOfAFormBeingDestroyedDoNotReachWhatItHasLostAlready)
{
    // Has to come before the form is made, so that its class already has the handler when the
    // buttons start to go.
    CButtonKeeper::Register();
    CBaseControl* deskTop = Make();
    auto* form = Make<CButtonKeeper>(deskTop);
    for (int i = 0; i < 3; ++i)
        form->buttons.push_back(Make(form));
    const TControlWatch button(form->buttons.front());

    // The buttons are destroyed as children of the form, when the form's own list of them may have
    // ended already. Their notices must then no longer reach the form's handler.
    g_pGUIManager->DestroyControl(form);
    EXPECT_TRUE(button.Lost());
    EXPECT_TRUE(Childs(*deskTop).empty());
}

TEST_F(Tree, AChildListedTwiceLeavesFromTheFront)
{
    CBaseControl* parent = Make();
    CBaseControl* twice = Make(parent);
    CBaseControl* other = Make(parent);
    parent->AddChildWindow(twice);
    EXPECT_EQ(Childs(*parent), (std::vector{twice, other, twice}));

    // One entry goes for each call, and the search starts at the front, which is the end of the
    // list: twice, other, twice becomes twice, other.
    parent->RemoveChildWindow(twice);
    EXPECT_EQ(Childs(*parent), (std::vector{twice, other}));
    parent->BringToFront(twice);
    EXPECT_EQ(Childs(*parent), (std::vector{other, twice}));
}

TEST_F(Tree, AChildListedTwiceIsDestroyedOnce)
{
    CBaseControl* parent = Make();
    CBaseControl* twice = Make(parent);
    parent->AddChildWindow(twice);
    // The parent holds two entries for one object, so the teardown must destroy it at the first
    // and skip the second.
    EXPECT_EQ(parent->GetChilds()->Count(), 2);
    // The sanitizers see to the rest when the parent goes.
}

TEST_F(Tree, ChildrenAnchoredToAnEdgeFollowIt)
{
    CBaseControl* parent = Make();
    CBaseControl* right = Make(parent);
    CBaseControl* stretched = Make(parent);
    CBaseControl* plain = Make(parent);
    CBaseControl* bottom = Make(parent);
    // An anchored place moves by the change in the parent's size, and an anchored width or height
    // grows or shrinks by it. Here the parent goes from 100 by 100 to 150 by 90, so x changes by
    // +50 and y by -10.
    right->abilities = EControlAbility::RelX;
    right->pos = {80, 10};
    bottom->abilities = {EControlAbility::RelY, EControlAbility::RelHeight};
    bottom->pos = {5, 70};
    bottom->size = {20, 25};
    stretched->abilities = {EControlAbility::RelWidth, EControlAbility::RelHeight};
    stretched->size = {50, 40};
    plain->pos = {80, 10};
    plain->size = {50, 40};

    parent->size = {150, 90};
    // The argument is the old size; the new one must be in the field already, as the change is
    // worked out from the two.
    parent->WindowSizeChanged({100, 100});

    // 80 + 50 = 130, with the size untouched as only x is anchored.
    EXPECT_EQ(right->pos, TPoint2D(130, 10));
    EXPECT_EQ(right->size, TPoint2D(100, 100));
    EXPECT_EQ(stretched->pos, TPoint2D(0, 0));
    // 50 + 50 = 100 wide and 40 - 10 = 30 high.
    EXPECT_EQ(stretched->size, TPoint2D(100, 30));
    EXPECT_EQ(plain->pos, TPoint2D(80, 10));
    EXPECT_EQ(plain->size, TPoint2D(50, 40));
    // 70 - 10 = 60 for the place and 25 - 10 = 15 for the height: both anchors apply at once, each
    // taking the full change.
    EXPECT_EQ(bottom->pos, TPoint2D(5, 60));
    EXPECT_EQ(bottom->size, TPoint2D(20, 15));
}

class Focus : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        parent = Make();
        first = Make(parent);
        second = Make(parent);
        // Both children report to the same watcher, so a notification sent for the wrong one would
        // show up in its lists.
        for (CBaseControl* control : {first, second})
        {
            control->Bind<EV_THIS_CONTROL_GOT_FOCUS, &CFocusWatcher::OnSetFocus>(&watcher, "OnSetFocus");
            control->Bind<EV_THIS_CONTROL_LOST_FOCUS, &CFocusWatcher::OnLostFocus>(&watcher, "OnLostFocus");
        }
    }

    CFocusWatcher watcher;
    CBaseControl* parent = nullptr;
    CBaseControl* first = nullptr;
    CBaseControl* second = nullptr;
};

TEST_F(Focus, IsGivenAndTakenOnceEach)
{
    // Set by hand so that the loss of focus further down has something to clear.
    parent->m_pActiveWindow = first;
    first->ThisControlSetFocus(true);
    // The Active state is there already, so the repeated call sends nothing; the same holds for
    // the second loss below.
    first->ThisControlSetFocus(true);
    EXPECT_TRUE(first->state_flags.Has(EControlState::Active));
    EXPECT_EQ(watcher.gained, std::vector<CBaseControl*>{first});
    EXPECT_EQ(Childs(*parent), (std::vector{first, second})) << "only order_change brings a control forward";

    first->ThisControlSetFocus(false);
    first->ThisControlSetFocus(false);
    EXPECT_FALSE(first->state_flags.Has(EControlState::Active));
    EXPECT_EQ(watcher.lost, std::vector<CBaseControl*>{first});
    EXPECT_EQ(parent->m_pActiveWindow, nullptr);
}

TEST_F(Focus, IsRefusedByAControlThatTakesNone)
{
    first->abilities = EControlAbility::NoAcceptFocus;
    first->ThisControlSetFocus(true);
    // The state is forced on, to show that the refusal works both ways: a control that takes no
    // focus is not made to lose it either.
    first->state_flags = EControlState::Active;
    first->ThisControlSetFocus(false);
    EXPECT_TRUE(first->state_flags.Has(EControlState::Active));
    EXPECT_TRUE(watcher.gained.empty());
    EXPECT_TRUE(watcher.lost.empty());
}

TEST_F(Focus, BringsAnOrderChangingControlForward)
{
    first->abilities = EControlAbility::OrderChange;
    first->ThisControlSetFocus(true);
    EXPECT_EQ(Childs(*parent), (std::vector{second, first}));
}

TEST_F(Focus, FollowsTheEventsThatNameTheControl)
{
    CBaseEvent aboutSecond;
    // The event names its control by the sender, and each handler compares that with the control
    // it is called on.
    aboutSecond.sender = static_cast<CObjWithProps*>(second);
    // The event is about the other control, so this one must not claim the parent's focus.
    first->FoundFocusHandler(&aboutSecond);
    EXPECT_EQ(parent->m_pActiveWindow, nullptr);

    second->FoundFocusHandler(&aboutSecond);
    EXPECT_EQ(parent->m_pActiveWindow, second);
    EXPECT_TRUE(second->state_flags.Has(EControlState::Active));

    // `first` has no active child to forget, so its pointer stays null; the parent does have
    // `second` and lets go of it.
    first->AnyObjectOnDestroying(&aboutSecond);
    EXPECT_EQ(first->m_pActiveWindow, nullptr);
    parent->AnyObjectOnDestroying(&aboutSecond);
    EXPECT_EQ(parent->m_pActiveWindow, nullptr);

    parent->m_pActiveWindow = second;
    second->LostFocusHandler(&aboutSecond);
    EXPECT_EQ(parent->m_pActiveWindow, nullptr);
    EXPECT_FALSE(second->state_flags.Has(EControlState::Active));
    EXPECT_TRUE(watcher.gained.empty() && watcher.lost.empty()) << "these send no notification";
}

TEST_F(Focus, MayBeAnsweredByDestroyingTheControl)
{
    CCloser closer;
    for (const TEventCode code : {EV_THIS_CONTROL_GOT_FOCUS, EV_THIS_CONTROL_LOST_FOCUS})
    {
        SCOPED_TRACE(code);
        auto* control = Make(parent);
        // Makes the control one that also comes forward when it gets the focus, a further step
        // that must not be taken on a control its handler has destroyed.
        control->abilities = EControlAbility::OrderChange;
        // A loss is told only to a control that is active, so for that code the state has to be
        // there beforehand.
        control->state_flags.Set(EControlState::Active, code == EV_THIS_CONTROL_LOST_FOCUS);
        // Bind takes the event code as a template argument. Here it is a loop variable, so the
        // handler is registered directly.
        control->m_ExternalHandlers.RegisterHandler(code, &closer, HandlerThunk<&CCloser::Close>, "OnSetFocus");
        const TControlWatch watch(control);
        // The control is gone before this call returns, so nothing in it may use the object after
        // the notification, and the test asks the watch instead.
        control->ThisControlSetFocus(code == EV_THIS_CONTROL_GOT_FOCUS);
        EXPECT_TRUE(watch.Lost());
    }
    EXPECT_EQ(Childs(*parent), (std::vector{first, second}));
}

TEST_F(Tree, ThePointerTakesTheShapeOfTheControlItEnters)
{
    CMousePointerEx& pointer = *Wrapper().GetMousePointer();
    pointer.SetCursorID(TMousePointerID::VertSize, false);
    // A new shape is read back after Think has run, here and after each change below.
    pointer.Think();
    CBaseControl* control = Make();
    control->mouse_pointer = TMousePointerID::Move;

    control->MouseEnterToControl({5, 5}, true);
    pointer.Think();
    EXPECT_TRUE(control->state_flags.Has(EControlState::MouseEntered));
    // The shape found on entering is kept in the control, apart from its own, so that it is still
    // known while the control's shape is shown.
    EXPECT_EQ(control->m_nSavedCursorID, TMousePointerID::VertSize);
    EXPECT_EQ(pointer.GetCursorID(), TMousePointerID::Move);

    control->MouseEnterToControl({500, 500}, false);
    EXPECT_FALSE(control->state_flags.Has(EControlState::MouseEntered));
}

TEST_F(Tree, APlainControlKeepsThePointerAsItIs)
{
    CMousePointerEx& pointer = *Wrapper().GetMousePointer();
    pointer.SetCursorID(TMousePointerID::VertSize, false);
    pointer.Think();
    CBaseControl* control = Make();
    control->MouseEnterToControl({5, 5}, true);
    pointer.Think();
    // With no shape of its own the control saves nothing, and the pointer stays as it was found.
    EXPECT_EQ(control->m_nSavedCursorID, TMousePointerID::None);
    EXPECT_EQ(pointer.GetCursorID(), TMousePointerID::VertSize);

    control->MouseEnterToControl({5, 5}, false); // Without a desk top there is nothing to ask.
    pointer.Think();
    EXPECT_EQ(pointer.GetCursorID(), TMousePointerID::VertSize);
}

} // namespace
