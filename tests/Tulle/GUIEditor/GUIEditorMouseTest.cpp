#include "tests/Tulle/GUIEditor/FormEditorTest.h"

#include "Tulle/Controls/ScrollBar.h"

namespace
{

constexpr uint32_t Shift = Key::Shift | Key::LeftShift;
constexpr uint32_t RightShift = Key::Shift | Key::RightShift;
constexpr uint32_t Ctrl = Key::Ctrl | Key::LeftCtrl;
constexpr uint32_t Alt = Key::Alt | Key::LeftAlt;

class GUIEditorMouse : public FormEditorTest
{
protected:
    /// A form at (400, 100), 600 by 400, whose client area begins 2 pixels right and 20 down of its corner.
    CBaseControl* MakeForm()
    {
        CBaseControl* form = CreateAt("CBaseForm", {400, 100});
        EXPECT_NE(form, nullptr);
        return form;
    }

    /// A button of the form's, 100 by 26, with its corner at the screen point.
    CBaseControl* MakeButtonAt(TPoint2D corner)
    {
        CBaseControl* button = CreateAt("CButton", corner);
        EXPECT_NE(button, nullptr);
        return button;
    }
};

TEST_F(GUIEditorMouse, AFormAPanelAndAButtonAreMadeFromThePaletteWhereTheyAreClicked)
{
    CBaseControl* form = MakeForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->IsClass("CBaseForm"));
    EXPECT_EQ(form->parent, editor);
    EXPECT_EQ(form->pos, TPoint2D(400, 100));
    EXPECT_EQ(form->size, TPoint2D(600, 400)) << "the class's own size";
    EXPECT_EQ(form->GetObjectIDs(), "BaseForm1");
    EXPECT_EQ(form->caption.text, "BaseForm1");
    EXPECT_FALSE(form->abilities.Has(EControlAbility::SystemControl));
    EXPECT_EQ(Palette().GetMode(), ECTMode::Auto);
    EXPECT_TRUE(Selection().empty()) << "a new control is not selected";

    CBaseControl* panel = CreateAt("CPanel", {430, 150});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent, form);
    EXPECT_EQ(panel->pos, TPoint2D(28, 30));
    EXPECT_EQ(panel->GetObjectIDs(), "Panel1");

    CBaseControl* button = CreateAt("CButton", {450, 160});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent, panel);
    EXPECT_EQ(button->pos, TPoint2D(18, 8)) << "inside the panel's border of 2";
    EXPECT_EQ(button->caption.text, "Button1");
    EXPECT_EQ(Design(), (std::vector<CBaseControl*>{form, panel, button}));
}

TEST_F(GUIEditorMouse, WithShiftThePaletteStaysOnItsClass)
{
    MakeForm();
    PickClass("CButton");
    std::vector<std::string> names;
    for (const int row : {0, 1, 2})
    {
        CBaseControl* button = CreateAgainAt({420, 140 + 40 * row}, Shift);
        ASSERT_NE(button, nullptr);
        names.emplace_back(button->GetObjectIDs().View());
        EXPECT_EQ(Palette().GetMode(), ECTMode::Create);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Button1", "Button2", "Button3"}));
    ASSERT_NE(CreateAgainAt({420, 300}), nullptr);
    EXPECT_EQ(Palette().GetMode(), ECTMode::Auto);
}

TEST_F(GUIEditorMouse, ANewControlGoesIntoNoComponentOfAnother)
{
    MakeForm();
    CBaseControl* pages = CreateAt("CPageControl", {420, 140});
    ASSERT_NE(pages, nullptr);
    // The point lies on the page control's strip of tabs, its own part.
    CBaseControl* button = CreateAt("CButton", {430, 145});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent, pages);
}

TEST_F(GUIEditorMouse, OnePressSelectsAndGrabsACtrlPressOnlyToggles)
{
    MakeForm();
    CBaseControl* button = MakeButtonAt({450, 160});
    const TPoint2D start = button->pos;
    Drag({470, 170}, {485, 177});
    EXPECT_EQ(Selection(), std::vector<CBaseControl*>{button});
    EXPECT_EQ(button->pos, start + TPoint2D(15, 7));

    Drag({490, 175}, {520, 200}, Left | Ctrl);
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(button->pos, start + TPoint2D(15, 7)) << "a press with a modifier drags nothing";
    Down({490, 175}, Left | Ctrl);
    Up({490, 175}, Left | Ctrl);
    EXPECT_EQ(Selection(), std::vector<CBaseControl*>{button});
}

TEST_F(GUIEditorMouse, ClicksOnTheEmptySurfaceAndOnTheEditorsOwnWindowsKeepTheSelection)
{
    MakeForm();
    CBaseControl* button = MakeButtonAt({450, 160});
    ClickAt({470, 170});
    ASSERT_EQ(Selection(), std::vector<CBaseControl*>{button});
    for (const TPoint2D at : {TPoint2D{350, 600}, CentreOf(*Palette().m_pAuto.Get()), TPoint2D{150, 400}})
    {
        ClickAt(at);
        EXPECT_EQ(Selection(), std::vector<CBaseControl*>{button}) << at.x << "," << at.y;
    }
}

