/*
 * Tests how controls are picked out of a tree: by a rectangle on the screen, as the roots of a
 * selection, as a list to save, and as whole trees added to a list. The fixture builds one form
 * whose children cover the different cases; the tests call CControlsHelperTool on it and compare
 * the lists in order. The selection is a member that Select does not empty, so a call without
 * ClearFirst adds to what the one before it left.
 */
#include "Tulle/Controls/ControlsHelperTool.h"
#include "tests/Tulle/Controls/ControlTest.h"

namespace
{

using TList = std::vector<CBaseControl*>;

TList Listed(const TControlsPtrList& list)
{
    return {list.begin(), list.end()};
}

/// A form at (100, 50) on the screen, with the base control's border of 2 and header of 18, so that its children's
/// client origin lies at (102, 70).
class Selection : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        form = Make();
        form->pos = {100, 50};
        a = Place(Make(form), {10, 20}, {50, 30});  // (112, 90) to (162, 120)
        b = Place(Make(form), {100, 20}, {40, 40}); // (202, 90) to (242, 130)
        // b has a border and header too: its client origin is (202 + 2, 90 + 2 + 18) = (204, 110),
        // and b1 starts 5 further each way.
        b1 = Place(Make(b), {5, 5}, {10, 10});      // (209, 115) to (219, 125), inside b's border and header
        // This control and the next two lie exactly over a, so a rectangle that touches a touches
        // them as well; whether they are taken depends on their flags alone.
        hidden = Place(Make(form), {10, 20}, {50, 30});
        hidden->state_flags.Set(EControlState::Hidden);
        Place(Make(form), {10, 20}, {50, 30})->abilities.Set(EControlAbility::PartOfAnother);
        Place(Make(form), {10, 20}, {50, 30})->abilities.Set(EControlAbility::SystemControl);
    }

    static CBaseControl* Place(CBaseControl* control, TPoint2D pos, TPoint2D size)
    {
        control->pos = pos;
        control->size = size;
        return control;
    }

    TList Select(const TRect2D& rect, TSelectInRectFlags flags)
    {
        CControlsHelperTool::AddControlsToSelWithRect(form, selection, rect, flags);
        return Listed(selection);
    }

    CBaseControl* form = nullptr;
    CBaseControl* a = nullptr;
    CBaseControl* b = nullptr;
    CBaseControl* b1 = nullptr;
    CBaseControl* hidden = nullptr;
    TControlsPtrList selection;
};

} // namespace

TEST_F(Selection, ARubberBandTakesWhatItTouchesWhereItIsShown)
{
    const TRect2D band(150, 100, 210, 125);
    EXPECT_EQ(Select(band, ESelectInRect::ClearFirst), (TList{a, b, hidden}));
    EXPECT_EQ(Select(band, {ESelectInRect::ClearFirst, ESelectInRect::SkipHidden, ESelectInRect::Descend}),
              (TList{a, b, b1}));
    EXPECT_EQ(Select(TRect2D(150, 100, 210, 114),
                     {ESelectInRect::ClearFirst, ESelectInRect::SkipHidden, ESelectInRect::Descend}),
              (TList{a, b}))
        << "b1 lies below b's border and header";
    // The band holds a's corner (162, 120). b spans 90 to 130 downwards, past the band above and
    // below, so it touches the band without a corner in it.
    EXPECT_EQ(Select(band, {ESelectInRect::ClearFirst, ESelectInRect::SkipHidden, ESelectInRect::Corners}), TList{a})
        << "no corner of b lies in the band";
    EXPECT_EQ(Select(TRect2D(120, 95, 130, 105), {ESelectInRect::ClearFirst, ESelectInRect::Corners}), TList{})
        << "a band inside a control has none of its corners";
    // A rectangle of no size, set on a's bottom right corner, still takes a.
    EXPECT_EQ(Select(TRect2D(162, 120, 162, 120), {ESelectInRect::ClearFirst, ESelectInRect::SkipHidden}), TList{a})
        << "edges count";

    // A working of the form, as a scrolled control's bar is, over a, with a control of its own inside: neither is
    // taken.
    CBaseControl* working = Place(Make(form), {10, 20}, {50, 30});
    working->state_flags.Set(EControlState::InternalPart);
    Place(Make(working), {5, 5}, {10, 10});
    EXPECT_EQ(Select(TRect2D(0, 0, 640, 480), {ESelectInRect::ClearFirst, ESelectInRect::Descend}),
              (TList{a, b, b1, hidden}));
    EXPECT_TRUE(CControlsHelperTool::IsWorkingOfParent(*working));
    EXPECT_FALSE(CControlsHelperTool::IsWorkingOfParent(*a));

    // Scrolled down by 30, a lies above the band, where the form's origin plus its position would not put it.
    form->top_left = {0, 30};
    // a now covers 60 to 90 downwards and misses the band. b covers 60 to 100 and is taken by its
    // bottom edge alone, which meets the band's top at 100.
    EXPECT_EQ(Select(band, {ESelectInRect::ClearFirst, ESelectInRect::SkipHidden}), TList{b});
}

