/*
 * Drives the desk top's menu from two sides: by pointer moves and clicks that travel through
 * frames, and by click events built by hand and given straight to the handlers. The pointer tests
 * must call Settle between steps, because positions come from the layout and a click is held back
 * for the double-click interval. Commands act on the links in m_Menu, on the forms these lead to
 * and on g_dwDeskTopStateFlags, which is global and is therefore cleared after each test. The last
 * test ties the property table of the desk top to those same links, row by row.
 */
#include "Tulle/Controls/HintWindow.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/PopUpMenu.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/DeskTop/FormInfoMenuItem.h"
#include "Tulle/Dialogs/BaseDialog.h"
#include "Tulle/Forms/EditorForm.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/GUIEditor/GUIEditorMainForm.h"
#include "Tulle/GUIEditor/SysObjInspForm.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/DeskTop/DeskTopTest.h"

namespace
{

class DeskTopMenu : public DeskTopTest
{
protected:
    void TearDown() override
    {
        // Commands leave design mode or the overlay switched on in this global, which would
        // otherwise leak into the next test.
        g_dwDeskTopStateFlags = {};
        DeskTopTest::TearDown();
    }

    CMenu& Bar() const { return *deskTop->main_menu.Get(); }

    /// The captions of the menu's items, hidden ones in brackets.
    static std::vector<std::string> Captions(const CBaseControl& menu)
    {
        std::vector<std::string> captions;
        for (const CMenuItem& item : TChildsOf<CMenuItem>(menu))
        {
            // An item without a caption gives an empty string, like the one between "Lan Menu" and
            // "Exit" in the File menu.
            const std::string caption = item.caption.text.c_str();
            captions.push_back(item.state_flags.Has(EControlState::Hidden) ? "(" + caption + ")" : caption);
        }
        return captions;
    }

    /// The middle of the item on the screen.
    static TPoint2D MiddleOf(CBaseControl& item)
    {
        // Starts as the item's own origin and is turned into screen coordinates in place. An item
        // of size {60, 20} whose corner lands at {40, 0} gives {70, 10}.
        TPoint2D corner;
        item.ClientToScreen(corner);
        return corner + TPoint2D{item.size.x / 2, item.size.y / 2};
    }

    /// Lays out the bar and the menus as a frame does, once a held-back click has gone out: menu items take double
    /// clicks, so that their clicks wait for the interval.
    void Settle() { Frame(g_dwMouseDblClickTime); }

    // A null pointer counts as closed, and as not shown in IsShown below, so a missing window
    // fails an expectation instead of crashing the test.
    static bool IsOpen(const CPopUpWindow* popUp) { return popUp && !popUp->state_flags.Has(EControlState::Hidden); }
    static bool IsShown(const CBaseControl* control)
    {
        return control && !control->state_flags.Has(EControlState::Hidden);
    }

    /// A click on the item, as its menu reports it to the form under whose bar it hangs.
    void Choose(CMenuItem* item, uint32_t buttons = 1)
    {
        // The event goes straight to the handler, past the queue and the double-click wait, so its
        // effect can be checked right after the call without Settle.
        CMouseEvent event;
        event.sender = event.target = event.cn_mouse_clicked_at = item;
        event.butons = buttons;
        deskTop->MainMenuMenuItemClick(&event);
    }
};

} // namespace

