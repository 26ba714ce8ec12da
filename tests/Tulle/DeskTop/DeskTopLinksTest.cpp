// How the controls, the form scripts and the manager know the one desk top.

#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/Sys/Exports.h"
#include "shared/system/Text.h"
#include "tests/Tulle/Controls/ControlTest.h"

namespace
{

/// A desk top that answers every search with one window, and remembers how it was asked.
class CDeskTopWithWindow : public CDeskTop
{
public:
    using CDeskTop::FindWindowAt;
    // The point is ignored, so a test decides the answer through below alone. The
    // using-declaration above keeps the other base overloads callable, which this override would
    // otherwise hide.
    CBaseControl* FindWindowAt(const TPoint2D&, TFindWindowFlags flags) override
    {
        askedWith = flags;
        return below;
    }

    // Null until a test sets it, and until then the search finds nothing.
    CBaseControl* below = nullptr;
    TFindWindowFlags askedWith;
};

/// Notes its creation notice and its paintings.
class CWitnessDeskTop : public CDeskTop
{
    REFLECTED_CLASS(CWitnessDeskTop, CDeskTop);

    // The base handler is not called, so the count is the only effect of the notice.
    THandlerResult ThisObjectCreated(CBaseEvent*) override
    {
        ++m_nCreated;
        return THandlerResult::Handled;
    }
    // Nothing is drawn and the base is not called; a paint shows up only as an entry in m_Painted.
    void DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override
    {
        m_Painted.push_back({origin, clip, wrapper});
    }

    struct TPainting
    {
        TPoint2D origin;
        TRect2D clip;
        CRendererWrapper* wrapper;
        // Lets whole lists of paintings be compared at once. Wrappers are compared by address, so
        // the very same wrapper is required.
        bool operator==(const TPainting&) const = default;
    };

    std::vector<TPainting> m_Painted;
    int m_nCreated = 0;
};

void CWitnessDeskTop::Register()
{
    RegisterClass<CWitnessDeskTop>();
}

/// A desk top made as a control is, known as the one desk top while the test runs.
class DeskTopLinks : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        g_pDeskTop = deskTop = Make<CDeskTop>();
    }
    void TearDown() override
    {
        // Cleared before the base tear-down, so that nothing run there reaches the desk top
        // through the global.
        g_pDeskTop = nullptr;
        ControlTest::TearDown();
    }

    CDeskTop* deskTop = nullptr;
};

/// The manager making the desk top by the host's class name.
class ManagerDeskTop : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        CWitnessDeskTop::Register();
        // The name has to be in place before a test calls Init, which makes the desk top from it.
        g_GUIImports.DeskTopClassName = CWitnessDeskTop::ClassName;
    }

    // Use only after Init has made a desk top of the witness class: the result of the cast is
    // dereferenced without a check.
    static CWitnessDeskTop& Witness() { return *Cast<CWitnessDeskTop>(g_pDeskTop); }
};

} // namespace

TEST_F(DeskTopLinks, IsItsOwnDeskTopAndIsSearchedForOnlyWhenAsked)
{
    CBaseControl* form = Make(deskTop);
    CBaseControl* button = Make(form);
    // Only the form gets the link. The button has none of its own, so it answers null without a
    // search and finds the desk top with one.
    form->m_pDeskTop = deskTop;

    EXPECT_EQ(deskTop->GetDeskTop(false), deskTop);
    EXPECT_EQ(button->GetDeskTop(false), nullptr);
    EXPECT_EQ(button->GetDeskTop(true), deskTop);
    EXPECT_EQ(form->GetDeskTop(false), deskTop);
    // A control without a parent finds nothing although g_pDeskTop is set, so the search does not
    // fall back on the global.
    EXPECT_EQ(Make()->GetDeskTop(true), nullptr);
}

