/*
 * Checks how a control searches among its children and removes them. `FindWindowAt` is asked by
 * point, in the coordinates of the control that is asked, and its flags, the children's layers and
 * their states decide the answer. The other searches go by caption, text or ID, and `RemoveChilds`
 * goes by class name. The fixture builds a new root for each test, to which `Place` adds plain
 * controls and `MakeNamed` adds controls of a second reflected class. No test runs a frame, so the
 * geometry is just what the test assigns.
 */
#include "Tulle/PropSystem/Reflection.h"
#include "tests/Tulle/Controls/ControlTest.h"

namespace
{

/// A class of its own, to be looked for by name.
class CNamed : public CBaseControl
{
    REFLECTED_CLASS(CNamed, CBaseControl);
};

// `SetUp` calls this before each test and after the base set-up, so one run of the program
// registers the class repeatedly.
void CNamed::Register()
{
    RegisterClass<CNamed>();
}

// With no flag set, a search stays among the direct children, keeps to the control's own bounds
// and still finds disabled controls and parts.
constexpr TFindWindowFlags Anything;
constexpr TFindWindowFlags Deep = EFindWindow::Descend;

/// A root of 200 by 200 without border or header, so that a child's place in it is its `pos`.
class Search : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        CNamed::Register();
        root = Make();
        root->size = {200, 200};
        // The assignment replaces the whole set of flags. `ChildWindows` has to be in it, because
        // a `DrawnOnly` search does not enter a control that does not draw its children.
        root->draw_flags = EControlDraw::ChildWindows;
    }

    // `pos` counts from the parent, so nested children add up their offsets. Every control placed
    // here draws its children, and a test that wants otherwise clears `draw_flags` itself.
    CBaseControl* Place(CBaseControl* parent, TPoint2D pos, TPoint2D size, TControlAbilities abilities = {})
    {
        CBaseControl* control = Make(parent);
        control->pos = pos;
        control->size = size;
        control->abilities = abilities;
        control->draw_flags = EControlDraw::ChildWindows;
        return control;
    }

    CBaseControl* MakeNamed(const char* caption)
    {
        auto* named = new (EMemoryTag::Toolkit) CNamed;
        // An `ASSERT_EQ` could not stand here, since GoogleTest's fatal checks return without a
        // value and this method returns a pointer.
        EXPECT_EQ(named->InitInstance(), 0);
        named->caption.text = caption;
        named->SetParent(root);
        return named;
    }

    CBaseControl* root = nullptr;
};

TEST_F(Search, TheRightAndBottomEdgesAreInside)
{
    // The child spans 10 to 30 on both axes and both ends count: 10 + 20 = 30 is a hit and 31 is a
    // miss. A size of 20 thus answers for 21 whole positions.
    CBaseControl* child = Place(root, {10, 10}, {20, 20});
    EXPECT_EQ(root->FindWindowAt({10, 10}, Anything), child);
    EXPECT_EQ(root->FindWindowAt({30, 30}, Anything), child);
    EXPECT_EQ(root->FindWindowAt({31, 30}, Anything), nullptr);
    EXPECT_EQ(root->FindWindowAt({30, 31}, Anything), nullptr);

    // It spans x from 190 to 220, past the root's right edge at 200. The point x = 200 is still in
    // both, while x = 205 is in the child alone, so it is found only when `AnyPoint` lifts the
    // check against the root.
    CBaseControl* overhanging = Place(root, {190, 40}, {30, 30});
    EXPECT_EQ(root->FindWindowAt({200, 50}, Anything), overhanging);
    EXPECT_EQ(root->FindWindowAt({205, 50}, Anything), nullptr) << "outside the root";
    EXPECT_EQ(root->FindWindowAt({205, 50}, EFindWindow::AnyPoint), overhanging);
    EXPECT_EQ(root->FindWindowAt({-1, 50}, Anything), nullptr);
}

