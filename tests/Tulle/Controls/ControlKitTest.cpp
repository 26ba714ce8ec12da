/*
 * Tests the helpers that raise events on a control, make and place child controls, walk and find
 * children by class, and begin a content pass. The tests build on the ControlTest fixture, whose
 * Make hands out initialised controls and whose TearDown deletes the roots a test leaves alive.
 * CAnswerer plays the part of user code: one test binds it as a handler, another calls it by hand
 * to destroy a control in the middle of a walk.
 */
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/FlatButton.h"
#include "tests/Tulle/Controls/ControlTest.h"

#include <utility>

namespace
{

/// Answers for a control, and may destroy another.
class CAnswerer : public CObjWithProps
{
public:
    THandlerResult OnControl(CBaseControl* control)
    {
        told.push_back(control);
        // The pointer is cleared before the destruction, so one setting of doomed destroys one
        // control however many calls follow.
        if (doomed)
            g_pGUIManager->DestroyControl(std::exchange(doomed, nullptr));
        return THandlerResult(7);
    }

    std::vector<CBaseControl*> told;
    CBaseControl* doomed = nullptr;
};

using ControlKit = ControlTest;

TEST_F(ControlKit, RaisingGivesTheBoundHandlersAnswerOrNotHandled)
{
    CBaseControl* control = Make();
    EXPECT_EQ(Raise(*control, EV_VALUE_CHANGED, control), THandlerResult::NotHandled);

    auto answerer = std::make_unique<CAnswerer>();
    control->Bind<EV_VALUE_CHANGED, &CAnswerer::OnControl>(answerer.get());
    EXPECT_EQ(Raise(*control, EV_VALUE_CHANGED, control), THandlerResult(7));
    EXPECT_EQ(answerer->told, std::vector<CBaseControl*>{control});

    // The control was bound to an object that is now gone; raising has to notice this and not call
    // into it.
    answerer.reset();
    EXPECT_EQ(Raise(*control, EV_VALUE_CHANGED, control), THandlerResult::NotHandled);
}

TEST_F(ControlKit, AChildOfAClassIsMadeByNameOrNotAtAll)
{
    CBaseControl* parent = Make();
    CButton* button = CreateChild<CButton>(parent);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Childs(*parent), std::vector<CBaseControl*>{button});
    EXPECT_FALSE(button->abilities.Has(EControlAbility::PartOfAnother));

    // The name picks the class to make, the template argument the class it has to be: a CButton is
    // no CFlatButton, so nothing is returned.
    EXPECT_EQ(CreateChild<CFlatButton>(parent, "CButton"), nullptr);
    ExpectProblem("Create Control fails 'CButton' not member of CFlatButton");
    EXPECT_EQ(CreateChild<CButton>(parent, "CNoSuchButton"), nullptr);
    ExpectProblem("Object class not registred in the system");
    EXPECT_EQ(Childs(*parent), std::vector<CBaseControl*>{button}) << "nothing is left of either";
}

TEST_F(ControlKit, AChildIsPlacedWhereAskedOrAlignedByItsParentAndNeedsAParent)
{
    CBaseControl* parent = Make();
    parent->size = {200, 100};
    parent->draw_flags = EControlDraw::ChildWindows; // No border and no header: the client area is the whole of it.
    // The class's own size, taken from a child made without any request, gives the height expected
    // below, where only a width of 50 is asked for.
    const TPoint2D made = CreateChild<CButton>(parent)->size;

    CButton* button = PlaceChild<CButton>(parent, {.pos = {10, 20}, .size = {50, 0}, .caption = "Go"});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->pos, TPoint2D(10, 20));
    EXPECT_EQ(button->size, TPoint2D(50, made.y)) << "a side of 0 stays as the class makes it";
    EXPECT_STREQ(button->caption.text.c_str(), "Go");

    // Width 0 and height 30 in a parent of 200 by 100: alignment to the top moves the bar to the
    // corner and stretches it to the full 200, while the 30 is kept.
    CBaseControl* bar = PlaceChild<CBaseControl>(parent, {.pos = {10, 20}, .size = {0, 30}, .align = TAlign::Top});
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->align, TAlign::Top);
    EXPECT_EQ(bar->pos, TPoint2D(0, 0)) << "laid out by the parent at once, wherever it was asked to stand";
    EXPECT_EQ(bar->size, TPoint2D(200, 30));
    EXPECT_EQ(Childs(*parent).back(), bar);

    EXPECT_EQ(PlaceChild<CButton>(nullptr, {.align = TAlign::Client}), nullptr) << "no child without a parent";
}