TEST_F(DeskTopMenu, TheBarHoldsTheDeveloperMenu)
{
    TDeskTopMenuState& menu = deskTop->m_Menu;
    // Windows is in the bar from the start but hidden, as no form is listed in it yet.
    EXPECT_EQ(Captions(Bar()), (std::vector<std::string>{"File", "Edit", "(Windows)", "Debug"}));
    ASSERT_TRUE(menu.mi_file && menu.mi_file->sub_menu);
    EXPECT_EQ(Captions(*menu.mi_file->sub_menu),
              (std::vector<std::string>{"New", "Open", "Save", "Save As", "Save All", "Lan Menu", "", "Exit"}));
    EXPECT_EQ(Captions(*menu.mi_edit->sub_menu),
              (std::vector<std::string>{"Design Mode", "GUI Editor", "Game Editor"}));
    EXPECT_EQ(Captions(*menu.mi_debug->sub_menu), (std::vector<std::string>{"GUI", "Sys Obj Insp"}));

    constexpr uint32_t BarItem = 0x10; // No sub-menu arrow.
    struct TRow
    {
        CMenuItem* item;
        const char* caption;
        int code;
        uint32_t flags;
    };
    // The codes have gaps, as 7 and 14 belong to no row here. Windows carries EV_NONE and File
    // carries 0, so neither has a command code of its own in this table.
    for (const TRow& row : {TRow{menu.mi_file_new, "New", 1, 0},
                            {menu.mi_file_open, "Open", 2, 0},
                            TRow{menu.mi_file_save, "Save", 3, 0},
                            {menu.mi_file_save_as, "Save As", 4, 0},
                            TRow{menu.mi_file_save_all, "Save All", 5, 0},
                            {menu.mi_file_exit, "Exit", 6, 0},
                            TRow{menu.mi_edit, "Edit", 8, BarItem},
                            {menu.mi_edit_design_mode, "Design Mode", 9, 0xD},
                            TRow{menu.mi_edit_gui_editor, "GUI Editor", 10, 0},
                            TRow{menu.mi_edit_game_editor, "Game Editor", 11, 0},
                            {menu.mi_debug, "Debug", 12, BarItem},
                            TRow{menu.mi_debug_gui, "GUI", 13, 9},
                            {menu.mi_debug_sys_obj_insp, "Sys Obj Insp", 15, 0},
                            TRow{menu.mi_windows, "Windows", EV_NONE, BarItem},
                            {menu.mi_file, "File", 0, BarItem}})
    {
        // Adds the caption to a failure message, since the rows share the same expectations.
        SCOPED_TRACE(row.caption);
        // Stops the test on a missing item, because the lines below dereference it.
        ASSERT_NE(row.item, nullptr);
        EXPECT_STREQ(row.item->caption.text.c_str(), row.caption);
        EXPECT_EQ(static_cast<int>(row.item->event_code), row.code);
        EXPECT_EQ(row.item->menu_item_flags.ToBits(), row.flags);
    }
    // This link stays null for good, although it still takes up a row in the property table.
    EXPECT_EQ(menu.mi_debug_spare, nullptr);
    EXPECT_FALSE(IsDesignMode()) << "the Design Mode item starts checked all the same";
}

TEST_F(DeskTopMenu, TheDeskTopsOwnWindowsKeepTheirInputInDesignMode)
{
    EXPECT_TRUE(Bar().abilities.Has(EControlAbility::SystemControl));
    EXPECT_TRUE(deskTop->abilities.Has(EControlAbility::SystemBoundary));
    EXPECT_FALSE(deskTop->draw_flags.Has({EControlDraw::Border, EControlDraw::Header, EControlDraw::WindowContent}));
    EXPECT_EQ(deskTop->m_pDeskTop, deskTop);
    for (CScrollBar* bar : {deskTop->vert_sb.Get(), deskTop->horz_sb.Get()})
    {
        ASSERT_NE(bar, nullptr);
        // The bar and its three parts are checked one by one, each for a mark of its own. The null
        // test comes first, so a part that was not made fails instead of crashing.
        for (CBaseControl* part : std::initializer_list<CBaseControl*>{bar, bar->less, bar->scroller, bar->more})
            EXPECT_TRUE(part && part->abilities.Has(EControlAbility::SystemControl));
    }
    EXPECT_TRUE(deskTop->auto_bt->abilities.Has(EControlAbility::SystemControl));

    // The hint window is made along with the desk top and waits hidden as its child.
    CHintWindow* hint = deskTop->m_PopUps.hint_window;
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->parent, deskTop);
    EXPECT_TRUE(hint->state_flags.Has(EControlState::Hidden));
    EXPECT_TRUE(hint->draw_flags.Has(EControlDraw::DrawApart));
}

