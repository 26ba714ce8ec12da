/*
 * Exercises the manager that makes, owns and destroys the toolkit's controls: creation by class
 * name, destruction inside and outside an event dispatch, start-up and release, and pasting
 * controls from text. Three small control classes serve as probes: one builds parts of its own,
 * one fails to initialise, and one records the destroy events that reach it and its own deletion.
 * A control destroyed while a TDispatchScope is open is detached at once but freed when the
 * outermost scope closes, so the tests check the two moments apart. The records shared by the
 * witnesses are static and are reset in SetUp.
 */
#include "Tulle/GUIManager.h"
#include "Tulle/Controls/BaseControl.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/GUIShared/ClipBoard.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/Sys/Exports.h"
#include "shared/system/Text.h"
#include "tests/support/ToolkitTest.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

/// Makes two parts, each with a part of its own.
class CAssembly : public CBaseControl
{
    REFLECTED_CLASS(CAssembly, CBaseControl);

    // Runs while the manager is still creating the assembly, which is what marks the controls made
    // here as parts of it. A failure of the base is passed on before any part is made.
    int InitInstance() override
    {
        if (const int result = CBaseControl::InitInstance())
            return result;
        // The inner call runs first and makes a part under this control; the outer call then makes
        // a second control under that part. Two rounds give four controls in two levels.
        for (int part = 0; part < 2; ++part)
            g_pGUIManager->CreateControl("CBaseControl", g_pGUIManager->CreateControl("CBaseControl", this));
        return 0;
    }
};

class CFaulty : public CBaseControl
{
    REFLECTED_CLASS(CFaulty, CBaseControl);

    // Fails after the base has initialised, so the manager has a control to undo that is already
    // set up, and not just an empty instance.
    int InitInstance() override
    {
        CBaseControl::InitInstance();
        return -1;
    }
};

/// Notes what reaches it, and in `ms_Heard` who heard of whom, in order.
class CWitness : public CBaseControl
{
    REFLECTED_CLASS(CWitness, CBaseControl);

    ~CWitness() override
    {
        ++ms_nDeleted;
        // Once false it stays false, so one witness deleted too late is enough to fail the check,
        // whatever follows.
        ms_bDeletedBeforeTheWrapper = ms_bDeletedBeforeTheWrapper && g_pRendererWrapper;
    }

    // Notes the sender and then lets the base handle the event, so recording changes nothing in
    // how it is treated.
    THandlerResult AnyObjectOnDestroying(CBaseEvent* event) override
    {
        m_Destroyed.push_back(event->sender);
        ms_Heard.emplace_back(this, event->sender);
        return CBaseControl::AnyObjectOnDestroying(event);
    }

    // Addresses to compare, not to follow: the objects behind them may be gone by the time a test
    // looks.
    std::vector<const void*> m_Destroyed;
    // Pairs of listener and sender. Being static, the list outlives the witnesses and keeps one
    // order across them, which the separate m_Destroyed lists could not show.
    static inline std::vector<std::pair<const void*, const void*>> ms_Heard;
    static inline int ms_nDeleted = 0;
    static inline bool ms_bDeletedBeforeTheWrapper = true;
};

void CAssembly::Register()
{
    RegisterClass<CAssembly>();
}

void CFaulty::Register()
{
    RegisterClass<CFaulty>();
}

void CWitness::Register()
{
    RegisterClass<CWitness>();
}

