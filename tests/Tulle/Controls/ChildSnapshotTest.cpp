/*
 * Sends a call to the descendants of a control and checks who hears it, in which order, and what
 * count comes back. Handlers destroy controls, or the listener itself, halfway through, so the
 * walk has to notice what has gone before each further call.
 */
#include "Tulle/Controls/ChildSnapshot.h"
#include "Tulle/GUIManager.h"
#include "tests/Tulle/Controls/ControlTest.h"

namespace
{

/// Hears of every descendant, and may destroy a control, or itself, on the way.
class CListener : public CObjWithProps
{
public:
    void OnChild(CBaseControl* child)
    {
        // Noted before anything is destroyed, because no member may be touched after "delete
        // this".
        heard.push_back(child);
        if (child == trigger)
        {
            if (victim)
                g_pGUIManager->DestroyControl(victim);
            else
                delete this;
        }
    }

    std::vector<CBaseControl*> heard;
    CBaseControl* trigger = nullptr;
    // Null means that the listener destroys itself at the trigger.
    CBaseControl* victim = nullptr;
};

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

    static int Send(CBaseControl& control, CListener& listener)
    {
        return BroadcastToDescendants(control, HandlerThunk<&CListener::OnChild>, &listener);
    }

    CBaseControl* root = nullptr;
    CBaseControl* a = nullptr;
    CBaseControl* a1 = nullptr;
    CBaseControl* b = nullptr;
    CBaseControl* b1 = nullptr;
};

} // namespace

TEST_F(Broadcast, EveryDescendantIsHeardBeforeItsOwn)
{
    CListener listener;
    // Four controls hear the call, but only the root's two direct children are counted.
    EXPECT_EQ(Send(*root, listener), 2);
    EXPECT_EQ(listener.heard, (std::vector{a, a1, b, b1}));
    EXPECT_EQ(Send(*a1, listener), 0);
}

TEST_F(Broadcast, WhatAHandlerDestroysIsPassedOver)
{
    CListener listener;
    listener.trigger = a1;
    listener.victim = b;
    EXPECT_EQ(Send(*root, listener), 1);
    EXPECT_EQ(listener.heard, (std::vector{a, a1}));
    EXPECT_EQ(Childs(*root), (std::vector{a}));

    // Destroying a within its own call also keeps a1 from being heard.
    listener.heard.clear();
    listener.trigger = a;
    listener.victim = a;
    EXPECT_EQ(Send(*root, listener), 1);
    EXPECT_EQ(listener.heard, (std::vector{a}));
}

TEST_F(Broadcast, AListenerThatDestroysItselfHearsNoMore)
{
    // Made on the heap because it deletes itself; afterwards only the returned count can be
    // checked.
    auto* listener = new (EMemoryTag::Toolkit) CListener;
    listener->InitInstance();
    listener->trigger = a;
    EXPECT_EQ(Send(*root, *listener), 1);
}