TEST_F(GUIEditorMouse, TheRubberBandTakesWhatItTouchesButNotWhereItStarted)
{
    CBaseControl* form = MakeForm();
    CBaseControl* first = MakeButtonAt({420, 140});
    CBaseControl* second = MakeButtonAt({540, 140});
    CBaseControl* third = MakeButtonAt({420, 240});

    // Around the first two, from a point of the form, which is not taken.
    Drag({410, 130}, {660, 180}, Left | Shift);
    EXPECT_EQ(Selection(), (std::vector<CBaseControl*>{first, second}));
    EXPECT_EQ(std::ranges::count(Selection(), form), 0);

    // Across the third's left edge: with the right Shift held at the release only a corner inside counts.
    Down({410, 245}, Left | Shift);
    MoveTo({430, 255}, Left | Shift);
    Up({430, 255}, Left | RightShift);
    EXPECT_TRUE(Selection().empty());
    Drag({410, 245}, {430, 255}, Left | Shift);
    EXPECT_EQ(Selection(), std::vector<CBaseControl*>{third});

    // Shift and Ctrl at the release toggle what the band takes; Shift and Alt take it away.
    Down({410, 130}, Left | Shift);
    MoveTo({660, 180}, Left | Shift);
    Up({660, 180}, Left | Shift | Ctrl);
    EXPECT_EQ(Selection(), (std::vector<CBaseControl*>{third, first, second}));
    Down({410, 130}, Left | Shift);
    MoveTo({530, 180}, Left | Shift);
    Up({530, 180}, Left | Shift | Alt);
    EXPECT_EQ(Selection(), (std::vector<CBaseControl*>{third, second}));
}

TEST_F(GUIEditorMouse, OnTheGridASizeDragStepsAndAMoveDoesNot)
{
    g_dwDeskTopStateFlags.Set(EDeskTopState::GridSnap);
    MakeForm();
    CBaseControl* button = MakeButtonAt({450, 160});
    const TPoint2D start = button->pos;

    // The right edge of the button, 100 wide, is at 549 on the screen.
    Drag({549, 170}, {561, 170});
    EXPECT_EQ(button->size, TPoint2D(110, 26));
    EXPECT_EQ(button->pos, start);

    Drag({480, 170}, {492, 170});
    EXPECT_EQ(button->pos, start + TPoint2D(12, 0));
    EXPECT_EQ(button->size, TPoint2D(110, 26));
}

TEST_F(GUIEditorMouse, ThePaletteModesDoWhatTheySay)
{
    CBaseControl* form = MakeForm();
    CBaseControl* button = MakeButtonAt({450, 160});
    ClickAt({470, 170});

    // Size mode: a press on the form's caption drags nothing.
    Palette().SetMode(ECTMode::Select);
    ClickAt({500, 105});
    ASSERT_EQ(Selection(), std::vector<CBaseControl*>{form});
    Palette().SetMode(ECTMode::Size);
    Drag({500, 105}, {540, 125});
    EXPECT_EQ(form->pos, TPoint2D(400, 100));
    EXPECT_EQ(form->size, TPoint2D(600, 400));

    // Move mode: a press on a control inside the selected form moves the form.
    Palette().SetMode(ECTMode::Move);
    Drag({470, 170}, {480, 190});
    EXPECT_EQ(form->pos, TPoint2D(410, 120));
    EXPECT_EQ(button->parent, form);

    // Select mode: a press selects and drags nothing.
    Palette().SetMode(ECTMode::Select);
    Drag({480, 190}, {500, 200});
    EXPECT_EQ(Selection(), std::vector<CBaseControl*>{button});
    EXPECT_EQ(form->pos, TPoint2D(410, 120));
}