class GUIManager : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        CAssembly::Register();
        CFaulty::Register();
        CWitness::Register();
        // Static members keep their values from one test to the next in the same process.
        CWitness::ms_Heard.clear();
        CWitness::ms_nDeleted = 0;
        CWitness::ms_bDeletedBeforeTheWrapper = true;
    }

    static IBaseGUIManager& Manager() { return *g_pGUIManager; }
    // The cast is unchecked and relies on the global holding a CTulle_Manager.
    static CTulle_Manager& Tulle() { return static_cast<CTulle_Manager&>(*g_pGUIManager); }
    // Counts the instances that the manager made of a class. The class has to be registered, as
    // the record found is used without a check.
    static int Count(const char* className) { return g_pTypesList->FindClassInfo(className)->m_nInstanceCount; }
    static int LiveObjects() { return g_pObjectsList->Count(); }

    // Creates a control and hands it back by its own type. The parent owns it, so the reference is
    // good until the control or one of its ancestors is destroyed.
    template <class T>
    static T& Make(const char* className, CBaseControl* parent)
    {
        auto* control = Cast<T>(Manager().CreateControl(className, parent));
        EXPECT_NE(control, nullptr) << className;
        return *control;
    }
};

} // namespace

TEST_F(GUIManager, OnlyARegisteredControlClassMakesAControl)
{
    // How a null pointer is printed depends on the platform, so the text is formatted here and not
    // written out.
    const std::string unknown = Va("CTulle_Manager::CreateControl( \"CNoSuchControl\", %p )\n", nullptr);
    // The rows fail at successive stages: the name is unknown, the class is known but is no
    // control, and the control is made but does not initialise.
    const std::pair<const char*, std::string> refusals[] = {
        {"CNoSuchControl", unknown + "Object class not registred in the system"},
        {"CBaseEvent", "Create Control fails 'CBaseEvent' not member of CBaseControl"},
        {"CFaulty", "Init of control 'CFaulty' fails"},
    };
    for (const auto& [className, problem] : refusals)
    {
        EXPECT_EQ(Manager().CreateControl(className, nullptr), nullptr);
        ExpectProblem(problem);
        EXPECT_EQ(LiveObjects(), 0) << className;
    }
    // The faulty instance was made before it failed, so its count has to be taken back.
    EXPECT_EQ(Count("CFaulty"), 0);
}

TEST_F(GUIManager, WhatAControlMakesOfItsOwnIsPartOfIt)
{
    TControlPtr panel = Manager().CreateControl("CBaseControl");
    CBaseControl& assembly = Make<CAssembly>("CAssembly", panel.get());
    EXPECT_EQ(assembly.parent, panel.get());
    // The assembly was asked for from outside, so it is no part of its panel, although it is a
    // child of it.
    EXPECT_FALSE(assembly.abilities.Has(EControlAbility::PartOfAnother));

    int parts = 0;
    ASSERT_EQ(assembly.GetChilds()->Count(), 2);
    for (const CBaseControl* part : *assembly.GetChilds())
    {
        ASSERT_EQ(part->GetChilds()->Count(), 1);
        for (const CBaseControl* control : {part, static_cast<const CBaseControl*>(part->GetChilds()->GetItem(0))})
            parts += control->abilities.Has(EControlAbility::PartOfAnother);
    }
    // Two parts and the one child of each: 2 x 2 = 4.
    EXPECT_EQ(parts, 4);
    EXPECT_EQ(Count("CAssembly"), 1);
    // The four parts and the panel itself. The assembly counts under its own class.
    EXPECT_EQ(Count("CBaseControl"), 5);

    panel.reset();
    EXPECT_EQ(Count("CAssembly"), 0);
    EXPECT_EQ(Count("CBaseControl"), 0);
    EXPECT_EQ(LiveObjects(), 0);
}

// The chain is root, middle, leaf. Destroying the leaf tells both ancestors, though just one is
// its parent, and each hears of it once.
TEST_F(GUIManager, DestroyingAControlTellsItAndItsAncestorsFirst)
{
    TControlPtr root = Manager().CreateControl("CWitness");
    auto& middle = Make<CWitness>("CWitness", root.get());
    auto& leaf = Make<CWitness>("CWitness", &middle);
    const TWeakRef<CBaseControl> gone = &leaf;

    Manager().DestroyControl(&leaf);
    EXPECT_EQ(gone.Get(), nullptr);
    const std::vector<const void*> told = {&leaf};
    EXPECT_EQ(middle.m_Destroyed, told);
    EXPECT_EQ(Cast<CWitness>(root.get())->m_Destroyed, told);
    EXPECT_EQ(middle.GetChilds()->Count(), 0);
    EXPECT_EQ(Count("CWitness"), 2);

    // Null is accepted and does nothing.
    Manager().DestroyControl(nullptr);
}