TEST_F(Search, FindsTheChildThatIsPaintedOnTop)
{
    using enum EControlAbility;
    struct TCase
    {
        const char* name;
        TControlAbilities upper;
        TAlign upperAlign;
        TControlAbilities lower;
        TAlign lowerAlign;
    };
    // The rows climb the layers from the bottom: free, aligned, `OrderChange`, `StayOnTop`,
    // `SystemControl`. The fourth row shows that an alignment on the lower control does not lift
    // it past `StayOnTop`.
    const TCase cases[] = {
        {"aligned over free", {}, TAlign::Top, {}, TAlign::None},
        {"order_change over aligned", OrderChange, TAlign::None, {}, TAlign::Top},
        {"stay_on_top over order_change", StayOnTop, TAlign::None, OrderChange, TAlign::None},
        {"stay_on_top over aligned order_change", StayOnTop, TAlign::None, OrderChange, TAlign::Left},
        {"system over all else", SystemControl, TAlign::None, {StayOnTop, OrderChange}, TAlign::Client},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The upper one comes first in the list, where the list's order alone would put it below.
        CBaseControl* upper = Place(root, {10, 10}, {50, 50}, test.upper);
        upper->align = test.upperAlign;
        CBaseControl* lower = Place(root, {20, 20}, {50, 50}, test.lower);
        lower->align = test.lowerAlign;
        // The upper control covers 10 to 60 and the lower one 20 to 70. At 40 they overlap, so the
        // layer decides; at 65 only the lower one is there, which proves that it can be found at
        // all.
        EXPECT_EQ(root->FindWindowAt({40, 40}, Anything), upper);
        EXPECT_EQ(root->FindWindowAt({65, 65}, Anything), lower);
        // Both controls are plain `CBaseControl` objects, so this empties the root. A pair left
        // over from one row would cover the next.
        root->RemoveChilds(CBaseControl::ClassName);
    }
}

TEST_F(Search, WithinALayerTheLaterChildIsOnTopUnlessTheParentLooksFromTheFirst)
{
    // Neither has an alignment or an ability, so they share a layer and only the order of creation
    // separates them. (40, 40) lies in both.
    CBaseControl* a = Place(root, {10, 10}, {50, 50});
    CBaseControl* b = Place(root, {20, 20}, {50, 50});
    EXPECT_EQ(root->FindWindowAt({40, 40}, Anything), b);
    root->abilities.Set(EControlAbility::BackFindDirection);
    EXPECT_EQ(root->FindWindowAt({40, 40}, Anything), a);
}

TEST_F(Search, PassesOverChildrenThatAreNotThereOrNotWanted)
{
    struct TCase
    {
        TControlStateFlags state;
        TControlAbilities abilities;
        TFindWindowFlags flags;
        bool found;
    };
    // Hidden and minimized children are passed over without any flag. Disabled ones and parts of
    // another control are skipped only on request, and the last row shows that the two skipping
    // flags leave an ordinary child alone.
    const TCase cases[] = {
        {EControlState::Hidden, {}, Anything, false},
        {EControlState::Minimized, {}, Anything, false},
        {EControlState::Disabled, {}, Anything, true},
        {EControlState::Disabled, {}, EFindWindow::SkipDisabled, false},
        {{}, EControlAbility::PartOfAnother, Anything, true},
        {{}, EControlAbility::PartOfAnother, EFindWindow::SkipParts, false},
        {{}, {}, {EFindWindow::SkipDisabled, EFindWindow::SkipParts}, true},
    };
    // It lies under `top` at the tested point, so a skipped `top` shows as a hit on `below` and
    // not merely as a null result.
    CBaseControl* below = Place(root, {0, 0}, {100, 100});
    CBaseControl* top = Place(root, {10, 10}, {20, 20});
    for (const TCase& test : cases)
    {
        // The loop variable refers into the array, so the difference of the pointers is the index
        // of the row.
        SCOPED_TRACE(&test - cases);
        // State and abilities are assigned whole, not added to, so nothing of one row carries over
        // to the next.
        top->state_flags = test.state;
        top->abilities = test.abilities;
        EXPECT_EQ(root->FindWindowAt({15, 15}, test.flags), test.found ? top : below);
    }
}