TEST_F(ControlKit, ChildrenOfAClassAreWalkedPastThoseThatHandlersDestroy)
{
    CBaseControl* parent = Make();
    CButton* first = CreateChild<CButton>(parent);
    Make(parent);
    CButton* second = CreateChild<CImageButton>(parent);
    CFlatButton* third = CreateChild<CFlatButton>(parent);

    std::vector<CButton*> seen;
    for (CButton& button : TChildsOf<CButton>(*parent, EChildOrder::LastToFirst))
        seen.push_back(&button);
    EXPECT_EQ(seen, (std::vector<CButton*>{third, second, first}));

    CAnswerer answerer;
    // The call for first destroys second, which the walk has yet to reach, so the walk has to go
    // on to third without touching the destroyed control.
    answerer.doomed = second;
    for (CButton& button : TChildsOf<CButton>(*parent))
        answerer.OnControl(&button);
    EXPECT_EQ(answerer.told, (std::vector<CBaseControl*>{first, third}));

    CBaseControl* part = Make(third);
    EXPECT_EQ(FindParentOf<CButton>(*part), third);
    EXPECT_EQ(FindParentOf<CImageButton>(*first), nullptr);
    EXPECT_EQ(FindParentOf<CFlatButton>(*third), nullptr) << "a control is not its own parent";
}

TEST_F(ControlKit, TheNearestChildOfAClassIsFoundPastOthersAndTheChildrenOfAClassAreCounted)
{
    // The children in order are plain, first, plain, second, third. The plain ones lie before and
    // between the buttons, so a search by class has something to skip.
    CBaseControl* parent = Make();
    Make(parent);
    CButton* first = CreateChild<CButton>(parent);
    Make(parent);
    CButton* second = CreateChild<CImageButton>(parent);
    CFlatButton* third = CreateChild<CFlatButton>(parent);

    EXPECT_EQ(FirstChildOf<CButton>(*parent), first);
    EXPECT_EQ(FirstChildOf<CButton>(*parent, EChildOrder::LastToFirst), third);
    EXPECT_EQ(FirstChildOf<CImageButton>(*parent), second);
    EXPECT_EQ(FirstChildOf<CButton>(*first), nullptr) << "no children";

    // The sign gives the direction; the plain control between first and second does not count as a
    // neighbour.
    EXPECT_EQ(NeighbourChildOf<CButton>(*parent, first, +1), second);
    EXPECT_EQ(NeighbourChildOf<CButton>(*parent, second, -1), first);
    EXPECT_EQ(NeighbourChildOf<CButton>(*parent, first, -1), nullptr);
    EXPECT_EQ(NeighbourChildOf<CButton>(*parent, third, +1), nullptr);
    EXPECT_EQ(NeighbourChildOf<CButton>(*parent, parent, +1), nullptr) << "not one of the children";

    EXPECT_EQ(CountChildsOf<CBaseControl>(*parent), 5);
    EXPECT_EQ(CountChildsOf<CButton>(*parent), 3);
    EXPECT_EQ(CountChildsOf<CFlatButton>(*parent), 1);
    EXPECT_EQ(CountChildsOf<CButton>(*first), 0);
}

TEST_F(ControlKit, AContentPassCountsFromTheControlOrItsClientCorner)
{
    CBaseControl* control = Make();
    control->pos = {100, 50};
    control->size = {60, 40}; // A border of 2 and a header of 18: the client area is 56 by 18 from (102, 70).
    CRendererWrapper& wrapper = Wrapper();

    struct TCase
    {
        EContentOrigin origin;
        TRect2D clip;
        // Empty when no pass begins; otherwise the whole client area, unclipped, in the
        // coordinates that origin chooses.
        std::optional<TRect2D> area;
        TPoint2D offset;
        TRect2D visible;
    };
    // The offset is the control's corner (100, 50) or the client corner, 2 and 20 further. The
    // third row leaves a clip of width 56 and height 0 and still begins; the fourth leaves neither
    // width nor height and is refused, with no offset set.
    for (const TCase& row : {
             TCase{EContentOrigin::Control, {0, 0, 640, 480}, TRect2D{2, 20, 58, 38}, {100, 50}, {102, 70, 158, 88}},
             TCase{EContentOrigin::Client, {0, 0, 130, 80}, TRect2D{0, 0, 56, 18}, {102, 70}, {102, 70, 130, 80}},
             TCase{EContentOrigin::Control, {0, 0, 640, 70}, TRect2D{2, 20, 58, 38}, {100, 50}, {102, 70, 158, 70}},
             TCase{EContentOrigin::Client, {0, 0, 102, 70}, std::nullopt, {}, {}},
         })
    {
        SCOPED_TRACE(Va("clip to %d, %d", row.clip.right, row.clip.bottom));
        wrapper.Reset();
        EXPECT_EQ(BeginContent(*control, row.clip, &wrapper, row.origin), row.area);
        EXPECT_EQ(wrapper.GetDeltaOffset(), row.offset);
        if (row.area)
            EXPECT_EQ(wrapper.GetClipRect(), row.visible);
    }

    // The clip is wide enough to show the client area, so the cleared flag alone makes the next
    // call fail.
    control->draw_flags.Clear(EControlDraw::WindowContent);
    EXPECT_EQ(BeginContent(*control, {0, 0, 640, 480}, &wrapper), std::nullopt);
    EXPECT_EQ(BeginContent(*control, {0, 0, 640, 480}, nullptr), std::nullopt);
}

} // namespace