TEST_F(GUIManager, DuringADispatchADestroyedSubtreeIsDetachedAtOnceAndFreedWhenTheOutermostReturns)
{
    TControlPtr root = Manager().CreateControl("CWitness");
    auto& middle = Make<CWitness>("CWitness", root.get());
    auto& leaf = Make<CWitness>("CWitness", &middle);
    auto& below = Make<CWitness>("CWitness", &leaf);
    // The watches are set before the destruction, as they have to follow the controls through it.
    const std::vector<TControlWatch> gone = {TControlWatch(&middle), TControlWatch(&leaf), TControlWatch(&below)};
    {
        // Two nested scopes show that the end of the inner one does not free anything yet.
        const TDispatchScope outer;
        {
            const TDispatchScope inner;
            Manager().DestroyControl(&middle);
        }
        EXPECT_TRUE(std::ranges::all_of(gone, &TControlWatch::Lost));
        EXPECT_EQ(root->GetChilds()->Count(), 0);
        // The root is the one live object left: the three others leave the object list and the
        // class counts when they are detached, not when they are deleted.
        EXPECT_EQ(LiveObjects(), 1);
        EXPECT_EQ(Count("CWitness"), 1);
        // The news go out as they always have: the control and its ancestors, then each descendant alone.
        const std::vector<std::pair<const void*, const void*>> heard = {
            {&middle, &middle}, {root.get(), &middle}, {&leaf, &leaf}, {&below, &below}};
        EXPECT_EQ(CWitness::ms_Heard, heard);
        // Still in memory, and out of everything: the inner dispatch has returned, the outer has not.
        EXPECT_EQ(CWitness::ms_nDeleted, 0);
        EXPECT_EQ(Tulle().CountDeadControls(), 3);
        // Reading these controls is valid because the outer scope is still open; after it closes
        // the references dangle.
        for (const CBaseControl* detached : {&middle, &leaf, &below})
        {
            EXPECT_EQ(detached->parent, nullptr);
            EXPECT_EQ(g_pObjectsList->FindInfoRecForObject(detached), nullptr);
        }
        // The subtree is taken apart as well, so no detached control leads to another.
        EXPECT_TRUE(middle.GetChilds()->IsEmpty());
    }
    EXPECT_EQ(CWitness::ms_nDeleted, 3);
    EXPECT_EQ(Tulle().CountDeadControls(), 0);

    // Outside any dispatch a control goes at once.
    Manager().DestroyControl(&Make<CWitness>("CWitness", root.get()));
    EXPECT_EQ(CWitness::ms_nDeleted, 4);
    EXPECT_EQ(Tulle().CountDeadControls(), 0);
}