TEST_F(Search, TheHeaderBandHoldsOnlyTheChildrenThatLieInIt)
{
    root->draw_flags.Set(EControlDraw::Header);
    // Ordinary children start below the band, which is 18 high: -15 + 18 = 3. At y = 10 the point
    // is within this child's rectangle but still in the band, so it is not found; y = 18 is the
    // first row below the band.
    CBaseControl* ordinary = Place(root, {0, -15}, {40, 40}); // From y = 3, reaching into the band.
    // With `IncludeHeaderArea` its y counts from the top of the root, so it spans 0 to 40. Counted
    // from below the band it would span 18 to 58, and the point at y = 41 would hit it.
    CBaseControl* inBand = Place(root, {60, 0}, {40, 40});
    inBand->draw_flags.Set(EControlDraw::IncludeHeaderArea);

    EXPECT_EQ(root->FindWindowAt({5, 10}, Anything), nullptr);
    EXPECT_EQ(root->FindWindowAt({5, 18}, Anything), ordinary);
    EXPECT_EQ(root->FindWindowAt({65, 10}, Anything), inBand);
    EXPECT_EQ(root->FindWindowAt({65, 41}, Anything), nullptr) << "it counts from the top of the band";
}

TEST_F(Search, LooksDeeperWhenAskedAndWhereTheRequestAllows)
{
    CBaseControl* outer = Place(root, {10, 10}, {100, 100});
    CBaseControl* inner = Place(outer, {20, 20}, {30, 30}); // (30, 30) to (60, 60) in the root.

    EXPECT_EQ(root->FindWindowAt({35, 35}, Anything), outer);
    EXPECT_EQ(root->FindWindowAt({35, 35}, Deep), inner);
    // A deep search falls back to the last control that it hit when no child of that control is
    // under the point.
    EXPECT_EQ(root->FindWindowAt({15, 15}, Deep), outer);

    const TFindWindowFlags drawn = {EFindWindow::Descend, EFindWindow::DrawnOnly};
    // `DrawnOnly` now stops at `outer`, while the plain deep search below still enters it.
    outer->draw_flags = {};
    EXPECT_EQ(root->FindWindowAt({35, 35}, drawn), outer) << "it does not show its children";
    EXPECT_EQ(root->FindWindowAt({35, 35}, Deep), inner);
    // The minimized state of the searching control itself ends a `DrawnOnly` search. It is taken
    // back below, before the next checks use the root.
    root->state_flags = EControlState::Minimized;
    EXPECT_EQ(root->FindWindowAt({35, 35}, drawn), nullptr);
    root->state_flags = {};

    const TFindWindowFlags system = {EFindWindow::Descend, EFindWindow::SystemOnly};
    // Neither the root nor `outer` is a system control yet, so nothing qualifies. Once both are,
    // the search gets as far as `outer`, and it reaches `inner` only when that is one too.
    EXPECT_EQ(root->FindWindowAt({35, 35}, system), nullptr);
    root->abilities = outer->abilities = EControlAbility::SystemControl;
    EXPECT_EQ(root->FindWindowAt({35, 35}, system), outer) << "a plain control inside gives way";
    inner->abilities = EControlAbility::SystemControl;
    EXPECT_EQ(root->FindWindowAt({35, 35}, system), inner);
}

TEST_F(Search, LooksInAnotherControlWhereThisOneIsHit)
{
    CBaseControl* outer = Place(root, {10, 10}, {100, 100});
    CBaseControl* inner = Place(outer, {20, 20}, {30, 30}); // (30, 30) to (60, 60) in the root.
    CBaseControl* over = Place(root, {40, 40}, {40, 40});

    // (5, 5) in `over` is (45, 45) in the root, and less the (10, 10) of `outer` it is (35, 35).
    // `inner` spans 20 to 50 there. The search starts with the children of the control passed in,
    // so `inner` is found without `Descend`.
    EXPECT_EQ(over->FindWindowAt({5, 5}, Anything, outer), inner) << "(5, 5) in over is (35, 35) in outer";
    // Without another control the search is among the children of `over`, which has none.
    EXPECT_EQ(over->FindWindowAt({5, 5}, Anything, nullptr), nullptr);
    EXPECT_EQ(over->FindWindowAt({50, 5}, Anything, outer), nullptr) << "not in over";
    EXPECT_EQ(root->FindWindowAt({35, 35}, Anything, outer), inner);
}

