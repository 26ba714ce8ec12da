/*
 * Runs the debug desk top frame by frame and checks its start-up state, the tool forms it drives
 * and the console variables that go with them. The GameDeskTopTools fixture builds on GameDeskTop,
 * registers two doubles and plugs the inspector double into the desk top, so that calls made by
 * the desk top end up in counters and lists a test can read. A test changes a key, a menu item, a
 * variable or a field of the double, usually runs Frame(), and then compares. Where a change is
 * picked up by a frame, Frame() has to stand between the change and the check.
 */
#include "Tulle/Forms/BaseForm.h"
#include "cl/Tulle/SpecificFiles/ToolFormLinks.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/DevTools.h"
#include "tests/cl/Tulle/GameDeskTopTest.h"

namespace
{

/// An inspector that notes what the desk top asks of it, with a panel or without.
class CInspectorDouble : public CBaseForm, public IUIEditorForm, public IUIEditorControl
{
    REFLECTED_CLASS(CInspectorDouble, CBaseForm);

    // Null is the case of a form without its panel: the desk top then has to skip the transitions
    // test and drop the hovered control.
    IUIEditorControl* GetEditorControl() override { return hasPanel ? this : nullptr; }
    void DeSelectAll() override { ++deselected; }
    CBaseControl* GetTransitionsOrderToggle() override { return toggle; }
    // Stores the think count at the moment of the call, which tells whether the test ran before or
    // after this form's Think() in the same frame.
    void DrawTransitionsTest() override { testedAfter.push_back(thinks); }
    CControl* Find_ControlAt(const TPoint2D&, uint32_t flags) override
    {
        // The point is ignored and the flags are kept, so a test picks the control found through
        // `under` and reads back how the search was made.
        findFlags = flags;
        return under;
    }
    void Select_Controls(TPointerList<CControl>*) override {}
    void Select_Control(CControl*, CForm*, bool) override {}
    void MouseMoveHook(const TPoint2D&, uint32_t) override {}
    void SizeMove_ControlHandler(TPointerList<CControl>*) override {}
    CCheckBox* GetElementPosSizeCheckBox() override { return nullptr; }
    void Think() override
    {
        // Counted ahead of the base call, so whatever runs inside CBaseForm::Think() already sees
        // the new number.
        ++thinks;
        CBaseForm::Think();
    }

    bool hasPanel = true;
    // Empty at first, which is the state in which no transitions test may run.
    TWeakRef<CBaseControl> toggle;
    CControl* under = nullptr;
    uint32_t findFlags = 0;
    int deselected = 0;
    int thinks = 0;
    std::vector<int> testedAfter; ///< How many frames had thought at each test.
};

inline void CInspectorDouble::Register()
{
    RegisterClass<CInspectorDouble>(Palette::None, ClassFlag::Control);
}

/// A debugger form that notes what it is to show.
class CDebuggerDouble : public CBaseForm, public ILuaDebuggerForm
{
    REFLECTED_CLASS(CDebuggerDouble, CBaseForm);

    void LoadFile(const char* file, bool skipText) override { loaded.emplace_back(file, skipText); }
    void SetBreakPlace(int line) override { breakLine = line; }

    // One entry for each call, so a test can tell a second load from the first.
    std::vector<std::pair<std::string, bool>> loaded;
    int breakLine = -1;
};

inline void CDebuggerDouble::Register()
{
    RegisterClass<CDebuggerDouble>(Palette::None, ClassFlag::Control);
}

/// With an inspector in place of the one that is not written yet.
class GameDeskTopTools : public GameDeskTop
{
protected:
    // The base goes first because it sets deskTop, the parent of the inspector. The classes are
    // registered before an object of either is created.
    void SetUp() override
    {
        GameDeskTop::SetUp();
        CInspectorDouble::Register();
        CDebuggerDouble::Register();
        inspector = CreateChild<CInspectorDouble>(deskTop);
        ASSERT_NE(inspector, nullptr);
        // With this pointer filled, the menu item, the console command and the frames act on the
        // double.
        deskTop->m_pUIEditorForm = inspector;
        inspector->size = {200, 100};
    }