TEST_F(GUIManager, EveryWatchOfAControlIsLostWhenItGoesHoweverTheWatchesCameAndWent)
{
    TControlPtr root = Manager().CreateControl("CWitness");
    auto& kept = Make<CWitness>("CWitness", root.get());
    auto& doomed = Make<CWitness>("CWitness", root.get());

    // Watches come and go in any order, are copied, assigned and moved as a vector grows.
    std::vector<TControlWatch> watches;
    // Rounds 0, 3 and 6 watch the kept control, the other six the doomed one.
    for (int i = 0; i < 9; ++i)
        watches.emplace_back(i % 3 == 0 ? &kept : &doomed);
    // Removes a watch of the doomed control from the middle, then the first watch, which is of the
    // kept one. Five and two are left, in line with the count of 5 below.
    watches.erase(watches.begin() + 4);
    watches.erase(watches.begin());
    TControlWatch reassigned(&kept);
    // The last watch is of the doomed control, so the assignment has to drop the kept one and
    // follow the other. The copy made next follows it too.
    reassigned = watches.back();
    TControlWatch copied(reassigned);
    {
        // Gone before the control is, so the destruction must not reach for this watch.
        const TControlWatch passing(&doomed);
    }
    {
        const TDispatchScope dispatch;
        Manager().DestroyControl(&doomed);
        // A watch is either lost and gives null, or still gives the kept control.
        for (const TControlWatch& watch : watches)
            EXPECT_EQ(watch.Get(), watch.Lost() ? nullptr : &kept);
        EXPECT_EQ(std::ranges::count_if(watches, &TControlWatch::Lost), 5);
        EXPECT_TRUE(reassigned.Lost());
        EXPECT_TRUE(copied.Lost());
        // Still in memory until the dispatch returns, and lost to a watch that comes now.
        EXPECT_TRUE(TControlWatch(&doomed).Lost());
    }

    // Outside a dispatch the control goes at once, and takes the rest.
    copied = TControlWatch(&kept);
    Manager().DestroyControl(&kept);
    EXPECT_TRUE(std::ranges::all_of(watches, &TControlWatch::Lost));
    EXPECT_TRUE(copied.Lost());
}

// Release has to free what waits for the dispatch to end as well as what is still in use, and do
// both while the renderer wrapper exists.
TEST_F(GUIManager, ReleaseInsideADispatchFreesEveryControlBeforeTheWrapper)
{
    ASSERT_EQ(Manager().Init(), 0);
    CBaseControl& doomed = Make<CWitness>("CWitness", g_pDeskTop);
    Make<CWitness>("CWitness", &doomed);
    {
        const TDispatchScope open; // As a run error's end of the program leaves it.
        // Leaves two witnesses detached and waiting. The one made next is still in the desk top's
        // tree, which makes three for Release to delete.
        Manager().DestroyControl(&doomed);
        Make<CWitness>("CWitness", g_pDeskTop);
        EXPECT_EQ(Manager().Release(), 0);
        EXPECT_EQ(CWitness::ms_nDeleted, 3);
    }
    // The scope above closed after Release had cleared the global manager, so the end of a
    // dispatch has to cope with there being none.
    EXPECT_TRUE(CWitness::ms_bDeletedBeforeTheWrapper);
    EXPECT_EQ(g_pGUIManager, nullptr);
}

TEST_F(GUIManager, AManagerThatGoesInsideADispatchTakesItsControlsAlong)
{
    ASSERT_EQ(Manager().Init(), 0);
    Make<CWitness>("CWitness", g_pDeskTop);
    {
        const TDispatchScope open;
        // As the global's own destructor does it, which leaves the global pointing there meanwhile.
        delete g_pGUIManager.get();
        (void)g_pGUIManager.release();
        // The destructor has freed the control without waiting for the scope, which is still open.
        // The release() above then just drops the pointer, so nothing is deleted twice.
        EXPECT_EQ(CWitness::ms_nDeleted, 1);
        EXPECT_EQ(g_pDeskTop, nullptr);
    }
    g_pGUIManager = MakeUnique<CTulle_Manager>(EMemoryTag::Toolkit); // For the rest to be released.
}

TEST_F(GUIManager, WhatIsNoLiveControlIsRefusedAndLeftAlone)
{
    // A live object that is no control, and below it a control that is no live object. Both stand
    // on the stack, so deleting either would corrupt memory; the manager has to refuse them by
    // looking them up.
    CObjWithProps plain;
    plain.InitInstance();
    CBaseControl loose; // Never initialised: no live object.
    for (CBaseControl* refused : {reinterpret_cast<CBaseControl*>(&plain), &loose})
    {
        Manager().DestroyControl(refused);
        ExpectProblem("Invalid Control passed to DestroyControl");
    }
    EXPECT_NE(g_pObjectsList->FindInfoRecForObject(&plain), nullptr);
}