TEST_F(Search, ChildrenAreFoundByCaptionOrTextAndClass)
{
    CBaseControl* plain = Place(root, {}, {10, 10});
    plain->caption.text = "OK";
    plain->text.text = "Cancel";
    CBaseControl* cancel = MakeNamed("Cancel");
    CBaseControl* ok = MakeNamed("OK");

    // A null caption or class sets no condition. The first match in the order of creation wins, so
    // with both null it is `plain`, and with the class alone it is `cancel`.
    EXPECT_EQ(root->FindWindowByCaption(nullptr, nullptr), plain);
    EXPECT_EQ(root->FindWindowByCaption(nullptr, "CNamed"), cancel);
    EXPECT_EQ(root->FindWindowByCaption("OK", nullptr), plain);
    EXPECT_EQ(root->FindWindowByCaption("OK", "CNamed"), ok);
    // Captions are compared with regard to case.
    EXPECT_EQ(root->FindWindowByCaption("ok", nullptr), nullptr);
    EXPECT_EQ(root->FindWindowByCaption("OK", "CEdit"), nullptr);
    EXPECT_EQ(root->FindWindowByText("Cancel", nullptr), plain);
    // `cancel` carries the word in its caption, not in its text, and the two searches do not mix
    // these.
    EXPECT_EQ(root->FindWindowByText("Cancel", "CNamed"), nullptr);

    // `InitInstance` has not run on this one, and the searches must still answer with null.
    const CBaseControl uninitialised;
    EXPECT_EQ(uninitialised.FindWindowByCaption(nullptr, nullptr), nullptr);
    EXPECT_EQ(uninitialised.FindControlByID("OK"), nullptr);
}

TEST_F(Search, ANameIsLookedForDepthFirst)
{
    // `a1` lies one level deeper than `b`, but under a sibling that comes before it. Going depth
    // first, the search reaches `a1` before `b`, although both bear the same ID.
    CBaseControl* a = Place(root, {}, {10, 10});
    CBaseControl* a1 = Place(a, {}, {10, 10});
    CBaseControl* b = Place(root, {}, {10, 10});
    a->SetObjectIDs("panel");
    a1->SetObjectIDs("edit1");
    b->SetObjectIDs("edit1");

    EXPECT_EQ(root->FindControlByID("edit1"), a1);
    EXPECT_EQ(root->FindControlByID("panel"), a);
    EXPECT_EQ(a1->FindControlByID("edit1"), nullptr) << "a control is not its own child";
    EXPECT_EQ(root->FindControlByID("Edit1"), nullptr);
    EXPECT_EQ(root->FindControlByID(nullptr), nullptr);
}

TEST_F(Search, ChildrenOfAClassAreDestroyedAndTheirAncestorsHearOfIt)
{
    CBaseControl* plain = Place(root, {}, {10, 10});
    const TControlWatch first(MakeNamed("first"));
    // It is of the plain class, so the removal by name does not pick it; it goes because its
    // parent does.
    const TControlWatch inFirst(Place(first.Get(), {}, {10, 10}));
    const TControlWatch last(MakeNamed("last"));
    // The root holds a pointer to a child that is about to be destroyed. The removal has to clear
    // it, or it would dangle.
    root->m_pActiveWindow = last.Get();

    // A null name and a class that no child has both remove nothing, so the three direct children
    // stay.
    root->RemoveChilds(nullptr);
    root->RemoveChilds("CEdit");
    EXPECT_EQ(Childs(*root).size(), 3u);

    root->RemoveChilds("CNamed");
    EXPECT_TRUE(first.Lost());
    EXPECT_TRUE(inFirst.Lost());
    EXPECT_TRUE(last.Lost());
    EXPECT_EQ(Childs(*root), std::vector<CBaseControl*>{plain});
    EXPECT_EQ(root->m_pActiveWindow, nullptr);

    root->RemoveChilds(CBaseControl::ClassName);
    EXPECT_TRUE(Childs(*root).empty());
}

} // namespace