TEST_F(DeskTopLinks, ADetachedControlLosesItsDeskTop)
{
    CBaseControl* first = Make(deskTop);
    CBaseControl* inner = Make(first);
    CBaseControl* second = Make(deskTop);
    // Setting the link on a control passes it down to its children, which is how inner gets it.
    first->SetDeskTop(deskTop);
    second->SetDeskTop(deskTop);
    EXPECT_EQ(inner->m_pDeskTop, deskTop);

    // Detaching clears the link in the whole branch, while the sibling that stays attached keeps
    // its own.
    first->SetParent(nullptr);
    EXPECT_EQ(first->m_pDeskTop, nullptr);
    EXPECT_EQ(inner->m_pDeskTop, nullptr);
    EXPECT_EQ(second->m_pDeskTop, deskTop);

    // The walk stops at a control that has the desk top already.
    auto* other = Make<CDeskTop>();
    inner->m_pDeskTop = other;
    // The link of first is null since it was detached, so setting null again ends there and inner
    // keeps other.
    first->SetDeskTop(nullptr);
    EXPECT_EQ(inner->m_pDeskTop, other);
    first->SetParent(deskTop);
}

TEST_F(DeskTopLinks, EndsTheSearchForASystemParent)
{
    CBaseControl* form = Make(deskTop);
    CBaseControl* button = Make(form);
    deskTop->abilities = EControlAbility::SystemControl;
    EXPECT_FALSE(button->HasSystemParent(nullptr)) << "the desk top is not looked at";
    EXPECT_TRUE(deskTop->HasSystemParent(nullptr)) << "unless it asks itself";
}

TEST_F(DeskTopLinks, StaysWhereItIsWhenItGetsTheFocus)
{
    CBaseControl* holder = Make();
    // The two halves of the parent link are set one by one here, without SetParent, which puts the
    // desk top first in the holder's list.
    holder->AddChildWindow(deskTop);
    deskTop->parent = holder;
    CBaseControl* other = Make(holder);
    // With this ability set, the unchanged order below cannot be put down to a missing right to
    // change it.
    deskTop->abilities.Set(EControlAbility::OrderChange);

    deskTop->ThisControlSetFocus(true);
    EXPECT_EQ(Childs(*holder), (std::vector<CBaseControl*>{deskTop, other})) << "behind a sibling, and left there";
    deskTop->SetParent(nullptr);
}

TEST_F(DeskTopLinks, LeavingAControlGivesThePointerTheShapeOfTheWindowBelow)
{
    CMousePointerEx& pointer = *Wrapper().GetMousePointer();
    auto* finder = Make<CDeskTopWithWindow>();
    CBaseControl* control = Make(finder);
    CBaseControl* below = Make(finder);
    // The finder is not the desk top in g_pDeskTop; the control reaches it through its own link.
    control->m_pDeskTop = finder;
    control->mouse_pointer = TMousePointerID::Move;
    finder->below = below;

    struct TCase
    {
        TMousePointerID below;
        TMousePointerID shown;
    };
    // The second row is the fallback: a window below that names no shape gives the default arrow.
    for (const TCase& row : {TCase{TMousePointerID::HorSize, TMousePointerID::HorSize},
                             TCase{TMousePointerID::None, TMousePointerID::DefArrow}})
    {
        below->mouse_pointer = row.below;
        // Entering comes first so that there is something to leave. After leaving, the saved shape
        // must be None again, or it would carry over into the next row.
        control->MouseEnterToControl({5, 5}, true);
        control->MouseEnterToControl({5, 5}, false);
        pointer.Think();
        EXPECT_EQ(pointer.GetCursorID(), row.shown);
        EXPECT_EQ(control->m_nSavedCursorID, TMousePointerID::None);
        EXPECT_EQ(finder->askedWith, TFindWindowFlags(EFindWindow::Descend));
    }
}