TEST_F(DeskTopMenu, FileThenEditAlongTheBarThenDesignModeFlipsTheCheckAndTheMode)
{
    TDeskTopMenuState& menu = deskTop->m_Menu;
    // Without a first layout the items have no settled place, and MiddleOf would aim the click
    // wrongly.
    Settle();
    Click(MiddleOf(*menu.mi_file));
    // The click on File goes out only once the interval has passed, so the menu is not open before
    // this.
    Settle();
    EXPECT_TRUE(IsOpen(menu.mi_file->sub_menu));

    // While one menu is open, moving along the bar is enough to close it and open its neighbour;
    // no click is needed.
    Move(MiddleOf(*menu.mi_edit));
    Settle();
    EXPECT_FALSE(IsOpen(menu.mi_file->sub_menu));
    ASSERT_TRUE(IsOpen(menu.mi_edit->sub_menu));

    Move(MiddleOf(*menu.mi_edit_design_mode));
    Click(MiddleOf(*menu.mi_edit_design_mode));
    Settle();
    // The check and the mode start out opposed, the item checked and the mode off. Each choice
    // flips both, so they stay opposed: now the mode is on and the check is gone.
    EXPECT_TRUE(IsDesignMode());
    EXPECT_FALSE(menu.mi_edit_design_mode->IsChecked());
    EXPECT_FALSE(IsOpen(menu.mi_edit->sub_menu));
    // Choosing an item also closes the chain of menus, so no pop-up may stay on record.
    EXPECT_TRUE(deskTop->m_PopUps.popups.IsEmpty());

    // The second round runs in design mode, where ordinary controls would lose their input, and
    // must bring the check and the mode back.
    Click(MiddleOf(*menu.mi_edit));
    Settle();
    ASSERT_TRUE(IsOpen(menu.mi_edit->sub_menu));
    Move(MiddleOf(*menu.mi_edit_design_mode));
    Click(MiddleOf(*menu.mi_edit_design_mode));
    Settle();
    EXPECT_FALSE(IsDesignMode()) << "the menus keep their input in design mode";
    EXPECT_TRUE(menu.mi_edit_design_mode->IsChecked());
}

TEST_F(DeskTopMenu, TheToolFormsAreMadeOnFirstUseThenShownAndHidden)
{
    TDeskTopMenuState& menu = deskTop->m_Menu;
    // The first choice makes the editor, shows it, turns design mode on and hides the desk top's
    // bar.
    Choose(menu.mi_edit_gui_editor);
    auto* editor = Cast<CGUIEditorMainForm>(menu.gui_editor.Get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parent, deskTop);
    EXPECT_TRUE(IsShown(editor));
    EXPECT_TRUE(IsDesignMode());
    EXPECT_FALSE(IsShown(&Bar())) << "the editor has a bar of its own";
    // The second choice undoes all of that but keeps the form: the link still names the same
    // object, now hidden.
    Choose(menu.mi_edit_gui_editor);
    EXPECT_EQ(menu.gui_editor.Get(), editor);
    EXPECT_FALSE(IsShown(editor));
    EXPECT_FALSE(IsDesignMode());
    EXPECT_TRUE(IsShown(&Bar()));

    Choose(menu.mi_debug_sys_obj_insp);
    auto* inspector = Cast<CCSysObjInspForm>(menu.sys_obj_insp.Get());
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(inspector->pos, TPoint2D(100, 100));
    // With Hide as its close action the inspector outlives being closed, so the link in the menu
    // state stays good for the next choice.
    EXPECT_EQ(inspector->close_action, TBaseFormCloseAction::Hide);
    EXPECT_TRUE(IsShown(inspector));
    // The inspector is visible after the first choice, so the next one hides it and the one after
    // shows it again. Neither makes a new form.
    for (const bool shown : {false, true})
    {
        Choose(menu.mi_debug_sys_obj_insp);
        EXPECT_EQ(menu.sys_obj_insp.Get(), inspector);
        EXPECT_EQ(IsShown(inspector), shown);
    }
}

TEST_F(DeskTopMenu, AToolFormThatCannotBeMadeByNameIsReportedAndTheCommandDoesNothingElse)
{
    // The tool forms are made by class name, so taking the names out of the types list makes their
    // creation fail.
    g_pTypesList->UnRegisterType(CGUIEditorMainForm::ClassName);
    g_pTypesList->UnRegisterType(CCSysObjInspForm::ClassName);
    TDeskTopMenuState& menu = deskTop->m_Menu;
    // The link stays null after a failure, so the second round tries again and must report again
    // instead of passing in silence.
    for (const int time : {1, 2})
    {
        SCOPED_TRACE(time);
        Choose(menu.mi_edit_gui_editor);
        ExpectProblem("CTulle_Manager::CreateControl( \"CGUIEditorMainForm\", ");
        EXPECT_EQ(menu.gui_editor.Get(), nullptr);
        // Design mode and the bar are untouched, so the command must have the form in hand before
        // it changes either.
        EXPECT_FALSE(IsDesignMode());
        EXPECT_TRUE(IsShown(&Bar()));

        Choose(menu.mi_debug_sys_obj_insp);
        ExpectProblem("CTulle_Manager::CreateControl( \"CCSysObjInspForm\", ");
        EXPECT_EQ(menu.sys_obj_insp.Get(), nullptr);
    }
}