TEST_F(GUIEditorMouse, AnAltDragPutsTheControlsWhereTheyAreDropped)
{
    MakeForm();
    CBaseControl* panel = CreateAt("CPanel", {430, 300});
    CBaseControl* button = MakeButtonAt({450, 160});
    ClickAt({470, 170});
    const TPoint2D onScreen = ScreenOf(*button);

    // Alt comes once the drag is under way: a press with Alt would take the control from the selection.
    Down({470, 170});
    MoveTo({480, 200}, Left | Alt);
    EXPECT_EQ(button->parent, editor) << "lifted onto the surface while it is dragged";
    EXPECT_EQ(ScreenOf(*button), onScreen + TPoint2D(10, 30));
    MoveTo({490, 320}, Left | Alt);
    Up({490, 320}, Left | Alt);
    EXPECT_EQ(button->parent, panel);
    EXPECT_EQ(ScreenOf(*button), onScreen + TPoint2D(20, 150));
    EXPECT_FALSE(button->state_flags.Has(EControlState::Minimized));

    // Dropped where no control lies, it stays on the surface.
    Down({490, 320});
    MoveTo({700, 650}, Left | Alt);
    Up({700, 650}, Left | Alt);
    EXPECT_EQ(button->parent, editor);
    EXPECT_EQ(ScreenOf(*button), onScreen + TPoint2D(230, 480));
    EXPECT_FALSE(button->state_flags.Has(EControlState::Minimized));

    // Alt let go before the drop: the control stays on the surface, where it was let go.
    Down({700, 650});
    MoveTo({490, 320}, Left | Alt);
    Up({490, 320}, Left);
    EXPECT_EQ(button->parent, editor);
    EXPECT_EQ(ScreenOf(*button), onScreen + TPoint2D(20, 150));
}

TEST_F(GUIEditorMouse, AnAltDragLiftsAControlOutOfAScrolledPanelWhereItIsSeen)
{
    MakeForm();
    CBaseControl* panel = CreateAt("CPanel", {430, 150});
    CBaseControl* button = MakeButtonAt({450, 160});
    ASSERT_EQ(button->parent, panel);
    // The button stands out of the panel's right edge, and the panel is scrolled 16 pixels to the right.
    button->SetWindowPosition({150, 8});
    panel->top_left = {16, 0};
    Frame();
    ASSERT_EQ(panel->top_left, TPoint2D(16, 0));
    const TPoint2D onScreen = ScreenOf(*button);
    ASSERT_EQ(onScreen, ScreenOf(*panel, {2 + 150 - 16, 2 + 8})) << "inside the border of 2, scrolled";

    const TPoint2D grip = onScreen + TPoint2D(10, 3); // above the panel's horizontal bar
    g_dwDeskTopStateFlags.Set(EDeskTopState::GridSnap);
    SetGridStep(16);
    ClickAt(grip);
    Down(grip);
    MoveTo(grip + TPoint2D(0, 40), Left | Alt);
    EXPECT_EQ(button->parent, editor);
    EXPECT_EQ(ScreenOf(*button), onScreen + TPoint2D(0, 40)) << "lifted where it was seen";
    MoveTo(grip + TPoint2D(0, 100), Left | Alt);
    Up(grip + TPoint2D(0, 100), Left | Alt);
    EXPECT_EQ(button->parent, panel->parent) << "dropped on the form below the panel";
    EXPECT_EQ(ScreenOf(*button), onScreen + TPoint2D(0, 100));
    g_dwDeskTopStateFlags.Clear(EDeskTopState::GridSnap);
    SetGridStep(5);
}

TEST_F(GUIEditorMouse, APanelsScrollBarStandsForThePanel)
{
    MakeForm();
    auto* panel = static_cast<CPanel*>(CreateAt("CPanel", {430, 150}));
    ASSERT_NE(panel, nullptr);
    CBaseControl* button = MakeButtonAt({450, 160});
    ASSERT_EQ(button->parent, panel);
    // Standing out of the panel's right edge, the button brings up the horizontal bar, which lies over its foot.
    button->SetWindowPosition({150, 8});
    Frame();
    CScrollBar* bar = panel->horz_sb.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->state_flags.Has(EControlState::Hidden));
    const TPoint2D onBar = CentreOf(*bar);

    // A press there selects the panel, and an Alt drag from there lifts the panel, its bar still in it.
    ClickAt(onBar);
    EXPECT_EQ(Selection(), std::vector<CBaseControl*>{panel});
    const TPoint2D panelOnScreen = ScreenOf(*panel);
    Down(onBar);
    MoveTo(onBar + TPoint2D(0, 100), Left | Alt);
    Up(onBar + TPoint2D(0, 100), Left | Alt);
    EXPECT_EQ(bar->parent, panel);
    EXPECT_EQ(ScreenOf(*panel), panelOnScreen + TPoint2D(0, 100));

    // A rubber band from the panel above the bar to beyond the bar's far corner takes what it touches but not the
    // panel where it started: the form and the button, never the bar, which is the panel's own.
    ASSERT_FALSE(bar->state_flags.Has(EControlState::Hidden));
    const TPoint2D barOnScreen = ScreenOf(*bar);
    const TPoint2D aboveBar = barOnScreen - TPoint2D(2, 8);
    ASSERT_EQ(editor->FindWindowAt(aboveBar, EFindWindow::Descend), panel);
    Drag(aboveBar, barOnScreen + bar->size + TPoint2D(2, 2), Left | Shift);
    EXPECT_EQ(Selection(), (std::vector<CBaseControl*>{panel->parent, button}));

    // A control made there goes into the panel, not into its bar.
    CBaseControl* made = CreateAt("CButton", CentreOf(*bar));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent, panel);
}

} // namespace