TEST_F(GUIManager, OnlyTheControlsThatTheManagerMadeAreCounted)
{
    TControlPtr made = Manager().CreateControl("CBaseControl");
    // Made directly and not by the manager, so it never raised the class count. Destroying it must
    // not lower the count either, or the panel would no longer be counted.
    Manager().DestroyControl(CBaseControl::Create(made.get(), {20, 20}, TAlign::None, {}));
    EXPECT_EQ(Count("CBaseControl"), 1);
    made.reset();
    EXPECT_EQ(Count("CBaseControl"), 0);
}

TEST_F(GUIManager, WithoutAnEventQueueAControlIsDeletedUntold)
{
    TControlPtr root = Manager().CreateControl("CWitness");
    auto& child = Make<CWitness>("CWitness", root.get());
    const TControlWatch gone(&child);
    // Takes the event queue away, so the root hears nothing of the child. The watch and the class
    // count are still brought up to date.
    DoneEvents();

    Manager().DestroyControl(&child);
    EXPECT_TRUE(gone.Lost());
    EXPECT_TRUE(Cast<CWitness>(root.get())->m_Destroyed.empty());
    EXPECT_EQ(Count("CWitness"), 1);
}

TEST_F(GUIManager, OnlyADeskTopClassMakesTheDeskTop)
{
    g_GUIImports.DeskTopClassName = "CNoSuchDeskTop";
    EXPECT_EQ(Manager().Init(), -1);
    // The text stops before the parent's address. Two problems are expected for one failed Init:
    // the refusal by CreateControl and the fatal message that follows from it.
    ExpectProblem("CTulle_Manager::CreateControl( \"CNoSuchDeskTop\", ");
    ExpectProblem(Str_WideCharToMBCS(u"Tulle system -> FATAL: не могу создать DeskTop"));
    EXPECT_EQ(g_pDeskTop, nullptr);

    // A registered control class this time, yet not a desk top, so it is refused for its type and
    // not its name.
    g_GUIImports.DeskTopClassName = "CWitness";
    EXPECT_EQ(Manager().Init(), -1);
    ExpectProblem("Create Control fails 'CWitness' not member of CDeskTop");
    ExpectProblem(Str_WideCharToMBCS(u"Tulle system -> FATAL: не могу создать DeskTop"));
    EXPECT_EQ(g_pDeskTop, nullptr);
    EXPECT_EQ(g_GUIExports.pDeskTop, nullptr);
    // No witness is left over from the refused attempt.
    EXPECT_EQ(LiveObjects(), 0);
}

