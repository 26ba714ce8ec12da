/*
 * Puts standard controls on a 400 by 300 form and works them through the desk top's pointer input.
 * Each test places its controls, runs frames so that they are laid out, then clicks, hovers or
 * drags at points taken from the controls' current places. The results are read from the controls
 * themselves, from the sprites drawn, and from a counter bound to their events.
 */
#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/HintWindow.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/RadioButton.h"
#include "Tulle/Controls/Splitter.h"
#include "Tulle/Controls/StatusBar.h"
#include "Tulle/GUIShared/UndoRedo.h"
#include "tests/Tulle/Forms/FormTest.h"

namespace
{

using enum TCheckBoxState;

/// Counts what each control tells.
class CCounter : public CObjWithProps
{
public:
    void OnClick(CMouseEvent*) { ++clicks; }
    void OnCheck(CBaseControl* control) { checks.push_back(control); }

    int clicks = 0;
    std::vector<CBaseControl*> checks;
};

/// The standard controls on a form of the desk top, used with the pointer as a person uses them.
class ControlsOnDeskTop : public DeskTopFormTest
{
protected:
    void SetUp() override
    {
        DeskTopFormTest::SetUp();
        form = Make<CBaseForm>();
        form->pos = {100, 50};
        form->size = {400, 300};
        Frame();
    }

    /// At a place in the form's client area.
    template <class T>
    T* Put(TPoint2D pos)
    {
        T* control = Make<T>(form);
        control->pos = pos;
        return control;
    }

    /// The host tells the desk top where the pointer is before it passes the move on.
    void Hover(TPoint2D point)
    {
        DeskTop().m_Mouse.mouse_pos = point;
        DeskTop().HI_MouseMove(point, 0);
    }

    CBaseForm* form = nullptr;
    CCounter counter;
};

TEST_F(ControlsOnDeskTop, AButtonAndAThreeStateBoxFireTheirHandlersOnceAClick)
{
    auto* button = Put<CButton>({10, 10});
    button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CCounter::OnClick>(&counter);
    auto* box = Put<CCheckBox>({10, 50});
    box->check_box_flags = ECheckBoxFlag::AllowGrayed;
    box->Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CCounter::OnCheck>(&counter);
    Frame();

    ClickAt(CentreOf(*button));
    EXPECT_EQ(counter.clicks, 1);
    // Three clicks go full circle from Unchecked, so the fourth click below checks the box again.
    for (const TCheckBoxState expected : {Checked, Grayed, Unchecked})
    {
        ClickAt(CentreOf(*box));
        EXPECT_EQ(box->check_box_state, expected);
    }
    // One notification a click, all from the box; the button's count stays at 1, so a click on the
    // box does not reach it.
    EXPECT_EQ(counter.checks, std::vector<CBaseControl*>(3, box));
    EXPECT_EQ(counter.clicks, 1);

    ClickAt(CentreOf(*box));
    EXPECT_EQ(Sprites("chb_im_checked_1").size(), 1u) << "the box shows its new state";
}

TEST_F(ControlsOnDeskTop, OneRadioOfAGroupStaysChecked)
{
    std::vector<CRadioButton*> radios;
    for (const int row : {0, 1, 2})
    {
        radios.push_back(Put<CRadioButton>({10, 10 + 25 * row}));
        // Sharing a group index is what makes the three exclude each other.
        radios.back()->group_index = 1;
        radios.back()->Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CCounter::OnCheck>(&counter);
    }
    Frame();

    for (const int clicked : {0, 2, 2, 1})
    {
        SCOPED_TRACE(clicked);
        ClickAt(CentreOf(*radios[clicked]));
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(radios[index]->check_box_state, index == clicked ? Checked : Unchecked);
    }
    // The first click tells of radio 0 alone. The move to 2 tells of 0 losing its check, then of 2
    // gaining it; the second click on 2 changes nothing and tells nothing; the move to 1 tells of
    // 2, then of 1.
    EXPECT_EQ(counter.checks, (std::vector<CBaseControl*>{radios[0], radios[0], radios[2], radios[2], radios[1]}));
}

TEST_F(ControlsOnDeskTop, TheSplitterIsDraggedByThePointer)
{
    CBaseControl* pane = Make<CBaseControl>(form);
    pane->align = TAlign::Left;
    pane->size = {120, 100};
    auto* splitter = Make<CSplitter>(form);
    splitter->align = TAlign::Left;
    Make<CStatusBar>(form);
    Frame();
    Frame();
    // The splitter lies against the pane's right edge, so its place equals the pane's width. The
    // drags below count from this 120, hence the ASSERT.
    ASSERT_EQ(splitter->pos.x, 120);

    const TPoint2D grip = CentreOf(*splitter);
    Hover(grip);
    Frame();
    Wrapper().GetMousePointer()->Think();
    EXPECT_EQ(Wrapper().GetMousePointer()->GetCursorID(), TMousePointerID::VertSplit);
    // Only the horizontal part counts: 120 + 40 gives 160, and the 7 down is ignored.
    DragFromTo(grip, grip + TPoint2D(40, 7));
    EXPECT_EQ(pane->size.x, 160);
    EXPECT_EQ(splitter->pos.x, 160);
    // The splitter has moved, so the grip is now 40 further right. Going from +40 to -30 is 70 to
    // the left: 160 - 70 = 90.
    DragFromTo(grip + TPoint2D(40, 0), grip + TPoint2D(-30, 0));
    EXPECT_EQ(pane->size.x, 90);
}

TEST_F(ControlsOnDeskTop, ALabelFitsItsCaptionAndItsHintShowsAfterTheMouseRests)
{
    CHintWindow* hint = DeskTop().m_PopUps.hint_window.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->size, TPoint2D(100, 22));
    EXPECT_TRUE(hint->state_flags.Has(EControlState::Hidden));
    ASSERT_NE(DeskTop().undo_redo, nullptr);
    EXPECT_TRUE(DeskTop().undo_redo->IsEmpty());

    auto* label = Put<CLabel>({10, 10});
    label->caption.text = "Name";
    label->hint = "What the form is saved as";
    Frame();
    EXPECT_EQ(label->size.x, Wrapper().GetTextSize(nullptr, "Name").x + 10);

    Hover(CentreOf(*label));
    // Enough whole frames to come to about 1100 ms with the pointer at rest; the division rounds
    // down.
    for (int frame = 0; frame < 1100 / static_cast<int>(FrameMs); ++frame)
        Frame();
    ASSERT_FALSE(hint->state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(hint->text.text.View(), "What the form is saved as");
    EXPECT_EQ(hint->size, TPoint2D(100, 22)) << "the hint keeps its size";
    TPoint2D corner;
    hint->ClientToScreen(corner);
    // The fill is the 100 by 22 hint less one pixel on each side, and a sprite's place is its
    // centre, so it is looked for 50 and 11 from the hint's corner.
    const auto isHintFill = [&](const host::TSprite& sprite) {
        return sprite.width == 98 && sprite.height == 20 && sprite.x == corner.x + 50 && sprite.y == corner.y + 11;
    };
    EXPECT_EQ(std::ranges::count_if(Sprites("white_blend"), isHintFill), 1) << "drawn over the rest, opaque";
}

} // namespace