TEST_F(DeskTopMenu, TheOtherCommandsAreLeftToADerivedDeskTop)
{
    TDeskTopMenuState& menu = deskTop->m_Menu;
    // None of these may set a state flag, and that includes File and Debug, whose choice merely
    // concerns their sub-menus.
    for (CMenuItem* item : {menu.mi_file_new, menu.mi_file_open, menu.mi_file_save, menu.mi_file_save_as,
                            menu.mi_file_save_all, menu.mi_edit_game_editor, menu.mi_file, menu.mi_debug})
        Choose(item);
    EXPECT_TRUE(g_dwDeskTopStateFlags.IsEmpty());

    Choose(menu.mi_debug_gui);
    // The whole set is compared, so the overlay flag must be the only one raised. The same item
    // clears it again.
    EXPECT_EQ(g_dwDeskTopStateFlags, EDeskTopState::DebugOverlay);
    Choose(menu.mi_debug_gui);
    EXPECT_TRUE(g_dwDeskTopStateFlags.IsEmpty());

    // An event that names no clicked item, and no event at all, must both be taken without effect.
    CMouseEvent fromNoItem;
    fromNoItem.sender = deskTop;
    deskTop->MainMenuMenuItemClick(&fromNoItem);
    deskTop->MainMenuMenuItemClick(nullptr);
    EXPECT_EQ(deskTop->HandleGameEditorToggle(nullptr), THandlerResult::Handled);
    // The toggle does not need its event: given null it still switches design mode on.
    EXPECT_EQ(deskTop->HandleDesignModeToggle(nullptr), THandlerResult::Handled);
    EXPECT_TRUE(IsDesignMode());
}

TEST_F(DeskTopMenu, ExitEndsTheProgram)
{
    // The command ends the process, so EXPECT_EXIT runs it in a child process. In this style the
    // child runs the test binary afresh up to this statement instead of just forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Choose(deskTop->m_Menu.mi_file_exit), testing::ExitedWithCode(0), "");
}

TEST_F(DeskTopMenu, TheWindowsMenuListsTheDeskTopsFormsAndShowsOrHidesThem)
{
    auto* form = Make<CBaseForm>();
    form->caption.text = "Probe";
    auto* dialog = Make<CBaseDialog>();
    auto* inner = Make<CBaseForm>(form);
    CBaseEvent created;
    // The creation notice is given by hand for each form, with one event reused and its sender
    // changed.
    for (CBaseForm* made : {static_cast<CBaseForm*>(form), static_cast<CBaseForm*>(dialog), inner})
    {
        created.sender = made;
        deskTop->HandleCreateObject(&created);
    }
    CMenuItem* windows = deskTop->m_Menu.mi_windows;
    ASSERT_NE(windows->sub_menu, nullptr);
    // Collected only after all three notices, so that an entry made for the dialog or for the
    // inner form would be counted too.
    const std::vector<CFormInfoMenuItem*> entries = [&] {
        std::vector<CFormInfoMenuItem*> all;
        for (CFormInfoMenuItem& entry : TChildsOf<CFormInfoMenuItem>(*windows->sub_menu))
            all.push_back(&entry);
        return all;
    }();
    ASSERT_EQ(entries.size(), 1u) << "neither a dialog nor a form inside another";
    CFormInfoMenuItem* entry = entries[0];
    EXPECT_EQ(entry->form, form);
    EXPECT_STREQ(entry->caption.text.c_str(), "Probe");
    form->caption.text = "Renamed";
    // The entry takes up a new caption when it thinks, not at the moment the form is renamed.
    entry->Think();
    EXPECT_STREQ(entry->caption.text.c_str(), "Renamed");

    // Opened first so that the click can be seen to close it.
    deskTop->PopUp(windows->sub_menu, {10, 10}, nullptr);
    CMouseEvent click;
    click.cn_mouse_clicked_at = entry;
    // Button 2 on the entry changes nothing: the form stays shown and the menu stays open.
    click.butons = 2;
    EXPECT_EQ(deskTop->HandleMouseClick(&click), THandlerResult::NotHandled);
    EXPECT_TRUE(IsShown(form));
    EXPECT_TRUE(IsOpen(windows->sub_menu));
    click.butons = 1;
    // Button 1 hides the form and closes the menu. The handler returns NotHandled here as well, so
    // its result does not tell whether it acted.
    EXPECT_EQ(deskTop->HandleMouseClick(&click), THandlerResult::NotHandled);
    EXPECT_FALSE(IsShown(form));
    EXPECT_FALSE(IsOpen(windows->sub_menu));

    // The watch is set up before the form goes, because the entry is destroyed with it and its
    // pointer must not be followed afterwards.
    const TControlWatch listed(entry);
    g_pGUIManager->DestroyControl(form);
    EXPECT_TRUE(listed.Lost()) << "a destroyed form leaves the menu";
}