TEST_F(GUIManager, ReleaseLeavesNothingAndTheToolkitStartsAgain)
{
    ASSERT_EQ(Manager().Init(), 0);
    Make<CAssembly>("CAssembly", g_pDeskTop);
    // Left in the queue on purpose, aimed at the desk top, so that Release meets an event that was
    // never delivered.
    auto event = MakeUnique<CBaseEvent>(EMemoryTag::Toolkit);
    event->target = g_pDeskTop;
    g_pEventsList->PostEvent(std::move(event));
    // Makes the wrapper load its fill texture. The assertion below confirms it is there, without
    // which its absence after Release would prove nothing.
    Wrapper().FillRect({0, 0, 8, 8}, 0xFFFFFFFF);
    const char* const fill = "textures/GUI/system/white_blend";
    ASSERT_NE(engine.draw2D.FindTexture(fill), NoHandle);

    EXPECT_EQ(Manager().Release(), 0);
    EXPECT_EQ(
        std::tuple(g_pGUIManager.get(), g_pDeskTop, g_pObjectsList.get(), g_pTypesList.get(), g_pEventsList.get()),
        std::tuple(nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(std::tuple(g_pClipBoard, g_pRendererWrapper, g_GUIImports.pRendererWrapper.get()),
              std::tuple(nullptr, nullptr, nullptr));
    EXPECT_EQ(engine.draw2D.FindTexture(fill), NoHandle); // The wrapper is gone.
    EXPECT_EQ(g_GUIExports.pManager, nullptr);

    // Runs after Release has already cleared the globals, so it has to cope with finding them
    // null.
    Finalize_Tulle();

    Initialize_Tulle();
    EXPECT_EQ(g_GUIExports.pManager, g_pGUIManager.get());
    EXPECT_NE(g_pDeskTop, nullptr) << "start-up makes the desk top anew";
}

TEST_F(GUIManager, PastedTextMakesControlsUnderTheParent)
{
    TControlPtr panel = Manager().CreateControl("CBaseControl");
    const char* const pasted = "construct_object \"CWitness\" object_ptr 0x1234 object_index 1\r\n"
                               "{\r\n\tpos.x 5\r\n\tparent_index -1\r\n}\r\n"
                               "events_map { event_handler \"OnMouseClick\" \"Clicked\" }\r\n"
                               "construct_object \"CNoSuchControl\" object_ptr 0x1238 object_index 2\r\n"
                               "{\r\n\tpos.x 6\r\n}\r\n"
                               "construct_object \"CBaseControl\" object_ptr 0x123C object_index 3\r\n"
                               "{\r\n\tparent_index 1\r\n}\r\n";
    TReadInfoStruct read;
    // Succeeds although one class is unknown: that control is reported and its block skipped, and
    // reading goes on with the next one.
    ASSERT_EQ(Tulle().CreateControlsFromText(pasted, read, panel.get(), {10, 20}), 0);
    ExpectProblem("control class 'CNoSuchControl'not found\n\"pasted controls\", line 7, column 1");

    ASSERT_EQ(panel->GetChilds()->Count(), 1);
    CBaseControl& pastedWitness = *panel->GetChilds()->GetItem(0);
    // The paste position is added to the control's own: 5 + 10 = 15 and 0 + 20 = 20. It moves the
    // topmost control alone; the nested one below stays at zero, as its position counts from its
    // parent.
    EXPECT_EQ(pastedWitness.pos, TPoint2D(15, 20));
    ASSERT_EQ(pastedWitness.GetChilds()->Count(), 1);
    EXPECT_EQ(pastedWitness.GetChilds()->GetItem(0)->pos, TPoint2D());
    // The panel, the witness and the control that named index 1 as its parent.
    EXPECT_EQ(LiveObjects(), 3);
}

// The first control in the text is complete and the second lacks its object_index. The error comes
// after something has been made, so the paste has to take that back.
TEST_F(GUIManager, AFailedPasteLeavesNothingThatItMade)
{
    TControlPtr panel = Manager().CreateControl("CBaseControl");
    const char* const cut = "construct_object \"CBaseControl\" object_ptr 0x1234 object_index 1 { }\r\n"
                            "construct_object \"CBaseControl\" object_ptr 0x1238 { }\r\n";
    CBaseInterpriter in;
    in.SetText(cut);
    TReadInfoStruct read;
    EXPECT_NE(Tulle().CreateControlsFromInterpriter(in, read, panel.get(), {}), 0);
    ASSERT_EQ(in.m_Messages.size(), 1u);
    EXPECT_EQ(in.m_Messages[0].m_sText.View(), "'object_index' expected, but '{' found.");
    ExpectProblem("Script Error\n'object_index' expected, but '{' found.\n\"pasted controls\", line 2, column 51");
    EXPECT_EQ(panel->GetChilds()->Count(), 0);
    // Just the panel remains.
    EXPECT_EQ(LiveObjects(), 1);
}

// One line for each control, the given one first and then its parents up to the root.
TEST_F(GUIManager, AHierarchyIsDumpedFromTheControlUp)
{
    TControlPtr root = Manager().CreateControl("CWitness");
    CBaseControl& child = Make<CBaseControl>("CBaseControl", root.get());
    EXPECT_EQ(CTulle_Manager::DumpObjectHierarhy(&child).View(),
              std::string(Va("%p 'CBaseControl'\r\n%p 'CWitness'\r\n", &child, root.get())));
}