TEST_F(Selection, AControlIsSelectedOnce)
{
    selection = {b};
    // Without ClearFirst b stays at the front. The band meets it again, which is reported and adds
    // nothing, and a goes after it.
    EXPECT_EQ(Select(TRect2D(150, 100, 210, 125), ESelectInRect::SkipHidden), (TList{b, a}));
    ExpectProblem("Item Inserted Twice");

    // The list is cleared even when there is no form to search.
    CControlsHelperTool::AddControlsToSelWithRect(nullptr, selection, {}, ESelectInRect::ClearFirst);
    EXPECT_TRUE(selection.empty());
    CBaseControl unready;
    CControlsHelperTool::AddControlsToSelWithRect(&unready, selection, TRect2D(0, 0, 1000, 1000), {});
    EXPECT_TRUE(selection.empty());
}

TEST_F(Selection, TheRootsOfASelectionAreThoseWithoutASelectedAncestor)
{
    CBaseControl* a1 = Make(a);
    TControlsPtrList roots{b1};
    // a1 comes before its ancestor a in the input and is dropped all the same, so the whole input
    // counts and not just what precedes an item. The result is the first root, and the b1 that
    // roots held is replaced.
    EXPECT_EQ(CControlsHelperTool::GetRootItem({a1, b, nullptr, a}, &roots), b);
    EXPECT_EQ(Listed(roots), (TList{b, a}));
    EXPECT_EQ(CControlsHelperTool::GetRootItem({a1}, &roots), a1);
    EXPECT_EQ(Listed(roots), TList{a1});
    EXPECT_EQ(CControlsHelperTool::GetRootItem({b1, form, a1}, nullptr), form);
    EXPECT_EQ(CControlsHelperTool::GetRootItem({}, &roots), nullptr);
    EXPECT_TRUE(roots.empty());
    EXPECT_EQ(CControlsHelperTool::GetRootItem({nullptr}, &roots), nullptr);
}

TEST_F(Selection, ASaveListHoldsTheOrdinaryChildrenEachWithItsOwn)
{
    CBaseControl* a1 = Make(a);
    Make(b1)->abilities.Set(EControlAbility::PartOfAnother);
    TControlsPtrList list;
    int topCount = -1;
    CControlsHelperTool::BuildSaveList(&list, form, &topCount);
    // The form itself is not listed, nor is the component under b1. The count below takes in
    // direct children alone: a, b and hidden.
    EXPECT_EQ(Listed(list), (TList{a, a1, b, b1, hidden}));
    EXPECT_EQ(topCount, 3);

    // The count is given without a list too.
    CControlsHelperTool::BuildSaveList(nullptr, b, &topCount);
    EXPECT_EQ(topCount, 1);
    CControlsHelperTool::BuildSaveList(&list, nullptr, nullptr);
    EXPECT_TRUE(list.empty());

    // A child moved to another parent is listed there, once.
    b1->SetParent(a1);
    CControlsHelperTool::BuildSaveList(&list, form, &topCount);
    EXPECT_EQ(Listed(list), (TList{a, a1, b1, b, hidden}));
}

TEST_F(Selection, ATreeAddsWhatTheListLacksAndLooksBelowWhatItHolds)
{
    CBaseControl* b2 = Make(b);
    CBaseControl* system = form->GetChilds()->GetItem(4); // Listed: only components are left out.
    TControlsPtrList list{hidden, b, nullptr};
    CControlsHelperTool::AddTrees(list, TList{form, a, nullptr});
    // b is held already and is not added again, but its children are, in their turn on the walk
    // down from form.
    EXPECT_EQ(Listed(list), (TList{hidden, b, nullptr, form, a, b1, b2, system}));
    b->AddChildWindows(list);
    EXPECT_EQ(list.size(), 8u);
}