    /// A control of a current form, at (200, 200) 40 by 20 in form units.
    CControl& MakeGameControl()
    {
        CForm& form = OpenForm("    text label { x 200 y 200 width 40 height 20 }");
        // The reference is taken without a null check: the text just loaded declares "label", so
        // changing that name means changing both lines.
        return *form.FindControl(false, "label");
    }

    CInspectorDouble* inspector = nullptr;
};

} // namespace

TEST_F(GameDeskTop, StartUpMakesItWithItsStatusPanelAndMenusAndItCoversTheScreen)
{
    EXPECT_EQ(g_pDeskTop->m_pDeskTop, g_pDeskTop);
    const TPoint2D screen{static_cast<int>(engine.draw2D.m_Screen.m_nWidth),
                          static_cast<int>(engine.draw2D.m_Screen.m_nHeight)};
    EXPECT_EQ(deskTop->size, screen);
    // The new screen size reaches the desk top with the next frame, hence the Frame() before the
    // second comparison.
    engine.draw2D.SetScreenSize(800, 600);
    Frame();
    EXPECT_EQ(deskTop->size, TPoint2D(800, 600));

    const CDebugDeskTopStatusPanel* panel = deskTop->m_pStatusPanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->caption.text.View(), "DeskTop - Debug Mode");
    EXPECT_TRUE(panel->state_flags.Has(EControlState::Minimized));
    EXPECT_EQ(panel->align, TAlign::Bottom);
    EXPECT_EQ(panel->size.y, 24);
    EXPECT_TRUE(panel->abilities.Has(EControlAbility::SystemControl));

    const CMenu* bar = deskTop->main_menu;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Captions(bar), (std::vector<std::string>{"File", "Edit", "Windows", "Debug"}));
    // Items with an empty caption count as entries, so the places of both gaps are fixed along
    // with the names.
    EXPECT_EQ(Captions(deskTop->m_Menu.mi_file->sub_menu),
              (std::vector<std::string>{"Maps", "", "New", "Open", "Save", "Save As", "Save All", "", "Exit"}));
    EXPECT_EQ(Captions(deskTop->m_Menu.mi_edit->sub_menu),
              (std::vector<std::string>{"Design Mode", "Reduce Gamma", "GUI Editor", "Game Editor", "VKL UI Editor"}));
    EXPECT_EQ(Captions(deskTop->m_pMapsMenuItem->sub_menu), std::vector<std::string>{""});
    for (const CMenuItem* checked : {deskTop->m_Menu.mi_edit_design_mode.Get(), deskTop->m_pReduceGammaMenuItem.Get()})
        EXPECT_EQ(checked->menu_item_flags.ToBits(), 0xDu);
    EXPECT_EQ(deskTop->m_pVKLUIEditorMenuItem->event_code, 17);
    EXPECT_EQ(deskTop->m_pMapsMenuItem->event_code, 18);
    EXPECT_EQ(deskTop->m_pReduceGammaMenuItem->event_code, 19);
}

TEST_F(GameDeskTop, DebugGUIShowsTheStatusPanelWithTheOverlay)
{
    CMenuItem* gui = deskTop->m_Menu.mi_debug_gui;
    // The first choice switches the overlay on and the second switches it off; the panel is
    // minimized exactly when the overlay is off. No frame is needed in between.
    for (const bool on : {true, false})
    {
        Choose(gui);
        EXPECT_EQ(g_dwDeskTopStateFlags.Has(EDeskTopState::DebugOverlay), on);
        EXPECT_EQ(deskTop->m_pStatusPanel->state_flags.Has(EControlState::Minimized), !on);
    }

    // The loop left the overlay off, so this third choice turns it on for the drawing check. The
    // choice at the end turns it off again, because the state flags are global.
    Choose(gui);
    PointAt({300, 300});
    Frame();
    engine.input.Press(EKey::MouseMiddle);
    Frame();
    EXPECT_FALSE(Sprites("font").empty()) << "the clip test's letters";
    Choose(gui);
}