TEST_F(DeskTopLinks, IsTheParentOfAScriptsTopControls)
{
    CBaseControl* form = Make();
    CBaseInterpriter in;
    // The form starts without a parent, and -1 in the script stands for the desk top.
    // SetPropertyValue returns 0 on success.
    in.SetText("parent -1\r\n");
    EXPECT_EQ(form->SetPropertyValue(&in), 0);
    EXPECT_EQ(form->parent, deskTop);
    form->SetParent(nullptr);
}

TEST_F(DeskTopLinks, KeepsFormScriptsFromMakingAnything)
{
    // A control that was made and then left behind by the failed script would raise this count.
    const int before = g_pObjectsList->Count();
    CBaseInterpriter in;
    in.SetText("CBaseControl { }");
    EXPECT_EQ(in.CreateFormScript(), xError);
    EXPECT_EQ(g_pObjectsList->Count(), before);
}

TEST_F(ManagerDeskTop, IsMadeOnceByTheHostsClassName)
{
    ASSERT_EQ(g_pGUIManager->Init(), 0);
    ASSERT_NE(Cast<CWitnessDeskTop>(g_pDeskTop), nullptr);
    EXPECT_EQ(g_GUIExports.pDeskTop, g_pDeskTop);
    EXPECT_EQ(Witness().m_nCreated, 1);

    // A second Init fails and keeps the first desk top. The instance count of 1 rules out a second
    // one that was made and then dropped.
    CDeskTop* made = g_pDeskTop;
    EXPECT_EQ(g_pGUIManager->Init(), -1);
    EXPECT_EQ(g_pDeskTop, made);
    EXPECT_EQ(g_pTypesList->FindClassInfo(CWitnessDeskTop::ClassName)->m_nInstanceCount, 1);
}

TEST_F(ManagerDeskTop, IsPaintedWholeOnAFreshWrapper)
{
    ASSERT_EQ(g_pGUIManager->Init(), 0);
    g_pDeskTop->size = {640, 480};
    // An offset left over from earlier drawing must not shift the frame: Render paints from {0,
    // 0}, clipped to the full 640 by 480, and leaves the offset at zero.
    Wrapper().SetDeltaOffset({5, 7});

    g_pGUIManager->Render();
    const std::vector<CWitnessDeskTop::TPainting> once = {{{0, 0}, {0, 0, 640, 480}, &Wrapper()}};
    EXPECT_EQ(Witness().m_Painted, once);
    EXPECT_EQ(Wrapper().GetDeltaOffset(), TPoint2D());

    // With the GUI disabled Render paints nothing, so the list still holds one entry. The flag is
    // global and is put back at once.
    g_GUIImports.bDisableGUI = true;
    g_pGUIManager->Render();
    g_GUIImports.bDisableGUI = false;
    EXPECT_EQ(Witness().m_Painted, once);
}

TEST_F(ManagerDeskTop, GoesWithTheToolkitThatMakesItAgainWhenItStartsAgain)
{
    ASSERT_EQ(g_pGUIManager->Init(), 0);
    // The desk top goes down with a child under it and an event for it still in the queue.
    ASSERT_NE(g_pGUIManager->CreateControl("CBaseControl", g_pDeskTop), nullptr);
    auto event = MakeUnique<CBaseEvent>(EMemoryTag::Toolkit);
    event->target = g_pDeskTop;
    g_pEventsList->PostEvent(std::move(event));

    Finalize_Tulle();
    EXPECT_EQ(g_pDeskTop, nullptr);
    EXPECT_EQ(g_GUIExports.pDeskTop, nullptr);

    // Starting up makes a desk top without a call to Init here, and not of the class set in the
    // fixture.
    Initialize_Tulle();
    ASSERT_NE(g_pDeskTop, nullptr);
    EXPECT_EQ(Cast<CWitnessDeskTop>(g_pDeskTop), nullptr) << "of the class that the start-up names";
    EXPECT_EQ(g_GUIExports.pDeskTop, g_pDeskTop);
}