TEST_F(DeskTopMenu, TheDeskTopRegistersItsMenuItsHintAndItsToolForms)
{
    const CClassInfo* info = g_pTypesList->FindClassInfo(CDeskTop::ClassName);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CMainForm");
    EXPECT_EQ(info->m_pCategory, nullptr);
    std::vector<std::string> properties;
    // Each row becomes its name, a space and its type. A row with an empty name therefore starts
    // with the space, as in " CMenuItem*".
    for (const TPropertyInfoRec& record : info->GetOwnProperties())
        properties.push_back(std::string(record.m_pName) + " " + std::string(record.m_TypeText.View()));
    const std::string item = " CMenuItem*";
    // The order is part of the expectation, and it is the same order as in the list of fields
    // further down.
    const std::vector<std::string> expected = {"mi_file" + item,
                                               item,
                                               item,
                                               item,
                                               item,
                                               item,
                                               "mi_file_exit" + item,
                                               "mi_edit" + item,
                                               "mi_edit_design_mode" + item,
                                               "mi_edit_gui_editor" + item,
                                               item,
                                               item,
                                               item,
                                               item,
                                               item,
                                               "mi_windows" + item,
                                               "hint_window CHintWindow*",
                                               "gui_editor CGUIEditorMainForm*",
                                               " CCSysObjInspForm*"};
    EXPECT_EQ(properties, expected);
    EXPECT_TRUE(info->m_HandlersInfo.empty());

    // Most rows have no name: only their place says which field each one reaches.
    TDeskTopMenuState& menu = deskTop->m_Menu;
    // Both tool forms are made on first use, so they are called up here; otherwise their two links
    // would be null as well, and the null count below would be 3 instead of 1.
    Choose(menu.mi_edit_gui_editor);
    Choose(menu.mi_debug_sys_obj_insp);
    ASSERT_TRUE(menu.gui_editor && menu.sys_obj_insp);
    const std::vector<void*> fields = {menu.mi_file.Get(),
                                       menu.mi_file_new.Get(),
                                       menu.mi_file_open.Get(),
                                       menu.mi_file_save.Get(),
                                       menu.mi_file_save_as.Get(),
                                       menu.mi_file_save_all.Get(),
                                       menu.mi_file_exit.Get(),
                                       menu.mi_edit.Get(),
                                       menu.mi_edit_design_mode.Get(),
                                       menu.mi_edit_gui_editor.Get(),
                                       menu.mi_edit_game_editor.Get(),
                                       menu.mi_debug.Get(),
                                       menu.mi_debug_gui.Get(),
                                       menu.mi_debug_spare.Get(),
                                       menu.mi_debug_sys_obj_insp.Get(),
                                       menu.mi_windows.Get(),
                                       deskTop->m_PopUps.hint_window.Get(),
                                       menu.gui_editor.Get(),
                                       menu.sys_obj_insp.Get()};
    std::vector<void*> reached;
    // Each record is given the address of the desk top and must yield the pointer held in its
    // field. A row tied to the wrong field puts a different pointer in that place.
    for (const TPropertyInfoRec& record : info->GetOwnProperties())
        reached.push_back(record.GetValueIn(static_cast<void*>(deskTop)));
    EXPECT_EQ(reached, fields);
    // Two null fields could trade places without being noticed, so the comparison above proves the
    // order only while a single one is null.
    EXPECT_EQ(std::ranges::count(fields, nullptr), 1) << "only the spare item is never made";

    const CClassInfo* entry = g_pTypesList->FindClassInfo(CFormInfoMenuItem::ClassName);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetParent()->GetName(), "CMenuItem");
    EXPECT_TRUE(entry->GetOwnProperties().empty());

    XStr text;
    // The dotted path goes from the desk top through its item and the caption to the text. A
    // result of 0 means success.
    ASSERT_EQ(deskTop->GetPropertyValue("mi_edit_design_mode.caption.text", text), 0);
    EXPECT_STREQ(text.c_str(), "Design Mode");
}