TEST_F(GameDeskTopTools, TheTransitionsTestRunsOnceAFrameBeforeTheToolkitsFrameOrAfterItWhileItsToggleIsDown)
{
    Frame();
    EXPECT_TRUE(inspector->testedAfter.empty()) << "no toggle, no test";

    auto* toggle = CreateChild<CButton>(inspector);
    inspector->toggle = toggle;
    // Suppose this is 5. With the toggle up the test runs before the form thinks and records 5,
    // and the frame ends at 6. With the toggle down the form thinks first, so the next record is
    // 7, which is before + 2.
    const int before = inspector->thinks;
    Frame();
    EXPECT_EQ(inspector->testedAfter, std::vector<int>{before});
    toggle->state_flags.Set(EControlState::Down);
    Frame();
    EXPECT_EQ(inspector->testedAfter, (std::vector<int>{before, before + 2}));

    // The toggle is still there and still down, so the missing panel alone has to stop the test.
    inspector->hasPanel = false;
    Frame();
    EXPECT_EQ(inspector->testedAfter.size(), 2u) << "without the panel";
}

TEST_F(GameDeskTopTools, TheInspectorIsShownExactlyWhileItsVariableIsSet)
{
    // The menu and the command toggle the window and its variable together, so that frames keep what they chose.
    Choose(deskTop->m_pVKLUIEditorMenuItem);
    Frame();
    EXPECT_TRUE(inspector->state_flags.Has(EControlState::Hidden)) << "the menu hides it";
    EXPECT_EQ(cl_show_vkl_ui_inspector->GetInt(), 0);
    Choose(deskTop->m_pVKLUIEditorMenuItem);
    Frame();
    EXPECT_FALSE(inspector->state_flags.Has(EControlState::Hidden)) << "and shows it again";
    EXPECT_EQ(cl_show_vkl_ui_inspector->GetInt(), 1);

    // Here nothing but the variable changes, so the frame itself has to carry the value over to
    // the window.
    Command("cl_show_vkl_ui_inspector 0");
    Frame();
    EXPECT_TRUE(inspector->state_flags.Has(EControlState::Hidden)) << "the variable alone hides it";
    Cmd_vkl_ui_inspector_toggle_visibility();
    Frame();
    EXPECT_FALSE(inspector->state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(cl_show_vkl_ui_inspector->GetInt(), 1);
}

TEST_F(GameDeskTopTools, KeyFourClearsTheSelectionWhileTheInspectorIsShown)
{
    CControl& control = MakeGameControl();
    CKeyboardEvent key;
    key.key = 4;
    // The hidden round comes first, so the count of DeSelectAll() calls is still 0 there and
    // reaches 1 in the second round.
    for (const bool shown : {false, true})
    {
        SCOPED_TRACE(shown);
        // Set() with a second argument sets or clears the flag. A minimized inspector counts as
        // not shown, even though it is not Hidden.
        inspector->state_flags.Set(EControlState::Minimized, !shown);
        deskTop->m_SelectedControls.AddItem(&control);
        // Brings m_PosSizeRecords in line with the selection, so that the key press has records to
        // clear.
        deskTop->UpdateSelState(true);
        deskTop->ThisControlKeyPress(&key);
        EXPECT_EQ(deskTop->m_SelectedControls.IsEmpty(), shown);
        EXPECT_EQ(deskTop->m_PosSizeRecords.IsEmpty(), shown);
        EXPECT_EQ(inspector->deselected, shown ? 1 : 0);
        // In the first round the key leaves the selection in place; it is emptied here so that the
        // second round starts with nothing selected.
        deskTop->m_SelectedControls.Clear();
        deskTop->UpdateSelState(true);
    }
}

TEST_F(GameDeskTopTools, TheControlUnderThePointerIsFollowedAndFramedOnlyWhileTheHighlightIsOn)
{
    CControl& control = MakeGameControl();
    inspector->under = &control;
    PointAt({500, 400});
    Frame();
    EXPECT_EQ(deskTop->m_pHoverControl, &control);
    // Counted while the control is already followed but not yet framed, so any sprites above this
    // number come from the frame.
    const size_t plain = Sprites().size();

    // The value 1 is what makes the frame appear here; the hover itself was found without it.
    Command("cl_disable_vkl_ui_highlight 1");
    Frame();
    EXPECT_GT(Sprites().size(), plain) << "framed twice";
    EXPECT_EQ(inspector->findFlags, 0u);
    engine.input.Press(EKey::RightShift);
    Frame();
    EXPECT_EQ(inspector->findFlags, 1u) << "hidden controls too";

    inspector->hasPanel = false;
    Frame();
    EXPECT_EQ(deskTop->m_pHoverControl, nullptr) << "a form without its panel finds nothing";
    inspector->hasPanel = true;
    PointAt({inspector->pos.x + 10, inspector->pos.y + 10});
    inspector->under = nullptr;
    Frame();
    EXPECT_EQ(deskTop->m_pHoverControl, nullptr) << "over a tool window the hover is left alone";
}

TEST_F(GameDeskTopTools, TheDebuggerIsCentredAndShownWithTheFileAndLineWhereTheScriptStopped)
{
    auto* debugger = CreateChild<CDebuggerDouble>(deskTop);
    debugger->size = {300, 200};
    // Hidden beforehand, so that the activation has to make it visible.
    debugger->SetVisible(false);
    deskTop->m_pLuaDebuggerForm = debugger;

    g_pDevTools->ActivateLuaDebuggerForm(12, "scripts/gate.lua");
    EXPECT_FALSE(debugger->state_flags.Has(EControlState::Hidden));
    // On a desk top of 800 by 600 this gives (250, 200).
    EXPECT_EQ(debugger->pos, TPoint2D((deskTop->size.x - 300) / 2, (deskTop->size.y - 200) / 2));
    EXPECT_EQ(debugger->loaded, (std::vector<std::pair<std::string, bool>>{{"scripts/gate.lua", false}}));
    EXPECT_EQ(debugger->breakLine, 12);

    deskTop->ActivateLuaDebuggerForm(false, 0, nullptr);
    EXPECT_TRUE(debugger->state_flags.Has(EControlState::Hidden));
    // A line of -1 shows the form but skips LoadFile(), so the list keeps its one entry from the
    // first activation.
    deskTop->ActivateLuaDebuggerForm(true, -1, "scripts/gate.lua");
    EXPECT_FALSE(debugger->state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(debugger->loaded.size(), 1u) << "no line, nothing loaded";
}

TEST_F(GameDeskTop, HidingTheDeskTopKeepsTheDesignSwitchForItsReturn)
{
    Command("cl_disable_vkl_ui_execution 1");
    // SetUp() set cl_show_ui_editor to 1, so both variables are 1 here. The first toggle takes
    // both to 0 and the second brings both back to 1, which means the design switch was remembered
    // in between.
    Cmd_Tulle_toggle_allow_execution();
    EXPECT_EQ(gm->pCvars->GetInt("cl_show_ui_editor"), 0);
    EXPECT_EQ(gm->pCvars->GetInt("cl_disable_vkl_ui_execution"), 0);
    Cmd_Tulle_toggle_allow_execution();
    EXPECT_EQ(gm->pCvars->GetInt("cl_show_ui_editor"), 1);
    EXPECT_EQ(gm->pCvars->GetInt("cl_disable_vkl_ui_execution"), 1);
}
